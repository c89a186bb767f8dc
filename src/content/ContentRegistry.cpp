/*
 * Fills the engine's registries in one pass: the resets of run-wide values first, then the
 * templates, then the four scenes by name. Scenes are handed over as builder functions rather than
 * built here, so registering one does not create its objects.
 */
#include "content/ContentRegistry.h"

#include <string>

#include "content/SceneNames.h"
#include "content/enemies/EnemyContent.h"
#include "content/environments/DinoIsland.h"
#include "content/environments/Environments.h"
#include "content/missions/MissionTemplates.h"
#include "content/rig/PlayerRig.h"
#include "content/scenes/Scenes.h"
#include "content/services/ServicesContent.h"
#include "content/world/IndicatorContent.h"
#include "content/world/OrdnanceContent.h"
#include "content/world/PickupContent.h"
#include "foundation/FoundationResets.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "sceneflow/SceneFlowResets.h"
#include "services/ServicesResets.h"

void ContentRegistry::registerAll() {
    // Every engine constructed from now on starts with the run-wide values of an application start.
    registerFoundationResets();
    registerServicesResets();
    registerSceneFlowResets();

    registerServicesTemplates();
    environment_content::registerEnvironments();
    // The mission tables name their environments and species by string, so a renamed template must
    // be renamed there too.
    mission_content::registerMissionTemplates();
    registerEnemyTemplates();
    registerPlayerRigTemplates();
    registerIndicatorTemplates();
    registerPickupTemplates();
    registerOrdnanceTemplates();
    registerDinoIsland();

    // The play-through plan and the menu tables spell "GameUI" and "GamePlay" as literals of their
    // own, so renaming a scene means changing those as well.
    engine::SceneManager::addScene(std::string(SceneNames::Startup), &buildStartupScene);
    engine::SceneManager::addScene(std::string(SceneNames::Loading), &buildLoadingScene);
    engine::SceneManager::addScene(std::string(SceneNames::GameUI), &buildGameUIScene);
    engine::SceneManager::addScene(std::string(SceneNames::GamePlay), &buildGamePlayScene);
}
