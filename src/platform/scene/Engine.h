#pragma once
// The engine: owns the objects, the clock, the routines, the modules and the settings store, and runs the
// frame. One engine exists at a time (Engine::current()); tests make their own.
//
// A frame, in order:
//   1. input sampling and the main-thread queue        6. animation
//   2. pending Start calls                              7. LateUpdate
//   3. physics steps (FixedUpdate, simulate, contacts)  8. rendering
//   4. Update                                           9. end-of-frame waits
//   5. waiting routines and due delayed calls          10. deferred destruction, then a pending scene load

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/EngineModule.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Routine.h"

namespace engine {

class SettingsStore;

// Whether a look-up also finds components whose object is marked for destruction in this frame.
enum class MarkedForDestruction { Skip, Include };

struct EngineOptions {
    double frameTime = 1.0 / 60.0;                 // virtual clock step
    bool realtime = false;                         // wall clock instead of the virtual one
    float fixedStep = 0.02f;                       // physics step, scaled time
    int maxStepsPerFrame = 8;                      // cap on catch-up physics steps
    std::optional<std::filesystem::path> dataDir;  // settings.db lives here; none: in-memory store
    std::uint32_t seed = 12345;

    // A virtual clock at this frame time; tests use binary-exact steps such as 1/64 s.
    static EngineOptions atFrameTime(double seconds) {
        EngineOptions o;
        o.frameTime = seconds;
        return o;
    }
};

class Engine {
  public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* current();
    static Engine& get();  // throws when no engine exists

    const EngineOptions& options() const { return options_; }

    // ---- running ---------------------------------------------------------------------------------
    void step();  // one frame
    void runFrames(long long frames);
    void runFor(double seconds);  // frames until this much unscaled time has passed
    // Steps until the condition holds or the time runs out; true when it held.
    bool runUntil(const std::function<bool()>& condition, double maxSeconds);
    void quit();  // OnApplicationQuit, save; the loop ends after the frame
    bool quitRequested() const { return quitRequested_; }
    // Background (true) and foreground (false) of the application.
    void setApplicationPaused(bool paused);
    bool applicationPaused() const { return paused_; }

    // ---- clock (read through engine::Time) -----------------------------------------------------
    struct Clock {
        long long frame = 0;
        double unscaledTime = 0.0;
        double scaledTime = 0.0;
        float timeScale = 1.0f;
        float deltaTime = 0.0f;
        float unscaledDeltaTime = 0.0f;
        float smoothDeltaTime = 0.0f;  // smoothUnscaledDeltaTime at the current time scale
        float smoothUnscaledDeltaTime = 0.0f;
        float fixedDeltaTime = 0.02f;
        double fixedTime = 0.0;
        double fixedAccumulator = 0.0;
        bool inFixedStep = false;
        double sceneLoadTime = 0.0;
        int targetFrameRate = -1;
    };
    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }

    // ---- objects ---------------------------------------------------------------------------------
    GameObject& createObject(std::string name, Transform* parent = nullptr);
    // A fresh copy of a template at a pose, optionally under a parent. It keeps its authored active
    // state; its components wake and enable before this returns.
    GameObject* instantiate(const ObjectTemplate& t, const Vector3& position, const Quaternion& rotation,
                            Transform* parent = nullptr);
    GameObject* instantiate(const ObjectTemplate& t, Transform* parent = nullptr);
    GameObject* instantiate(std::string_view path, const Vector3& position, const Quaternion& rotation,
                            Transform* parent = nullptr);
    // A deep copy of a live object: its subtree with names, tags, layers, active flags and local poses, and
    // each component's values (Component::clone; a component that cannot be copied is left out with a
    // warning). At a pose, or keeping the original's world pose (no parent) or local pose (under a parent).
    // The copies wake and enable before this returns.
    GameObject* instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                            Transform* parent = nullptr);
    GameObject* instantiate(const GameObject& original, Transform* parent = nullptr);
    // Deferred to the end of the frame (or after `delay` seconds of scaled time); twice does nothing.
    void destroy(GameObject& object, float delay = 0.0f);
    void destroy(Component& component);
    // Moves the object's root, with its subtree, to the set kept across scene loads.
    void dontDestroyOnLoad(GameObject& object);

    // Objects created inside a build scope (scene builders, template builders) wake together when the
    // outermost scope ends, so builders can set editor values before Awake.
    class BuildScope {
      public:
        explicit BuildScope(Engine& e);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

      private:
        Engine& engine_;
    };

    // ---- look-ups --------------------------------------------------------------------------------
    GameObject* findObject(std::string_view name) const;
    GameObject* findObjectWithTag(std::string_view tag) const;
    std::vector<GameObject*> findObjectsWithTag(std::string_view tag) const;
    std::vector<GameObject*> rootObjects() const;  // roots of the active scene
    std::vector<GameObject*> allObjects() const;   // every live object, creation order
    // The live root objects of that name in creation order, kept ones included, active or not.
    std::vector<GameObject*> rootsNamed(std::string_view name) const;
    // First live component of type T (or of a type derived from it) in creation order of the objects, then
    // authoring order; an index kept per type answers without visiting other components.
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        Component* c = firstOfType(queryOf<T>(), &isA<T>, includeInactive);
        return c ? static_cast<T*>(c) : nullptr;
    }
    // Every live component of type T; with MarkedForDestruction::Include also those whose object was
    // marked for destruction in this frame and is still there until its end.
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false,
                                      MarkedForDestruction marked = MarkedForDestruction::Skip) const {
        std::vector<T*> out;
        for (Component* c : allOfType(queryOf<T>(), &isA<T>, includeInactive, marked))
            out.push_back(static_cast<T*>(c));
        return out;
    }

    // ---- scenes ----------------------------------------------------------------------------------
    void loadScene(std::string_view name);     // at the end of the frame
    void loadSceneNow(std::string_view name);  // outside a frame: start-up and tests
    const std::string& activeSceneName() const { return activeScene_; }
    int activeSceneHandle() const { return sceneHandle_; }

    // ---- modules ---------------------------------------------------------------------------------
    template <class M>
    M& module() {
        // Modules are asked for many times a frame: each type remembers its answer for this engine's
        // module set (a new serial when the set is torn down), so most look-ups are one comparison.
        thread_local ModuleCache cache;
        if (cache.serial == moduleSerial_) return static_cast<M&>(*cache.module);
        M* found = findModule<M>();
        if (!found) {
            auto m = std::make_unique<M>();
            found = m.get();
            addModule(std::type_index(typeid(M)), std::move(m));
        }
        cache = {moduleSerial_, found};
        return *found;
    }
    template <class M>
    M* findModule() const {
        auto it = modules_.find(std::type_index(typeid(M)));
        return it == modules_.end() ? nullptr : static_cast<M*>(it->second.get());
    }

    // ---- main-thread queue -------------------------------------------------------------------------
    // Runs fn at the start of the next frame (never inside the call that posted it).
    void post(std::function<void()> fn);

    // ---- settings store ---------------------------------------------------------------------------
    SettingsStore& store();

    // ---- application start hooks ------------------------------------------------------------------
    // Run by every Engine constructor: resets of the records carried between scenes.
    static void addStartHook(std::function<void()> hook);

    // ---- routines and delayed calls (used by Component) ------------------------------------------
    RoutineHandle startRoutine(Component& host, std::string name, Routine routine);
    void stopRoutine(const RoutineHandle& handle);
    void stopRoutines(Component& host, std::string_view name);
    void stopAllRoutines(Component& host);
    int routineCount(const Component& host) const;
    void invoke(Component& host, std::string name, double delay, double period, std::function<void()> fn);
    void cancelInvoke(Component& host, std::string_view name);  // empty name: all of the host
    bool isInvoking(const Component& host, std::string_view name) const;

    // ---- used by GameObject / Component ---------------------------------------------------------
    void onComponentAttached(Component& c);
    void addSceneListener(std::function<void(const std::string&)> listener);
    void activate(GameObject& object);    // it became active in the hierarchy
    void deactivate(GameObject& object);  // it is about to become inactive in the hierarchy
    void enableComponent(Component& c);
    void disableComponent(Component& c);
    bool building() const { return buildDepth_ > 0; }
    std::size_t objectCount() const { return objects_.size(); }

  private:
    struct InvokeEntry {
        Component* host;
        std::string name;
        double due;
        double period;  // < 0: once
        long long frameRegistered;
        std::function<void()> fn;
        bool cancelled = false;
    };
    struct TimedDestroy {
        Ref<GameObject> object;
        double due;
    };

    void addModule(std::type_index type, std::unique_ptr<EngineModule> m);
    const std::vector<Component*>& orderedComponents() const;
    static bool usable(const Component& c, bool includeInactive,
                       MarkedForDestruction marked = MarkedForDestruction::Skip);

    // The per-type index behind findObjectOfType.
    using TypeTest = bool (*)(const Component&);
    template <class T>
    static bool isA(const Component& c) {
        return dynamic_cast<const T*>(&c) != nullptr;
    }
    struct TypeQuery;
    // The query of type T, remembered per type for this engine so that a look-up hashes no type name.
    template <class T>
    TypeQuery& queryOf() const {
        thread_local QueryCache cache;
        if (cache.serial != lookupSerial_) cache = {lookupSerial_, &typeQueries_[std::type_index(typeid(T))]};
        return *cache.query;
    }
    static bool looksUpBefore(const Component* a, const Component* b);
    void indexComponent(Component& c);
    const std::vector<const std::vector<Component*>*>& listsOfType(TypeQuery& q, TypeTest test) const;
    Component* firstOfType(TypeQuery& q, TypeTest test, bool includeInactive) const;
    std::vector<Component*> allOfType(TypeQuery& q, TypeTest test, bool includeInactive,
                                      MarkedForDestruction marked) const;

    void advanceClock();
    void mergeNewComponents();
    void runStarts();
    void runFixedSteps();
    void runUpdates();
    void runLateUpdates();
    void runRoutines(WaitKind phase);
    bool due(const RoutineState& s, WaitKind phase) const;
    friend void detail::setWait(Routine::Handle, WaitKind, double, std::function<bool()>);
    void runInvokes();
    void runDestruction();
    void applySceneLoad();
    void buildScene(const std::string& name);
    void wake(GameObject& object);
    void wakeComponent(Component& c);
    void disableAll(GameObject& object);
    void finishComponent(Component& c);  // OnDisable for every enabled component of the object
    void markDestroyed(GameObject& object);
    void destroyNow(GameObject& object);
    void endBuild();
    GameObject& buildTemplate(const ObjectTemplate& t, Transform* parent);
    GameObject& copyTree(const GameObject& original, Transform* parent);
    void resumeRoutine(RoutineState& s);
    void finishRoutine(RoutineState& s);
    void killRoutinesOfObject(GameObject& object);
    void sweepRoutines();
    // Runs one hook; an exception is logged and the frame goes on.
    template <class F>
    void call(Component& c, const char* hook, F&& f) {
        try {
            f();
        } catch (const std::exception& ex) {
            reportHookException(c, hook, ex.what());
        }
    }
    static void reportHookException(Component& c, const char* hook, const char* what);

    EngineOptions options_;
    Clock clock_;
    std::chrono::steady_clock::time_point wallStart_;
    std::chrono::steady_clock::time_point lastWall_;
    bool quitRequested_ = false;
    bool quitDone_ = false;
    bool paused_ = false;

    std::vector<std::unique_ptr<GameObject>> objects_;  // creation order
    unsigned long long nextObjectId_ = 1;
    unsigned long long nextComponentSeq_ = 1;
    // Components whose type overrides the phase's hook, in phase order; the others cost nothing per frame.
    std::vector<Component*> updaters_;
    std::vector<Component*> lateUpdaters_;
    std::vector<Component*> fixedUpdaters_;
    std::vector<Component*> newComponents_;  // merged at the start of the next frame
    // Live components by their own type, each list in look-up order (object id, then authoring order).
    // Lists are never removed, so the query cache may point into them.
    std::unordered_map<std::type_index, std::vector<Component*>> byType_;
    // For each type asked for: the non-empty lists of byType_ whose type is it or derives from it, valid
    // while no list has gone from empty to filled (typeGeneration_ counts those).
    struct TypeQuery {
        unsigned long long generation = 0;
        std::vector<const std::vector<Component*>*> lists;
    };
    mutable std::unordered_map<std::type_index, TypeQuery> typeQueries_;  // entries are never removed
    struct QueryCache {
        unsigned long long serial = 0;
        TypeQuery* query = nullptr;
    };
    unsigned long long lookupSerial_ = nextSerial();
    unsigned long long typeGeneration_ = 1;
    std::vector<Ref<Component>> pendingStart_;
    mutable std::vector<Component*> lookupCache_;
    mutable bool lookupDirty_ = true;
    // The root objects in creation order, for look-ups by root name; rebuilt after objects came or went or
    // any parent changed.
    mutable std::vector<GameObject*> rootCache_;
    mutable bool rootsDirty_ = true;
    mutable unsigned long long rootsParentChanges_ = 0;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    std::vector<TimedDestroy> timedDestroys_;
    bool componentsRemoved_ = false;

    int buildDepth_ = 0;
    std::vector<Ref<GameObject>> buildList_;

    std::string activeScene_;
    int sceneHandle_ = 0;
    std::optional<std::string> pendingScene_;

    std::vector<std::shared_ptr<RoutineState>> routines_;
    std::vector<InvokeEntry> invokes_;
    bool routinesDirty_ = false;
    long long fixedPass_ = 0;       // counts the resumption passes after physics steps
    long long endOfFramePass_ = 0;  // counts the end-of-frame passes
    std::vector<std::function<void(const std::string&)>> sceneListeners_;

    struct ModuleCache {
        unsigned long long serial = 0;
        EngineModule* module = nullptr;
    };
    static unsigned long long nextSerial();
    std::unordered_map<std::type_index, std::unique_ptr<EngineModule>> modules_;
    std::vector<EngineModule*> moduleOrder_;
    unsigned long long moduleSerial_ = nextSerial();  // never 0: an empty cache never matches

    std::vector<std::function<void()>> queue_;
    std::unique_ptr<SettingsStore> store_;
};

// ---- shorthands for game code ------------------------------------------------------------------------
inline GameObject* instantiate(const ObjectTemplate& t, const Vector3& position, const Quaternion& rotation,
                               Transform* parent = nullptr) {
    return Engine::get().instantiate(t, position, rotation, parent);
}
inline GameObject* instantiate(const GameObject& original, const Vector3& position,
                               const Quaternion& rotation, Transform* parent = nullptr) {
    return Engine::get().instantiate(original, position, rotation, parent);
}
inline void destroy(GameObject& object, float delay = 0.0f) {
    Engine::get().destroy(object, delay);
}
inline void destroy(Component& component) {
    Engine::get().destroy(component);
}
inline void dontDestroyOnLoad(GameObject& object) {
    Engine::get().dontDestroyOnLoad(object);
}
template <class T>
T* findObjectOfType(bool includeInactive = false) {
    return Engine::get().findObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> findObjectsOfType(bool includeInactive = false,
                                  MarkedForDestruction marked = MarkedForDestruction::Skip) {
    return Engine::get().findObjectsOfType<T>(includeInactive, marked);
}

}  // namespace engine
