// Awake, OnEnable and OnDisable: components waking when attached, activated, enabled, and back.

#include "platform/scene/Engine.h"

#include "platform/scene/EngineDetail.h"

namespace engine {

void Engine::onComponentAttached(Component& c) {
    c.creationSeq_ = nextComponentSeq_++;
    newComponents_.push_back(&c);
    indexComponent(c);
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
        // A component starts before its first frame as an enabled component; one that is never enabled
        // (a pooled object, a hidden panel) never waits in the start list.
        if (!c.started_ && !c.startQueued_) {
            c.startQueued_ = true;
            pendingStart_.emplace_back(&c);
        }
        call(c, "OnEnable", [&c] {
            c.engineEnable();
            c.OnEnable();
        });
    }
}

void Engine::wake(GameObject& object) {
    Ref<GameObject> guard(&object);
    // The engine's parts first, then the game's components, each in authoring order.
    for (const bool parts : {true, false}) {
        for (std::size_t i = 0; i < object.components_.size(); ++i) {
            if (!guard) return;
            if (!object.activeInHierarchy()) return;  // a component's Awake deactivated its object
            Component& c = *object.components_[i];
            if (c.enginePart() == parts) wakeComponent(c);
        }
    }
}

void Engine::activate(GameObject& root) {
    std::vector<GameObject*> subtree;
    detail::collectSubtree(root, subtree);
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
    detail::collectSubtree(root, subtree);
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

}  // namespace engine
