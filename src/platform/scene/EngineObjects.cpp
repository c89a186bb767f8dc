// Creating objects, instantiating templates, and destroying objects and components at the end of the frame.

#include "platform/scene/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/scene/EngineDetail.h"

namespace engine {

namespace {
// "NPCS/Raptor" gives "Raptor"; a path without a slash comes back whole, and one ending in a slash
// gives an empty name.
std::string lastPathSegment(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

// The object lives on the heap, so `ref` stays good after ownership moves into `objects_` and when
// that vector grows.
GameObject& Engine::createObject(std::string name, Transform* parent) {
    auto go = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject& ref = *go;
    ref.id_ = nextObjectId_++;
    ref.sceneHandle_ = sceneHandle_;
    // Inside a build scope waking is put off: the object waits in `buildList_` until the outermost
    // scope closes.
    if (buildDepth_ > 0) {
        ref.pendingWake_ = true;
        buildList_.emplace_back(&ref);
    }
    objects_.push_back(std::move(go));
    lookupDirty_ = true;
    rootsDirty_ = true;
    if (parent) ref.transform().setParent(parent, false);
    return ref;
}

Engine::BuildScope::BuildScope(Engine& e) : engine_(e) {
    ++engine_.buildDepth_;
}

Engine::BuildScope::~BuildScope() {
    // Scopes nest, and only the one that brings the depth back to 0 wakes the objects. The depth
    // is already 0 while the hooks run, so a scope opened by a hook closes and wakes its own
    // objects.
    if (--engine_.buildDepth_ == 0) engine_.endBuild();
}

void Engine::endBuild() {
    std::vector<Ref<GameObject>> built;
    // Taking the list leaves `buildList_` empty for builds started by the wake hooks, which would
    // otherwise grow the vector being walked here.
    built.swap(buildList_);
    for (auto& r : built) {
        if (GameObject* go = r.get()) go->pendingWake_ = false;
    }
    // Every object of the tree wakes and enables before anything starts.
    for (auto& r : built) {
        // A hook run for an earlier object may have destroyed this one, hence the fresh look
        // through the Ref and the flag test.
        GameObject* go = r.get();
        if (go && !go->destroyRequested_ && go->activeInHierarchy()) wake(*go);
    }
}

// The template's tree under its root, inside the caller's build scope.
GameObject& Engine::buildTemplate(const ObjectTemplate& t, Transform* parent) {
    // The root is returned even when the builder throws a std::exception, so callers get an object
    // holding whatever was built up to that point.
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

// The pose is set before the scope closes, so wake hooks already see the final position and
// rotation. Those hooks have run by the time the pointer is returned.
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

// The original's subtree copied under `parent`, inside the caller's build scope.
GameObject& Engine::copyTree(const GameObject& original, Transform* parent) {
    // Children are listed before the copy joins them, so a copy under its original does not recurse.
    std::vector<const GameObject*> children;
    for (const Transform* child : original.transform().children()) {
        if (!child->gameObject().destroyRequested_) children.push_back(&child->gameObject());
    }
    GameObject& copy = createObject(original.name_, parent);
    copy.tag_ = original.tag_;
    copy.layer_ = original.layer_;
    // The flag is written directly, since `setActive` would call into the engine for a half-built
    // copy. `persistent_` is not copied, so a copy without a parent goes with the next scene load
    // even if the original is kept.
    copy.activeSelf_ = original.activeSelf_;
    copy.transform().setLocalPosition(original.transform().localPosition());
    copy.transform().setLocalRotation(original.transform().localRotation());
    copy.transform().setLocalScale(original.transform().localScale());
    for (const auto& c : original.components_) {
        if (c->destroyRequested_) continue;
        std::unique_ptr<Component> clone = c->clone();
        if (!clone) {
            Log::warning("Copy of \"{0}\": {1} cannot be copied; the copy goes without it", original.name_,
                         c->typeName());
            continue;
        }
        // The hook mask is taken from the original because the concrete type, which `addComponent`
        // uses to compute it, is not known through a Component pointer.
        copy.attach(std::move(clone), c->frameHooks_);
    }
    // Each copy enters `buildList_` before its children: A with children B and D, and C under B,
    // wakes as A, B, C, D.
    for (const GameObject* child : children) copyTree(*child, &copy.transform());
    return copy;
}

GameObject* Engine::instantiate(const GameObject& original, const Vector3& position,
                                const Quaternion& rotation, Transform* parent) {
    if (original.destroyRequested_) {
        Log::error("Instantiate: \"{0}\" is destroyed; nothing to copy", original.name_);
        return nullptr;
    }
    GameObject* root = nullptr;
    {
        BuildScope scope(*this);
        root = &copyTree(original, parent);
        root->transform().setPosition(position);
        root->transform().setRotation(rotation);
    }
    return root;
}

// Under a given parent the copy keeps the original's local pose, now relative to the new parent.
GameObject* Engine::instantiate(const GameObject& original, Transform* parent) {
    if (parent) {
        if (original.destroyRequested_) {
            Log::error("Instantiate: \"{0}\" is destroyed; nothing to copy", original.name_);
            return nullptr;
        }
        BuildScope scope(*this);
        return &copyTree(original, parent);
    }
    // With no parent the original's local pose would lose its meaning, so its world position and
    // rotation are passed on. The scale is still the local one.
    return instantiate(original, original.transform().position(), original.transform().rotation());
}

// A delayed destroy marks nothing yet: at scaled time 10 with delay 2.5 the object stays in use
// until 12.5. If it goes earlier, the Ref reads empty and the entry is dropped. Zero or a negative
// delay marks the object at once.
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
    // `removed_` hides the component from `getComponent` right away. Components of a destroyed
    // object get only `destroyRequested_`, so look-ups on that object still find them until it is
    // freed.
    component.removed_ = true;
    componentDestroyQueue_.push_back(&component);
    lookupDirty_ = true;
}

// Descendants are marked but not queued; `destroyNow` reaches them through the root's subtree.
void Engine::markDestroyed(GameObject& object) {
    object.destroyRequested_ = true;
    for (auto& c : object.components_) c->destroyRequested_ = true;
    for (Transform* child : object.transform().children()) markDestroyed(child->gameObject());
}

void Engine::dontDestroyOnLoad(GameObject& object) {
    // Scene loading looks for the flag on roots only, so setting it on a child would have no
    // effect.
    if (object.transform().parent()) {
        Log::warning("dontDestroyOnLoad only works for root objects: \"{0}\" has a parent", object.name());
        return;
    }
    object.persistent_ = true;
}

// Runs in three steps: due timed destroys join the queues, the queues are worked off with their
// callbacks, and only then is memory freed. Raw pointers held by the queues and hooks therefore
// stay valid throughout the second step.
void Engine::runDestruction() {
    // Timed destroys that came due.
    if (!timedDestroys_.empty()) {
        std::vector<TimedDestroy> still;
        auto pending = std::move(timedDestroys_);
        timedDestroys_.clear();
        for (auto& t : pending) {
            GameObject* go = t.object.get();
            if (!go) continue;
            // The tolerance lets an entry count as due when float rounding leaves the clock a hair
            // short of it.
            if (clock_.scaledTime + detail::kTimeEpsilon >= t.due) {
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
        // The queue is moved out first because callbacks may push to it, which would invalidate
        // the loop's iterators. Later entries are picked up by the next round.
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
                // `destroyNow` kills the life token, so a marked object whose token is still alive
                // has not been through it yet.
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
    // The predicate reads through each pointer, so these sweeps must come before anything is
    // freed.
    for (auto* list : {&updaters_, &lateUpdaters_, &fixedUpdaters_}) std::erase_if(*list, gone);
    for (auto& [type, list] : byType_) std::erase_if(list, gone);
    newComponents_.erase(std::remove_if(newComponents_.begin(), newComponents_.end(), gone),
                         newComponents_.end());
    invokes_.erase(
        std::remove_if(invokes_.begin(), invokes_.end(),
                       [](const InvokeEntry& e) { return e.cancelled || e.host->destroyRequested_; }),
        invokes_.end());
    // The owner may itself have been destroyed in a later round, so this has to run before
    // `objects_` lets go of it.
    for (Component* c : removedComponents) {
        auto& list = c->gameObject().components_;
        list.erase(std::remove_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }),
                   list.end());
    }
    objects_.erase(
        std::remove_if(objects_.begin(), objects_.end(), [](const auto& o) { return o->destroyRequested_; }),
        objects_.end());
    lookupDirty_ = true;
    rootsDirty_ = true;
}

// OnDestroy, then the end of its routines and delayed calls; once per component, however it goes.
void Engine::finishComponent(Component& c) {
    if (c.finished_) return;
    // Set before the callback, so a hook that leads back here cannot run OnDestroy a second time.
    c.finished_ = true;
    call(c, "OnDestroy", [&c] {
        c.engineDestroy();
        // A component that never woke gets no OnDestroy, though its engine-side cleanup still
        // runs.
        if (c.awoken_) c.OnDestroy();
    });
    stopAllRoutines(c);
    cancelInvoke(c, {});
}

// The whole subtree is disabled before the first OnDestroy, and life tokens are killed only after
// the last one, so hooks can still reach their relatives through Refs.
void Engine::destroyNow(GameObject& root) {
    std::vector<GameObject*> subtree;
    detail::collectSubtree(root, subtree);
    for (GameObject* go : subtree) disableAll(*go);
    for (GameObject* go : subtree) {
        // Indexed, with the size read again each time, because OnDestroy may add components; those
        // are finished too.
        for (std::size_t i = 0; i < go->components_.size(); ++i) {
            Component& c = *go->components_[i];
            c.destroyRequested_ = true;
            finishComponent(c);
        }
        killRoutinesOfObject(*go);
    }
    // Leave the parent's child list; the subtree goes with the root.
    if (Transform* parent = root.transform().parent()) {
        // A surviving parent would otherwise keep a pointer to a freed Transform.
        parent->removeChild(&root.transform());
        root.transform().parent_ = nullptr;
    }
    for (GameObject* go : subtree) {
        go->destroyRequested_ = true;
        go->life_.kill();
        for (auto& c : go->components_) c->life_.kill();
    }
}

}  // namespace engine
