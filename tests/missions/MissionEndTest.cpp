// The end of a mission: victory, reward gun, level complete and its coins, the doubled reward, death,
// the revive offer, the revive by coins and by video, the fail panel, and skipping a mission.

#include "MissionFixture.h"
#include "content/ContentRegistry.h"
#include "content/services/ServicesContent.h"
#include "missions/LevelLoadFade.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/MediationSdk.h"
#include "services/AddIds.h"
#include "services/AddsCalling.h"
#include "services/FbAnalytics.h"
#include "services/MediationAdsManager.h"
#include "services/ServicesFixture.h"

using missions_test::MissionFixture;

namespace {

// Adds to the fixture the three things these tests share: a started mission, a win carried past
// its banner, and the advertising facade. Tests that pay for something through a video call ads()
// before started(), then click, then watch().
class MissionEndTest : public MissionFixture {
  protected:
    // The manager has to come first: makeMission links the mission to the level manager only when
    // a manager exists already. The mission has one wave with one inactive entry, so it does not
    // end by itself during a test.
    GamePlayManager& started() {
        GamePlayManager& m = makeManager();
        makeMission({1});
        startMission();
        return m;
    }
    // The win as the controller hands it over, after the victory banner's 3.5 s of real time.
    void win(GamePlayManager& m, int kills, int heads, int bosses, bool firstClear) {
        // Must be set before ShowGameWinPanel, as it decides what follows the banner: true leads
        // to the reward gun panel, false straight to the win panel with its coins.
        currentSceneChangeDetails::showRewardGunPanel = firstClear;
        m.ShowGameWinPanel(kills, heads, bosses);
        EXPECT_TRUE(shown("VictoryPanel"));
        e.runFor(3.6);
        EXPECT_FALSE(shown("VictoryPanel"));
    }
    // The advertising facade with every format prepared, for the rewarded offers.
    AddsCalling& ads() {
        // The unit ids are applied before the facade object is instantiated, and the wait below
        // ends once the ads manager exists and holds its rewarded ids, or after 30 s.
        AddIds::Apply(services_test::testConfig());
        registerServicesTemplates();
        engine::GameObject* object = e.instantiate(*engine::Resources::load(kAdsTemplatePath));
        EXPECT_TRUE(e.runUntil(
            [] { return MediationAdsManager::Instance && MediationAdsManager::Instance->_rewardedAdUnitIds; },
            30.0));
        e.runFor(1.0);
        return *object->getComponent<AddsCalling>();
    }
    // Lets a requested video play out and pay.
    void watch() { e.runFor(4.0); }
    // The ids are static and would outlive the test, so they are cleared here whether or not ads()
    // was called.
    ~MissionEndTest() override { AddIds::Clear(); }
};

TEST_F(MissionEndTest, TheForestFirstMissionPaysFiveKillsHeadShotsAndTheFirstClearBonus) {
    GamePlayManager& m = started();
    store().setInt("Gold", 1000);
    win(m, 5, 2, 0, false);
    EXPECT_TRUE(shown("GameWinPanel"));
    // The total is 1000 + 100 + 20 + 500 = 1620. The counter checked below shows only the 620
    // earned here, not the gold held before.
    EXPECT_EQ(gold(), 1000 + 5 * 20 + 2 * 10 + 500);
    EXPECT_EQ(hudText("winKillTextValue"), "5");
    EXPECT_EQ(hudText("winKillTextCoinValue"), "100");
    EXPECT_EQ(hudText("winHeadShotTextValue"), "2");
    EXPECT_EQ(hudText("winHeadShotTextCoinValue"), "20");
    EXPECT_EQ(hudText("winBossKillTextValue"), "0");  // no boss coins: the line keeps its text
    e.runFor(3.0);
    EXPECT_EQ(hudText("winCoinMainValueText"), "620");  // the counter reached the total
}

TEST_F(MissionEndTest, BossesCountOnTheWinPanel) {
    GamePlayManager& m = started();
    win(m, 10, 4, 1, false);
    // 10 kills at 20, 4 head shots at 10, one boss at 100 and the fixed 500 make 200 + 40 + 100 +
    // 500 = 840.
    EXPECT_EQ(gold(), 840);
    EXPECT_EQ(hudText("winBossKillTextValue"), "1");
    EXPECT_EQ(hudText("winBossKillTextCoinValue"), "100");
}

TEST_F(MissionEndTest, AFirstClearShowsTheRewardGunProgressThenTheLevelCompletePanelPaysOnce) {
    // With 1 stored, the panel reads level 1 of 3 and 3 - 1 = 2 levels to go, so the gun is not
    // yet earned and only the close button is offered.
    store().setInt("BurstRifleLevelToGo", 1);
    GamePlayManager& m = started();
    win(m, 5, 0, 0, true);
    EXPECT_TRUE(shown("GunRewardPanel"));
    EXPECT_FALSE(shown("GameWinPanel"));
    // Nothing is paid while the gun panel is in front; the coins come when the win panel opens
    // after it.
    EXPECT_EQ(gold(), 0);
    EXPECT_EQ(hudText("GunName"), "BurstRifle");
    EXPECT_EQ(hudText("GunLevel"), "1");
    EXPECT_EQ(hudText("GunLevelsTotal"), "3");
    EXPECT_EQ(hudText("LevelsToGo"), "2");
    EXPECT_TRUE(shown("CloseRewardPanelButton"));
    EXPECT_FALSE(shown("GetRewardGunButton"));
    EXPECT_FALSE(store().hasKey("ISWeaponPurchasedBurstRifle"));
    // The bars fill from one clear toward the next.
    e.runFor(3.0);
    EXPECT_GT(m.GunRewardFill->fillAmount(), 1.0f / 3.0f);

    click("CloseRewardPanelButton");
    EXPECT_FALSE(shown("GunRewardPanel"));
    EXPECT_TRUE(shown("GameWinPanel"));
    // 5 kills at 20 and the fixed 500 make 600.
    EXPECT_EQ(gold(), 600);
    // Opening the panel again shows it again but pays nothing more.
    m.GetRewardedGun();
    EXPECT_EQ(gold(), 600);
    EXPECT_EQ(hudText("winCoinMainValueText"), "600");
}

TEST_F(MissionEndTest, TheClearThatCompletesTheCountEarnsTheRewardGun) {
    // 3 of 3 completes the count. The gun is stored as purchased as soon as its panel shows,
    // before the button is clicked.
    store().setInt("BurstRifleLevelToGo", 3);
    GamePlayManager& m = started();
    win(m, 5, 0, 0, true);
    EXPECT_EQ(store().getInt("ISWeaponPurchasedBurstRifle"), 1);
    EXPECT_TRUE(shown("GetRewardGunButton"));
    EXPECT_FALSE(shown("CloseRewardPanelButton"));
    click("GetRewardGunButton");
    EXPECT_FALSE(shown("GunRewardPanel"));
    EXPECT_TRUE(shown("GameWinPanel"));
}

TEST_F(MissionEndTest, AnOwnedOrMissingRewardGunLeavesThePanelAsItIs) {
    store().setInt("ISWeaponPurchasedBurstRifle", 1);
    GamePlayManager& m = started();
    m.NextRewardGunIndex = 0;  // as if every gun were owned
    win(m, 1, 0, 0, true);
    EXPECT_TRUE(shown("GunRewardPanel"));
    // The panel still opens, but no gun fills in its name, so the text stays empty.
    EXPECT_EQ(hudText("GunName"), "");
    // There are three reward guns, so 7 points past them. The check has to report the index in the
    // log.
    m.NextRewardGunIndex = 7;
    m.CheckForNextGunReward();
    EXPECT_TRUE(log.containsSubstring("NextRewardGunIndex 7 outside the 3 reward guns"));
}

TEST_F(MissionEndTest, TheDoubledRewardPaysTheTotalOnceMoreAndOnlyOnce) {
    AddsCalling& facade = ads();
    (void)facade;
    GamePlayManager& m = started();
    win(m, 10, 4, 1, false);
    ASSERT_EQ(gold(), 840);
    click("DoubleButton");
    // doublecoin stays true from the click until the video pays. It marks the request as under
    // way.
    EXPECT_TRUE(m.doublecoin);
    watch();
    EXPECT_EQ(gold(), 1680);  // paid equals shown
    // The running total rises with the stored gold, 840 + 840 = 1680, so the panel and the store
    // agree.
    EXPECT_EQ(m.k_totalCoins, 1680);
    EXPECT_EQ(hudText("winCoinMainValueText").empty(), false);
    EXPECT_FALSE(m.doublecoin);
    // A second click and a full wait change neither sum: the offer is good for one payment per
    // win.
    click("DoubleButton");
    watch();
    EXPECT_EQ(gold(), 1680);
    EXPECT_EQ(m.k_totalCoins, 1680);
}

TEST_F(MissionEndTest, TheExtraGemIsStoredAndItsButtonGoes) {
    ads();
    GamePlayManager& m = started();
    store().setInt("GemCount", 4);
    win(m, 1, 0, 0, false);
    click("RWGemButton");
    watch();
    EXPECT_EQ(store().getInt("GemCount"), 5);
    EXPECT_EQ(hudText("HeaderGemText"), "5");
    EXPECT_FALSE(hudObject("RWGemButton")->activeSelf());
    (void)m;
}

TEST_F(MissionEndTest, TheFirstDeathOffersARevivalAndTheCountdownEndsInTheFailPanel) {
    GamePlayManager& m = started();
    LevelLoadFade& fade = *m.levelLoadFade;
    fade.FadeAndLoadLevel(engine::Color::black(), 1.2f, false);
    // The death fade lasts 1.2 s, and the revival panel opens at its end, so 1.3 s is just past
    // that.
    e.runFor(1.3);
    EXPECT_TRUE(shown("resurgencePanel"));
    EXPECT_EQ(hudText("resurgenceCountDownText"), "10");
    // The offer is marked as used when it is shown, not when it is accepted. The next test sets
    // the same key to reach the fail panel directly.
    EXPECT_EQ(store().getInt("IsResurgenceRewaded"), 1);
    // The counts are written by hand, since no enemy dies here; the fail panel takes its coins
    // from them when it opens.
    control_->TotalKill = 10;
    control_->HeadShotKill = 4;
    control_->BossKill = 1;
    e.runFor(5.05);
    EXPECT_EQ(hudText("resurgenceCountDownText"), "5");
    // 5.05 s and 5.1 s add up to 10.15 s, just past the countdown of 10.
    e.runFor(5.1);
    EXPECT_FALSE(shown("resurgencePanel"));
    EXPECT_TRUE(shown("GameFailPanel"));
    // The mission object is switched off on failure.
    EXPECT_FALSE(control_->gameObject().activeSelf());
    EXPECT_EQ(gold(), 240);  // 10 x 20 + 4 x 10; bosses pay nothing on a fail
    e.runFor(3.0);
    EXPECT_EQ(hudText("failCoinMainValueText"), "240");
}

TEST_F(MissionEndTest, DyingAgainAfterARevivalGoesStraightToTheFailPanel) {
    GamePlayManager& m = started();
    store().setInt("IsResurgenceRewaded", 1);
    m.levelLoadFade->FadeAndLoadLevel(engine::Color::black(), 1.2f, false);
    e.runFor(1.3);
    EXPECT_FALSE(shown("resurgencePanel"));
    EXPECT_TRUE(shown("GameFailPanel"));
}

TEST_F(MissionEndTest, ARevivalForCoinsTakesThePriceAndClosesThePanels) {
    GamePlayManager& m = started();
    // The price is 300, as the drop from 1000 to 700 shows, so 250 must be refused without taking
    // a coin.
    store().setInt("Gold", 250);
    m.ShowResurgencePanel();
    click("coinsButton");
    EXPECT_EQ(hudText("FloatingMessage"), "Not Enough Coins!");
    EXPECT_EQ(gold(), 250);
    store().setInt("Gold", 1000);
    click("coinsButton");
    EXPECT_EQ(gold(), 700);
    EXPECT_EQ(hudText("FloatingMessage"), "Respawing Player!");
    click("coinsButton");  // a revive is under way
    EXPECT_EQ(gold(), 700);
    EXPECT_EQ(hudText("FloatingMessage"), "Respawing Player... Please Wait !");
    // The revival finishes about a second after it is paid for, and both flags must then be clear
    // again.
    e.runFor(1.1);
    EXPECT_FALSE(shown("resurgencePanel"));
    EXPECT_FALSE(m.resurgence);
    EXPECT_FALSE(m.resuregenceInit);
    // 12 s is longer than the whole countdown of 10 s, so one left running would have opened the
    // fail panel by now.
    e.runFor(12.0);
    EXPECT_FALSE(shown("GameFailPanel"));  // the countdown stopped
}

TEST_F(MissionEndTest, ARevivalForAVideoPaysFromTheVideo) {
    ads();
    GamePlayManager& m = started();
    m.ShowResurgencePanel();
    click("resurgenceButton");
    // Set by the request itself; the panel closes only once the video has paid.
    EXPECT_TRUE(m.resuregenceInit);
    watch();
    EXPECT_FALSE(shown("resurgencePanel"));
    EXPECT_FALSE(m.resurgence);
    EXPECT_FALSE(shown("GameFailPanel"));
}

TEST_F(MissionEndTest, ARewardArrivingAfterTheFailPanelOpenedBringsNobodyBack) {
    GamePlayManager& m = started();
    m.ShowResurgencePanel();
    m.Resurgence();  // no facade: the request goes nowhere, the countdown runs on
    e.runFor(10.5);
    ASSERT_TRUE(shown("GameFailPanel"));
    // Plays the part of the video's reward callback, now that the countdown has already ended the
    // mission.
    m.ResuregenceOnVideoAds(true);
    // A revival for coins closes its panels within this time, so one wrongly accepted here would
    // show.
    e.runFor(1.1);
    EXPECT_TRUE(shown("GameFailPanel"));
    EXPECT_TRUE(log.containsSubstring("a revive arrived after the fail panel opened"));
}

TEST_F(MissionEndTest, SkippingTheTwentiethMissionStoresTwentyAndRestartsIt) {
    ads();
    // The index counts from zero, so 19 is the twentieth mission.
    store().setInt("SelectedLevel", 19);
    store().setInt("lockform10", 19);
    ContentRegistry::registerAll();
    started().SkipLevel();
    watch();  // the manager goes with the scene
    EXPECT_EQ(store().getInt("lockform10"), 20);
    EXPECT_EQ(store().getInt("LevelLockForm"), 20);
    // The unlock values move on to 20 while the selection stays at 19, so the twentieth mission is
    // loaded again and not one past it.
    EXPECT_EQ(store().getInt("SelectedLevel"), 19);
    EXPECT_EQ(e.activeSceneName(), "Loading");
}

}  // namespace
