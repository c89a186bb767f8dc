#pragma once
// The base of every behaviour. The engine calls the hooks below; a component overrides the ones it needs.
// Hook names are the game's vocabulary (Awake, Start, Update, ...), everything else is camelCase.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/FrameHooks.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

// The argument a message by name may carry.
using MessageArg = std::any;

class Component {
  public:
    Component() = default;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    // ---- identity ---------------------------------------------------------------------------------
    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;
    LifeToken& lifeToken() { return life_; }
    // Demangled type name, "Foo" (simple) or "ns::Foo" (qualified).
    std::string typeName() const;
    std::string qualifiedTypeName() const;

    // ---- enabled state ----------------------------------------------------------------------------
    bool enabled() const { return enabled_; }
    void setEnabled(bool value);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;
    bool isDestroyed() const { return destroyRequested_; }

    // ---- look-ups on the own object (shorthands for the GameObject's) -----------------------------
    template <class T>
    T* getComponent() const;
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent() const;

    // ---- lifecycle hooks (called by the engine) --------------------------------------------------
    // Awake: once, when the object is first active in the hierarchy.
    virtual void Awake() {}
    // OnEnable / OnDisable: each time the component becomes enabled on an active object, and back.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Start: once, just before the first Update.
    virtual void Start() {}
    // Per frame (also at time scale 0), after the physics steps.
    virtual void Update() {}
    // Per frame, after routines and animation.
    virtual void LateUpdate() {}
    // Per physics step, before the simulation.
    virtual void FixedUpdate() {}
    // When the component or its object goes.
    virtual void OnDestroy() {}
    // Application events; every live component hears them, kept ones included.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // Physics events, after each step.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

    // Order within a phase: lower runs first, ties in creation order.
    virtual int executionOrder() const { return 0; }

    // ---- copies of a live object (Engine::instantiate of an object) ---------------------------------
    // A new, unattached component with this one's values; it wakes on the copy as a fresh component. The
    // default copies through the type's copy constructor when the type has one and overrides none of the
    // engine-side hooks below (a type that keeps engine-side state overrides clone instead); otherwise it
    // gives nullptr and the copy goes without this component. Handles and pointers are copied as they
    // are: they still name what the original names. Names registered in a constructor are not copied;
    // register them in Awake.
    virtual std::unique_ptr<Component> clone() const;

    // ---- routines -----------------------------------------------------------------------------------
    // Runs the routine up to its first wait, hosted on this component.
    RoutineHandle startRoutine(Routine routine);
    RoutineHandle startRoutine(std::string_view name, Routine routine);
    // Starts a routine this component exposed by name (see exposeRoutine).
    RoutineHandle startRoutine(std::string_view name);
    void stopRoutine(const RoutineHandle& handle);
    // Stops every pending instance of that name on this host.
    void stopRoutine(std::string_view name);
    void stopAllRoutines();
    int runningRoutineCount() const;

    // ---- delayed calls by name ------------------------------------------------------------------
    // Calls fn (or the exposed method of that name) once after `delay` seconds of scaled time.
    void invoke(std::string_view name, float delay, std::function<void()> fn = {});
    void invokeRepeating(std::string_view name, float delay, float period, std::function<void()> fn = {});
    void cancelInvoke(std::string_view name);
    void cancelInvoke();
    bool isInvoking(std::string_view name) const;

    // ---- names this component answers -------------------------------------------------------------
    void exposeRoutine(std::string name, std::function<Routine()> factory);
    void exposeMethod(std::string name, std::function<void()> fn);
    // Messages sent by name (GameObject::sendMessage); a handler may ignore the argument.
    void answerMessage(std::string name, std::function<void(const MessageArg&)> fn);
    // Runs what answers `name`: the message handler, else the method, else the routine of that name, started
    // under that name (as an animation event or a message naming a routine does). False: nothing answers.
    bool receiveMessage(std::string_view name, const MessageArg& arg);

  protected:
    // The copy a derived copy constructor starts from: the enabled flag, with a fresh lifecycle, no
    // routines, delayed calls or names.
    Component(const Component& other);

    // Engine-side hooks for platform components (colliders, bodies, sources...). They run just before the
    // game's hooks of the same moment, so a game subclass overriding OnEnable cannot break them.
    virtual void engineAwake() {}
    virtual void engineEnable() {}
    virtual void engineDisable() {}
    virtual void engineDestroy() {}
    // True for the engine's own parts (colliders, bodies, navigation agents): on each object they wake and
    // enable before its game components, so those find them already in their worlds.
    virtual bool enginePart() const { return false; }

  private:
    friend class GameObject;
    friend class Engine;

    struct Named {
        std::string name;
        std::function<void()> method;
        std::function<Routine()> routine;
        std::function<void(const MessageArg&)> message;
    };
    const Named* findNamed(std::string_view name) const;

    GameObject* gameObject_ = nullptr;
    LifeToken life_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;    // waiting in the engine's start list (only while enabled and not started)
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyRequested_ = false;  // no further callbacks
    bool removed_ = false;           // removed on its own (its object lives on): look-ups skip it
    bool finished_ = false;          // OnDestroy has run
    unsigned long long creationSeq_ = 0;
    std::uint8_t frameHooks_ = detail::kAllFrameHooks;  // the per-frame hooks its type overrides
    using Copier = std::unique_ptr<Component> (*)(const Component&);
    Copier copier_ = nullptr;  // the type's copy constructor, when clone may use it
    std::vector<Named> named_;
};

}  // namespace engine

#include "platform/scene/GameObject.h"

namespace engine {
template <class T>
T* Component::getComponent() const {
    return gameObject_->getComponent<T>();
}
template <class T>
T* Component::getComponentInChildren(bool includeInactive) const {
    return gameObject_->getComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::getComponentInParent() const {
    return gameObject_->getComponentInParent<T>();
}
}  // namespace engine
