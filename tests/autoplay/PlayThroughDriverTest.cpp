#include "autoplay/PlayThroughDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "content/ContentRegistry.h"
#include "content/SceneNames.h"
#include "content/autoplay/PlayThroughContent.h"
#include "content/services/ServicesContent.h"
#include "foundation/currentSceneChangeDetails.h"
#include "platform/core/Log.h"
#include "platform/core/LogCapture.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/AnalyticsStandIn.h"
#include "platform/store/SettingsStore.h"

namespace {

TEST(PlayThroughContentTest, MissionChoicesAsTheCommandLineTakesThem) {
    struct Case {
        const char* text;
        bool valid;
        int mode, level;
        bool freePlay;
    };
    const std::vector<Case> cases = {
        {"forest:1", true, 0, 1, false},   {"desert:free", true, 1, 0, true},
        {"iceage:20", true, 2, 20, false}, {"sniper:7", true, 3, 7, false},
        {"spider:3", true, 4, 3, false},   {"spider:21", false, 0, 0, false},
        {"forest:0", false, 0, 0, false},  {"forest:1x", false, 0, 0, false},
        {"forest", false, 0, 0, false},    {"jungle:1", false, 0, 0, false},
        {"forest:", false, 0, 0, false},   {":3", false, 0, 0, false},
        {"forest:-1", false, 0, 0, false},
    };
    for (const Case& c : cases) {
        const auto choice = parseMissionChoice(c.text);
        ASSERT_EQ(choice.has_value(), c.valid) << c.text;
        if (!c.valid) continue;
        EXPECT_EQ(choice->mode, c.mode) << c.text;
        EXPECT_EQ(choice->level, c.level) << c.text;
        EXPECT_EQ(choice->freePlay, c.freePlay) << c.text;
    }
}

// The driver in the real menu: from start-up it presses its way to a mission, as a player would.
class PlayThroughMenuTest : public ::testing::Test {
  protected:
    PlayThroughMenuTest() {
        ContentRegistry::registerAll();
        configureServices({});
    }

    autoplay::PlayThroughDriver& startDriver(const autoplay::MissionChoice& mission) {
        engine::GameObject& holder = engine::GameObject::create("PlayThrough");
        auto& driver = holder.addComponent<autoplay::PlayThroughDriver>();
        driver.plan = playThroughPlan(mission, 1);
        return driver;
    }

    // Runs until the menu hands over to the mission (the loading scene starts), at most `limit` seconds.
    bool runUntilHandOver(double limit) {
        engine.loadSceneNow(SceneNames::Startup);
        bool menuSeen = false;
        while (engine.clock().unscaledTime < limit) {
            engine.step();
            if (engine.activeSceneName() == SceneNames::GameUI) menuSeen = true;
            if (menuSeen && engine.activeSceneName() == SceneNames::Loading) return true;
        }
        return false;
    }

    std::vector<std::string> presses() const {
        std::vector<std::string> out;
        for (const auto& line : log.lines())
            if (line.text.rfind("Autoplay: press ", 0) == 0) out.push_back(line.text.substr(16));
        return out;
    }

    engine::Engine engine;
    engine::LogCapture log;
};

TEST_F(PlayThroughMenuTest, AFreshPlayerGoesToTheFirstForestMission) {
    startDriver({});
    ASSERT_TRUE(runUntilHandOver(60.0)) << "the menu never handed over";
    const std::vector<std::string> expected = {"Canvas/MainPanel/PlayButton", "Canvas/ModeSelectPanel/Forest",
                                               "Canvas/LevelsPanel/LevelsHolder/Level_0"};
    EXPECT_EQ(presses(), expected);
    EXPECT_EQ(currentSceneChangeDetails::sceneName, "GamePlay");
    EXPECT_EQ(engine.store().getInt("Mode", -1), 0);
}

TEST_F(PlayThroughMenuTest, TheNextUnlockedMissionIsTheOneTheMenuMarksCurrent) {
    engine.store().setInt("lockform10", 2);  // two forest missions cleared
    startDriver({});
    ASSERT_TRUE(runUntilHandOver(60.0));
    ASSERT_FALSE(presses().empty());
    EXPECT_EQ(presses().back(), "Canvas/LevelsPanel/LevelsHolder/Level_2");
}

TEST_F(PlayThroughMenuTest, AChosenMissionAndModeArePressed) {
    engine.store().setInt("lockform13", 5);
    autoplay::MissionChoice sniper;
    sniper.mode = 3;
    sniper.level = 4;
    startDriver(sniper);
    ASSERT_TRUE(runUntilHandOver(90.0));
    const std::vector<std::string> got = presses();
    ASSERT_GE(got.size(), 2u);
    EXPECT_EQ(got.back(), "Canvas/LevelsPanel/LevelsHolder/Level_3");
    EXPECT_NE(std::find(got.begin(), got.end(), "Canvas/ModeSelectPanel/Sniper"), got.end());
}

}  // namespace

namespace {

// The whole play-through of the first forest mission on a fresh installation: start-up, the menu, the
// mission won by the driver, the rewards, Home, and the quit through the exit dialog.
TEST_F(PlayThroughMenuTest, WinsTheFirstForestMissionAndGoesHome) {
    std::vector<std::string> scenes;
    engine::SceneManager::onSceneLoaded([&scenes](const std::string& scene) { scenes.push_back(scene); });
    autoplay::PlayThroughDriver& driver = startDriver({});
    engine.loadSceneNow(SceneNames::Startup);
    while (!engine.quitRequested() && engine.clock().unscaledTime < 600.0) engine.step();

    ASSERT_TRUE(engine.quitRequested()) << "the play-through did not finish";
    const std::vector<std::string> expected = {"Startup",  "Loading", "GameUI", "Loading",
                                               "GamePlay", "Loading", "GameUI"};
    EXPECT_EQ(scenes, expected);
    EXPECT_EQ(driver.missionsPlayed(), 1);
    EXPECT_EQ(driver.missionsWon(), 1);

    // Five Raptors, and the coins the win panel showed: 20 a kill, 10 a head shot, 500 for the first clear,
    // doubled once by the video the driver watched. Each kill writes its line once its head shot, if it
    // was one, is counted: the last line holds both totals.
    int kills = -1, heads = -1;
    for (const auto& line : log.lines())
        std::sscanf(line.text.c_str(), "Kills: TotalKill %d HeadShotKill %d", &kills, &heads);
    EXPECT_EQ(kills, 5);
    ASSERT_GE(heads, 0);
    EXPECT_EQ(engine.store().getInt("Gold", 0), 2000 + 2 * (5 * 20 + heads * 10 + 500));
    EXPECT_EQ(engine.module<engine::AnalyticsStandIn>().count("Forest_Level_1_Win"), 1);
    EXPECT_EQ(engine.store().getInt("lockform10", 0), 1);
}

}  // namespace
