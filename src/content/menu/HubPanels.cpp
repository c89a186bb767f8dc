// The menu's header, main page, mode and level screens, shop, talents and windows.

#include <string>

#include "content/data/MenuTables.h"
#include "content/menu/MenuPanels.h"
#include "content/menu/MenuWidgets.h"
#include "foundation/CurrencyCounter.h"
#include "foundation/CustomEvents.h"
#include "foundation/onEnableScript.h"
#include "menu/DailyRewards.h"
#include "menu/DailyRewardsInterface.h"
#include "menu/MainMenuManager.h"
#include "menu/MenuStoreKeys.h"
#include "menu/TalentMenuhandler.h"
#include "platform/scene/Engine.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Ui.h"
#include "services/CallInter.h"

namespace menu_content {

namespace {
engine::Ref<engine::GameObject> refOf(engine::GameObject& o) {
    return engine::Ref<engine::GameObject>(&o);
}

// The header's Daily button shows the daily rewards window again, up to date. The window's own close
// buttons hide only its canvas; after a claim the window hides its whole object, which ends its ticking,
// so then it is brought back the way it first appeared once the time was known.
void reopenDailyRewards(engine::GameObject& root) {
    auto* window = root.getComponent<Mirelo::DailyRewardsInterface>();
    // Has to be read before the next line, which makes activeSelf() true and would hide the
    // difference between the two cases.
    const bool wasHidden = !root.activeSelf();
    root.setActive(true);
    if (window == nullptr) return;
    const Mirelo::DailyRewards* rewards = window->dailyRewards.get();
    // A root hidden while the rewards are initialized goes through OnInitialize again and is done.
    // If they are not initialized yet, the code falls through and only the canvas is shown, with
    // no update of its content.
    if (wasHidden && rewards && rewards->isInitialized) {
        window->OnInitialize(false, "");
        return;
    }
    if (engine::Canvas* canvas = window->canvas.get()) canvas->gameObject().setActive(true);
    if (rewards && rewards->isInitialized) window->UpdateUI();
}
}  // namespace

// Must run before buildWindows, which reaches the header through hub.CommonUIButtons and looks up
// "CoinIcon" in it by name. The click handlers here and in the other builders hold hub by
// reference, so it has to outlive any click.
void buildHeader(engine::GameObject& canvas, MainMenuManager& hub) {
    engine::GameObject& header = panel(canvas, "CommonUIButtons");
    hub.CommonUIButtons = &header;
    image(header, "CoinIcon", sprite("ui/coin"));
    image(header, "GemIcon", sprite("ui/gem"));
    engine::Text& gold = text(header, "GoldText", "0");
    // The counter sits on the text's own object and writes to that text. The hub gets both, the
    // text and the counter.
    CurrencyCounter& counter = gold.gameObject().addComponent<CurrencyCounter>();
    counter.currencyText = &gold;
    counter.incrementValue = MenuTables::kCoinCounterStep;
    hub.GoldText = &gold;
    hub.goldsCurrencyCounter = &counter;
    hub.GemsText = &text(header, "GemsText", "0");

    button(
        header, "SettingsButton", hub, [&hub] { hub.SettingsButton(); }, "MainMenuManager.SettingsButton");
    engine::Button& store = button(
        header, "StoreButton", hub, [&hub] { hub.GotoStore(); }, "MainMenuManager.GotoStore");
    // The component lives on the store button itself and is the owner of this second listener,
    // which is added after GotoStore.
    CallInter& inter = store.gameObject().addComponent<CallInter>();
    store.onClick.add(
        inter, [&inter] { inter.ShowInter(); }, "CallInter.ShowInter");
    button(
        header, "VipButton", hub, [&hub] { hub.VIP_Buttons_Press("VipShow"); },
        "MainMenuManager.VIP_Buttons_Press");
    // The window is named by its path because this builder has no reference to it.
    // reopenDailyRewards receives the window's object and so expects the DailyRewardsInterface on
    // that object, not on a child.
    laterWindowButton(header, "DailyButton", hub, "Canvas/DailyRewards", &reopenDailyRewards);
}

void buildMainPanel(engine::GameObject& canvas, MainMenuManager& hub) {
    engine::GameObject& main = panel(canvas, "MainPanel");
    hub.MainPanel = &main;
    // Two listeners share the click: the ad call first, then the page change. The page change is
    // wired here on its own, so removing either listener leaves the other working.
    engine::Button& play = button(
        main, "PlayButton", hub, [&hub] { hub.playBtnAdCall(); }, "MainMenuManager.playBtnAdCall");
    play.onClick.add(
        hub, [&hub] { hub.GoToModesSelection(); }, "MainMenuManager.GoToModesSelection");
    button(
        main, "WeaponsButton", hub, [&hub] { hub.GoToGunSelection(); }, "MainMenuManager.GoToGunSelection");
    button(
        main, "FreePlayButton", hub, [&hub] { hub.GoToFreePlayLevsl(); },
        "MainMenuManager.GoToFreePlayLevsl");
    // GoToTalentPanel gets no panel from these builders, since buildTalentPanel stores none in the
    // hub. The second listener therefore shows the panel itself.
    engine::Button& talents = button(
        main, "TalentsButton", hub, [&hub] { hub.GoToTalentPanel(); }, "MainMenuManager.GoToTalentPanel");
    talents.onClick.add(
        hub,
        [] {
            // Looked up at click time, so the panel may be built after this page. The path must
            // match the name given in buildTalentPanel; if nothing is found, the click just skips
            // this step.
            if (engine::GameObject* talentPanel = engine::Ui::find("Canvas/TalentPanel"))
                talentPanel->setActive(true);
        },
        "show TalentPanel");
    laterWindowButton(main, "SkinsButton", hub, "Canvas/SkinPanel",
                      [&hub](engine::GameObject& window) { hub.WindowActivator(&window); });
    // The numbers 1, 2 and 3 stand for Easy, Medium and Hard throughout the menu: the settings
    // window passes the same ones, and the stored difficulty falls back to 1.
    hub.Easy = &button(
        main, "Easy", hub, [&hub] { hub.SetDifficultyLevel(1); }, "MainMenuManager.SetDifficultyLevel");
    hub.Medium = &button(
        main, "Medium", hub, [&hub] { hub.SetDifficultyLevel(2); }, "MainMenuManager.SetDifficultyLevel");
    hub.Hard = &button(
        main, "Hard", hub, [&hub] { hub.SetDifficultyLevel(3); }, "MainMenuManager.SetDifficultyLevel");
    button(
        main, "RateButton", hub, [&hub] { hub.RateUs(); }, "MainMenuManager.RateUs");
    button(
        main, "MoreButton", hub, [&hub] { hub.MoreGames(); }, "MainMenuManager.MoreGames");
    button(
        main, "ExitButton", hub, [&hub] { hub.ExitButton(); }, "MainMenuManager.ExitButton");
    button(
        main, "VideoCoinsButton", hub, [&hub] { hub.WatchVideoToEarn(); },
        "MainMenuManager.WatchVideoToEarn");
    hub.mainMenuVipText = &text(main, "VipText", "0");
    engine::GameObject& daily = panel(main, "dailyrewardpanel", false);
    hub.dailyrewardpanel = &daily;

    // Hooked to the page's own object rather than to the buttons that lead to and from it, so a
    // new way of leaving the page needs no ad code of its own.
    CustomEvents& events = main.addComponent<CustomEvents>();
    events.EnabledEvent.add(
        hub, [&hub] { hub.ShowSomeAdHere(true); }, "MainMenuManager.ShowSomeAdHere");
    events.DisabledEvent.add(
        hub, [&hub] { hub.HideBigBannerHere(); }, "MainMenuManager.HideBigBannerHere");
}

// Builds three linked screens. In the normal path a mode button calls GoToLevelSelection(m) and a
// level button then calls Level(i). Free play skips the level screen by setting the mode and
// starting its fixed level in one click. The level screen exists once and serves all modes.
void buildModeScreens(engine::GameObject& canvas, MainMenuManager& hub) {
    // Mode selection: every mode button names the level screen and opens it for its mode.
    engine::GameObject& modes = panel(canvas, "ModeSelectPanel", false);
    hub.ModeSelectPanel = &modes;
    // The position in this array is the mode number, and it must stay in step with
    // MenuTables::kModeNames. The free play loop and the fixed indices 1 to 3 below rely on the
    // same order, so moving a name changes which mode a button opens.
    static constexpr const char* kModeButtons[] = {"Forest", "Desert", "IceAge", "Sniper", "Spider"};
    engine::GameObject* modeButtons[5] = {};
    for (int m = 0; m < 5; ++m) {
        // Copied into a string that the handler captures by value, because the handler runs long
        // after this loop iteration has ended. The mode number is captured by value for the same
        // reason.
        const std::string title(MenuTables::kModeNames[static_cast<std::size_t>(m)]);
        engine::Button& b = button(
            modes, kModeButtons[m], hub, [&hub, title] { hub.SetLevelsTitle(title); },
            "MainMenuManager.SetLevelsTitle");
        // Added after the title listener, so the title is registered to be set before the screen
        // opens.
        b.onClick.add(
            hub, [&hub, m] { hub.GoToLevelSelection(m); }, "MainMenuManager.GoToLevelSelection");
        modeButtons[m] = &b.gameObject();
    }
    // The three modes that a rewarded video unlocks, each with its buy-with-video button.
    hub.deserbutton = refOf(*modeButtons[1]);
    // The buy button is a separate object beside the mode button, not a child of it, so each can
    // be shown or hidden without the other.
    hub.desertBuyButton = refOf(button(
                                    modes, "DesertBuyButton", hub, [&hub] { hub.WatchVideoToUnlocKDesert(); },
                                    "MainMenuManager.WatchVideoToUnlocKDesert")
                                    .gameObject());
    // Go by the index rather than the field names here: FreePlaybutton is the IceAge button (index
    // 2) and FreeplayButton is its buy button, while icebutton below is the Sniper button (index
    // 3). Neither belongs to the free play screen.
    hub.FreePlaybutton = refOf(*modeButtons[2]);
    hub.FreeplayButton = refOf(button(
                                   modes, "IceAgeBuyButton", hub, [&hub] { hub.WatchVideoToUnlocKIce(); },
                                   "MainMenuManager.WatchVideoToUnlocKIce")
                                   .gameObject());
    hub.icebutton = refOf(*modeButtons[3]);
    hub.iceBuyButton = refOf(button(
                                 modes, "SniperBuyButton", hub, [&hub] { hub.WatchVideoToUnlocKSniper(); },
                                 "MainMenuManager.WatchVideoToUnlocKSniper")
                                 .gameObject());
    // The buy buttons start hidden. This goes through the hub's fields, so it has to come after
    // all three are set.
    hub.desertBuyButton->setActive(false);
    hub.FreeplayButton->setActive(false);
    hub.iceBuyButton->setActive(false);
    button(
        modes, "BackButton", hub, [&hub] { hub.GoToMainMenu(); }, "MainMenuManager.GoToMainMenu");

    // The level screen: twenty missions, the same row for every mode.
    engine::GameObject& levels = panel(canvas, "LevelsPanel", false);
    hub.LevelsPanel = &levels;
    hub.LevelsTitle = &text(levels, "LevelsTitle");
    engine::GameObject& holder = panel(levels, "LevelsHolder");
    hub.LevelsHolder = &holder;
    LevelsMode row;
    // Levels count from 0: "Level_0" calls Level(0). Each button starts with only its "Locked"
    // image showing; "Open", "Current" and "VideoUnlock" are there but inactive. These children
    // are told apart by name, so the names matter to any code that switches between them.
    for (int i = 0; i < MenuTables::kMissionsPerMode; ++i) {
        engine::Button& level = button(
            holder, "Level_" + std::to_string(i), hub, [&hub, i] { hub.Level(i); }, "MainMenuManager.Level");
        engine::GameObject& o = level.gameObject();
        image(o, "Locked", sprite("ui/level_locked"));
        image(o, "Open", sprite("ui/level_open")).gameObject().setActive(false);
        image(o, "Current", sprite("ui/level_current")).gameObject().setActive(false);
        // Sits inside the level button but has its own listener with the same index, so unlocking
        // level 3 is a different click from starting level 3.
        button(
            o, "VideoUnlock", hub, [&hub, i] { hub.WatchVideoToUnlockLevel(i); },
            "MainMenuManager.WatchVideoToUnlockLevel")
            .gameObject()
            .setActive(false);
        // Appended in loop order, so LevelsButtons[i] is the button that calls Level(i).
        row.LevelsButtons.push_back(&o);
    }
    // Copies the finished row as the list's single entry. Buttons added to the local row after
    // this line would not reach the hub.
    hub.Mode = {row};
    button(
        levels, "BackButton", hub, [&hub] { hub.GoToModesSelection(); },
        "MainMenuManager.GoToModesSelection");

    // Free play: one level per mode.
    engine::GameObject& freePlay = panel(canvas, "FreePlayLevelsPanel", false);
    hub.FreePlayLevelsPanel = &freePlay;
    for (int m = 0; m < 5; ++m) {
        // The mode must be set before Level() runs, as Level() gets the same kFreePlayLevel from
        // all five buttons and nothing about the mode. The button names repeat those of the mode
        // screen, so a search by name has to start from the right panel.
        engine::Button& b = button(
            freePlay, kModeButtons[m], hub, [&hub, m] { hub.SetMode(m); }, "MainMenuManager.SetMode");
        b.onClick.add(
            hub, [&hub] { hub.Level(MenuTables::kFreePlayLevel); }, "MainMenuManager.Level");
    }
    button(
        freePlay, "BackButton", hub, [&hub] { hub.GoToMainMenu(); }, "MainMenuManager.GoToMainMenu");
}

// Tab number, tab button and tab page share one index: ShopButtons[0] belongs to "TabPanel_0" and
// ShopButtons[1] to "TabPanel_1". A third tab needs a larger loop bound and another page in
// ShopsPanels.
void buildShopPanel(engine::GameObject& canvas, MainMenuManager& hub) {
    engine::GameObject& shop = panel(canvas, "ShopPanel", false);
    hub.ShopPanel = &shop;
    hub.ShopMainPanel = &panel(shop, "ShopMainPanel");
    engine::GameObject& scroll = panel(shop, "ScrollView");
    engine::ScrollRect& rect = scroll.addComponent<engine::ScrollRect>();
    rect.vertical = false;
    hub.scrollRect = &rect;
    for (int tab = 0; tab < 2; ++tab) {
        engine::Button& b = button(
            shop, "Tab_" + std::to_string(tab), hub, [&hub, tab] { hub.ShopsPanels_Onclick(tab); },
            "MainMenuManager.ShopsPanels_Onclick");
        // Only the first tab starts highlighted, to agree with the offers page being the first in
        // ShopsPanels.
        image(b.gameObject(), "Highlight").gameObject().setActive(tab == 0);
        hub.ShopButtons.push_back(&b);
    }
    engine::GameObject& offers = panel(scroll, "TabPanel_0");
    button(
        offers, "VideoCoinsButton", hub, [&hub] { hub.WatchVideoToEarn(); },
        "MainMenuManager.WatchVideoToEarn");
    // Coins have a hub method of their own, while gems go through the command string of
    // VIP_Buttons_Press, so this text must match what that method compares against.
    button(
        offers, "VideoGemsButton", hub, [&hub] { hub.VIP_Buttons_Press("Rewardedad"); },
        "MainMenuManager.VIP_Buttons_Press");
    engine::GameObject& cards = panel(scroll, "TabPanel_1", false);
    laterWindowButton(cards, "CardsButton", hub, "Canvas/BoxWindow",
                      [&hub](engine::GameObject& window) { hub.Windows(&window); });
    // The order must follow the tab numbers, because ShopsPanels_Onclick is handed only the index.
    hub.ShopsPanels = {&offers, &cards};
    button(
        shop, "BackButton", hub, [&hub] { hub.GoToMainMenu(); }, "MainMenuManager.GoToMainMenu");
}

// The handler sits on the panel object and does the buying, while the hub is needed only for the
// way back. The five talents are wired from one table, so a new talent needs a step value, a price
// and a row.
void buildTalentPanel(engine::GameObject& canvas, MainMenuManager& hub) {
    engine::GameObject& talents = panel(canvas, "TalentPanel", false);
    TalentMenuhandler& handler = talents.addComponent<TalentMenuhandler>();
    handler.mainMenuManager = &hub;
    const MenuTables::TalentSteps& steps = MenuTables::kTalentSteps;
    handler.HpUpdateValue = steps.hp;
    handler.CritUpdateValue = steps.crit;
    handler.ClipUpdateValue = steps.clip;
    handler.PowerUpdateValue = steps.power;
    handler.GoldUpdateValue = steps.gold;
    // The chained assignment gives all five talents the same starting price; only their step
    // values differ.
    handler.HpUdatePrice = handler.CritUdatePrice = handler.ClipUdatePrice = handler.PowerUdatePrice =
        handler.GoldUdatePrice = steps.price;

    // A row points at the handler's own fields, so filling it through the pointers sets the
    // handler directly. The last member is a pointer to the method that buys this talent.
    struct Row {
        const char* name;
        engine::Ref<engine::Text>* value;
        engine::Ref<engine::Text>* price;
        engine::Ref<engine::GameObject>* anchor;
        void (TalentMenuhandler::*buy)();
    };
    const Row rows[] = {
        {"HP", &handler.textHP, &handler.textHPPrice, &handler.particlePosHP,
         &TalentMenuhandler::TelantHpUpdate},
        {"Crit", &handler.textCrit, &handler.textCritPrice, &handler.particlePosCrit,
         &TalentMenuhandler::TelantCritUpdate},
        {"Clip", &handler.textClip, &handler.textClipPrice, &handler.particlePosClip,
         &TalentMenuhandler::TelantClipUpdate},
        {"Power", &handler.textPower, &handler.textPowerPrice, &handler.particlePosPower,
         &TalentMenuhandler::TelantPowerUpdate},
        {"Gold", &handler.textGold, &handler.textGoldPrice, &handler.particlePosGold,
         &TalentMenuhandler::TelantGoldUpdate},
    };
    // The row's name is the stem of all the object names: "HP" gives "TextHP", "TextHPPrice",
    // "ParticlePosHP" and "HPButton". Changing a stem renames all four.
    for (const Row& row : rows) {
        const std::string name(row.name);
        *row.value = &text(talents, "Text" + name);
        *row.price = &text(talents, "Text" + name + "Price");
        *row.anchor = &panel(talents, "ParticlePos" + name);
        // The method pointer is copied out because the table is local and gone when this function
        // returns. Capturing row by reference would leave the button with a dangling reference.
        auto buy = row.buy;
        button(
            talents, name + "Button", handler, [&handler, buy] { (handler.*buy)(); },
            "TalentMenuhandler.Buy" + name);
    }
    // No Dodge button: the talent has no effect anywhere.
    engine::Button& back = button(
        talents, "BackButton", hub, [&talents] { talents.setActive(false); }, "hide TalentPanel");
    // The listener before this one hides the panel, the counterpart to the main page showing it.
    // Both are needed because the hub has no reference to this panel from here.
    back.onClick.add(
        hub, [&hub] { hub.GoToMainMenu(); }, "MainMenuManager.GoToMainMenu");
}

// Expects buildHeader to have filled hub.CommonUIButtons; without it the last block leaves the
// coin hider unset.
void buildWindows(engine::GameObject& canvas, MainMenuManager& hub) {
    // Settings.
    engine::GameObject& settings = panel(canvas, "SettingWindow", false);
    hub.SettingWindow = &settings;
    hub.musicSlider = &slider(
        settings, "MusicSlider", hub, [&hub] { hub.MusicSettingSliders_OnChange(); },
        "MainMenuManager.MusicSettingSliders_OnChange");
    hub.soundsSlider = &slider(
        settings, "SoundsSlider", hub, [&hub] { hub.SoundsSettingSliders_OnChange(); },
        "MainMenuManager.SoundsSettingSliders_OnChange");
    hub.slidingSpeedSlider = &slider(
        settings, "SlidingSpeedSlider", hub, [&hub] { hub.SlidingSpeedSettingSliders_OnChange(); },
        "MainMenuManager.SlidingSpeedSettingSliders_OnChange");
    hub.senstivitySlider = &slider(
        settings, "SensitivitySlider", hub, [&hub] { hub.SenstivitySettingSliders_OnChange(); },
        "MainMenuManager.SenstivitySettingSliders_OnChange");
    // These three hand their choice to SetTempDifficulty, unlike the main page's buttons, which
    // call SetDifficultyLevel. The choice waits there for the save button.
    hub.EasyInSettings = &button(
        settings, "EasyInSettings", hub, [&hub] { hub.SetTempDifficulty(1); },
        "MainMenuManager.SetTempDifficulty");
    hub.MediumInSettings = &button(
        settings, "MediumInSettings", hub, [&hub] { hub.SetTempDifficulty(2); },
        "MainMenuManager.SetTempDifficulty");
    hub.HardInSettings = &button(
        settings, "HardInSettings", hub, [&hub] { hub.SetTempDifficulty(3); },
        "MainMenuManager.SetTempDifficulty");
    // Three listeners in a fixed order: save, mark the main page's button, go back to the menu.
    // The second reads the value from the store, so if it ran before SaveDifficulty it would mark
    // the previous choice.
    engine::Button& save = button(
        settings, "SaveButton", hub, [&hub] { hub.SaveDifficulty(); }, "MainMenuManager.SaveDifficulty");
    // The main page's difficulty buttons then mark the difficulty just saved.
    save.onClick.add(
        hub,
        [&hub] {
            // With nothing stored under the key the result is 1, so Easy is marked.
            hub.FocusSelectedDifficultyButton(
                engine::Engine::get().store().getInt(MenuStoreKeys::DifficultyLevel, 1));
        },
        "MainMenuManager.FocusSelectedDifficultyButton");
    save.onClick.add(
        hub, [&hub] { hub.GoToMainMenu(); }, "MainMenuManager.GoToMainMenu");
    // Leaves without calling SaveDifficulty, so a difficulty picked here is not saved by this
    // button.
    button(
        settings, "CloseButton", hub, [&hub] { hub.GoToMainMenu(); }, "MainMenuManager.GoToMainMenu");

    // The exit question. Only its "no" restores the header that the question hid.
    engine::GameObject& exit = panel(canvas, "ExitDialogWindow", false);
    hub.ExitDialogWindow = &exit;
    button(
        exit, "YesButton", hub, [&hub] { hub.exitApp(); }, "MainMenuManager.exitApp");
    engine::Button& no = button(
        exit, "NoButton", hub,
        [&hub] {
            // Fetched through the hub at click time and checked, so a header that no longer exists
            // is simply skipped.
            if (engine::GameObject* header = hub.CommonUIButtons.get()) header->setActive(true);
        },
        "show CommonUIButtons");
    no.onClick.add(
        hub, [&hub] { hub.GoToMainMenu(); }, "MainMenuManager.GoToMainMenu");

    // The idle-coin window.
    engine::GameObject& vip = panel(canvas, "VipDialogueWindow", false);
    hub.VipDialogueWindow = &vip;
    hub.vipTotalRewardText = &text(vip, "TotalRewardText", "0");
    hub.vipTotalRewardGemsText = &text(vip, "TotalRewardGemsText", "0");
    hub.vipDoubleRewardText = &text(vip, "DoubleRewardText", "0");
    hub.vipDoubleRewardGemsText = &text(vip, "DoubleRewardGemsText", "0");
    // Each entry is both the command passed to VIP_Buttons_Press and the stem of the button's
    // name: "DoubleReward" gives "DoubleRewardButton". Renaming one for display would change the
    // command too.
    static constexpr const char* kCommands[] = {"SingleReward", "SingleRewardGems", "DoubleReward",
                                                "DoubleRewardGems"};
    for (const char* command : kCommands) {
        // A string of its own, captured by value, so each button keeps its command after the loop
        // has moved on.
        const std::string type(command);
        button(
            vip, type + "Button", hub, [&hub, type] { hub.VIP_Buttons_Press(type); },
            "MainMenuManager.VIP_Buttons_Press");
    }
    // Called without a window here, whereas the shop's cards button passes the one to open.
    button(
        vip, "CloseButton", hub, [&hub] { hub.Windows(); }, "MainMenuManager.Windows");
    onEnableScript& coinHider = vip.addComponent<onEnableScript>();
    // Both lookups may fail, and coinsImage then stays unset. "CoinIcon" has to match the name
    // used in buildHeader.
    if (engine::GameObject* header = hub.CommonUIButtons.get()) {
        if (engine::Transform* coin = header->transform().find("CoinIcon"))
            coinHider.coinsImage = &coin->gameObject();
    }
}

}  // namespace menu_content
