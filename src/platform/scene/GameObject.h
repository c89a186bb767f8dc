#pragma once
// A scene object: name, tag, layer, active flag, a Transform, and the components it owns.

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/scene/FrameHooks.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace engine {

class Component;
class Engine;
using MessageArg = std::any;

class GameObject {
  public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    // ---- creation (see also Engine::instantiate for templates) ----------------------------------
    // An empty, active object in the active scene, at the origin or at a pose.
    static GameObject& create(std::string name = "GameObject");
    static GameObject& create(std::string name, const Vector3& position, const Quaternion& rotation,
                              Transform* parent = nullptr);

    // ---- properties ------------------------------------------------------------------------------
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool compareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void setLayer(int layer);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void setActive(bool value);
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    LifeToken& lifeToken() { return life_; }
    bool isDestroyed() const { return destroyRequested_; }
    // True when this object (its root) was kept across scene loads.
    bool isPersistent() const;
    unsigned long long id() const { return id_; }

    // ---- components ------------------------------------------------------------------------------
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        c->copier_ = copierOf<T>();
        attach(std::move(c), detail::frameHooksOf<T>());
        return ref;
    }
    // First component of type T in authoring order (destroyed-but-pending ones are skipped).
    template <class T>
    T* getComponent() const {
        for (auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !isGone(*c)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !isGone(*c)) out.push_back(t);
        }
        return out;
    }
    // Depth-first, self first; inactive objects are skipped unless asked for.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        visitDepthFirst(includeInactive, [&](const GameObject& go) {
            found = go.getComponent<T>();
            return found != nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        visitDepthFirst(includeInactive, [&](const GameObject& go) {
            for (T* t : go.getComponents<T>()) out.push_back(t);
            return false;
        });
        return out;
    }
    // Self first, then each ancestor; finds disabled components too.
    template <class T>
    T* getComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent()) {
            if (T* c = t->gameObject().getComponent<T>()) return c;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Marks the component for removal at the end of the frame; it gets no further callbacks.
    void removeComponent(Component& c);

    // ---- messages by name --------------------------------------------------------------------------
    // Calls every component of this object that answers `message`; no receiver is fine.
    void sendMessage(std::string_view message, const MessageArg& arg = {});
    // The same on this object and each ancestor.
    void sendMessageUpwards(std::string_view message, const MessageArg& arg = {});
    void broadcastMessage(std::string_view message, const MessageArg& arg = {});

    // ---- look-ups in the loaded scene and the kept set ------------------------------------------
    static GameObject* find(std::string_view name);  // active objects only
    static GameObject* findWithTag(std::string_view tag);
    static std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag);

  private:
    friend class Engine;
    friend class Component;
    friend class Transform;
    explicit GameObject(std::string name);

    void attach(std::unique_ptr<Component> c, std::uint8_t frameHooks);
    // True when T overrides one of Component's engine-side hooks: naming an override from here fails (it
    // is protected in T), naming Component's own gives its type.
    template <class T>
    static constexpr bool keepsEngineState() {
        using Hook = void (Component::*)();
        const auto own = [](auto hook) { return std::is_same_v<decltype(hook), Hook>; };
        if constexpr (
            !requires { &T::engineAwake; } || !requires { &T::engineEnable; } ||
            !requires { &T::engineDisable; } || !requires { &T::engineDestroy; }) {
            return true;
        } else {
            return !own(&T::engineAwake) || !own(&T::engineEnable) || !own(&T::engineDisable) ||
                   !own(&T::engineDestroy);
        }
    }
    template <class T>
    static auto copierOf() {
        using Copier = std::unique_ptr<Component> (*)(const Component&);
        if constexpr (std::is_copy_constructible_v<T> && !keepsEngineState<T>()) {
            return static_cast<Copier>([](const Component& c) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(c));
            });
        } else {
            return static_cast<Copier>(nullptr);
        }
    }
    static bool isGone(const Component& c);
    template <class F>
    void visitDepthFirst(bool includeInactive, F&& f) const {
        visitImpl(includeInactive, f);
    }
    template <class F>
    bool visitImpl(bool includeInactive, F& f) const {
        if (!includeInactive && !activeInHierarchy()) return false;
        if (f(*this)) return true;
        for (int i = 0; i < transform_.childCount(); ++i) {
            if (transform_.child(i)->gameObject().visitImpl(includeInactive, f)) return true;
        }
        return false;
    }

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyRequested_ = false;
    bool persistent_ = false;
    bool pendingWake_ = false;  // built inside a build scope that has not ended yet
    unsigned long long id_ = 0;
    int sceneHandle_ = 0;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    LifeToken life_;
};

}  // namespace engine

#include "platform/scene/Component.h"
