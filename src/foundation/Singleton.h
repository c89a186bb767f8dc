#pragma once
// A component base that keeps one live instance of T, found or created on first use.
//
//   class AppstoreHandler : public Singleton<AppstoreHandler> { ... };
//   if (AppstoreHandler* h = AppstoreHandler::Instance()) h->...;
//
// The first access with no T loaded creates an object "~" + T's full name that survives scene loads.
// Once any T component is destroyed (quitting, or a scene unload when T was not kept), the accessor
// refuses for the rest of the run and returns nothing: a late caller during shutdown must not bring a
// fresh instance back to life.
//
// The lookup and creation run under a per-type lock. It is re-entrant because adding T wakes it inside
// the accessor, and a wake handler that asks for Instance() again must not deadlock.

#include <mutex>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/TypeName.h"
#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Ref.h"

template <class T>
class Singleton : public engine::Component {
  public:
    // The instance, or nullptr once the application is quitting.
    static T* Instance() {
        registerReset();
        if (applicationIsQuitting) {
            engine::Log::warning(
                "[Singleton] Instance '{0}' already destroyed on application quit. Won't create again - "
                "returning null.",
                engine::qualifiedTypeName<T>());
            return nullptr;
        }
        std::lock_guard<std::recursive_mutex> guard(_lock);
        if (!_instance) {
            engine::Engine& e = engine::Engine::get();
            const std::vector<T*> found = e.findObjectsOfType<T>();
            _instance = found.empty() ? nullptr : found.front();
            if (found.size() > 1) {
                engine::Log::error(
                    "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                    "Reopenning the scene might fix it.");
            } else if (!_instance) {
                engine::GameObject& object = e.createObject("~" + engine::qualifiedTypeName<T>());
                _instance = &object.template addComponent<T>();
                e.dontDestroyOnLoad(object);
                engine::Log::info(
                    "[Singleton] An instance of {0} is needed in the scene, so '{1}' was created and is "
                    "kept across scene loads.",
                    engine::qualifiedTypeName<T>(), object.name());
            } else {
                engine::Log::info("[Singleton] Using instance already created: {0}", _instance->name());
            }
        }
        return _instance.get();
    }

    // Any T going away ends access to T for the run.
    void OnDestroy() override {
        registerReset();
        applicationIsQuitting = true;
    }

    // Back to an application start: no instance, not quitting. Registered as an engine start hook the
    // first time T is used, so every later run in the process (every test) starts afresh.
    static void resetToStartValues() {
        std::lock_guard<std::recursive_mutex> guard(_lock);
        _instance.reset();
        applicationIsQuitting = false;
    }

    inline static engine::Ref<T> _instance;
    inline static std::recursive_mutex _lock;
    inline static bool applicationIsQuitting = false;

  protected:
    Singleton() = default;

  private:
    static void registerReset() {
        static const bool registered = (engine::Engine::addStartHook(&Singleton::resetToStartValues), true);
        (void)registered;
    }
};
