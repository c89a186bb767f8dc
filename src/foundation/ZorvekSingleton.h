#pragma once
// A single-instance base that owns its instance for the whole run: the first T to wake claims the
// instance and survives scene loads; any later T destroys its own object when it wakes. Instance()
// finds a loaded T or creates one on an object named after T (without namespace).

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Ref.h"
#include "platform/TypeName.h"

namespace Zorvek {

template <class T>
class Singleton : public engine::Component {
  public:
    inline static engine::Ref<T> instance;

    static T* Instance() {
        if (!instance) {
            engine::Engine& e = engine::Engine::get();
            instance = e.findObjectOfType<T>();
            if (!instance) {
                engine::GameObject& object = e.createObject(engine::simpleTypeName<T>());
                instance = &object.template addComponent<T>();
            }
        }
        return instance.get();
    }

    // Claims the instance, or removes this duplicate.
    void Awake() override {
        T* self = static_cast<T*>(this);
        if (instance && instance.get() != self) {
            engine::destroy(gameObject());
            return;
        }
        instance = self;
        engine::dontDestroyOnLoad(gameObject());
    }

  protected:
    Singleton() = default;
};

}  // namespace Zorvek
