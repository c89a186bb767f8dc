#include "content/ContentRegistry.h"

#include <string>

#include "content/SceneNames.h"
#include "content/scenes/Scenes.h"
#include "content/services/ServicesContent.h"
#include "foundation/FoundationRecords.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "sceneflow/loadingHandler.h"

void ContentRegistry::registerAll() {
    // Once per process: every engine constructed from now on starts with fresh scene records.
    static const bool hookAdded = [] {
        engine::Engine::addStartHook(&resetFoundationRecords);
        engine::Engine::addStartHook(&loadingHandler::resetToStartValues);
        return true;
    }();
    (void)hookAdded;

    registerServicesTemplates();

    engine::SceneManager::addScene(std::string(SceneNames::Startup), &buildStartupScene);
    engine::SceneManager::addScene(std::string(SceneNames::Loading), &buildLoadingScene);
    engine::SceneManager::addScene(std::string(SceneNames::GameUI), &buildGameUIScene);
}
