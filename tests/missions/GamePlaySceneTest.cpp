// A mission in the real gameplay scene: the level manager builds the environment and the mission
// object by mode and number, the mission places the player and counts its dinosaurs.

#include <gtest/gtest.h>

#include "content/ContentRegistry.h"
#include "content/SceneNames.h"
#include "missions/GamePlayManager.h"
#include "missions/LevelControl.h"
#include "missions/LevelManager.h"
#include "platform/core/Log.h"
#include "platform/core/LogCapture.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/Terrain.h"
#include "platform/scene/Engine.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Overlay.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"

namespace {

class GamePlaySceneTest : public ::testing::Test {
  protected:
    GamePlaySceneTest() {
        engine::Log::setConsoleEnabled(false);
        ContentRegistry::registerAll();
    }
    LevelManager& load(int mode, int selected) {
        e.store().setInt("Mode", mode);
        e.store().setInt("SelectedLevel", selected);
        e.loadSceneNow(SceneNames::GamePlay);
        e.step();
        engine::GameObject* holder = e.findObject(LevelManager::kObjectName);
        EXPECT_NE(holder, nullptr);
        return *holder->getComponent<LevelManager>();
    }
    engine::Engine e{engine::EngineOptions::atFrameTime(1.0 / 64.0)};
    engine::LogCapture log;
};

TEST_F(GamePlaySceneTest, TheFirstForestMissionStandsOnTheFullIslandAndPlacesThePlayer) {
    LevelManager& lm = load(0, 0);
    ASSERT_TRUE(lm.levelObject);
    EXPECT_EQ(lm.levelObject->name(), "Level_1");
    ASSERT_TRUE(lm.levelControl);
    ASSERT_TRUE(lm.environmentObject);
    EXPECT_EQ(lm.environmentObject->name(), "DINOISLAND");
    EXPECT_NE(lm.environmentObject->getComponentInChildren<engine::Terrain>(), nullptr);
    EXPECT_TRUE(engine::NavigationWorld::get().hasNavMesh());
    EXPECT_NE(e.findObjectOfType<engine::HudNavigationOverlay>(), nullptr);

    LevelControl& c = *lm.levelControl;
    EXPECT_TRUE(c.isPlaying);
    EXPECT_TRUE(c.Player);
    const engine::Vector3 p = c.Player->transform().position();
    EXPECT_NEAR(p.z, -60.0f, 0.5f);
    EXPECT_EQ(engine::Ui::text("HUD/TotalEnemiesText"), "5");
    ASSERT_TRUE(GamePlayManager::_GamePlayManager);
    EXPECT_EQ(GamePlayManager::_GamePlayManager->levelControl.get(), &c);
    EXPECT_FLOAT_EQ(c.distanceToActivateEnemy, 3.0f);
}

TEST_F(GamePlaySceneTest, EachModeBuildsItsEnvironmentAndMission) {
    struct Case {
        int mode;
        const char* environment;
        const char* mission;
    };
    const Case cases[] = {
        {1, "DINODesert", "Level_3"},
        {2, "DINOSnow", "Level_3"},
        {3, "DINOISLAND", "Level_3"},
        {4, "DINOISLAND", "Level_3"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.mode);
        LevelManager& lm = load(k.mode, 2);
        ASSERT_TRUE(lm.environmentObject);
        EXPECT_EQ(lm.environmentObject->name(), k.environment);
        ASSERT_TRUE(lm.levelObject);
        EXPECT_EQ(lm.levelObject->name(), k.mission);
    }
}

TEST_F(GamePlaySceneTest, WithoutAChosenMissionTheSceneStandsOnTheReducedIsland) {
    e.loadSceneNow(SceneNames::GamePlay);
    e.step();
    EXPECT_TRUE(log.containsSubstring("the stored keys"));
    EXPECT_NE(e.findObject("DINOISLAND_Reduced"), nullptr);
}

}  // namespace
