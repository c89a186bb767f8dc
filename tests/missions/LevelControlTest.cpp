/*
 * Runs whole missions against the clock and checks how waves come, when they count as cleared and
 * what a win stores. A test makes the manager, then a mission from a list of wave sizes and a
 * delay between dinosaurs, and then starts it. The first wave is held for 3 s, and a count made
 * once a second finds that a wave is gone, so checks sit just before and just after those moments.
 * Progress is read back from the settings store and from static scene details.
 */
#include "MissionFixture.h"
#include "platform/input/Input.h"
#include "platform/ui/CanvasGroup.h"

using missions_test::MissionFixture;

namespace {

class LevelControlTest : public MissionFixture {
  protected:
    // Runs until the given scaled time since the mission started.
    void runTo(double seconds) { e.runFor(seconds - (e.clock().scaledTime - started_)); }
    void start() {
        startMission();
        started_ = e.clock().scaledTime;
    }
    double started_ = 0.0;
};

TEST_F(LevelControlTest, TheFirstWaveWaitsForTheReadyCallThenComesOneDinosaurPerDelay) {
    makeManager();
    LevelControl& c = makeMission({2, 3}, 1.0f);
    start();
    EXPECT_TRUE(c.isPlaying);
    EXPECT_EQ(c.TotalWaves, 2);
    // The total covers both waves, 2 + 3, while the number left counts dinosaurs that are out,
    // none so far.
    EXPECT_EQ(hudText("TotalEnemiesText"), "5");
    EXPECT_EQ(hudText("EnemiesLeftText"), "0");

    runTo(2.9);
    EXPECT_EQ(activeIn(0), 0);  // held for the "ready" call
    runTo(3.1);
    EXPECT_EQ(activeIn(0), 1);
    runTo(3.9);
    EXPECT_EQ(activeIn(0), 1);
    // The first came at 3 s and the delay is 1 s, so the second is due at 4 s.
    runTo(4.2);
    EXPECT_EQ(activeIn(0), 2);
    EXPECT_EQ(activeIn(1), 0);  // the next wave waits for this one
}

TEST_F(LevelControlTest, AWaveClearsOnlyOnceEveryObjectIsGoneThenTheNextComesAtOnce) {
    makeManager();
    LevelControl& c = makeMission({2, 3}, 1.0f);
    start();
    runTo(6.0);
    // Dead but still lying there (hidden, not destroyed): the wave stays open.
    for (const auto& ref : c.enemyWave[0].enemyRefrence) ref->setActive(false);
    runTo(9.0);
    EXPECT_EQ(c.waveNo, 0);
    destroyWave(0);
    // Counted once a second: cleared within a second of the last body going.
    ASSERT_TRUE(e.runUntil([&] { return c.waveNo == 1; }, 1.1));
    // All three entries of the second wave are still waiting to be activated.
    EXPECT_EQ(c.totalFalseEnemy, 3);
    // The 3 s of the next wave's routine do not hold it: its first dinosaur comes at once.
    e.step();
    EXPECT_EQ(activeIn(1), 1);
    e.runFor(0.9);
    EXPECT_EQ(activeIn(1), 1);
    e.runFor(0.2);
    EXPECT_EQ(activeIn(1), 2);
}

// The last dinosaur of a wave goes before the step that ends the wave's activation (one delay after it
// came): the next wave still starts from its first entry and brings every one of them.
TEST_F(LevelControlTest, AWaveClearedBeforeItsActivationEndedStillBringsTheWholeNextWave) {
    makeManager();
    LevelControl& c = makeMission({2, 3}, 3.0f);
    start();
    // With a 3 s delay the dinosaurs come at 3 s and 6 s and the wave's activation ends at 9 s. At
    // 6.2 s both are out while activeAllEnemy is still false.
    runTo(6.2);
    ASSERT_EQ(activeIn(0), 2);
    EXPECT_FALSE(c.activeAllEnemy);
    destroyWave(0);
    ASSERT_TRUE(e.runUntil([&] { return c.waveNo == 1; }, 1.1));
    e.runFor(3.1);
    ASSERT_EQ(activeIn(1), 1);
    // Checks the entry and not just the number: an index carried over from the first wave would
    // skip this one.
    EXPECT_TRUE(c.enemyWave[1].enemyRefrence[0]->activeSelf());
    e.runFor(6.1);
    EXPECT_EQ(activeIn(1), 3);
    destroyWave(1);
    EXPECT_TRUE(e.runUntil([&] { return !c.isPlaying; }, 1.1));  // won
}

TEST_F(LevelControlTest, TheFirstClearUnlocksTheNextMissionAndCountsTowardTheRewardGun) {
    GamePlayManager& m = makeManager();
    LevelControl& c = makeMission({1, 1});
    start();
    runTo(4.0);
    destroyWave(0);
    e.runFor(2.5);
    destroyWave(1);
    // Set before the count that ends the mission, because the win hands these numbers to the
    // manager.
    c.TotalKill = 2;
    c.HeadShotKill = 1;
    e.runFor(1.5);
    EXPECT_FALSE(c.isPlaying);
    EXPECT_EQ(store().getInt("lockform10"), 1);
    EXPECT_EQ(store().getInt("LevelLockForm"), 1);
    EXPECT_EQ(store().getInt("BurstRifleLevelToGo"), 1);
    EXPECT_TRUE(currentSceneChangeDetails::showRewardGunPanel);
    EXPECT_FALSE(currentSceneChangeDetails::showAdOnWinPanel);
    EXPECT_EQ(m.NextLevelIndex, 1);
    EXPECT_EQ(m.killCount, 2);
    EXPECT_EQ(m.headshotCount, 1);
    EXPECT_TRUE(shown("VictoryPanel"));
}

TEST_F(LevelControlTest, AReplayChangesNoProgressAndAsksForTheWinPanelAdvertisement) {
    store().setInt("SelectedLevel", 2);
    // Seven missions are already unlocked, so winning mission 2 is a replay and must leave both
    // values and the reward gun's counter alone.
    store().setInt("lockform10", 7);
    store().setInt("LevelLockForm", 7);
    makeManager();
    makeMission({1});
    start();
    runTo(4.0);
    destroyWave(0);
    e.runFor(1.5);
    EXPECT_EQ(store().getInt("lockform10"), 7);
    EXPECT_EQ(store().getInt("LevelLockForm"), 7);
    EXPECT_FALSE(store().hasKey("BurstRifleLevelToGo"));
    EXPECT_FALSE(currentSceneChangeDetails::showRewardGunPanel);
    EXPECT_TRUE(currentSceneChangeDetails::showAdOnWinPanel);
}

TEST_F(LevelControlTest, TheTwentiethMissionStoresTwentyAndHidesTheNextButton) {
    // The selected level counts from 0, so 19 is the twentieth mission. It equals the stored
    // progress, which makes this a first clear and raises the value to 20.
    store().setInt("SelectedLevel", 19);
    store().setInt("lockform10", 19);
    makeManager();
    makeMission({1});
    start();
    runTo(4.0);
    destroyWave(0);
    e.runFor(1.5);
    EXPECT_EQ(store().getInt("lockform10"), 20);
    EXPECT_FALSE(hudObject("nextButton")->activeSelf());
}

TEST_F(LevelControlTest, AMissionWithoutWavesSaysSoOnceAndNeverWins) {
    makeManager();
    LevelControl& c = makeMission({});
    start();
    e.runFor(10.0);
    EXPECT_TRUE(c.isPlaying);
    EXPECT_FALSE(shown("VictoryPanel"));
    // The message is counted over ten seconds of play, since one written every frame or every
    // count would flood the log.
    int lines = 0;
    for (const auto& line : log.lines()) {
        if (line.text.find("does not exist; the mission stays idle") != std::string::npos) ++lines;
    }
    EXPECT_EQ(lines, 1);
}

TEST_F(LevelControlTest, AMissingEntryIsLoggedAndSkipped) {
    makeManager();
    LevelControl& c = makeMission({2});
    // Destroyed before the mission starts and followed by a step, so the wave finds an empty
    // reference at index 0. The other dinosaur must still come.
    e.destroy(*c.enemyWave[0].enemyRefrence[0]);
    e.step();
    start();
    runTo(4.5);
    EXPECT_TRUE(
        log.contains(engine::LogLevel::Error, "LevelControl: Null enemy reference at index 0 in wave 0"));
    EXPECT_EQ(activeIn(0), 1);
}

TEST_F(LevelControlTest, TheBossAlertShowsOnTheBossWaveAndHidesAfterItsTime) {
    makeManager();
    LevelControl& c = makeMission({1, 1});
    engine::GameObject& alert = e.createObject("BossAlert", &c.transform());
    c.BossAlert = &alert;
    c.isIncludeBoss = true;
    // Wave numbers count from 0, so this names the second wave.
    c.bossWaveNo = {1};
    c.hideAfter = 3.0f;
    start();
    EXPECT_FALSE(alert.activeSelf());
    runTo(4.0);
    EXPECT_FALSE(alert.activeSelf());  // wave 0 brings no boss
    destroyWave(0);
    e.runFor(1.2);
    ASSERT_EQ(c.waveNo, 1);
    // The alert stays for hideAfter, 3 s. This look and the one 3 s later fall on either side of
    // its end.
    e.runFor(3.0);
    EXPECT_TRUE(alert.activeSelf());
    e.runFor(3.0);
    EXPECT_FALSE(alert.activeSelf());
}

TEST_F(LevelControlTest, FreePlayPlacesThePlayerButRunsNoWaves) {
    // One past the last mission's 19, this value selects free play. The wave set up below must
    // stay inactive even long after the usual hold.
    store().setInt("SelectedLevel", 20);
    makeManager();
    LevelControl& c = makeMission({2});
    start();
    e.runFor(10.0);
    EXPECT_TRUE(c.isPlaying);
    EXPECT_EQ(activeIn(0), 0);
    EXPECT_EQ(c.waveNo, 0);
}

TEST_F(LevelControlTest, TheKKeyEndsTheHoldAtOnce) {
    makeManager();
    makeMission({1}, 0.5f);
    start();
    e.runFor(0.6);
    // Only 0.7 s pass in all, far less than the 3 s hold, so the dinosaur can be out only because
    // of the key.
    engine::Input::tapKey(engine::KeyCode::K);
    e.runFor(0.1);
    EXPECT_EQ(activeIn(0), 1);
}

TEST_F(LevelControlTest, TheSpiderModeShowsNoTotalAtTheStart) {
    store().setInt("Mode", 4);
    makeManager();
    LevelControl& c = makeMission({2});
    start();
    EXPECT_EQ(c.totalEnemies, 0);
    // The text is still empty after the start; it is the explicit update below that writes both
    // numbers.
    EXPECT_EQ(hudText("TotalEnemiesText"), "");
    c.enemiesLeft = 1;
    c.UpdateEnemiesCount();
    EXPECT_EQ(hudText("TotalEnemiesText"), "0");
    EXPECT_EQ(hudText("EnemiesLeftText"), "1");
}

TEST_F(LevelControlTest, AnOpeningCutSceneHidesTheInterfaceAndReleasesTheFirstWaveWithoutTheHold) {
    makeManager();
    LevelControl& c = makeMission({1}, 0.5f);
    engine::GameObject& cutscene = e.createObject("StartingCutscene", &c.transform());
    c.StartingCutscene = &cutscene;
    engine::CanvasGroup& group = hudObject("HUD")->addComponent<engine::CanvasGroup>();
    // Activated directly instead of through start, so the interface can be checked before any
    // frame has run.
    c.gameObject().setActive(true);
    EXPECT_FLOAT_EQ(group.alpha(), 0.0f);
    e.step();  // the start step
    e.step();  // the cut-scene ends a frame later
    // The reference is cleared as well as the object hidden, so nothing can play the scene a
    // second time.
    EXPECT_FALSE(c.StartingCutscene);
    EXPECT_FALSE(cutscene.activeSelf());
    EXPECT_FLOAT_EQ(group.alpha(), 1.0f);
    EXPECT_TRUE(group.interactable);
    // Slightly longer than the 0.5 s delay and well short of the usual hold.
    e.runFor(0.6);
    EXPECT_EQ(activeIn(0), 1);  // no 3 s hold and no "ready" call
    EXPECT_EQ(c.ready, 0);
}

}  // namespace
