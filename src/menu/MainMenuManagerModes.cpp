// The hub's road into a mission: the mode and level screens, the video unlocks, the weapon carousel's
// arrows and the hand-over of the carried values.

#include <exception>

#include "foundation/DataBaseStrings.h"
#include "foundation/StaticManager.h"
#include "foundation/ValuesSaver.h"
#include "foundation/currentSceneChangeDetails.h"
#include "menu/MainMenuManager.h"

#include "menu/GunsHandler.h"
#include "menu/MenuStoreKeys.h"
#include "menu/UIDataStorage.h"
#include "menu/WeaponMenuHandler.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/store/SettingsStore.h"
#include "services/AddsCalling.h"
#include "services/FbAnalytics.h"

using engine::Log;

namespace {
engine::SettingsStore& store() {
    return engine::Engine::get().store();
}
// Each mode has its own lock, keyed by the prefix with the mode number appended. The value is the
// index of the highest open mission, so 0 or no entry means that just the first one is open.
std::string lockKey(int mode) {
    return DataBaseStrings::lockform1 + std::to_string(mode);
}
// An empty reference or an object without a Button is passed over in silence, so a menu may lack
// some of the mode buttons.
void setInteractable(const engine::Ref<engine::GameObject>& object, bool value) {
    engine::GameObject* o = object.get();
    engine::Button* button = o ? o->getComponent<engine::Button>() : nullptr;
    if (button) button->interactable = value;
}
void setActive(const engine::Ref<engine::GameObject>& object, bool value) {
    if (engine::GameObject* o = object.get()) o->setActive(value);
}
}  // namespace

// ---- screens -------------------------------------------------------------------------------------------

void MainMenuManager::GoToModesSelection() {
    showPanel(ModeSelectPanel);
    if (AddsCalling* ads = AddsCalling::Instance.get(); ads && remoteSwitch("mode_selection_Interstitial")) {
        ads->ShowAds();
    }
}

void MainMenuManager::GoToFreePlayLevsl() {
    AnalyticsCustomEventCall("Skin_SelectionMenu_opened");
    showPanel(FreePlayLevelsPanel);
    if (AddsCalling* ads = AddsCalling::Instance.get(); ads && remoteSwitch("free_play_mode_Interstitial")) {
        ads->ShowAds();
    }
}

void MainMenuManager::GoToLevelSelection(int mode) {
    DisableMenuPanels();
    setActive(LevelsPanel, true);
    // Besides drawing the buttons, this stores the mode, which the hand-over and the mission
    // unlock read later.
    activeLevels(mode);
    inMainMenu = false;
    if (FbAnalytics* analytics = FbAnalytics::Instance.get()) analytics->ModeSelectionAnalytics(mode);
}

void MainMenuManager::activeLevels(int levels) {
    // Switching off first gives a real off-to-on change even when the holder is already showing;
    // switching on alone would then change nothing.
    setActive(LevelsHolder, false);
    setActive(LevelsHolder, true);
    currentStageNo = levels;
    store().setInt(DataBaseStrings::Mode, levels);
    ButtonClick();
    InitLevels(levels);
}

// Changes the stored mode alone: currentStageNo and the drawn level buttons stay as they are until
// activeLevels runs.
void MainMenuManager::SetMode(int mode) {
    store().setInt(DataBaseStrings::Mode, mode);
}

void MainMenuManager::SetLevelsTitle(const std::string& name) {
    if (LevelsTitle) LevelsTitle->setText(name);
}

// Draws the level buttons from the mode's stored lock. Children 0 to 3 of a button are its looks:
// locked, open, current and next. With five buttons and a lock of 2, buttons 0 and 1 look open, 2
// current, 3 next and 4 locked.
void MainMenuManager::InitLevels(int mode) {
    if (Mode.empty()) {
        Log::error("MainMenuManager: no level screen in Mode; the level buttons of mode {0} are not drawn",
                   mode);
        return;
    }
    const auto& buttons = Mode.front().LevelsButtons;
    const int count = static_cast<int>(buttons.size());
    int open = store().getInt(lockKey(mode), 0);
    if (open < 0) {
        // Only a damaged store holds this; every mission of the mode would stay locked for good.
        Log::error("MainMenuManager: the stored lock {0} of mode {1} is below 0; the first mission is open",
                   open, mode);
        open = 0;
    }
    // Checks the children but not the button index, which callers must keep within 0 to count - 1.
    auto look = [&](int button, int child, bool shown) {
        engine::GameObject* b = buttons[static_cast<std::size_t>(button)].get();
        if (!b || b->transform().childCount() <= child) return;
        b->transform().child(child)->gameObject().setActive(shown);
    };
    for (int i = 0; i < count; ++i) {
        engine::GameObject* b = buttons[static_cast<std::size_t>(i)].get();
        // A faulty button is skipped, not treated as the end of the list, so the buttons after it
        // are still drawn.
        if (!b || b->transform().childCount() < 4) {
            Log::error("MainMenuManager: level button {0} of {1} is missing or has fewer than 4 looks", i,
                       count);
            continue;
        }
        // The first pass sets all four looks, clearing what an earlier mode or lock left behind.
        // The two steps after the loop then correct the current and the next button.
        look(i, 0, i > open);
        look(i, 1, i <= open);
        look(i, 2, false);
        look(i, 3, false);
    }
    // Past the last mission every button is open and none is current.
    if (open < count) {
        look(open, 1, false);
        look(open, 2, true);
    }
    // On the last mission there is no next button: with five buttons and a lock of 4, index 5
    // would lie past the end.
    if (open + 1 < count) {
        look(open + 1, 0, false);
        look(open + 1, 3, true);
    }
}

void MainMenuManager::Level(int level) {
    // Must be set before PlayGame, which stores it as the selected level.
    currentLevel = level;
    ButtonClick();
    PlayGame();
}

// ---- hand-over -----------------------------------------------------------------------------------------

void MainMenuManager::PlayGame() {
    engine::SettingsStore& s = store();
    int selected = s.getInt(DataBaseStrings::WeaponSelected, 0);
    UIDataStorage* catalogue = uiDataStorage.get();
    const WeaponDetails* weapon = catalogue ? catalogue->weaponAt(selected) : nullptr;
    // A stored selection outside the catalogue falls back to its first weapon. Without a
    // catalogue, or with an empty one, weapon stays null and the branches below allow for that.
    if (!weapon && catalogue) {
        selected = 0;
        weapon = catalogue->weaponAt(0);
    }
    // The power talent counts one fifth, in single precision and truncated toward zero.
    const float power = s.getFloat(DataBaseStrings::TalentPower, 0.0f) / 500.0f * 100.0f;
    // The fraction goes before the weapon's share is added: a talent of 7 gives 1.4 and counts as
    // 1.
    int damage = static_cast<int>(power);
    if (weapon) {
        // The upgrade level is stored under the weapon's name, so renaming a weapon loses its
        // level. A talent of 50, a level of 3 and an initial damage of 20 make 10 + 3 + 20 = 33.
        damage += s.getInt(DataBaseStrings::WeaponLevel + weapon->weaponName, 0) + weapon->initialDamage;
    } else {
        Log::error(
            "MainMenuManager: no catalogue weapon for WeaponSelected {0}; the damage carries only the "
            "power talent",
            selected);
    }
    ValuesSaver::DamageValue = damage;
    ValuesSaver::HealthValue = static_cast<int>(s.getFloat(DataBaseStrings::TalentHP, 0.0f));
    // The clip talent counts half, cut toward zero: 5 gives 2.
    ValuesSaver::ClipValue = static_cast<int>(s.getFloat(DataBaseStrings::TalentClip, 0.0f) * 0.5f);
    s.setInt(DataBaseStrings::SelectedLevel, currentLevel);
    currentSceneChangeDetails::ShowFirstAd = true;
    StaticManager::AdAfterLevel = 0;
    Log::info("Hand-over: mode {0}, mission {1}, weapon {2}, damage {3}, health {4}, clip {5}",
              s.getInt(DataBaseStrings::Mode, 0), currentLevel,
              weapon ? weapon->weaponName : std::string("none"), ValuesSaver::DamageValue,
              ValuesSaver::HealthValue, ValuesSaver::ClipValue);
    ButtonClick();
    try {
        // The routine is started before the advertisement is asked for, so an exception from the
        // advertising side is logged below and does not keep the player from the mission.
        startRoutine("WaitForGamePlay", WaitForGamePlay());
        if (AddsCalling* ads = AddsCalling::Instance.get();
            ads && remoteSwitch("level_selection_Interstitial")) {
            ads->ShowAds();
        }
    } catch (const std::exception& ex) {
        Log::error("Exception {0}", ex.what());
    }
}

engine::Routine MainMenuManager::WaitForGamePlay() {
    co_await engine::WaitForSeconds(waitTimeForGamePlay);
    if (GamePlaySceneNames.empty()) {
        Log::error("MainMenuManager: GamePlaySceneNames is empty; the mission is not loaded");
        co_return;
    }
    // The scene loaded next is "Loading", not the mission itself; the mission's name is left here
    // first, before the scene changes.
    currentSceneChangeDetails::sceneName = GamePlaySceneNames.front();
    engine::Engine::get().loadScene("Loading");
}

// ---- video unlocks -------------------------------------------------------------------------------------

void MainMenuManager::requestRewarded(const char* offer, void (MainMenuManager::*handler)()) {
    AddsCalling* ads = AddsCalling::Instance.get();
    if (!ads) {
        Log::warning("MainMenuManager: no advertising facade; the {0} video is not requested", offer);
        return;
    }
    // The lambda holds a bare pointer to the hub, valid only as long as the hub lives. The hub
    // therefore goes along as the first argument, for the facade to bind the handler to.
    ads->ShowRewardedAds(*this, [this, handler] { (this->*handler)(); });
}

void MainMenuManager::raiseLevelLock(int mode, int level) {
    // Progress only goes up: a late reward never lowers a lock that a win or an earlier video raised.
    engine::SettingsStore& s = store();
    const std::string key = lockKey(mode);
    // With a stored lock of 4, a reward for 3 changes nothing and one for 5 raises it to 5.
    if (level > s.getInt(key, 0)) s.setInt(key, level);
}

void MainMenuManager::WatchVideoToUnlockLevel(int level) {
    // Both fields are set before the request because the handler takes no arguments and reads them
    // back. There is one slot: a second request overwrites the level of the first.
    levelToUnlock = level;
    unlockLevel = true;
    requestRewarded("mission unlock", &MainMenuManager::RewardUnlockLevel);
}

void MainMenuManager::RewardUnlockLevel() {
    // The flag may already be down if rewardOnVideoAd has settled this unlock; then only the event
    // below is sent.
    if (unlockLevel) {
        unlockLevel = false;
        const int mode = store().getInt(DataBaseStrings::Mode, 0);
        raiseLevelLock(mode, levelToUnlock);
        // Redraws the buttons, as the raised lock does not show by itself.
        InitLevels(mode);
    }
    AnalyticsCustomEventCall("reward_Unlock_Level_Successful" + std::to_string(levelToUnlock));
}

void MainMenuManager::WatchVideoToTryGunForFree() {
    tryGunForFree = true;
    requestRewarded("free trial", &MainMenuManager::RewardGunForFree);
}

void MainMenuManager::RewardGunForFree() {
    // Here a cleared flag skips everything, the event included, unlike in RewardUnlockLevel.
    if (!tryGunForFree) return;
    tryGunForFree = false;
    store().setInt(DataBaseStrings::TryGunForFree, GunNumToTry);
    store().setInt(MenuStoreKeys::isTryGunForFree, 1);
    GoToModesSelection();
    AnalyticsCustomEventCall("Watch_Video_To_TryGun_Successful_" + std::to_string(GunNumToTry));
}

// A mode whose key is not 0 is already open, so no video is requested. The caller passes the hub's
// own flag by reference, and rewardModeUnlock later tests that same flag.
void MainMenuManager::offerModeUnlock(const std::string& key, bool& pending,
                                      void (MainMenuManager::*handler)()) {
    if (store().getInt(key, 0) != 0) return;
    pending = true;
    requestRewarded("mode unlock", handler);
}

void MainMenuManager::rewardModeUnlock(const std::string& key, bool& pending,
                                       engine::Ref<engine::GameObject>& modeButton,
                                       engine::Ref<engine::GameObject>& buyButton) {
    // Without a pending offer nothing opens, so a repeated call has no effect.
    if (!pending) return;
    setInteractable(modeButton, true);
    setActive(buyButton, false);
    pending = false;
    // The stored 1 makes the unlock last: lockVideoModes then leaves this mode alone and
    // offerModeUnlock asks for no further video.
    store().setInt(key, 1);
}

// The keys and handlers cross: "Ic" opens FreePlaybutton through UnlockFreePlayModesFunction and "Sn"
// opens icebutton through UnlockIceAgeModesFunction.
void MainMenuManager::WatchVideoToUnlocKDesert() {
    offerModeUnlock(MenuStoreKeys::DesertUnlocked, isDesert, &MainMenuManager::UnlockDesertModesFunction);
}

void MainMenuManager::WatchVideoToUnlocKIce() {
    offerModeUnlock(MenuStoreKeys::IceUnlocked, isIce, &MainMenuManager::UnlockFreePlayModesFunction);
}

void MainMenuManager::WatchVideoToUnlocKSniper() {
    offerModeUnlock(MenuStoreKeys::SniperUnlocked, isSniper, &MainMenuManager::UnlockIceAgeModesFunction);
}

void MainMenuManager::UnlockDesertModesFunction() {
    rewardModeUnlock(MenuStoreKeys::DesertUnlocked, isDesert, deserbutton, desertBuyButton);
}

void MainMenuManager::UnlockFreePlayModesFunction() {
    rewardModeUnlock(MenuStoreKeys::IceUnlocked, isIce, FreePlaybutton, FreeplayButton);
}

void MainMenuManager::UnlockIceAgeModesFunction() {
    rewardModeUnlock(MenuStoreKeys::SniperUnlocked, isSniper, icebutton, iceBuyButton);
}

// Only locks, never opens: for a mode whose key is set, the buttons keep the state they already
// have.
void MainMenuManager::lockVideoModes() {
    engine::SettingsStore& s = store();
    if (s.getInt(MenuStoreKeys::DesertUnlocked, 0) == 0) {
        setActive(desertBuyButton, true);
        setInteractable(deserbutton, false);
    }
    // The button pair for each key must match the one in its unlock function, or a reward would
    // open a different button from the one locked here.
    if (s.getInt(MenuStoreKeys::IceUnlocked, 0) == 0) {
        setActive(FreeplayButton, true);
        setInteractable(FreePlaybutton, false);
    }
    if (s.getInt(MenuStoreKeys::SniperUnlocked, 0) == 0) {
        setActive(iceBuyButton, true);
        setInteractable(icebutton, false);
    }
}

// ---- weapon carousel -----------------------------------------------------------------------------------

void MainMenuManager::NextWeapon() {
    // A missing catalogue counts as an empty one.
    const int count = uiDataStorage ? static_cast<int>(uiDataStorage->weaponDetails.size()) : 0;
    if (count == 0) {
        Log::error("MainMenuManager: the catalogue is empty; the carousel does not turn");
        return;
    }
    // Wraps at the end: with five weapons, 3 goes to 4 and 4 goes to 0.
    CurrentWeeapon = CurrentWeeapon + 1 >= count ? 0 : CurrentWeeapon + 1;
    showCarouselWeapon();
}

void MainMenuManager::PreviousWeapon() {
    const int count = uiDataStorage ? static_cast<int>(uiDataStorage->weaponDetails.size()) : 0;
    if (count == 0) {
        Log::error("MainMenuManager: the catalogue is empty; the carousel does not turn");
        return;
    }
    // Wraps at the start: with five weapons, 0 goes to 4. An empty catalogue would give -1 here,
    // which the check above rules out.
    CurrentWeeapon = CurrentWeeapon - 1 < 0 ? count - 1 : CurrentWeeapon - 1;
    Log::info("CurrentWeaponNumber : {0}", CurrentWeeapon);
    showCarouselWeapon();
}

// Presses the carousel's weapon, lets the gun skins follow and shows the weapon's name picture.
void MainMenuManager::showCarouselWeapon() {
    // The copy keeps the press, the skins and the picture on one index, even if the press should
    // change CurrentWeeapon.
    const int shown = CurrentWeeapon;
    if (weaponMenuHandler) weaponMenuHandler->WeaponButton_OnClick(shown);
    followGunSkins(shown);
    // The name pictures are a list of their own and may be shorter than the catalogue; an index
    // past its end counts as no picture.
    engine::Sprite* title =
        shown < static_cast<int>(gunsname.size()) ? gunsname[static_cast<std::size_t>(shown)] : nullptr;
    if (title && gunImageName) {
        gunImageName->setSprite(title);
    } else {
        // Without a picture the image is left untouched, so the previous weapon's name stays on
        // show.
        Log::warning("No gun name sprite assigned for weapon index: {0}", shown);
    }
}

// The gun-skin shop follows the carousel when the menu has one.
void MainMenuManager::followGunSkins(int /*index*/) {
    if (GunsHandler* skins = GunsHandler::instance.get()) {
        // The call takes no index, which is why the parameter above has no name.
        skins->UpdateMainGunIndex();
        return;
    }
    // The flag limits the warning to one per hub; otherwise each turn of the carousel would log
    // it.
    if (reportedNoGunSkins_) return;
    reportedNoGunSkins_ = true;
    Log::warning("MainMenuManager: this menu has no gun-skin shop; the skins do not follow the carousel");
}
