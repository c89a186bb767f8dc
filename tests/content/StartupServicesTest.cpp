// The services inside the real start-up and loading scenes: the timeline of a fresh start, and the
// loading pass's advertisement request by the remote switches.

#include "content/ContentRegistry.h"
#include "content/SceneNames.h"
#include "content/services/ServicesContent.h"
#include "foundation/currentSceneChangeDetails.h"
#include "services/ServicesFixture.h"

namespace {

class StartupServicesTest : public services_test::ServicesFixture {
  protected:
    StartupServicesTest() { ContentRegistry::registerAll(); }
    // The unscaled time of the first log line with that text.
    double timeOf(const std::string& text) {
        return e.runUntil([&] { return log.contains(text); }, 60.0) ? now() : -1.0;
    }
};

TEST_F(StartupServicesTest, AFreshStartBringsTheServicesUpInOrder) {
    e.loadSceneNow(SceneNames::Startup);
    EXPECT_NEAR(timeOf("[Analytics] service active with 15 remote switches"), 1.0, 0.05);
    EXPECT_NEAR(timeOf("Remote Config fetched and runtime bools updated"), 1.3, 0.1);
    EXPECT_NEAR(timeOf("Paid download event: 2.99 USD (not sent)"), 4.0, 0.05);  // the advertising object
    EXPECT_NEAR(timeOf("[Mediation] SDK initialised"), 6.0, 0.1);
    EXPECT_NEAR(timeOf("[Ads] banner prepared (3 ad unit ids)"), 8.0, 0.1);
    EXPECT_NEAR(timeOf("[Ads] medium rectangle prepared"), 10.0, 0.1);
    EXPECT_NEAR(timeOf("[Ads] interstitial prepared (3 ad unit ids)"), 12.0, 0.1);
    EXPECT_NEAR(timeOf("[Ads] rewarded prepared (3 ad unit ids)"), 14.0, 0.1);
    ASSERT_TRUE(e.runUntil([&] { return e.activeSceneName() == SceneNames::Loading; }, 20.0));
    EXPECT_NEAR(now(), 27.0, 0.1);
    // A fresh installation asks for no advertisement on the first pass.
    EXPECT_EQ(sdk().calls().count("show"), 0);
    ASSERT_TRUE(e.runUntil([&] { return e.activeSceneName() == SceneNames::GameUI; }, 10.0));
    EXPECT_NEAR(now(), 32.0, 0.1);
    ASSERT_TRUE(FbAnalytics::Instance);
    ASSERT_TRUE(AddsCalling::Instance);
    EXPECT_TRUE(AddsCalling::Instance->gameObject().isPersistent());
}

TEST_F(StartupServicesTest, WithTheLoadingSwitchOnEveryLaterLoadingPassRequestsAnInterstitial) {
    remote().setServerValue("loading_pnl_Interstitial", "true");
    e.loadSceneNow(SceneNames::Startup);
    ASSERT_TRUE(e.runUntil([&] { return e.activeSceneName() == SceneNames::GameUI; }, 40.0));
    EXPECT_EQ(sdk().calls().count("show"), 0);  // the first pass asks for an app-open ad only

    for (int pass = 1; pass <= 2; ++pass) {
        currentSceneChangeDetails::sceneName = std::string(SceneNames::GameUI);
        e.loadScene(SceneNames::Loading);
        e.step();
        ASSERT_EQ(e.activeSceneName(), SceneNames::Loading);
        e.runFor(0.1);
        EXPECT_EQ(sdk().calls().count("show", "interstitial inter000000000001"), pass);
        ASSERT_TRUE(e.runUntil([&] { return e.activeSceneName() == SceneNames::GameUI; }, 10.0));
        e.runFor(3.0);  // closed and loaded again
    }
    EXPECT_EQ(store().getInt("ShowAds", 0), 1);
}

TEST_F(StartupServicesTest, OfflineTheStartWaitsBehindTheNoInternetDialogUntilTheNetworkReturns) {
    ServicesOptions options;
    options.sdkConfigFile = "/nonexistent/sdk-config.json";
    options.offline = true;
    options.offlineFor = 5.0;
    configureServices(options);
    AddIds::Apply(services_test::testConfig());  // the missing file emptied them
    e.loadSceneNow(SceneNames::Startup);
    e.runFor(4.0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_NE(e.findObject("NoInternetDialog"), nullptr);
    EXPECT_FALSE(FbAnalytics::Instance);  // the start-up sequence stands still
    EXPECT_NEAR(timeOf("[Analytics] service active with 15 remote switches"), 6.0, 0.1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(e.findObject("NoInternetDialog"), nullptr);
}

}  // namespace
