/*
 * Fills the registry, then looks up by name the scenes and the template that are requested through
 * strings, which the compiler cannot check. A renamed or dropped registration therefore fails
 * here.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/ContentRegistry.h"
#include "content/SceneNames.h"
#include "foundation/currentSceneChangeDetails.h"
#include "platform/scene/Engine.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/SceneManager.h"

// A target that is not a scene of the build would leave the game stuck in the loading scene.
TEST(ContentRegistryTest, EverySceneChangeTargetIsARegisteredScene) {
    ContentRegistry::registerAll();
    engine::Engine engine;
    EXPECT_TRUE(engine::SceneManager::hasScene(SceneNames::Startup));
    EXPECT_TRUE(engine::SceneManager::hasScene(SceneNames::Loading));
    // This name is a mutable static, so it is read after the engine's construction has put its
    // start value back.
    EXPECT_TRUE(engine::SceneManager::hasScene(currentSceneChangeDetails::sceneName)) << "the start value";
    for (std::string_view target : SceneNames::SceneChangeTargets) {
        EXPECT_TRUE(engine::SceneManager::hasScene(target)) << target;
    }
}

TEST(ContentRegistryTest, TheAdvertisingTemplateOfTheStartUpSceneIsRegistered) {
    ContentRegistry::registerAll();
    EXPECT_NE(engine::Resources::load("Services/Ads"), nullptr);
}
