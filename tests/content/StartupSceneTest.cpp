/*
 * Runs the real start-up scene and checks its wiring and its timeline. A listener on the scene
 * manager notes each loaded scene with its time, and the log capture keeps the messages. One test
 * looks at the first frame, where the consent panel appears and can be closed. The other lets the
 * whole boot run and compares the order of the scenes, the time between them and the state left
 * behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "content/ContentRegistry.h"
#include "content/SceneNames.h"
#include "content/services/ServicesContent.h"
#include "foundation/currentSceneChangeDetails.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Ui.h"
#include "sceneflow/SplashLogoScenee.h"
#include "services/AddsCalling.h"
#include "services/FbAnalytics.h"

namespace {

// The list of loads is declared before the engine and so outlives it, which keeps it valid for the
// listener as long as the engine exists.
class StartupSceneTest : public ::testing::Test {
  protected:
    StartupSceneTest() {
        ContentRegistry::registerAll();
        configureServices({});
        // Unscaled time is noted, so a change of the time scale during the boot would not distort
        // the measured moments.
        engine::SceneManager::onSceneLoaded(
            [this](const std::string& scene) { loads.emplace_back(scene, engine::Time::unscaledTime()); });
    }
    std::vector<std::pair<std::string, double>> loads;
    engine::Engine engine;
    engine::LogCapture log;
};

}  // namespace

TEST_F(StartupSceneTest, TheSequenceIsWiredToObjectsThatWaitInactive) {
    engine.loadSceneNow(SceneNames::Startup);
    SplashLogoScenee* sequence = engine.findObjectOfType<SplashLogoScenee>();
    ASSERT_NE(sequence, nullptr);
    // The three objects must be assigned but switched off, since it is the sequence that turns
    // them on.
    for (const auto* ref :
         {&sequence->GDPR_Panel, &sequence->FBAnalytics_Object, &sequence->FBPushNotification_Object}) {
        ASSERT_TRUE(*ref);
        EXPECT_FALSE((*ref)->activeSelf()) << (*ref)->name();
    }
    EXPECT_NE(sequence->Ads_Template, nullptr);
    FbAnalytics* analytics = sequence->FBAnalytics_Object->getComponent<FbAnalytics>();
    ASSERT_NE(analytics, nullptr);
    EXPECT_EQ(analytics->remoteKeys.size(), 15u);

    // The first frame of the sequence is what opens the consent panel; before it the panel was
    // still inactive.
    engine.step();
    EXPECT_TRUE(sequence->GDPR_Panel->activeSelf());
    EXPECT_TRUE(engine::Ui::press("Canvas/GDPR_Panel/OkButton"));
    EXPECT_FALSE(sequence->GDPR_Panel->activeSelf()) << "the OK button hides the consent panel";
}

// The boot of every run: start-up, then the loading pass, then the menu, with the services kept.
TEST_F(StartupSceneTest, BootsThroughLoadingIntoTheMenu) {
    engine.loadSceneNow(SceneNames::Startup);
    // Loading starts at about 27 s and takes about 5 s, so the menu is there at about 32 s and the
    // run ends a second later.
    engine.runFor(33.0);

    ASSERT_GE(loads.size(), 3u);
    EXPECT_EQ(loads[0].first, "Startup");
    EXPECT_EQ(loads[1].first, "Loading");
    EXPECT_NEAR(loads[1].second, 27.0, 0.05);
    EXPECT_EQ(loads[2].first, "GameUI");
    EXPECT_NEAR(loads[2].second - loads[1].second, 5.0, 0.05);
    EXPECT_EQ(engine.activeSceneName(), "GameUI");

    EXPECT_TRUE(log.contains("Loading Handler Scene Name: GameUI"));
    EXPECT_TRUE(log.contains("After Next scaene Load"));
    // The default of -1 separates a flag that was written as 0 from one that was never stored.
    EXPECT_EQ(engine.store().getInt("PheliBar", -1), 0) << "the first pass resets the hand-over flag";
    EXPECT_TRUE(FbAnalytics::Instance) << "the services live on in the menu";
    EXPECT_TRUE(AddsCalling::Instance);
    EXPECT_EQ(currentSceneChangeDetails::sceneName, "GameUI");
}
