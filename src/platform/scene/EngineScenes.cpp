// Scene loading: the old scene goes at the end of the frame, the new one is built, then listeners hear it.

#include "platform/scene/Engine.h"

#include "platform/core/Log.h"
#include "platform/scene/SceneManager.h"

namespace engine {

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

}  // namespace engine
