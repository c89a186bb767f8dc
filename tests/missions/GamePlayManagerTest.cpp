/*
 * Tests the mission manager on a test HUD without a full mission: pausing, leaving, buying
 * ammunition, timed panels, the free-play timer and idle coins. Most tests set the store first,
 * then create the manager and run one frame, since its start reads stored values. Timed behaviour
 * is checked just before and just after the expected moment. The manager is reached through a
 * static reference, and some results sit in static fields that outlive a single test.
 */
#include "MissionFixture.h"
#include "content/ContentRegistry.h"
#include "foundation/ValuesSaver.h"
#include "platform/scene/SceneManager.h"

using missions_test::MissionFixture;

namespace {

class GamePlayManagerTest : public MissionFixture {
  protected:
    // Creates the manager and runs one frame, so that its start is over before a test calls it.
    // Store values that the start reads must be written before this call.
    GamePlayManager& started() {
        GamePlayManager& m = makeManager();
        e.step();
        return m;
    }
};

TEST_F(GamePlayManagerTest, PauseStopsTimeAndThePanelsButtonsBringItBack) {
    GamePlayManager& m = started();
    m.Setting_Press("Pause");
    EXPECT_TRUE(shown("pausePanel"));
    EXPECT_TRUE(m.PauseCheck);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    click("PlayButton");
    EXPECT_FALSE(shown("pausePanel"));
    EXPECT_FALSE(m.PauseCheck);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);

    m.Setting_Press("Pause");
    click("ResumeButton");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    // Opening the settings leaves the time scale at 1, unlike the pause.
    m.Setting_Press("Setting");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    // An unknown name is reported in the log instead of being ignored silently.
    m.Setting_Press("Sideways");
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Error in Value Assign. GamePlayManager"));
}

TEST_F(GamePlayManagerTest, EveryExitGoesThroughTheLoadingSceneWithItsTarget) {
    struct Case {
        const char* button;  // on the pause panel
        int selected;
        int nextIndex;
        const char* target;
        int selectedAfter;
    };
    // Only the next button changes the stored mission, from 3 to 4. With next index 20 it stays at
    // 19, since 19 is the last of the twenty counted from 0.
    const Case cases[] = {
        {"HomeButton", 3, 0, "GameUI", 3},
        {"RestartButton", 3, 0, "MissionTestScene", 3},
        {"Next", 3, 4, "MissionTestScene", 4},
        {"Next", 19, 20, "MissionTestScene", 19},  // after the twentieth mission the same one restarts
    };
    ContentRegistry::registerAll();
    // An empty scene is enough here: it only has to give the restart a name to return to.
    engine::SceneManager::addScene("MissionTestScene", [] {});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " from " + std::to_string(c.selected));
        // Each round ends in the loading scene, so the next one has to begin by going back.
        e.loadSceneNow("MissionTestScene");
        store().setInt("SelectedLevel", c.selected);
        // The HUD of the previous round belonged to a scene that has been replaced; clearing the
        // pointer keeps the fixture from using it again.
        hud_ = nullptr;
        GamePlayManager& m = started();
        m.setNextLevelIndex(c.nextIndex);
        if (std::string(c.button) == "Next") {
            m.NextLevelBtnPressed();
        } else {
            click(c.button);
        }
        // Pressing only requests the change. The scene is still the old one in this frame and has
        // changed after two more steps.
        EXPECT_EQ(e.activeSceneName(), "MissionTestScene");  // one frame first
        e.step();
        e.step();
        EXPECT_EQ(e.activeSceneName(), "Loading");
        EXPECT_EQ(currentSceneChangeDetails::sceneName, c.target);
        EXPECT_TRUE(currentSceneChangeDetails::MainMenuBackFromGamePlay);
        EXPECT_EQ(store().getInt("SelectedLevel"), c.selectedAfter);
    }
}

TEST_F(GamePlayManagerTest, TheNextButtonShowsOnlyBelowTheTwentiethMission) {
    GamePlayManager& m = started();
    // 19 and 20 are the two sides of the border: at 19 there is still a mission to go to, at 20
    // there is none.
    m.setNextLevelIndex(19);
    EXPECT_TRUE(hudObject("nextButton")->activeSelf());
    m.setNextLevelIndex(20);
    EXPECT_FALSE(hudObject("nextButton")->activeSelf());
}

TEST_F(GamePlayManagerTest, BuyingAmmunitionTakesItsPriceOrSaysThereAreNotEnoughCoins) {
    GamePlayManager& m = started();
    store().setInt("Gold", 150);
    click("BuyButton");
    EXPECT_EQ(gold(), 150);
    EXPECT_EQ(hudText("FloatingMessage"), "Not Enough Coins!");
    store().setInt("Gold", 450);
    m.BuyBulletsByCoins(mission_content::kPrices.ammunition);
    // 450 - 250 = 200 coins for the ammunition, which is why the 150 above were not enough.
    EXPECT_EQ(gold(), 250);
    EXPECT_EQ(hudText("FloatingMessage"), "Bullets Added!");
}

TEST_F(GamePlayManagerTest, TheBuyPanelOpensHalfASecondAfterTheAmmunitionRunsOutForThreeSeconds) {
    GamePlayManager& m = started();
    // Closing a panel that is not open must not start the delayed opening either.
    m.controlBulletPanel("Close");
    e.runFor(1.0);
    EXPECT_FALSE(shown("buyBulletsPanel"));
    m.controlBulletPanel("Open");
    e.runFor(0.4);
    EXPECT_FALSE(shown("buyBulletsPanel"));
    e.runFor(0.2);
    EXPECT_TRUE(shown("buyBulletsPanel"));
    // This call comes 0.6 seconds after the first. If it started the sequence again, the panel
    // would still be open at the last check, 3.5 seconds after the first call.
    m.controlBulletPanel("Open");  // already showing: nothing more
    e.runFor(2.7);
    EXPECT_TRUE(shown("buyBulletsPanel"));
    e.runFor(0.2);
    EXPECT_FALSE(shown("buyBulletsPanel"));
}

TEST_F(GamePlayManagerTest, ASecondMessageReplacesTheTextWithoutExtendingTheLine) {
    GamePlayManager& m = started();
    m.showMessage("first");
    e.runFor(1.5);
    m.showMessage("second");
    EXPECT_EQ(hudText("FloatingMessage"), "second");
    // The line lasts two seconds from the first message: 1.5 + 0.4 = 1.9 still shows it, 2.1 does
    // not. A restarted timer would have kept it until 3.5.
    e.runFor(0.4);
    EXPECT_TRUE(shown("FloatingMessageObject"));
    e.runFor(0.2);
    EXPECT_FALSE(shown("FloatingMessageObject"));
}

TEST_F(GamePlayManagerTest, TheHealOverlayShowsForTwoSeconds) {
    GamePlayManager& m = started();
    m.AddHealEffect();
    e.runFor(1.9);
    EXPECT_TRUE(shown("healEffect"));
    e.runFor(0.2);
    EXPECT_FALSE(shown("healEffect"));
}

TEST_F(GamePlayManagerTest, TheFreePlayTimerCountsDownToZeroAndStartsAgain) {
    store().setInt("SelectedLevel", 20);
    GamePlayManager& m = started();
    EXPECT_TRUE(shown("FreeplayTimereAd"));
    EXPECT_FALSE(hudObject("SkipLevelButtonInPause")->activeSelf());
    EXPECT_FALSE(hudObject("SkipLevelButtonInFail")->activeSelf());
    // The timer starts at 60 seconds. Slightly more than 30 have passed, counting the first frame,
    // so the whole seconds read 29.
    e.runFor(30.0);
    EXPECT_EQ(hudText("AdMinuteText"), "0");
    EXPECT_EQ(hudText("AdSecondText"), "29");
    // The frame that takes the time below 0 shows 0, never -1.
    e.runUntil([&] { return m.timeToShowAd <= 0.0f; }, 40.0);
    EXPECT_EQ(hudText("AdMinuteText"), "0");
    EXPECT_EQ(hudText("AdSecondText"), "0");
    // The restart comes one frame after the zero, so the player sees the 0 before the new time.
    e.step();
    EXPECT_FLOAT_EQ(m.timeToShowAd, GamePlayManager::kTimerRestart);
}

TEST_F(GamePlayManagerTest, WithEveryRewardGunOwnedTheFreePlayTimerNeverCounts) {
    store().setInt("SelectedLevel", 20);
    // Marks all the guns this timer could offer as owned, before the manager starts and looks for
    // the next one.
    for (const char* gun : {"BurstRifle", "MachineGun", "MarksmanRifle"}) {
        store().setInt(std::string("ISWeaponPurchased") + gun, 1);
    }
    GamePlayManager& m = started();
    EXPECT_EQ(m.NextRewardGunIndex, 0);
    e.runFor(5.0);
    EXPECT_FLOAT_EQ(m.timeToShowAd, 60.0f);
}

TEST_F(GamePlayManagerTest, IdleCoinsAreStoredOnEveryTenthTick) {
    ValuesSaver::coinPerSec = 2.0f;
    GamePlayManager& m = started();
    e.runFor(9.5);
    EXPECT_FALSE(store().hasKey("VipTotalValue"));
    // The tenth tick falls in this stretch and stores 10 * 2 = 20 coins. The next write would come
    // on the twentieth tick, which the test does not reach.
    e.runFor(2.0);
    EXPECT_FLOAT_EQ(store().getFloat("VipTotalValue"), 20.0f);
    e.runFor(5.0);
    EXPECT_FLOAT_EQ(store().getFloat("VipTotalValue"),
                    20.0f);  // the last ticks before leaving are not stored
    EXPECT_GT(m.totalvipCoins, 20.0f);
    // The rate is static, so it would go on earning coins in later tests if it were not put back.
    ValuesSaver::coinPerSec = 0.0f;
}

TEST_F(GamePlayManagerTest, TheFireButtonsFollowTheAutoFireToggle) {
    GamePlayManager& m = started();
    m.autoFire->setIsOn(true);
    e.runFor(0.1);
    EXPECT_FALSE(shown("Firebutton01"));
    EXPECT_FALSE(shown("Firebutton02"));
    EXPECT_TRUE(m.getAutoFireStatus());
    m.autoFire->setIsOn(false);
    e.runFor(0.1);
    EXPECT_TRUE(shown("Firebutton01"));
}

TEST_F(GamePlayManagerTest, ASecondManagerGoesAndTheFirstStays) {
    GamePlayManager& first = started();
    engine::GameObject& other = e.createObject("GameManager2");
    other.addComponent<GamePlayManager>();
    e.step();
    EXPECT_EQ(GamePlayManager::_GamePlayManager.get(), &first);
    // The second manager's whole object goes, not only its component.
    EXPECT_FALSE(e.findObject("GameManager2"));
}

TEST_F(GamePlayManagerTest, TheStartResetsTheReviveOfferAndHidesTheEndPanels) {
    // A leftover from an earlier mission; without the reset the offer would count as used from the
    // start.
    store().setInt("IsResurgenceRewaded", 1);
    GamePlayManager& m = started();
    EXPECT_EQ(store().getInt("IsResurgenceRewaded"), 0);
    EXPECT_EQ(m.k_waitTimeForHome, 10);
    EXPECT_TRUE(currentSceneChangeDetails::AddOneGrenadeInCount);
    for (const char* panel : {"GameWinPanel", "GameFailPanel", "resurgencePanel", "GamePausePanel"}) {
        EXPECT_FALSE(shown(panel)) << panel;
    }
}

}  // namespace
