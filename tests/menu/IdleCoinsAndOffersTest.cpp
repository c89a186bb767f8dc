#include <filesystem>

#include "MenuFixture.h"
#include "foundation/ValuesSaver.h"
#include "support/TempDir.h"

using menu_test::MenuFixture;

namespace {

const char* kVipTexts[] = {"Canvas/MainPanel/VipText", "Canvas/VipDialogueWindow/TotalRewardText",
                           "Canvas/VipDialogueWindow/TotalRewardGemsText"};

class IdleCoinsTest : public MenuFixture {
  protected:
    // Runs until the idle total has ticked n more times.
    void ticks(int n) {
        const int target = static_cast<int>(hub().totalvipCoins) + n;
        ASSERT_TRUE(e.runUntil([&] { return static_cast<int>(hub().totalvipCoins) >= target; }, 2.0 * n + 1));
    }
    float storedTotal() { return store().getFloat(DataBaseStrings::VipTotalValue, -1.0f); }
};

TEST_F(IdleCoinsTest, TheTotalGrowsOneCoinASecondAndIsStoredEveryTenthTick) {
    openMenu();
    EXPECT_FLOAT_EQ(ValuesSaver::coinPerSec, 1.0f);
    for (const char* path : kVipTexts) EXPECT_EQ(textAt(path), "0");
    ticks(9);
    EXPECT_FLOAT_EQ(storedTotal(), -1.0f);  // nothing stored before the tenth tick
    ticks(1);
    EXPECT_FLOAT_EQ(storedTotal(), 10.0f);
    ticks(20);
    EXPECT_FLOAT_EQ(storedTotal(), 30.0f);
    for (const char* path : kVipTexts) EXPECT_EQ(textAt(path), "30");
    EXPECT_EQ(textAt("Canvas/VipDialogueWindow/DoubleRewardText"), "60");
    // A tick comes on the first frame after more than a second, so 30 ticks take a little over 30 s.
    EXPECT_GT(e.clock().scaledTime, 30.0);
}

TEST_F(IdleCoinsTest, ClaimsPayTheTotalAsCoinsOrGemsAndEmptyItAlsoInTheStore) {
    openMenu();
    ticks(30);
    ASSERT_TRUE(press("Canvas/CommonUIButtons/VipButton"));
    EXPECT_TRUE(visible("Canvas/VipDialogueWindow"));
    ASSERT_TRUE(press("Canvas/VipDialogueWindow/SingleRewardGemsButton"));
    EXPECT_EQ(gems(), 30);
    EXPECT_EQ(textAt("Canvas/CommonUIButtons/GemsText"), "30");
    EXPECT_FLOAT_EQ(storedTotal(), 0.0f);
    EXPECT_EQ(textAt("Canvas/VipDialogueWindow/TotalRewardText"), "0");
    ticks(5);
    ASSERT_TRUE(press("Canvas/VipDialogueWindow/SingleRewardButton"));
    EXPECT_EQ(gold(), 2005);
    EXPECT_FLOAT_EQ(storedTotal(), 0.0f);
    ASSERT_TRUE(press("Canvas/VipDialogueWindow/CloseButton"));
    EXPECT_FALSE(visible("Canvas/VipDialogueWindow"));
}

TEST(IdleCoinsRestartTest, TheStoredTotalCarriesIntoTheNextStart) {
    test_support::TempDir dir("menu");
    engine::EngineOptions options;
    options.dataDir = dir.path();
    engine::Log::setConsoleEnabled(false);
    {
        engine::Engine e(options);
        ContentRegistry::registerAll();
        e.loadSceneNow("GameUI");
        e.runFor(25.5);  // 20 ticks stored, a few more not
        EXPECT_GE(MainMenuManager::instance->totalvipCoins, 23.0f);
    }
    engine::Engine e(options);
    ContentRegistry::registerAll();
    e.loadSceneNow("GameUI");
    e.step();
    EXPECT_FLOAT_EQ(MainMenuManager::instance->totalvipCoins, 20.0f);
    EXPECT_EQ(engine::Ui::text("Canvas/MainPanel/VipText"), "20");
}

class RewardedOffersTest : public MenuFixture {
  protected:
    void SetUp() override {
        withAds();
        openMenu();
    }
};

TEST_F(RewardedOffersTest, EachOfferPaysOnceFromItsVideo) {
    ASSERT_TRUE(press("Canvas/MainPanel/VideoCoinsButton"));
    EXPECT_EQ(gold(), 2000);  // never inside the request
    watchVideo();
    EXPECT_EQ(gold(), 2500);
    EXPECT_EQ(analytics().count("watch_video_for_500coins_successful"), 1);
    watchVideo();
    EXPECT_EQ(gold(), 2500);

    ASSERT_TRUE(press("Canvas/CommonUIButtons/StoreButton"));
    ASSERT_TRUE(press("Canvas/ShopPanel/ScrollView/TabPanel_0/VideoGemsButton"));
    watchVideo();
    EXPECT_EQ(gems(), 20);
    EXPECT_EQ(analytics().count("watch_rewardedad_mainmenu_successful"), 1);

    ASSERT_TRUE(e.runUntil([this] { return hub().totalvipCoins >= 6.0f; }, 10.0));
    const int doubled = static_cast<int>(hub().doublevipCoins);
    ASSERT_TRUE(press("Canvas/CommonUIButtons/VipButton"));
    ASSERT_TRUE(press("Canvas/VipDialogueWindow/DoubleRewardButton"));
    e.runFor(0.5);  // the video plays; the total keeps growing until the reward
    watchVideo();
    EXPECT_GE(gold(), 2500 + doubled);
    EXPECT_FLOAT_EQ(store().getFloat(DataBaseStrings::VipTotalValue), 0.0f);
    EXPECT_FALSE(hub().vipDouble);
    EXPECT_EQ(analytics().count("watch_video_vip_doublecoins_successful"), 1);
}

TEST_F(RewardedOffersTest, ARewardThatArrivesAfterTheMenuHasGonePaysNothing) {
    sdk().script(engine::AdFormat::Rewarded).defaults.rewardAfter = 3.0;
    watchVideo();  // the loaded video had the earlier outcome: let a late-paying one load
    hub().VIP_Buttons_Press("Rewardedad");
    watchVideo();  // first, the earlier video pays, to the menu still there
    const int gemsBefore = gems();
    ASSERT_TRUE(press("Canvas/MainPanel/VideoCoinsButton"));
    e.runFor(1.0);
    e.loadSceneNow("MenuTestElsewhere");
    e.runFor(5.0);
    EXPECT_EQ(gold(), 2000);
    EXPECT_EQ(gems(), gemsBefore);
    EXPECT_FALSE(AddsCalling::Reward);
}

TEST_F(RewardedOffersTest, WithEverySwitchOffTheMenuShowsNoAdvertisementButOffersStillAsk) {
    const int interstitials = shows("interstitial");
    const int banners = shows("banner");
    ASSERT_TRUE(press("Canvas/MainPanel/PlayButton"));
    ASSERT_TRUE(press("Canvas/ModeSelectPanel/BackButton"));
    ASSERT_TRUE(press("Canvas/MainPanel/FreePlayButton"));
    hub().ShowSomeAdHere(true);
    hub().ShowNativeBannerAdHere();
    EXPECT_EQ(shows("interstitial"), interstitials);
    EXPECT_EQ(shows("banner"), banners);
    EXPECT_EQ(shows("MREC"), 0);
    const int videos = shows("rewarded");
    hub().WatchVideoToEarn();
    EXPECT_EQ(shows("rewarded"), videos + 1);
}

TEST_F(MenuFixture, TheResultHandlerPaysEveryPendingOfferHalfASecondLaterOrClearsThemAll) {
    openMenu();
    store().setInt(DataBaseStrings::Mode, 1);
    store().setInt("lockform11", 4);
    MainMenuManager& h = hub();
    h.coinsOpen = h.unlockLevel = h.tryGunForFree = true;
    h.levelToUnlock = 2;  // lower than the lock a win raised: the lock stays
    h.GunNumToTry = 3;
    h.GiveRewardOnVideoAds(true);
    e.runFor(0.45);
    EXPECT_EQ(gold(), 2000);
    e.runFor(0.1);
    EXPECT_EQ(gold(), 2500);
    EXPECT_EQ(store().getInt("lockform11"), 4);
    EXPECT_EQ(store().getInt(DataBaseStrings::TryGunForFree), 3);
    EXPECT_TRUE(visible("Canvas/ModeSelectPanel"));
    EXPECT_FALSE(h.coinsOpen || h.unlockLevel || h.tryGunForFree);

    h.coinsOpen = h.vipDouble = h.boxOpen = true;
    h.GiveRewardOnVideoAds(false);
    e.runFor(0.6);
    EXPECT_EQ(gold(), 2500);
    EXPECT_FALSE(h.coinsOpen || h.vipDouble || h.boxOpen);
}

TEST_F(MenuFixture, WithoutTheAdvertisingFacadeOffersAskForNothingAndPayNothing) {
    openMenu();
    hub().WatchVideoToEarn();
    hub().WatchVideoToUnlockLevel(1);
    e.runFor(5.0);
    EXPECT_EQ(gold(), 2000);
    EXPECT_TRUE(hub().coinsOpen);  // still pending until the menu goes
    EXPECT_TRUE(hub().unlockLevel);
}

}  // namespace
