/*
 * Checks that constructing an Engine puts the game's static records back to their start values. A
 * helper overwrites the records while a first engine is alive, that engine is destroyed, and a
 * second one is built before the records are compared. The statics outlive both engines, so
 * without the reset one run would leak into the next.
 */
#include <gtest/gtest.h>

#include "content/ContentRegistry.h"
#include "foundation/StaticManager.h"
#include "foundation/ValuesSaver.h"
#include "foundation/currentSceneChangeDetails.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "sceneflow/loadingHandler.h"

namespace {

// Each value has to differ from the start value expected in the test, or its check would pass even
// without a reset. firstOpen, for example, starts true and is set to false here. A new record
// needs a line here and a matching expectation below.
void scribbleOverEveryRecord() {
    ValuesSaver::DamageValue = 7;
    ValuesSaver::HealthValue = 8;
    ValuesSaver::ClipValue = 9;
    ValuesSaver::coinPerSec = 1.5f;
    ValuesSaver::Gift::giftCount = 4;
    currentSceneChangeDetails::sceneName = "GamePlay";
    currentSceneChangeDetails::ShowAd = true;
    currentSceneChangeDetails::ShowFirstAd = true;
    currentSceneChangeDetails::firstOpen = false;
    currentSceneChangeDetails::loadingFirstOpen = false;
    currentSceneChangeDetails::showAdOnWinPanel = true;
    currentSceneChangeDetails::MainMenuBackFromGamePlay = false;
    currentSceneChangeDetails::CharSelectFromGamePlay = false;
    currentSceneChangeDetails::LevelSelectFromGamePlay = false;
    currentSceneChangeDetails::showDifficultyPanel = true;
    currentSceneChangeDetails::showRewardGunPanel = false;
    currentSceneChangeDetails::AddOneGrenadeInCount = false;
    currentSceneChangeDetails::rateusLevelCounter = 5;
    currentSceneChangeDetails::firsttimeGameplay = true;
    StaticManager::backfromGamePlay = 1;
    StaticManager::AdAfterLevel = 3;
    loadingHandler::ShowOpenAdOnce = false;
}

}  // namespace

// A run that changed every record, then a fresh application start in the same process.
TEST(FoundationRecordsTest, ApplicationStartRestoresTheStartValues) {
    ContentRegistry::registerAll();
    {
        // The writes follow the construction because the constructor's own reset would wipe
        // earlier ones. The inner scope destroys this engine before the second is built.
        engine::Engine first;
        scribbleOverEveryRecord();
    }
    // No scene is loaded and no frame runs after this, so the start values must be in place when
    // the constructor returns.
    engine::Engine second;

    EXPECT_EQ(ValuesSaver::DamageValue, 0);
    EXPECT_EQ(ValuesSaver::HealthValue, 0);
    EXPECT_EQ(ValuesSaver::ClipValue, 0);
    EXPECT_EQ(ValuesSaver::coinPerSec, 0.0f);
    EXPECT_EQ(ValuesSaver::Gift::giftCount, 0);

    EXPECT_EQ(currentSceneChangeDetails::sceneName, "GameUI");
    EXPECT_FALSE(currentSceneChangeDetails::ShowAd);
    EXPECT_FALSE(currentSceneChangeDetails::ShowFirstAd);
    EXPECT_TRUE(currentSceneChangeDetails::firstOpen);
    EXPECT_TRUE(currentSceneChangeDetails::loadingFirstOpen);
    EXPECT_FALSE(currentSceneChangeDetails::showAdOnWinPanel);
    EXPECT_TRUE(currentSceneChangeDetails::MainMenuBackFromGamePlay);
    EXPECT_TRUE(currentSceneChangeDetails::CharSelectFromGamePlay);
    EXPECT_TRUE(currentSceneChangeDetails::LevelSelectFromGamePlay);
    EXPECT_FALSE(currentSceneChangeDetails::showDifficultyPanel);
    EXPECT_TRUE(currentSceneChangeDetails::showRewardGunPanel);
    EXPECT_TRUE(currentSceneChangeDetails::AddOneGrenadeInCount);
    EXPECT_EQ(currentSceneChangeDetails::rateusLevelCounter, 0);
    EXPECT_FALSE(currentSceneChangeDetails::firsttimeGameplay);

    EXPECT_EQ(StaticManager::backfromGamePlay, 0);
    EXPECT_EQ(StaticManager::AdAfterLevel, 0);
    EXPECT_TRUE(loadingHandler::ShowOpenAdOnce);
}
