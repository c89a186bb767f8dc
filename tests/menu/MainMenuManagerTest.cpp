/*
 * Checks the main menu's start values, settings, panel navigation, back key, shop tabs and
 * difficulty marks. The restart tests build a whole engine twice on one temporary data folder, so
 * what the second start shows can only come from what the first one stored. The remaining tests
 * work on one open menu of the shared fixture: they press buttons by path and look at panel
 * visibility, hub fields, button sprites and the store.
 */
#include <filesystem>
#include <optional>

#include "MenuFixture.h"
#include "menu/MenuStoreKeys.h"
#include "platform/input/Input.h"
#include "support/TempDir.h"

using menu_test::MenuFixture;

namespace {

// One start of the game on a data folder: the menu opened on a fresh engine.
struct MenuRun {
    // Registering the content has to come before loading, since "GameUI" is one of its scenes. The
    // single step runs the first frame, after which the menu can be read and pressed.
    explicit MenuRun(const std::filesystem::path& dir) : e(options(dir)) {
        engine::Log::setConsoleEnabled(false);
        ContentRegistry::registerAll();
        e.loadSceneNow("GameUI");
        e.step();
    }
    // Static because it is called while the engine member is still being constructed from its
    // result.
    static engine::EngineOptions options(const std::filesystem::path& dir) {
        engine::EngineOptions o;
        o.dataDir = dir;
        return o;
    }
    engine::SettingsStore& store() { return e.store(); }
    // Owned by value, so the end of a MenuRun is also the end of its engine. The tests rely on
    // this to close one run before the next opens the same folder.
    engine::Engine e;
};

TEST(MenuRestartTest, TheFirstRunWritesItsValuesOnceAndLaterStartsReadThemBack) {
    test_support::TempDir dir("menu");
    {
        // The inner block ends the first run before the second starts; without it two engines
        // would be alive on the same folder.
        MenuRun run(dir.path());
        EXPECT_EQ(run.store().getInt("FirstTime"), 1);
        EXPECT_EQ(run.store().getInt(DataBaseStrings::Gold), 2000);
        EXPECT_EQ(run.store().getInt(DataBaseStrings::GrenadeCount), 3);
        // The expected value is 0, so the default of -1 is what proves that the key was written.
        EXPECT_FLOAT_EQ(run.store().getFloat(DataBaseStrings::SlidingSpeed, -1.0f), 0.0f);
        EXPECT_EQ(engine::Ui::text("Canvas/CommonUIButtons/GoldText"), "2000");
        EXPECT_EQ(engine::Ui::text("Canvas/CommonUIButtons/GemsText"), "0");
        // These values differ from the first-run ones, 2000 coins and 3 grenades. If a later start
        // wrote its defaults again, the checks below would find 2000 in place of 1500.
        run.store().setInt(DataBaseStrings::Gold, 1500);
        run.store().setInt(DataBaseStrings::GrenadeCount, 1);
        run.store().setInt(DataBaseStrings::Gems, 7);
    }
    MenuRun again(dir.path());
    EXPECT_EQ(again.store().getInt(DataBaseStrings::Gold), 1500);
    EXPECT_EQ(again.store().getInt(DataBaseStrings::GrenadeCount), 1);
    EXPECT_EQ(engine::Ui::text("Canvas/CommonUIButtons/GoldText"), "1500");
    EXPECT_EQ(engine::Ui::text("Canvas/CommonUIButtons/GemsText"), "7");
}

TEST(MenuRestartTest, SettingsAreStoredAndShownAsSetAtTheNextStart) {
    test_support::TempDir dir("menu");
    {
        MenuRun run(dir.path());
        // With nothing stored the sensitivity slider shows the default 1.5 as 1.5 / 4.
        EXPECT_FLOAT_EQ(MainMenuManager::instance->senstivitySlider->value(), 0.375f);
        ASSERT_TRUE(engine::Ui::press("Canvas/CommonUIButtons/SettingsButton"));
        // The slider runs from 0 to 1 and the stored sensitivity is four times as much: 0.6
        // becomes 2.4 on saving, and the next start divides it back to 0.6. The other three
        // sliders are stored as they stand.
        ASSERT_TRUE(engine::Ui::setSlider("Canvas/SettingWindow/SensitivitySlider", 0.6f));
        ASSERT_TRUE(engine::Ui::setSlider("Canvas/SettingWindow/MusicSlider", 0.25f));
        ASSERT_TRUE(engine::Ui::setSlider("Canvas/SettingWindow/SoundsSlider", 0.5f));
        ASSERT_TRUE(engine::Ui::setSlider("Canvas/SettingWindow/SlidingSpeedSlider", 0.7f));
        ASSERT_TRUE(engine::Ui::press("Canvas/SettingWindow/HardInSettings"));
        // Read with a default of 1, so the check holds whether nothing or a 1 is stored; it fails
        // only if the press itself already wrote the 3.
        EXPECT_EQ(run.store().getInt(MenuStoreKeys::DifficultyLevel, 1), 1);  // picked, not saved yet
        ASSERT_TRUE(engine::Ui::press("Canvas/SettingWindow/SaveButton"));
        EXPECT_FLOAT_EQ(run.store().getFloat(DataBaseStrings::Senstivity), 2.4f);
        EXPECT_FLOAT_EQ(run.store().getFloat(DataBaseStrings::Music), 0.25f);
        EXPECT_FLOAT_EQ(run.store().getFloat(DataBaseStrings::Sounds), 0.5f);
        EXPECT_FLOAT_EQ(run.store().getFloat(DataBaseStrings::SlidingSpeed), 0.7f);
        EXPECT_EQ(run.store().getInt(MenuStoreKeys::DifficultyLevel), 3);
    }
    MenuRun again(dir.path());
    MainMenuManager& hub = *MainMenuManager::instance;
    EXPECT_FLOAT_EQ(hub.senstivitySlider->value(), 0.6f);
    EXPECT_FLOAT_EQ(hub.musicSlider->value(), 0.25f);
    EXPECT_FLOAT_EQ(hub.soundsSlider->value(), 0.5f);
    EXPECT_FLOAT_EQ(hub.slidingSpeedSlider->value(), 0.7f);
    // The stored 3 has to reach three places: the hub's field, the mark on the main page and the
    // mark in the settings. The Easy button is checked as well, so that two marks at once would
    // fail.
    EXPECT_EQ(hub.DifficultyLevel, 3);
    EXPECT_EQ(hub.Hard->image()->sprite(), hub.SelectedImage);
    EXPECT_EQ(hub.HardInSettings->image()->sprite(), hub.SelectedImage);
    EXPECT_EQ(hub.Easy->image()->sprite(), hub.NormalImage);
}

TEST_F(MenuFixture, EachPanelHandlerShowsItsPanelAndTheHeaderStaysUntilTheExitQuestion) {
    openMenu();
    struct Case {
        const char* button;
        const char* panel;
        bool inMainMenu;
    };
    // The rows form one walk through the menu and depend on their order: each button belongs to
    // the panel that the row before left open, or to the header that stays visible.
    const Case cases[] = {
        {"Canvas/MainPanel/PlayButton", "Canvas/ModeSelectPanel", false},
        {"Canvas/ModeSelectPanel/Forest", "Canvas/LevelsPanel", false},
        {"Canvas/LevelsPanel/BackButton", "Canvas/ModeSelectPanel", false},
        {"Canvas/ModeSelectPanel/BackButton", "Canvas/MainPanel", true},
        {"Canvas/MainPanel/WeaponsButton", "Canvas/WeaponsPanel", false},
        {"Canvas/WeaponsPanel/BackButton", "Canvas/MainPanel", true},
        {"Canvas/MainPanel/FreePlayButton", "Canvas/FreePlayLevelsPanel", false},
        {"Canvas/FreePlayLevelsPanel/BackButton", "Canvas/MainPanel", true},
        {"Canvas/MainPanel/TalentsButton", "Canvas/TalentPanel", false},
        {"Canvas/TalentPanel/BackButton", "Canvas/MainPanel", true},
        {"Canvas/CommonUIButtons/StoreButton", "Canvas/ShopPanel", false},
        {"Canvas/ShopPanel/BackButton", "Canvas/MainPanel", true},
        {"Canvas/CommonUIButtons/SettingsButton", "Canvas/SettingWindow", false},
        {"Canvas/SettingWindow/CloseButton", "Canvas/MainPanel", true},
    };
    const char* panels[] = {"Canvas/MainPanel",    "Canvas/ModeSelectPanel",     "Canvas/LevelsPanel",
                            "Canvas/WeaponsPanel", "Canvas/FreePlayLevelsPanel", "Canvas/TalentPanel",
                            "Canvas/ShopPanel",    "Canvas/SettingWindow",       "Canvas/ExitDialogWindow"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(press(c.button));
        // Compares every panel in the list, not just the expected one, so a panel left open behind
        // the new one fails too. The exit window is in the list and must stay hidden during the
        // whole walk.
        for (const char* p : panels) EXPECT_EQ(visible(p), std::string(p) == c.panel) << p;
        EXPECT_EQ(hub().inMainMenu, c.inMainMenu);
        EXPECT_TRUE(visible("Canvas/CommonUIButtons"));
    }
    ASSERT_TRUE(press("Canvas/MainPanel/ExitButton"));
    EXPECT_TRUE(visible("Canvas/ExitDialogWindow"));
    // The exit question is the one place where the header goes away; answering No brings back both
    // the header and the main page.
    EXPECT_FALSE(visible("Canvas/CommonUIButtons"));
    EXPECT_TRUE(hub().inExitPanel);
    ASSERT_TRUE(press("Canvas/ExitDialogWindow/NoButton"));
    EXPECT_TRUE(visible("Canvas/CommonUIButtons"));
    EXPECT_TRUE(visible("Canvas/MainPanel"));
    EXPECT_FALSE(hub().inExitPanel);
}

TEST_F(MenuFixture, TheBackKeyOpensTheExitQuestionOnTheMainPageQuitsFromItAndElsewhereDoesNothing) {
    openMenu();
    // One tap needs two frames, one for the key going down and one for its release. With a single
    // step, a second tap would not count as a new press.
    auto back = [this] {
        engine::Input::tapKey(engine::KeyCode::Escape);
        e.step();  // down
        e.step();  // up again, so the next tap goes down anew
    };
    back();  // not on a phone: nothing
    EXPECT_FALSE(visible("Canvas/ExitDialogWindow"));
    engine::Input::setRunningOnPhone(true);
    ASSERT_TRUE(press("Canvas/MainPanel/WeaponsButton"));
    // On the weapons page the key neither leaves the page nor asks the question; only the main
    // page reacts.
    back();
    EXPECT_TRUE(visible("Canvas/WeaponsPanel"));
    ASSERT_TRUE(press("Canvas/WeaponsPanel/BackButton"));
    back();
    EXPECT_TRUE(visible("Canvas/ExitDialogWindow"));
    EXPECT_FALSE(e.quitRequested());
    // The same key now means yes, since the question is already open. The engine only records the
    // request, so the test can go on and read it.
    back();
    EXPECT_TRUE(e.quitRequested());
}

TEST_F(MenuFixture, ShopTabsSwitchTheirPanelsAndHighlights) {
    openMenu();
    ASSERT_TRUE(press("Canvas/CommonUIButtons/StoreButton"));
    EXPECT_TRUE(visible("Canvas/ShopPanel/ScrollView/TabPanel_0"));
    ASSERT_TRUE(press("Canvas/ShopPanel/Tab_1"));
    EXPECT_FALSE(visible("Canvas/ShopPanel/ScrollView/TabPanel_0"));
    EXPECT_TRUE(visible("Canvas/ShopPanel/ScrollView/TabPanel_1"));
    // Both tabs are checked for panel and highlight, because opening one tab must also switch the
    // other off.
    EXPECT_FALSE(visible("Canvas/ShopPanel/Tab_0/Highlight"));
    EXPECT_TRUE(visible("Canvas/ShopPanel/Tab_1/Highlight"));
    EXPECT_EQ(hub().temp, 1);
    // The cards tab opens the reward-card window.
    ASSERT_TRUE(press("Canvas/ShopPanel/ScrollView/TabPanel_1/CardsButton"));
    EXPECT_TRUE(visible("Canvas/BoxWindow"));
}

TEST_F(MenuFixture, DifficultyOutsideTheRangeFallsBackToTheStoredOneInTheSettings) {
    openMenu();
    store().setInt(MenuStoreKeys::DifficultyLevel, 2);
    // 7 is out of range, so the stored 2 decides and Medium is marked.
    hub().FocusSelectedDifficultyButtonSettings(7);
    EXPECT_EQ(hub().MediumInSettings->image()->sprite(), hub().SelectedImage);
    EXPECT_EQ(hub().EasyInSettings->image()->sprite(), hub().NormalImage);
    // Now both numbers are out of range, the stored 9 and the passed 0. There is nothing left to
    // fall back on, so the earlier mark on Medium stays.
    store().setInt(MenuStoreKeys::DifficultyLevel, 9);
    hub().FocusSelectedDifficultyButtonSettings(0);  // nothing changes
    EXPECT_EQ(hub().MediumInSettings->image()->sprite(), hub().SelectedImage);
}

TEST_F(MenuFixture, ADifficultySavedInTheSettingsIsMarkedOnTheMainPage) {
    openMenu();
    ASSERT_TRUE(press("Canvas/CommonUIButtons/SettingsButton"));
    ASSERT_TRUE(press("Canvas/SettingWindow/HardInSettings"));
    // Picking changes the settings page only. The main page keeps its mark on Easy until Save
    // stores the 3, moves the mark to Hard and returns to the main panel.
    EXPECT_EQ(hub().Easy->image()->sprite(), hub().SelectedImage);  // not saved yet
    ASSERT_TRUE(press("Canvas/SettingWindow/SaveButton"));
    EXPECT_EQ(store().getInt(MenuStoreKeys::DifficultyLevel), 3);
    EXPECT_EQ(hub().Hard->image()->sprite(), hub().SelectedImage);
    EXPECT_EQ(hub().Easy->image()->sprite(), hub().NormalImage);
    EXPECT_TRUE(visible("Canvas/MainPanel"));
}

}  // namespace
