// Desert mission 1 opens with its cut-scene in the real gameplay scene: the interface is hidden while it
// runs, it ends a frame after the mission starts, and the first wave comes without the start's hold.

#include <gtest/gtest.h>

#include "content/ContentRegistry.h"
#include "content/SceneNames.h"
#include "missions/LevelControl.h"
#include "missions/LevelManager.h"
#include "missions/StartingCutsceneManager.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Ui.h"

using namespace engine;

namespace {

class OpeningCutsceneTest : public ::testing::Test {
  protected:
    OpeningCutsceneTest() {
        Log::setConsoleEnabled(false);
        ContentRegistry::registerAll();
    }
    // Loads the mission; the scene's first frame has not run yet.
    LevelControl& load(int mode, int selected) {
        e.store().setInt("Mode", mode);
        e.store().setInt("SelectedLevel", selected);
        e.loadSceneNow(SceneNames::GamePlay);
        GameObject* holder = e.findObject(LevelManager::kObjectName);
        EXPECT_NE(holder, nullptr);
        LevelControl* c = holder ? holder->getComponent<LevelManager>()->levelControl.get() : nullptr;
        EXPECT_NE(c, nullptr);
        return *c;
    }
    static float hudAlpha(const char* path) {
        GameObject* o = Ui::find(path);
        EXPECT_NE(o, nullptr) << path;
        return o ? CanvasGroup::effectiveAlpha(*o) : -1.0f;
    }
    static bool anyActive(const LevelControl::EnemyWave& wave) {
        for (const auto& entry : wave.enemyRefrence)
            if (entry && entry->activeSelf()) return true;
        return false;
    }

    Engine e{EngineOptions::atFrameTime(1.0 / 64.0)};
};

}  // namespace

TEST_F(OpeningCutsceneTest, TheDesertsFirstMissionHidesTheHudForItsCutsceneAndReleasesTheFirstWaveAtOnce) {
    LevelControl& c = load(1, 0);
    ASSERT_TRUE(c.StartingCutscene);
    GameObject& cutscene = *c.StartingCutscene;
    EXPECT_NE(cutscene.getComponent<StartingCutsceneManager>(), nullptr);
    EXPECT_TRUE(cutscene.activeInHierarchy());
    EXPECT_FLOAT_EQ(hudAlpha("HUD/Controls/Firebutton01"), 0.0f);
    EXPECT_FLOAT_EQ(hudAlpha("HUD/Readouts/HealthText"), 0.0f);
    EXPECT_FALSE(CanvasGroup::allowsInteraction(*Ui::find("HUD/Controls/Firebutton01")));
    EXPECT_EQ(c.CanvasGroupsToEnable.size(), 2u);

    e.runFrames(2);  // the start, then the frame that ends the cut-scene
    EXPECT_FALSE(c.StartingCutscene);
    EXPECT_FALSE(cutscene.activeSelf());
    EXPECT_FLOAT_EQ(hudAlpha("HUD/Controls/Firebutton01"), 1.0f);
    EXPECT_FLOAT_EQ(hudAlpha("HUD/Readouts/HealthText"), 1.0f);
    EXPECT_TRUE(CanvasGroup::allowsInteraction(*Ui::find("HUD/Controls/Firebutton01")));
    EXPECT_FALSE(c.check);

    // The first dinosaur comes after the wave's delay alone, and no "ready" call sounds.
    const float delay = c.enemyWave[0].enemyAciveDelay;
    e.runFor(delay + 0.2);
    EXPECT_TRUE(anyActive(c.enemyWave[0]));
    EXPECT_EQ(c.ready, 0);
}

TEST_F(OpeningCutsceneTest, AMissionWithoutACutsceneKeepsTheHudAndHoldsItsFirstWave) {
    LevelControl& c = load(1, 1);
    EXPECT_FALSE(c.StartingCutscene);
    EXPECT_TRUE(c.CanvasGroupsToEnable.empty());
    EXPECT_FLOAT_EQ(hudAlpha("HUD/Controls/Firebutton01"), 1.0f);
    const float delay = c.enemyWave[0].enemyAciveDelay;
    e.runFor(delay + 0.2);
    EXPECT_FALSE(anyActive(c.enemyWave[0]));  // still held by the start's 3 s
    e.runFor(3.0);
    EXPECT_TRUE(anyActive(c.enemyWave[0]));
    EXPECT_EQ(c.ready, 1);
}
