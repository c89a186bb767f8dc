/*
 * Runs the main menu: it prepares stored state and widgets at start, then switches pages and
 * windows, plays menu sounds and moves settings between sliders and the store. Page changes hide
 * the old page through DisableMenuPanels, and the flags inMainMenu and inExitPanel decide what the
 * back key does in Update. The header does not keep the money itself but reads it from the store,
 * so a new balance has to be written before UpdateGold is called. The order in Start matters for
 * the same reason: first-run values are stored before the header and sliders read them.
 */
#include "menu/MainMenuManager.h"

#include "foundation/DataBaseStrings.h"
#include "foundation/StaticManager.h"
#include "foundation/currentSceneChangeDetails.h"
#include "menu/MenuStoreKeys.h"
#include "menu/UIDataStorage.h"
#include "menu/WeaponMenuHandler.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "platform/sdk/DeviceServices.h"
#include "platform/store/SettingsStore.h"
#include "services/AddIds.h"
#include "services/FbAnalytics.h"

using engine::Log;

engine::Ref<MainMenuManager> MainMenuManager::instance;

namespace {
engine::SettingsStore& store() {
    return engine::Engine::get().store();
}
// Panels left unset in the editor are skipped without a message.
void setActive(const engine::Ref<engine::GameObject>& object, bool value) {
    if (engine::GameObject* o = object.get()) o->setActive(value);
}
}  // namespace

// ---- lifecycle -----------------------------------------------------------------------------------------

void MainMenuManager::Awake() {
    // The first menu to wake stays registered; a later copy does not take over.
    if (!instance) instance = this;
}

void MainMenuManager::OnEnable() {
    currentLevel = store().getInt(DataBaseStrings::LevelLockForm, 0);
    uiDataStorage = getComponent<UIDataStorage>();
}

void MainMenuManager::OnDestroy() {
    // Only the registered menu clears the reference, so destroying another copy leaves it in
    // place.
    if (instance.get() == this) instance.reset();
}

void MainMenuManager::Start() {
    engine::SettingsStore& s = store();
    // 1. The carousel starts at the first weapon.
    CurrentWeeapon = 0;
    if (!gunsname.empty() && gunImageName) {
        gunImageName->setSprite(gunsname.front());
    } else {
        Log::warning("gunsname array is empty or gunImageName not assigned!");
    }
    // 2.-3. Placements, and the menu runs at normal speed.
    startPlacements();
    engine::Time::setTimeScale(1.0f);
    // 4. The weapon shop's start sequence (the engine runs it once more when it starts the shop).
    if (WeaponMenuHandler* shop = weaponMenuHandler.get()) {
        shop->Start();
        Log::info("Weapons owned: {0}", shop->ownedWeapons());
    } else {
        Log::error("MainMenuManager: no weaponMenuHandler; the weapon shop's start is skipped");
    }
    // 5. No weapon is lent, no return from a mission is pending, the cursor is free.
    s.setInt(MenuStoreKeys::isTryGunForFree, 0);
    if (StaticManager::backfromGamePlay == 1) StaticManager::backfromGamePlay = 0;
    engine::Input::setCursorLockMode(engine::CursorLockMode::None);
    engine::Input::setCursorVisible(true);
    // 6. First run.
    if (s.getInt(MenuStoreKeys::FirstTime, 0) == 0) {
        // Marks the first run as done, so later starts skip this block and the player's coins are
        // not reset to the starting amount.
        s.setInt(MenuStoreKeys::FirstTime, 1);
        s.setInt(DataBaseStrings::Gold, kFirstRunGold);
        s.setInt(DataBaseStrings::GrenadeCount, kFirstRunGrenades);
        s.setFloat(DataBaseStrings::SlidingSpeed, 0.0f);
        currentSceneChangeDetails::showDifficultyPanel = false;
        Log::info("First run: {0} coins, {1} grenades", kFirstRunGold, kFirstRunGrenades);
    }
    // 7.-9. Header, difficulty, main page.
    UpdateGold();
    // The default of 1 selects the first of the three difficulty buttons.
    DifficultyLevel = s.getInt(MenuStoreKeys::DifficultyLevel, 1);
    FocusSelectedDifficultyButton(DifficultyLevel);
    FocusSelectedDifficultyButtonSettings(DifficultyLevel);
    GoToMainMenu();
    // 10.-13. Sliders, idle coins, carousel, the video-unlocked mode buttons.
    SettingInit();
    VIP_Buttons_Press("Start");
    // Replaces the 0 set at the top with the shop's selection. It is read after the shop's start
    // sequence, not before.
    if (WeaponMenuHandler* shop = weaponMenuHandler.get()) CurrentWeeapon = shop->SelectedWeapon;
    lockVideoModes();
}

void MainMenuManager::Update() {
    // Back works in two steps: the main page opens the exit dialog, and the dialog quits.
    // ExitButton sets inExitPanel at once, so the else keeps a single press from doing both. With
    // both flags off the key does nothing here.
    if (engine::Input::runningOnPhone() && engine::Input::getKeyDown(engine::KeyCode::Escape)) {
        if (inMainMenu) {
            ExitButton();
        } else if (inExitPanel) {
            exitApp();
        }
    }
    // Outside the key check, so it runs every frame on every platform.
    idleTicker();
}

// ---- header --------------------------------------------------------------------------------------------

void MainMenuManager::UpdateGold() {
    engine::SettingsStore& s = store();
    if (GoldText) GoldText->setText(std::to_string(s.getInt(DataBaseStrings::Gold, 0)));
    if (GemsText) GemsText->setText(std::to_string(s.getInt(DataBaseStrings::Gems, 0)));
    reportBalance();
}

// Runs the counter between the two values and stores nothing. The log line comes from the store
// rather than from newValue, so the caller should have written the balance already.
void MainMenuManager::UpdateGold(int oldValue, int newValue) {
    if (CurrencyCounter* counter = goldsCurrencyCounter.get()) {
        counter->StartCounter(oldValue, newValue);
    } else {
        Log::error("MainMenuManager: no goldsCurrencyCounter; the coin count from {0} to {1} is not shown",
                   oldValue, newValue);
    }
    reportBalance();
}

void MainMenuManager::UpdateGoldAndDiamonds() {
    UpdateGold();
}

// The gem arguments are accepted but not used; only the coin count runs.
void MainMenuManager::UpdateGoldAndDiamonds(int oldGoldVal, int newGoldVal, int /*oldDiamondsVal*/,
                                            int /*newDiamondsVal*/) {
    UpdateGold(oldGoldVal, newGoldVal);
}

void MainMenuManager::UpdateGems() {
    if (GemsText) GemsText->setText(std::to_string(store().getInt(DataBaseStrings::Gems, 0)));
    reportBalance();
}

// The balance in the log whenever it changed, so a run shows what each step cost or paid.
void MainMenuManager::reportBalance() {
    engine::SettingsStore& s = store();
    const int gold = s.getInt(DataBaseStrings::Gold, 0);
    const int gems = s.getInt(DataBaseStrings::Gems, 0);
    // Compared with the last reported pair, so repeated header refreshes add no lines. Going from
    // 500 coins and 10 gems to 300 and 10 logs once, however many refreshes follow.
    if (gold == reportedGold_ && gems == reportedGems_) return;
    reportedGold_ = gold;
    reportedGems_ = gems;
    Log::info("Coins {0}, gems {1}", gold, gems);
}

// ---- panels --------------------------------------------------------------------------------------------

void MainMenuManager::DisableMenuPanels() {
    // A page missing from this list would stay visible together with the next one.
    setActive(MainPanel, false);
    setActive(LevelsPanel, false);
    setActive(WeaponsPanel, false);
    setActive(ShopPanel, false);
    setActive(SettingWindow, false);
    setActive(ExitDialogWindow, false);
    setActive(ModeSelectPanel, false);
    setActive(FreePlayLevelsPanel, false);
}

// The hiding has to come first: the requested panel is usually in the hidden list itself and would
// be switched off again.
void MainMenuManager::showPanel(engine::Ref<engine::GameObject>& panel) {
    DisableMenuPanels();
    setActive(panel, true);
    inMainMenu = false;
}

// Clearing inExitPanel makes the next back press open the exit dialog again instead of quitting.
void MainMenuManager::GoToMainMenu() {
    DisableMenuPanels();
    setActive(MainPanel, true);
    inMainMenu = true;
    inExitPanel = false;
}

void MainMenuManager::GoToGunSelection() {
    showPanel(WeaponsPanel);
    // GunsHandler stores 1 here when the weapon or the clicked skin is not owned. The button is
    // then left as it is, not hidden.
    if (store().getInt(MenuStoreKeys::isUnloced, 0) != 1) setActive(nextButton, true);
}

void MainMenuManager::GoToTalentPanel() {
    DisableMenuPanels();
    inMainMenu = false;
}

void MainMenuManager::SettingsButton() {
    showPanel(SettingWindow);
}

void MainMenuManager::ExitButton() {
    DisableMenuPanels();
    // CommonUIButtons is not among the panels hidden above, so it needs its own call.
    setActive(CommonUIButtons, false);
    setActive(ExitDialogWindow, true);
    inMainMenu = false;
    inExitPanel = true;
}

void MainMenuManager::exitApp() {
    engine::DeviceServices::get().quit();
}

void MainMenuManager::GotoStore() {
    DisableMenuPanels();
    // Each visit starts with the row scrolled back to its beginning.
    if (scrollRect) scrollRect->setHorizontalNormalizedPosition(0.0f);
    if (engine::GameObject* shop = ShopPanel.get()) {
        shop->setActive(true);
        shop->transform().setLocalScale(engine::Vector3::one());
    }
    setActive(ShopMainPanel, true);
    inMainMenu = false;
}

void MainMenuManager::ShopsPanels_Onclick(int panelNo) {
    const int count = static_cast<int>(ShopsPanels.size());
    // Rejected before the open tab is touched, so a wrong number leaves the shop as it was.
    if (panelNo < 0 || panelNo >= count) {
        Log::error("MainMenuManager: shop tab {0} is outside the {1} tab panels; nothing switched", panelNo,
                   count);
        return;
    }
    // temp is the tab opened last. It is hidden before the new one is shown, so pressing the tab
    // that is already open leaves it visible; in the other order it would vanish.
    if (temp >= 0 && temp < count) setActive(ShopsPanels[static_cast<std::size_t>(temp)], false);
    if (engine::GameObject* tab = ShopsPanels[static_cast<std::size_t>(panelNo)].get()) {
        tab->setActive(true);
        tab->transform().setLocalScale(engine::Vector3::one());
    }
    temp = panelNo;
    playSound(MenuSoundController::SoundType::WindowSwitch);
    // The first child of a tab button marks it as selected. The marks are all cleared and then
    // only the chosen one is lit; buttons without children are passed over.
    for (auto& button : ShopButtons) {
        engine::Button* b = button.get();
        if (b && b->transform().childCount() > 0) b->transform().child(0)->gameObject().setActive(false);
    }
    // There may be fewer buttons than panels. The panel has switched by now, and only the mark is
    // left out.
    if (panelNo < static_cast<int>(ShopButtons.size())) {
        engine::Button* b = ShopButtons[static_cast<std::size_t>(panelNo)].get();
        if (b && b->transform().childCount() > 0) b->transform().child(0)->gameObject().setActive(true);
    }
}

// Counterpart of the overload with a target: that one hides WeaponsHolder, this one brings it
// back.
void MainMenuManager::Windows() {
    setActive(VipDialogueWindow, false);
    setActive(WeaponsHolder, true);
}

void MainMenuManager::Windows(engine::GameObject* target) {
    setActive(WeaponsHolder, false);
    setActive(VipDialogueWindow, false);
    if (target) {
        target->setActive(true);
    } else {
        Log::error("MainMenuManager.Windows: no target window; nothing opened");
    }
    playSound(MenuSoundController::SoundType::MiniWindowOpen);
}

// Unlike Windows with a target, this leaves VipDialogueWindow as it is and plays the switch sound.
void MainMenuManager::WindowActivator(engine::GameObject* targetWindow) {
    setActive(WeaponsHolder, false);
    if (targetWindow) {
        targetWindow->setActive(true);
    } else {
        Log::error("MainMenuManager.WindowActivator: no target window; nothing opened");
    }
    playSound(MenuSoundController::SoundType::WindowSwitch);
}

void MainMenuManager::CloseWindow(engine::GameObject* targetWindow) {
    // WeaponsHolder comes back only while the weapons page is the open one; closing a window over
    // another page leaves it hidden.
    if (WeaponsPanel && WeaponsPanel->activeSelf()) setActive(WeaponsHolder, true);
    if (targetWindow) targetWindow->setActive(false);
    playSound(MenuSoundController::SoundType::MiniWindowClose);
}

bool MainMenuManager::WindowsActiveInHierarchy() const {
    engine::GameObject* window = VipDialogueWindow.get();
    // Asks for the state in the hierarchy, so a window that is switched on under a hidden parent
    // does not count as open.
    return window && window->activeInHierarchy();
}

void MainMenuManager::dailrewardoff() {
    // The panel stays up for kDailyPanelOffDelay after this call; dailpaneloff then hides it.
    invoke("dailpaneloff", kDailyPanelOffDelay, [this] { dailpaneloff(); });
}

void MainMenuManager::dailpaneloff() {
    setActive(dailyrewardpanel, false);
}

// ---- sounds --------------------------------------------------------------------------------------------

void MainMenuManager::playSound(MenuSoundController::SoundType type) {
    // Without a controller the menu stays silent, and the calling action goes on as usual.
    if (MenuSoundController* sounds = menuSoundController.get()) sounds->PLaySound(type);
}

void MainMenuManager::ButtonClick() {
    playSound(MenuSoundController::SoundType::ButtonClick);
}

void MainMenuManager::ClckSound() {
    playSound(MenuSoundController::SoundType::ButtonClick);
}

void MainMenuManager::DropItemSound() {
    playSound(MenuSoundController::SoundType::DropItem);
}

void MainMenuManager::WindowSwitchSound() {
    playSound(MenuSoundController::SoundType::WindowSwitch);
}

// ---- settings ------------------------------------------------------------------------------------------

void MainMenuManager::SettingInit() {
    // The sliders are filled without notification; otherwise their change handlers would run and
    // send the values just read back to the store or the sound controller.
    engine::SettingsStore& s = store();
    // The sliders show what the player set: the stored sensitivity is the slider value x 4.
    if (musicSlider) musicSlider->setValueWithoutNotify(s.getFloat(DataBaseStrings::Music, 1.0f));
    if (soundsSlider) soundsSlider->setValueWithoutNotify(s.getFloat(DataBaseStrings::Sounds, 1.0f));
    if (slidingSpeedSlider) {
        slidingSpeedSlider->setValueWithoutNotify(s.getFloat(DataBaseStrings::SlidingSpeed, 0.0f));
    }
    if (senstivitySlider) {
        // The default of 1.5 puts the slider at 1.5 / 4 = 0.375.
        senstivitySlider->setValueWithoutNotify(s.getFloat(DataBaseStrings::Senstivity, 1.5f) /
                                                kSensitivityScale);
    }
}

void MainMenuManager::MusicSettingSliders_OnChange() {
    // The volume goes to the sound controller, and nothing is written to the store here.
    if (musicSlider && menuSoundController) menuSoundController->MusicVolumeControl(musicSlider->value());
}

void MainMenuManager::SoundsSettingSliders_OnChange() {
    if (soundsSlider && menuSoundController) menuSoundController->SoundsVolumeControl(soundsSlider->value());
}

void MainMenuManager::SlidingSpeedSettingSliders_OnChange() {
    if (slidingSpeedSlider) store().setFloat(DataBaseStrings::SlidingSpeed, slidingSpeedSlider->value());
}

void MainMenuManager::SenstivitySettingSliders_OnChange() {
    if (senstivitySlider) {
        // Reverses the division in SettingInit: a slider at 0.5 stores 2.0. Both places have to
        // use the same scale, or the slider would jump when the settings are next filled.
        store().setFloat(DataBaseStrings::Senstivity, senstivitySlider->value() * kSensitivityScale);
    }
}

// Stores the level at once, while SetTempDifficulty keeps a choice aside until SaveDifficulty.
void MainMenuManager::SetDifficultyLevel(int value) {
    store().setInt(MenuStoreKeys::DifficultyLevel, value);
    FocusSelectedDifficultyButton(value);
}

// Uses a key of its own, so a choice that is not confirmed leaves the saved level unchanged.
void MainMenuManager::SetTempDifficulty(int value) {
    store().setInt(MenuStoreKeys::TempDifficulty, value);
    FocusSelectedDifficultyButtonSettings(value);
}

void MainMenuManager::SaveDifficulty() {
    engine::SettingsStore& s = store();
    const int chosen = s.getInt(MenuStoreKeys::TempDifficulty, 1);
    s.setInt(MenuStoreKeys::DifficultyLevel, chosen);
    Log::info("Difficulty saved: {0}", chosen);
}

// Levels count from 1: a value of 2 gives medium the selected image and the other two the normal
// one. A value outside 1 to 3 would make all three look unselected, so callers filter it. A null
// button or one without an image is skipped.
void MainMenuManager::setDifficultyLooks(engine::Button* easy, engine::Button* medium, engine::Button* hard,
                                         int value) {
    engine::Button* buttons[] = {easy, medium, hard};
    for (int i = 0; i < 3; ++i) {
        engine::Image* look = buttons[i] ? buttons[i]->image() : nullptr;
        if (look) look->setSprite(value == i + 1 ? SelectedImage : NormalImage);
    }
}

void MainMenuManager::FocusSelectedDifficultyButton(int value) {
    // An invalid value leaves these three buttons alone but is still passed on, because the
    // settings row has its own fallback.
    if (value >= 1 && value <= 3) setDifficultyLooks(Easy.get(), Medium.get(), Hard.get(), value);
    FocusSelectedDifficultyButtonSettings(value);
}

void MainMenuManager::FocusSelectedDifficultyButtonSettings(int value) {
    // An invalid value is replaced by the stored level. If that is out of range too, the buttons
    // keep their looks.
    if (value < 1 || value > 3) value = store().getInt(MenuStoreKeys::DifficultyLevel, 1);
    if (value < 1 || value > 3) return;
    setDifficultyLooks(EasyInSettings.get(), MediumInSettings.get(), HardInSettings.get(), value);
}

void MainMenuManager::RateUs() {
    engine::DeviceServices::get().openUrl(AddIds::StorePageLink());
    // Records that the store page was requested; whether a rating was given is not known here.
    store().setInt(DataBaseStrings::RateUs, 1);
}

void MainMenuManager::MoreGames() {
    if (AddIds::MakerStorePage.empty()) {
        Log::error("MainMenuManager: no maker's store page in the settings; nothing is opened");
        return;
    }
    engine::DeviceServices::get().openUrl(AddIds::MakerStorePage);
}

void MainMenuManager::CheckForAdIfBackFromGamePlay() {
    // Uses up the return mark: 1 becomes 0 and other values stay.
    if (StaticManager::backfromGamePlay == 1) StaticManager::backfromGamePlay = 0;
}

// ---- services ------------------------------------------------------------------------------------------

bool MainMenuManager::remoteSwitch(const char* key) {
    // The service is looked up on each call, so switches are read from it as soon as it exists.
    // False is passed as the fallback value.
    if (FbAnalytics* analytics = FbAnalytics::Instance.get()) return analytics->GetBool(key, false);
    // The flag limits the message to one, since several switches may be asked for while the
    // service is absent.
    if (!reportedNoAnalytics_) {
        reportedNoAnalytics_ = true;
        Log::error(
            "MainMenuManager: no analytics service; the remote switch {0} and every later one read off", key);
    }
    return false;
}

void MainMenuManager::AnalyticsCustomEventCall(const std::string& text) {
    // Without the service the event is dropped without a message, so menu actions do not depend on
    // analytics.
    if (FbAnalytics* analytics = FbAnalytics::Instance.get()) analytics->LogCustomEvent(text);
}
