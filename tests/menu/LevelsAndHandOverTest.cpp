/*
 * Drives the opened main menu through mission selection, mode unlocking and the hand-over to a
 * mission, then compares what is visible with what reached the store and the static hand-over
 * fields. Tests put values in the store, press buttons by path or call the hub directly, and read
 * the result. LevelsTest reads the state of a mission button as four digits, and VideoUnlockTest
 * adds the advertising services before the menu opens. Rewards arrive only when a shown video has
 * played out, so those tests let time run before they check the store.
 */
#include <optional>

#include "MenuFixture.h"
#include "foundation/ValuesSaver.h"
#include "foundation/currentSceneChangeDetails.h"
#include "menu/MenuStoreKeys.h"

using menu_test::MenuFixture;

namespace {

std::string level(int i) {
    return "Canvas/LevelsPanel/LevelsHolder/Level_" + std::to_string(i);
}

class LevelsTest : public MenuFixture {
  protected:
    // The looks of mission button i: locked, open, current, video.
    std::string looks(int i) {
        // One digit per child in the order of the loop, so "0010" means that only /Current shows.
        // Visibility counts the parents too, so the levels panel has to be open or every digit is
        // 0.
        std::string out;
        for (const char* child : {"/Locked", "/Open", "/Current", "/VideoUnlock"}) {
            out += visible(level(i) + child) ? '1' : '0';
        }
        return out;
    }
};

TEST_F(LevelsTest, TheButtonsFollowTheStoredLockOfTheOpenedMode) {
    struct Case {
        int mode;
        std::optional<int> lock;  // stored "lockform1" + mode
        std::vector<std::pair<int, const char*>> expected;
    };
    // The stored lock is the index of the current mission. With 5, missions 0 to 4 are open, 5 is
    // current, 6 offers the video and 7 onwards are locked. With 19 there is no later button to
    // offer a video, and with 20 even mission 19 is open and none is current.
    const Case cases[] = {
        {0, std::nullopt, {{0, "0010"}, {1, "0001"}, {2, "1000"}, {19, "1000"}}},
        {1, -3, {{0, "0010"}, {1, "0001"}, {2, "1000"}}},  // a damaged store: as a new player
        {2, 5, {{0, "0100"}, {4, "0100"}, {5, "0010"}, {6, "0001"}, {7, "1000"}}},
        {3, 19, {{18, "0100"}, {19, "0010"}}},
        {4, 20, {{0, "0100"}, {19, "0100"}}},
    };
    openMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // A case without a lock leaves its key unwritten. Each mode has a key of its own, so an
        // earlier case can't leak into a later one.
        if (c.lock) store().setInt("lockform1" + std::to_string(c.mode), *c.lock);
        hub().GoToLevelSelection(c.mode);
        EXPECT_EQ(store().getInt(DataBaseStrings::Mode), c.mode);
        for (const auto& [button, look] : c.expected) EXPECT_EQ(looks(button), look) << button;
    }
}

TEST_F(LevelsTest, VideoUnlockedModeButtonsAreLockedUntilTheirKeyIsSetAndTheNamesCross) {
    store().setInt(MenuStoreKeys::IceUnlocked, 1);
    openMenu();
    auto interactable = [](const std::string& path) {
        return engine::Ui::find<engine::Button>(path)->interactable;
    };
    EXPECT_FALSE(interactable("Canvas/ModeSelectPanel/Desert"));
    EXPECT_TRUE(interactable("Canvas/ModeSelectPanel/IceAge"));  // "Ic" is set
    EXPECT_FALSE(interactable("Canvas/ModeSelectPanel/Sniper"));
    EXPECT_TRUE(interactable("Canvas/ModeSelectPanel/Forest"));
    ASSERT_TRUE(press("Canvas/MainPanel/PlayButton"));
    EXPECT_TRUE(visible("Canvas/ModeSelectPanel/DesertBuyButton"));
    EXPECT_FALSE(visible("Canvas/ModeSelectPanel/IceAgeBuyButton"));
    EXPECT_TRUE(visible("Canvas/ModeSelectPanel/SniperBuyButton"));
    EXPECT_FALSE(press("Canvas/ModeSelectPanel/Sniper"));  // a locked mode does not open
}

TEST_F(LevelsTest, TheHandOverCarriesDamageHealthAndClipAndLoadsTheMissionThroughLoading) {
    struct Case {
        int weaponLevel;
        float power, hp, clip;
        int damage, health, clipBonus;
    };
    // The damage is written as weapon level + the Pistol's own 20 + the talent's share: 3 + 20 +
    // 10 = 33 for a power of 50. The results are whole numbers: a power of 25.025 adds 5, the same
    // hp gives 25, and a clip of 25 gives 12 where 26 gives 13.
    const Case cases[] = {
        {3, 50.0f, 0.0f, 0.0f, 3 + 20 + 10, 0, 0},
        {0, 25.025f, 25.025f, 25.0f, 20 + 5, 25, 12},
        {0, -1.0f, -1.0f, 26.0f, 20, 0, 13},  // -1: nothing stored
    };
    openMenu();
    for (const Case& c : cases) {
        store().setInt(DataBaseStrings::WeaponLevel + "Pistol", c.weaponLevel);
        for (auto [key, value] : {std::pair{DataBaseStrings::TalentPower, c.power},
                                  {DataBaseStrings::TalentHP, c.hp},
                                  {DataBaseStrings::TalentClip, c.clip}}) {
            if (value < 0.0f) {
                store().deleteKey(key);
            } else {
                store().setFloat(key, value);
            }
        }
        // No frame runs between this call and the checks, so the three values must be written at
        // once and not after the wait.
        hub().PlayGame();
        EXPECT_EQ(ValuesSaver::DamageValue, c.damage);
        EXPECT_EQ(ValuesSaver::HealthValue, c.health);
        EXPECT_EQ(ValuesSaver::ClipValue, c.clipBonus);
    }
    // Each call above left a delayed scene change behind. Stopping the routines keeps those from
    // firing while the menu is still being tested.
    hub().stopAllRoutines();

    // The selected weapon's own damage counts; a selection outside the catalogue counts as the first.
    store().setInt(DataBaseStrings::WeaponSelected, 9);
    // The last case left the Pistol at level 0 and no power talent stored, so 120 and then 20 are
    // the plain damage of the weapons.
    hub().PlayGame();
    EXPECT_EQ(ValuesSaver::DamageValue, 120);
    store().setInt(DataBaseStrings::WeaponSelected, 42);
    hub().PlayGame();
    EXPECT_EQ(ValuesSaver::DamageValue, 20);
    hub().stopAllRoutines();

    // A mission press stores the mission at once and changes scene after the wait.
    ASSERT_TRUE(press("Canvas/MainPanel/PlayButton"));
    ASSERT_TRUE(press("Canvas/ModeSelectPanel/Forest"));
    ASSERT_TRUE(press(level(0)));
    // A default of -1 tells a stored 0 from a key that was never written; mission 0 and mode 0
    // would otherwise pass unstored.
    EXPECT_EQ(store().getInt(DataBaseStrings::SelectedLevel, -1), 0);
    EXPECT_EQ(store().getInt(DataBaseStrings::Mode, -1), 0);
    EXPECT_TRUE(currentSceneChangeDetails::ShowFirstAd);
    // The two runs bracket the wait: after 1.4 s the menu is still active, after 1.6 s it is gone.
    // The active scene is then Loading, while sceneName holds GamePlay as the scene to go on to.
    e.runFor(1.4);
    EXPECT_EQ(e.activeSceneName(), "GameUI");
    e.runFor(0.2);
    EXPECT_EQ(currentSceneChangeDetails::sceneName, "GamePlay");
    EXPECT_EQ(e.activeSceneName(), "Loading");
}

TEST_F(LevelsTest, FreePlayStoresTheModeAndHandsOverTheFreePlayLevel) {
    openMenu();
    ASSERT_TRUE(press("Canvas/MainPanel/FreePlayButton"));
    ASSERT_TRUE(press("Canvas/FreePlayLevelsPanel/IceAge"));
    EXPECT_EQ(store().getInt(DataBaseStrings::Mode), 2);
    // Level 20 lies one past index 19, the highest mission button checked in this suite, so free
    // play doesn't share a number with those missions.
    EXPECT_EQ(store().getInt(DataBaseStrings::SelectedLevel), 20);
}

class VideoUnlockTest : public LevelsTest {
  protected:
    void SetUp() override {
        // The services come first, so that the menu starts with the adverts already prepared.
        withAds();
        openMenu();
    }
};

TEST_F(VideoUnlockTest, AMissionVideoOpensTheNextMissionOnceAndNeverLowersTheLock) {
    hub().GoToLevelSelection(2);
    ASSERT_TRUE(press(level(1) + "/VideoUnlock"));
    watchVideo();
    // The key is "lockform1" followed by mode 2, not mode 12. Nothing was stored, so mission 0 was
    // current and mission 1 offered the video; the reward raises the lock from 0 to 1.
    EXPECT_EQ(store().getInt("lockform12"), 1);
    EXPECT_EQ(looks(1), "0010");
    EXPECT_EQ(looks(2), "0001");
    EXPECT_EQ(analytics().count("reward_unlock_level_successful1"), 1);
    // A later reward of the same request pays nothing more but still reports.
    hub().RewardUnlockLevel();
    EXPECT_EQ(analytics().count("reward_unlock_level_successful1"), 2);
    // A reward for a lower mission never lowers what a win raised.
    store().setInt("lockform12", 6);
    // Mission 3 lies below the stored lock of 6, so the paid reward must leave the 6 alone.
    hub().WatchVideoToUnlockLevel(3);
    watchVideo();
    EXPECT_EQ(store().getInt("lockform12"), 6);
}

TEST_F(VideoUnlockTest, AModeVideoUnlocksItsButtonOnceAndAnUnlockedModeAsksForNoVideo) {
    struct Case {
        const char* buy;
        const char* mode;
        const char* key;
    };
    const Case cases[] = {
        {"DesertBuyButton", "Desert", "Ds"},
        {"IceAgeBuyButton", "IceAge", "Ic"},
        {"SniperBuyButton", "Sniper", "Sn"},
    };
    ASSERT_TRUE(press("Canvas/MainPanel/PlayButton"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Shows add up over the whole test, so each case compares with the count taken just before
        // its press.
        const int before = shows("rewarded");
        ASSERT_TRUE(press(std::string("Canvas/ModeSelectPanel/") + c.buy));
        EXPECT_EQ(shows("rewarded"), before + 1);
        watchVideo();
        EXPECT_EQ(store().getInt(c.key), 1);
        EXPECT_FALSE(visible(std::string("Canvas/ModeSelectPanel/") + c.buy));
        EXPECT_TRUE(
            engine::Ui::find<engine::Button>(std::string("Canvas/ModeSelectPanel/") + c.mode)->interactable);
    }
    const int before = shows("rewarded");
    // The handler is called directly because the Desert buy button is hidden by now. With "Ds" set
    // it must return without showing a video.
    hub().WatchVideoToUnlocKDesert();
    EXPECT_EQ(shows("rewarded"), before);
}

TEST_F(VideoUnlockTest, AFreeTrialVideoLendsTheWeaponOnDisplayAndOpensTheModes) {
    ASSERT_TRUE(press("Canvas/MainPanel/WeaponsButton"));
    ASSERT_TRUE(press(menu_test::kWeapons + std::string("4")));
    ASSERT_TRUE(press("Canvas/WeaponsPanel/TryGunForFreeBtn"));
    watchVideo();
    // Two keys describe the loan: one holds the index of the weapon on display, the other a flag
    // that a trial is running.
    EXPECT_EQ(store().getInt(DataBaseStrings::TryGunForFree), 4);
    EXPECT_EQ(store().getInt(MenuStoreKeys::isTryGunForFree), 1);
    EXPECT_TRUE(visible("Canvas/ModeSelectPanel"));
    EXPECT_EQ(analytics().count("watch_video_to_trygun_successful_4"), 1);
}

}  // namespace
