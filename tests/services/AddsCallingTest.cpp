#include "ServicesFixture.h"
#include "platform/scene/SceneManager.h"
#include "services/AppOpenCall.h"
#include "services/CallInter.h"
#include "services/DOAdsTest.h"

using services_test::ServicesFixture;

namespace {

const std::string kAppOpen = "app-open appopen0000000001";

class AddsCallingTest : public ServicesFixture {
  protected:
    AddsCallingTest() {
        engine::SceneManager::addScene("SvcEmptyA", [] {});
        engine::SceneManager::addScene("SvcEmptyB", [] {});
    }
    void foregroundReturn() {
        device().sendToBackground();
        device().bringToForeground();
    }
    int appOpenLoads() { return sdk().calls().count("load", kAppOpen); }
    int appOpenShows() { return sdk().calls().count("show", kAppOpen); }
};

TEST_F(AddsCallingTest, AppOpenNeedsTheFirstInterstitialRequestAndAReloadSinceTheLastRequest) {
    AddsCalling& ads = makeAds();
    runUntilPrepared();
    e.runFor(1.0);  // the first interstitial and rewarded ads have loaded

    // Fresh installation: no interstitial was ever asked for, so a return from the background does nothing.
    foregroundReturn();
    e.runFor(2.0);
    EXPECT_EQ(appOpenLoads(), 0);
    EXPECT_EQ(store().getInt("ShowAds", 0), 0);

    // A shown interstitial clears the permission and no reload routine runs, so it stays cleared.
    sdk().script(engine::AdFormat::Interstitial).defaults.load = engine::AdOutcome::Load::NoAnswer;
    ads.ShowAds();
    EXPECT_EQ(store().getInt("ShowAds", 0), 1);
    EXPECT_FALSE(ads.CanShowAppOpen);
    e.runFor(4.0);  // closed, and the reloads after the close never answer
    foregroundReturn();
    e.runFor(2.0);
    EXPECT_EQ(appOpenLoads(), 0);
    EXPECT_EQ(appOpenShows(), 0);

    // An interstitial request that finds nothing ready starts the reload routine: it loads the app-open
    // ad and allows app-open requests again.
    ads.ShowAds();
    EXPECT_TRUE(log.contains("Interstitial not ready, reloading..."));
    e.runFor(0.9);
    EXPECT_FALSE(ads.CanShowAppOpen);
    e.runFor(0.2);
    EXPECT_TRUE(ads.CanShowAppOpen);
    EXPECT_EQ(appOpenLoads(), 1);
    e.runFor(1.0);

    foregroundReturn();
    e.runFor(0.2);
    EXPECT_EQ(appOpenShows(), 0);
    e.runFor(0.1);
    EXPECT_EQ(appOpenShows(), 1);
    EXPECT_FALSE(ads.CanShowAppOpen);
}

TEST_F(AddsCallingTest, TheFirstPassingAppOpenRequestOnlyLoadsAndAQuickSecondReturnRestartsTheWait) {
    AddsCalling& ads = makeAds();
    e.step();
    store().setInt("ShowAds", 1);  // an interstitial was asked for in an earlier run
    foregroundReturn();
    e.runFor(0.1);
    foregroundReturn();
    e.runFor(0.2);  // the first return's request would have gone out by now
    EXPECT_TRUE(ads.CanShowAppOpen);
    e.runFor(0.1);
    EXPECT_FALSE(ads.CanShowAppOpen);
    EXPECT_EQ(appOpenShows(), 0);
    e.runFor(1.5);  // its reload routine loaded the ad and allows the next request
    EXPECT_EQ(appOpenLoads(), 1);
    EXPECT_TRUE(ads.CanShowAppOpen);
    foregroundReturn();
    e.runFor(0.5);
    EXPECT_EQ(appOpenShows(), 1);
}

TEST_F(AddsCallingTest, AnAppOpenRequestLiftsAFrozenTimeScaleForHalfASecondOfRealTime) {
    AddsCalling& ads = makeAds();
    e.step();
    store().setInt("ShowAds", 1);
    engine::Time::setTimeScale(0.0f);
    ads.ShowAppOpenAd();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    e.runFor(0.45);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    e.runFor(0.1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
}

class RewardContractTest : public AddsCallingTest {
  protected:
    void SetUp() override {
        // The shop that asks for the videos lives for the run, as a kept placement does.
        shop_ = &e.createObject("Shop");
        e.dontDestroyOnLoad(*shop_);
        ads_ = &makeAds();
        runUntilPrepared();
        e.runFor(1.0);
        ASSERT_TRUE(sdk().isRewardedReady("rewar000000000001"));
    }
    // Lets the shown video play out (reward at its end) and the next one load.
    void watch() { e.runFor(4.0); }
    AddsCalling* ads_ = nullptr;
    engine::GameObject* shop_ = nullptr;
};

TEST_F(RewardContractTest, AHandlerRunsOnceWhenTheRewardIsEarned) {
    int paid = 0;
    ads_->ShowRewardedAds(*shop_, [&] { ++paid; });
    EXPECT_FALSE(ads_->CanShowAppOpen);
    EXPECT_EQ(paid, 0);  // never inside the request
    watch();
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(AddsCalling::Reward);
    ads_->ShowRewardedAds();  // another video without a handler pays nothing more
    watch();
    EXPECT_EQ(paid, 1);
}

TEST_F(RewardContractTest, AHandlerGivenWhileNothingIsReadyReplacesTheEarlierOneAndWaits) {
    sdk().script(engine::AdFormat::Rewarded).defaults.load = engine::AdOutcome::Load::NoAnswer;
    ads_->ShowRewardedAds();  // uses the loaded video with no handler yet: its reward pays nothing
    watch();
    int first = 0, second = 0;
    ads_->ShowRewardedAds(*shop_, [&] { ++first; });
    ads_->ShowRewardedAds(*shop_, [&] { ++second; });
    e.runFor(2.0);
    EXPECT_EQ(first + second, 0);
    ASSERT_TRUE(AddsCalling::Reward);
    // An empty request keeps the stored handler; the next earned reward pays only the latest one.
    sdk().script(engine::AdFormat::Rewarded).defaults.load = engine::AdOutcome::Load::Fill;
    sdk().events(engine::AdFormat::Rewarded).rewardEarned.dispatch("rewar000000000001", {}, {});
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(RewardContractTest, ClosingEarlyPaysNothingAndKeepsTheHandler) {
    sdk().script(engine::AdFormat::Rewarded).defaults.rewardEarned = false;
    int paid = 0;
    ads_->ShowRewardedAds(*shop_, [&] { ++paid; });
    watch();  // this video was loaded before the change and pays at its end
    EXPECT_EQ(paid, 1);
    ads_->ShowRewardedAds(*shop_, [&] { ++paid; });
    watch();
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(AddsCalling::Reward);
}

TEST_F(RewardContractTest, AHandlerWhoseOwnerIsGoneIsDroppedWithAWarningAndAKeptOwnerIsPaid) {
    sdk().script(engine::AdFormat::Rewarded).defaults.rewardAfter = 5.0;  // the reward comes late
    e.loadSceneNow("SvcEmptyA");
    // The loaded video still has its earlier outcome; load a late-paying one first.
    ads_->ShowRewardedAds();
    watch();
    e.runFor(4.0);
    const auto drops = [this] {
        int n = 0;
        for (const auto& line : log.lines()) {
            n += line.level == engine::LogLevel::Warning &&
                 line.text == "AddsCalling: the owner of the reward handler is gone; the reward is dropped";
        }
        return n;
    };

    // The owner goes with its scene while the video plays.
    int paid = 0;
    auto& panel = e.createObject("RewardPanel");
    ads_->ShowRewardedAds(panel, [&] { ++paid; });
    e.runFor(1.0);
    e.loadSceneNow("SvcEmptyB");
    e.runFor(6.0);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(drops(), 1);
    EXPECT_FALSE(AddsCalling::Reward);

    // The owner is destroyed in the scene that stays.
    auto& button = e.createObject("RewardButton");
    ads_->ShowRewardedAds(button, [&] { ++paid; });
    e.destroy(button);
    e.runFor(7.0);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(drops(), 2);

    // An owner kept across loads is paid after a scene change.
    ads_->ShowRewardedAds(*shop_, [&] { ++paid; });
    e.runFor(1.0);
    e.loadSceneNow("SvcEmptyA");
    e.runFor(6.0);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(drops(), 2);
}

TEST_F(AddsCallingTest, PlacementComponentsAskTheFacade) {
    remote().setServerValue("AppOpen_Ad_Active", "true");
    makeAnalytics();
    AddsCalling& ads = makeAds();
    store().setInt("ShowAds", 1);
    auto& scene = e.createObject("Placements");
    addAppOpenStarter(scene);
    auto& button = scene.addComponent<CallInter>();
    e.runFor(9.5);
    EXPECT_TRUE(ads.CanShowAppOpen);
    e.runFor(1.0);  // 10 s of real time after the starter started
    EXPECT_FALSE(ads.CanShowAppOpen);

    e.runFor(20.0);
    button.ShowInter();
    EXPECT_EQ(sdk().calls().count("show", "interstitial inter000000000001"), 1);
}

TEST_F(AddsCallingTest, TheTestPanelSendsItsEventsWhateverTheSwitches) {
    makeAnalytics();
    makeAds();
    auto& panel = addAdsTestHandlers(e.createObject("AdsTestPanel"));
    runUntilPrepared();
    panel.ShowBanner();
    panel.ShowNative();
    panel.ShowInterstitial();
    panel.ShowAppOpen();
    const std::vector<std::string> expected = {"banner_ad_showing..=", "medium_rect_ad_showing..=",
                                               "interstitial_ad_showing..=", "appopen_ad_showing..="};
    EXPECT_EQ(analytics().names(), expected);
    // Every switch is off, so nothing was shown.
    EXPECT_EQ(sdk().calls().count("create"), 0);
    EXPECT_EQ(sdk().calls().count("show"), 0);
}

TEST_F(AddsCallingTest, StorePageRequestsOpenTheConfiguredLinkOnly) {
    AddsCalling& ads = makeAds();
    e.step();
    ads.MoreGames();
    ads.ShowRating();
    ASSERT_EQ(device().openedUrls().size(), 2u);
    EXPECT_EQ(device().openedUrls()[0], "https://store.example.com/app?id=com.example.test");
    AddIds::StorePagePrefix = "file:///etc/";
    ads.MoreGames();
    EXPECT_EQ(device().openedUrls().size(), 2u);
    EXPECT_TRUE(log.containsSubstring("refused to open"));
}

TEST_F(AddsCallingTest, AFacadeWithoutItsManagerLogsAndSkips) {
    auto& object = e.createObject("LoneFacade");
    auto& ads = object.addComponent<AddsCalling>();
    e.step();
    ads.ShowAds();
    ads.ShowRewardedAds(object, [] {});
    ads.ShowBanner();
    EXPECT_TRUE(
        log.contains(engine::LogLevel::Error, "AddsCalling: no MediationAdsManager; ShowAds skipped"));
    EXPECT_TRUE(
        log.contains(engine::LogLevel::Error, "AddsCalling: no MediationAdsManager; ShowBanner skipped"));
    ads.ShowNativeRating();  // no rating prompt in the scene
    EXPECT_TRUE(log.containsSubstring("no PopupView"));
}

}  // namespace
