/*
 * Keeps a process-wide map from scene names to builder functions, which buildScene runs on the
 * engine's behalf, while load requests and listeners are passed on to the engine.
 */
#include "platform/scene/SceneManager.h"

#include <map>

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"

namespace engine {

namespace {
std::map<std::string, SceneManager::Builder, std::less<>>& registry() {
    // Created on first use, so registration also works during static initialization. The
    // transparent comparison lets a string_view be looked up without building a string.
    static std::map<std::string, SceneManager::Builder, std::less<>> scenes;
    return scenes;
}
}  // namespace

void SceneManager::addScene(std::string name, Builder builder) {
    // Registering a name again replaces its builder.
    registry()[std::move(name)] = std::move(builder);
}

bool SceneManager::hasScene(std::string_view name) {
    return registry().find(name) != registry().end();
}

std::vector<std::string> SceneManager::sceneNames() {
    std::vector<std::string> out;
    for (const auto& [name, _] : registry()) out.push_back(name);
    return out;
}

void SceneManager::loadScene(std::string_view name) {
    Engine::get().loadScene(name);
}

void SceneManager::reloadActiveScene() {
    Engine::get().loadScene(Engine::get().activeSceneName());
}

const std::string& SceneManager::activeSceneName() {
    return Engine::get().activeSceneName();
}

void SceneManager::onSceneLoaded(std::function<void(const std::string&)> listener) {
    Engine::get().addSceneListener(std::move(listener));
}

void Engine::buildScene(const std::string& name) {
    auto it = registry().find(name);
    // An unknown name is logged and builds nothing.
    if (it == registry().end()) {
        Log::error("SceneManager: unknown scene \"{0}\"", name);
        return;
    }
    BuildScope scope(*this);
    try {
        // A standard exception from the builder is logged and doesn't reach the caller.
        it->second();
    } catch (const std::exception& ex) {
        Log::error("Building scene \"{0}\" failed: {1}", name, ex.what());
    }
}

}  // namespace engine
