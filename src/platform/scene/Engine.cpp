#include "platform/scene/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/math/Random.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/SettingsStore.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
constexpr double kTimeEpsilon = 1e-9;

std::vector<std::function<void()>>& startHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

std::string lastPathSegment(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Pre-order list of an object's subtree.
void collectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    const auto& children = root.transform().children();
    for (std::size_t i = 0; i < children.size(); ++i) collectSubtree(children[i]->gameObject(), out);
}
}  // namespace

// ---- construction ---------------------------------------------------------------------------------

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
    if (g_current) throw std::logic_error("only one Engine may exist at a time");
    g_current = this;
    clock_.fixedDeltaTime = options_.fixedStep;
    wallStart_ = lastWall_ = std::chrono::steady_clock::now();
    Log::setTimeSource([this] { return clock_.unscaledTime; });
    if (options_.dataDir) {
        store_ = SettingsStore::open(*options_.dataDir / "settings.db");
    } else {
        store_ = SettingsStore::inMemory();
    }
    SettingsStore::setCurrent(store_.get());
    Random::initState(options_.seed);
    for (auto& hook : startHooks()) hook();
}

Engine::~Engine() {
    // Everything goes, kept objects included; the modules outlive the objects that use them.
    for (int round = 0; round < 8 && !objects_.empty(); ++round) {
        for (auto& o : objects_) {
            if (!o->transform().parent() && !o->destroyRequested_) {
                markDestroyed(*o);
                destroyQueue_.push_back(o.get());
            }
        }
        pendingScene_.reset();
        runDestruction();
    }
    if (store_) store_->commitPending();
    routines_.clear();
    invokes_.clear();
    moduleOrder_.clear();
    modules_.clear();
    SettingsStore::setCurrent(nullptr);
    Log::setTimeSource({});
    g_current = nullptr;
}

Engine* Engine::current() {
    return g_current;
}

Engine& Engine::get() {
    if (!g_current) throw std::logic_error("no Engine is running");
    return *g_current;
}

void Engine::addStartHook(std::function<void()> hook) {
    startHooks().push_back(std::move(hook));
}

SettingsStore& Engine::store() {
    return *store_;
}

void Engine::reportHookException(Component& c, const char* hook, const char* what) {
    Log::error("Exception in {0}.{1} on {2}: {3}", c.typeName(), hook, c.name(), what);
}

// ---- the frame --------------------------------------------------------------------------------------

void Engine::step() {
    advanceClock();

    // 1. input sampling and the main-thread queue
    mergeNewComponents();
    {
        auto modules = moduleOrder_;
        for (EngineModule* m : modules) m->beginFrame();
    }
    if (!queue_.empty()) {
        std::vector<std::function<void()>> batch;
        batch.swap(queue_);
        for (auto& fn : batch) {
            try {
                fn();
            } catch (const std::exception& ex) {
                Log::error("Exception in a main-thread callback: {0}", ex.what());
            }
        }
    }

    // 2. pending starts
    runStarts();

    // 3. physics steps
    runFixedSteps();

    // 4. updates
    mergeNewComponents();
    runUpdates();

    // 5. routines and delayed calls
    runRoutines(WaitKind::NextFrame);
    runInvokes();

    // 6. animation
    {
        auto modules = moduleOrder_;
        for (EngineModule* m : modules) m->animate(clock_.deltaTime);
    }

    // 7. late updates
    runLateUpdates();

    // 8. rendering
    {
        auto modules = moduleOrder_;
        for (EngineModule* m : modules) m->render();
    }

    // 9. end-of-frame waits
    runRoutines(WaitKind::EndOfFrame);

    // 10. deferred destruction, then a pending scene load
    runDestruction();
    applySceneLoad();
    sweepRoutines();
    if (store_) store_->commitPending();
    {
        auto modules = moduleOrder_;
        for (EngineModule* m : modules) m->endFrame();
    }
}

void Engine::runFrames(long long frames) {
    for (long long i = 0; i < frames; ++i) step();
}

void Engine::runFor(double seconds) {
    const double target = clock_.unscaledTime + seconds;
    while (clock_.unscaledTime + kTimeEpsilon < target && !quitRequested_) step();
}

bool Engine::runUntil(const std::function<bool()>& condition, double maxSeconds) {
    const double limit = clock_.unscaledTime + maxSeconds;
    while (!condition()) {
        if (clock_.unscaledTime + kTimeEpsilon >= limit || quitRequested_) return false;
        step();
    }
    return true;
}

void Engine::advanceClock() {
    double dt = options_.frameTime;
    const auto now = std::chrono::steady_clock::now();
    if (options_.realtime) {
        dt = std::chrono::duration<double>(now - lastWall_).count();
        dt = std::clamp(dt, 0.0, 1.0 / 3.0);  // a stall does not become one huge step
    }
    lastWall_ = now;
    ++clock_.frame;
    clock_.unscaledDeltaTime = static_cast<float>(dt);
    if (options_.realtime) {
        clock_.unscaledTime += dt;
    } else {
        // Counted in whole frames so a long run does not drift.
        clock_.unscaledTime = static_cast<double>(clock_.frame) * options_.frameTime;
    }
    const double scaled = dt * static_cast<double>(clock_.timeScale);
    clock_.deltaTime = static_cast<float>(scaled);
    clock_.scaledTime += scaled;
    clock_.smoothDeltaTime =
        clock_.frame == 1 ? clock_.deltaTime : clock_.smoothDeltaTime * 0.8f + clock_.deltaTime * 0.2f;
    if (std::abs(clock_.smoothDeltaTime - clock_.deltaTime) < 1e-7f)
        clock_.smoothDeltaTime = clock_.deltaTime;
}

void Engine::mergeNewComponents() {
    if (newComponents_.empty()) return;
    bool needSort = false;
    for (Component* c : newComponents_) {
        if (c->destroyRequested_) continue;
        if (!components_.empty() && c->executionOrder() < components_.back()->executionOrder())
            needSort = true;
        components_.push_back(c);
    }
    newComponents_.clear();
    if (needSort) {
        std::stable_sort(components_.begin(), components_.end(), [](const Component* a, const Component* b) {
            const int oa = a->executionOrder(), ob = b->executionOrder();
            return oa != ob ? oa < ob : a->creationSeq_ < b->creationSeq_;
        });
    }
}

void Engine::runStarts() {
    if (pendingStart_.empty()) return;
    std::vector<Ref<Component>> batch;
    batch.swap(pendingStart_);
    // Same order as the other phases: type priority, then creation order.
    std::erase_if(batch, [](const Ref<Component>& r) { return !r; });
    std::stable_sort(batch.begin(), batch.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
        const int oa = a->executionOrder(), ob = b->executionOrder();
        return oa != ob ? oa < ob : a->creationSeq_ < b->creationSeq_;
    });
    std::vector<Ref<Component>> keep;
    for (auto& r : batch) {
        Component* c = r.get();
        if (!c || c->destroyRequested_ || c->started_) continue;
        if (!c->enabledCalled_) {
            keep.push_back(r);  // starts when first enabled on an active object
            continue;
        }
        c->started_ = true;
        call(*c, "Start", [c] { c->Start(); });
    }
    // Components created during these starts were queued meanwhile; they start next frame.
    keep.insert(keep.end(), pendingStart_.begin(), pendingStart_.end());
    pendingStart_.swap(keep);
}

void Engine::runFixedSteps() {
    const float step = clock_.fixedDeltaTime;
    if (step <= 0.0f) return;
    clock_.fixedAccumulator += clock_.deltaTime;
    int steps = 0;
    while (clock_.fixedAccumulator + kTimeEpsilon >= step && steps < options_.maxStepsPerFrame) {
        clock_.inFixedStep = true;
        for (std::size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i];
            if (c->started_ && c->enabledCalled_ && !c->destroyRequested_) {
                call(*c, "FixedUpdate", [c] { c->FixedUpdate(); });
            }
        }
        auto modules = moduleOrder_;
        for (EngineModule* m : modules) m->physicsStep(step);
        clock_.inFixedStep = false;
        clock_.fixedTime += step;
        clock_.fixedAccumulator -= step;
        ++steps;
        runRoutines(WaitKind::FixedStep);
    }
    if (steps == options_.maxStepsPerFrame && clock_.fixedAccumulator > step) clock_.fixedAccumulator = 0.0;
}

void Engine::runUpdates() {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c->started_ && c->enabledCalled_ && !c->destroyRequested_)
            call(*c, "Update", [c] { c->Update(); });
    }
}

void Engine::runLateUpdates() {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c->started_ && c->enabledCalled_ && !c->destroyRequested_) {
            call(*c, "LateUpdate", [c] { c->LateUpdate(); });
        }
    }
}

// ---- lifecycle --------------------------------------------------------------------------------------

void Engine::onComponentAttached(Component& c) {
    c.creationSeq_ = nextComponentSeq_++;
    newComponents_.push_back(&c);
    pendingStart_.emplace_back(&c);
    lookupDirty_ = true;
    GameObject& go = c.gameObject();
    if (!go.pendingWake_ && !go.destroyRequested_ && go.activeInHierarchy()) wakeComponent(c);
}

void Engine::wakeComponent(Component& c) {
    if (c.destroyRequested_) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        call(c, "Awake", [&c] {
            c.engineAwake();
            c.Awake();
        });
    }
    if (c.destroyRequested_) return;  // destroyed itself while waking: no enable, start or update
    if (c.enabled_ && !c.enabledCalled_ && c.gameObject().activeInHierarchy()) {
        c.enabledCalled_ = true;
        call(c, "OnEnable", [&c] {
            c.engineEnable();
            c.OnEnable();
        });
    }
}

void Engine::wake(GameObject& object) {
    Ref<GameObject> guard(&object);
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        if (!guard) return;
        if (!object.activeInHierarchy()) return;  // a component's Awake deactivated its object
        wakeComponent(*object.components_[i]);
    }
}

void Engine::activate(GameObject& root) {
    std::vector<GameObject*> subtree;
    collectSubtree(root, subtree);
    std::vector<Ref<GameObject>> refs(subtree.begin(), subtree.end());
    for (auto& r : refs) {
        GameObject* go = r.get();
        if (!go || go->pendingWake_ || go->destroyRequested_ || !go->activeInHierarchy()) continue;
        wake(*go);
    }
}

void Engine::disableAll(GameObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) disableComponent(*object.components_[i]);
}

void Engine::deactivate(GameObject& root) {
    std::vector<GameObject*> subtree;
    collectSubtree(root, subtree);
    for (GameObject* go : subtree) {
        disableAll(*go);
        // Routines end with their object's deactivation and do not come back on reactivation.
        killRoutinesOfObject(*go);
    }
}

void Engine::enableComponent(Component& c) {
    GameObject& go = c.gameObject();
    if (go.pendingWake_ || c.destroyRequested_ || !go.activeInHierarchy()) return;
    wakeComponent(c);
}

void Engine::disableComponent(Component& c) {
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    call(c, "OnDisable", [&c] {
        c.engineDisable();
        c.OnDisable();
    });
}

// ---- objects ---------------------------------------------------------------------------------------

GameObject& Engine::createObject(std::string name, Transform* parent) {
    auto go = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject& ref = *go;
    ref.id_ = nextObjectId_++;
    ref.sceneHandle_ = sceneHandle_;
    if (buildDepth_ > 0) {
        ref.pendingWake_ = true;
        buildList_.emplace_back(&ref);
    }
    objects_.push_back(std::move(go));
    lookupDirty_ = true;
    if (parent) ref.transform().setParent(parent, false);
    return ref;
}

Engine::BuildScope::BuildScope(Engine& e) : engine_(e) {
    ++engine_.buildDepth_;
}

Engine::BuildScope::~BuildScope() {
    if (--engine_.buildDepth_ == 0) engine_.endBuild();
}

void Engine::endBuild() {
    std::vector<Ref<GameObject>> built;
    built.swap(buildList_);
    for (auto& r : built) {
        if (GameObject* go = r.get()) go->pendingWake_ = false;
    }
    // Every object of the tree wakes and enables before anything starts.
    for (auto& r : built) {
        GameObject* go = r.get();
        if (go && !go->destroyRequested_ && go->activeInHierarchy()) wake(*go);
    }
}

// The template's tree under its root, inside the caller's build scope.
GameObject& Engine::buildTemplate(const ObjectTemplate& t, Transform* parent) {
    GameObject& root = createObject(lastPathSegment(t.path), parent);
    root.activeSelf_ = t.active;
    if (t.build) {
        try {
            t.build(root);
        } catch (const std::exception& ex) {
            Log::error("Building template \"{0}\" failed: {1}", t.path, ex.what());
        }
    }
    return root;
}

GameObject* Engine::instantiate(const ObjectTemplate& t, const Vector3& position, const Quaternion& rotation,
                                Transform* parent) {
    GameObject* root = nullptr;
    {
        BuildScope scope(*this);
        root = &buildTemplate(t, parent);
        root->transform().setPosition(position);
        root->transform().setRotation(rotation);
    }
    return root;
}

GameObject* Engine::instantiate(const ObjectTemplate& t, Transform* parent) {
    GameObject* root = nullptr;
    {
        BuildScope scope(*this);
        root = &buildTemplate(t, parent);
    }
    return root;
}

GameObject* Engine::instantiate(std::string_view path, const Vector3& position, const Quaternion& rotation,
                                Transform* parent) {
    const ObjectTemplate* t = Resources::load(path);
    if (!t) {
        Log::error("No template at path \"{0}\"", path);
        return nullptr;
    }
    return instantiate(*t, position, rotation, parent);
}

void Engine::destroy(GameObject& object, float delay) {
    if (object.destroyRequested_) return;
    if (delay > 0.0f) {
        timedDestroys_.push_back({Ref<GameObject>(&object), clock_.scaledTime + delay});
        return;
    }
    markDestroyed(object);
    destroyQueue_.push_back(&object);
}

void Engine::destroy(Component& component) {
    if (component.destroyRequested_) return;
    component.destroyRequested_ = true;
    component.removed_ = true;
    componentDestroyQueue_.push_back(&component);
    lookupDirty_ = true;
}

void Engine::markDestroyed(GameObject& object) {
    object.destroyRequested_ = true;
    for (auto& c : object.components_) c->destroyRequested_ = true;
    for (Transform* child : object.transform().children()) markDestroyed(child->gameObject());
}

void Engine::dontDestroyOnLoad(GameObject& object) {
    if (object.transform().parent()) {
        Log::warning("dontDestroyOnLoad only works for root objects: \"{0}\" has a parent", object.name());
        return;
    }
    object.persistent_ = true;
}

void Engine::runDestruction() {
    // Timed destroys that came due.
    if (!timedDestroys_.empty()) {
        std::vector<TimedDestroy> still;
        auto pending = std::move(timedDestroys_);
        timedDestroys_.clear();
        for (auto& t : pending) {
            GameObject* go = t.object.get();
            if (!go) continue;
            if (clock_.scaledTime + kTimeEpsilon >= t.due) {
                destroy(*go);
            } else {
                still.push_back(t);
            }
        }
        still.insert(still.end(), timedDestroys_.begin(), timedDestroys_.end());
        timedDestroys_.swap(still);
    }
    if (destroyQueue_.empty() && componentDestroyQueue_.empty()) return;

    std::vector<Component*> removedComponents;
    // Callbacks may destroy more; keep going until nothing is left.
    for (int guard = 0; guard < 64 && (!destroyQueue_.empty() || !componentDestroyQueue_.empty()); ++guard) {
        auto comps = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (Component* c : comps) {
            if (c->gameObject().destroyRequested_) continue;  // goes with its object
            disableComponent(*c);
            finishComponent(*c);
            removedComponents.push_back(c);
        }
        auto objs = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (GameObject* go : objs) destroyNow(*go);
        // Strays go too: a marked child moved out from under its parent before the end of the frame, and
        // anything the hooks above created under an object that just went.
        if (destroyQueue_.empty()) {
            for (auto& o : objects_) {
                GameObject& go = *o;
                const Transform* parent = go.transform().parent();
                const bool leftBehind = go.destroyRequested_ && !go.life_.watch().expired();
                const bool orphaned =
                    !go.destroyRequested_ && parent && parent->gameObject().destroyRequested_;
                if (leftBehind || orphaned) {
                    markDestroyed(go);
                    destroyQueue_.push_back(&go);
                }
            }
        }
    }

    // Drop every pointer to what is going, then free it.
    auto gone = [](const Component* c) { return c->destroyRequested_; };
    components_.erase(std::remove_if(components_.begin(), components_.end(), gone), components_.end());
    newComponents_.erase(std::remove_if(newComponents_.begin(), newComponents_.end(), gone),
                         newComponents_.end());
    invokes_.erase(
        std::remove_if(invokes_.begin(), invokes_.end(),
                       [](const InvokeEntry& e) { return e.cancelled || e.host->destroyRequested_; }),
        invokes_.end());
    for (Component* c : removedComponents) {
        auto& list = c->gameObject().components_;
        list.erase(std::remove_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }),
                   list.end());
    }
    objects_.erase(
        std::remove_if(objects_.begin(), objects_.end(), [](const auto& o) { return o->destroyRequested_; }),
        objects_.end());
    lookupDirty_ = true;
}

// OnDestroy, then the end of its routines and delayed calls; once per component, however it goes.
void Engine::finishComponent(Component& c) {
    if (c.finished_) return;
    c.finished_ = true;
    call(c, "OnDestroy", [&c] {
        c.engineDestroy();
        if (c.awoken_) c.OnDestroy();
    });
    stopAllRoutines(c);
    cancelInvoke(c, {});
}

void Engine::destroyNow(GameObject& root) {
    std::vector<GameObject*> subtree;
    collectSubtree(root, subtree);
    for (GameObject* go : subtree) disableAll(*go);
    for (GameObject* go : subtree) {
        for (std::size_t i = 0; i < go->components_.size(); ++i) {
            Component& c = *go->components_[i];
            c.destroyRequested_ = true;
            finishComponent(c);
        }
        killRoutinesOfObject(*go);
    }
    // Leave the parent's child list; the subtree goes with the root.
    if (Transform* parent = root.transform().parent()) {
        parent->removeChild(&root.transform());
        root.transform().parent_ = nullptr;
    }
    for (GameObject* go : subtree) {
        go->destroyRequested_ = true;
        go->life_.kill();
        for (auto& c : go->components_) c->life_.kill();
    }
}

// ---- look-ups -----------------------------------------------------------------------------------------

const std::vector<Component*>& Engine::orderedComponents() const {
    if (lookupDirty_) {
        lookupCache_.clear();
        for (const auto& o : objects_) {
            for (const auto& c : o->components_) lookupCache_.push_back(c.get());
        }
        lookupDirty_ = false;
    }
    return lookupCache_;
}

bool Engine::usable(const Component& c, bool includeInactive) {
    if (c.removed_ || c.gameObject().destroyRequested_) return false;
    return includeInactive || c.gameObject().activeInHierarchy();
}

GameObject* Engine::findObject(std::string_view name) const {
    for (const auto& o : objects_) {
        if (o->name_ == name && !o->destroyRequested_ && o->activeInHierarchy()) return o.get();
    }
    return nullptr;
}

GameObject* Engine::findObjectWithTag(std::string_view tag) const {
    for (const auto& o : objects_) {
        if (o->tag_ == tag && !o->destroyRequested_ && o->activeInHierarchy()) return o.get();
    }
    return nullptr;
}

std::vector<GameObject*> Engine::findObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_) {
        if (o->tag_ == tag && !o->destroyRequested_ && o->activeInHierarchy()) out.push_back(o.get());
    }
    return out;
}

std::vector<GameObject*> Engine::rootObjects() const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_) {
        if (!o->transform().parent() && !o->persistent_ && !o->destroyRequested_) out.push_back(o.get());
    }
    return out;
}

std::vector<GameObject*> Engine::allObjects() const {
    std::vector<GameObject*> out;
    out.reserve(objects_.size());
    for (const auto& o : objects_) {
        if (!o->destroyRequested_) out.push_back(o.get());
    }
    return out;
}

// ---- scenes -------------------------------------------------------------------------------------------

void Engine::loadScene(std::string_view name) {
    if (!SceneManager::hasScene(name)) {
        Log::error("SceneManager: unknown scene \"{0}\"; staying in \"{1}\"", name, activeScene_);
        return;
    }
    if (pendingScene_ && *pendingScene_ != name) {
        Log::warning("SceneManager: load of \"{0}\" replaces the pending load of \"{1}\"", name,
                     *pendingScene_);
    }
    pendingScene_ = std::string(name);
}

void Engine::loadSceneNow(std::string_view name) {
    loadScene(name);
    applySceneLoad();
}

void Engine::addSceneListener(std::function<void(const std::string&)> listener) {
    sceneListeners_.push_back(std::move(listener));
}

void Engine::applySceneLoad() {
    if (!pendingScene_) return;
    const std::string name = *pendingScene_;
    pendingScene_.reset();
    // The unload's own hooks may spawn objects (loot dropped on destroy); they belong to the old scene too.
    for (int round = 0; round < 8; ++round) {
        bool marked = false;
        for (auto& o : objects_) {
            if (!o->transform().parent() && !o->persistent_ && !o->destroyRequested_) {
                markDestroyed(*o);
                destroyQueue_.push_back(o.get());
                marked = true;
            }
        }
        if (round > 0 && !marked) break;
        runDestruction();
    }
    ++sceneHandle_;
    activeScene_ = name;
    clock_.sceneLoadTime = clock_.scaledTime;
    buildScene(name);
    {
        auto modules = moduleOrder_;
        for (EngineModule* m : modules) m->sceneLoaded();
    }
    auto listeners = sceneListeners_;
    for (auto& l : listeners) l(name);
}

// ---- modules and the queue ------------------------------------------------------------------------

void Engine::addModule(std::type_index type, std::unique_ptr<EngineModule> m) {
    EngineModule* raw = m.get();
    modules_.emplace(type, std::move(m));
    moduleOrder_.push_back(raw);
    std::stable_sort(
        moduleOrder_.begin(), moduleOrder_.end(),
        [](const EngineModule* a, const EngineModule* b) { return a->moduleOrder() < b->moduleOrder(); });
}

void Engine::post(std::function<void()> fn) {
    queue_.push_back(std::move(fn));
}

// ---- application events ------------------------------------------------------------------------------

void Engine::setApplicationPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    std::vector<Ref<Component>> all;
    for (Component* c : orderedComponents()) {
        if (c->awoken_ && !c->destroyRequested_) all.emplace_back(c);
    }
    for (auto& r : all) {
        if (Component* c = r.get())
            call(*c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
    }
    if (store_) store_->save();
}

void Engine::quit() {
    quitRequested_ = true;
    if (quitDone_) return;
    quitDone_ = true;
    std::vector<Ref<Component>> all;
    for (Component* c : orderedComponents()) {
        if (c->awoken_ && !c->destroyRequested_) all.emplace_back(c);
    }
    for (auto& r : all) {
        if (Component* c = r.get()) call(*c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); });
    }
    if (store_) store_->save();
}

}  // namespace engine
