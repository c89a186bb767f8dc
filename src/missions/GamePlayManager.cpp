// The gameplay manager's life, HUD, pause and exits. The end of a mission is GamePlayManagerEnd.cpp.

#include "missions/GamePlayManager.h"
#include "missions/GamePlayPanels.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "foundation/DataBaseStrings.h"
#include "foundation/MenuSoundController.h"
#include "foundation/StaticManager.h"
#include "foundation/ValuesSaver.h"
#include "foundation/currentSceneChangeDetails.h"
#include "missions/LevelControl.h"
#include "missions/LevelManager.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Overlay.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "player/CameraControl.h"
#include "player/FPSPlayer.h"
#include "player/InputControl.h"
#include "services/AddsCalling.h"
#include "services/FbAnalytics.h"
#include "weapons/PlayerWeapons.h"
#include "weapons/WeaponBehavior.h"

// Held by the first manager to wake; a later one finds it set and destroys its own object in
// Awake.
engine::Ref<GamePlayManager> GamePlayManager::_GamePlayManager;

using gameplay_panels::remoteSwitch;
using gameplay_panels::setShown;
using gameplay_panels::setText;
using gameplay_panels::store;

namespace {

// Must stay equal to kLastMissionIndex in the header: Awake tests the stored level against this
// one, while the next-mission code uses the other.
constexpr int kFreePlayIndex = 20;
constexpr int kSpiderMode = 4;
constexpr float kTrackPadLeft = 400.0f;  // the look area starts right of the joystick in auto-movement
constexpr int kNearUseReach = 3;
constexpr int kFarUseReach = 20;
constexpr int kSpiderUseReach = 100;
constexpr int kTargetFrameRate = 600;
constexpr float kIdleCoinTick = 1.0f;
// Compared with ">", so the store is written on the tenth tick, not the ninth.
constexpr int kIdleTicksPerSave = 9;
constexpr const char* kIdleTotalKey = "VipTotalValue";
constexpr const char* kDeathCountKey = "NoOfContiniousDeathCount";

// The off-screen marker overlay of the main camera, when there is one.
engine::OffscreenMarkerOverlay* offscreenMarkers() {
    // Null stands both for no main camera and for a camera without the overlay, so callers test
    // the result before using it.
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->getComponent<engine::OffscreenMarkerOverlay>() : nullptr;
}

}  // namespace

// ---- lifecycle ------------------------------------------------------------------------------------------

void GamePlayManager::Awake() {
    if (!_GamePlayManager) {
        _GamePlayManager = this;
    } else {
        // The links are tested one by one so that the log names the one that is missing.
        LevelManager* manager = level_Manager.get();
        if (!manager) {
            engine::Log::error("GamePlayManager on {0}: a second manager has no level manager", name());
        } else if (!manager->levelObject) {
            engine::Log::error("GamePlayManager on {0}: a second manager's level manager has no levelObject",
                               name());
        } else if (!manager->levelObject->getComponent<LevelControl>()) {
            engine::Log::error("GamePlayManager on {0}: no LevelControl on the second manager's levelObject",
                               name());
        } else {
            levelControl = manager->levelObject->getComponent<LevelControl>();
        }
        // This call does not leave Awake, so the resets below run for the second manager as well.
        engine::Engine::get().destroy(gameObject());
    }

    // Pausing sets the time scale to 0, so a new gameplay scene puts it back before anything else
    // depends on it.
    engine::Time::setTimeScale(1.0f);
    currentSceneChangeDetails::AddOneGrenadeInCount = true;
    soundController = engine::Engine::get().findObjectOfType<MenuSoundController>();

    // The index stops at the first gun whose purchase flag is 0: with guns 0 and 1 owned it
    // becomes 2. When all are owned, or the list is empty, it stays 0, so 0 alone does not prove
    // that gun 0 is still to be won; freePlayTimer checks again for that reason.
    NextRewardGunIndex = 0;
    for (std::size_t i = 0; i < RewardGuns.size(); ++i) {
        if (store().getInt(DataBaseStrings::ISweaponPurchased + RewardGuns[i].name, 0) == 0) {
            NextRewardGunIndex = static_cast<int>(i);
            break;
        }
    }

    // Free play has no mission to skip, so both skip buttons go and the advertisement timer takes
    // their place.
    if (store().getInt(DataBaseStrings::SelectedLevel, 0) == kFreePlayIndex) {
        setShown(FreeplayTimereAd, true);
        AdtimerIsRunning = true;
        setShown(SkipLevelButtonInFail, false);
        setShown(SkipLevelButtonInPause, false);
    }
}

void GamePlayManager::Start() {
    TotalGemsCollected = 0;
    // The analytics and advertisement services are optional throughout this class: a null Instance
    // skips the call and the game goes on.
    if (FbAnalytics* analytics = FbAnalytics::Instance.get()) {
        analytics->LevelStartAnalytics(storedMode(), missionNumber());
    }
    if (AddsCalling* ads = AddsCalling::Instance.get()) {
        ads->HideNativeBanner();
        if (remoteSwitch("Banner_Ad_Active")) ads->ShowBanner();
    }
    // The scene begins in automatic movement. This runs before levelControl is taken from the
    // level manager below, so OnclickNo searches the scene itself when the link is still empty.
    OnclickNo();
    // An exception in this block is logged and goes no further, but the steps after the one that
    // threw are skipped for this scene.
    try {
        store().setInt(DataBaseStrings::IsResurgenceRewaded, 0);
        if (LevelManager* manager = level_Manager.get(); manager && manager->levelObject) {
            levelControl = manager->levelObject->getComponent<LevelControl>();
        }
        if (!levelControl)
            engine::Log::error("GamePlayManager: no LevelControl on the level manager's levelObject");
        engine::Time::setTargetFrameRate(kTargetFrameRate);
        // The countdown runs on a copy, so ResurgenceWaitTime keeps its configured value.
        k_waitTimeForHome = ResurgenceWaitTime;
        hideEndPanels();
        // Continues from the total that idleCoins last stored; 0 when nothing has been stored yet.
        totalvipCoins = store().getFloat(kIdleTotalKey, 0.0f);
        deadLocation = engine::Vector3::zero();
    } catch (const std::exception& ex) {
        engine::Log::error("Exception{0}", ex.what());
    }
}

void GamePlayManager::Update() {
    freePlayTimer();
    reviveCountdown();
    idleCoins();
}

void GamePlayManager::FixedUpdate() {
    // The toggle is polled here, so a change of the auto-fire setting reaches the fire buttons
    // without any notification: on hides both, off shows both.
    const bool autoFireOn = getAutoFireStatus();
    setShown(Firebutton01, !autoFireOn);
    setShown(Firebutton02, !autoFireOn);
    rewardGunFill();
}

void GamePlayManager::OnDestroy() {
    // A second manager is destroyed while the first is alive; without this test its end would
    // clear the reference to the live one.
    if (_GamePlayManager.get() == this) _GamePlayManager = nullptr;
}

// ---- per-frame steps ------------------------------------------------------------------------------------

void GamePlayManager::freePlayTimer() {
    if (!AdtimerIsRunning) return;
    // With no reward guns the index is 0 and the size is 0, so this test keeps the lookup below
    // inside the list.
    if (NextRewardGunIndex < 0 || NextRewardGunIndex >= static_cast<int>(RewardGuns.size())) return;
    const std::string& gun = RewardGuns[static_cast<std::size_t>(NextRewardGunIndex)].name;
    // Ends the countdown once the gun is owned, whether it was bought during play or the index
    // stayed at 0 because all guns were owned already.
    if (store().getInt(DataBaseStrings::ISweaponPurchased + gun, 0) != 0) return;
    if (timeToShowAd > 0.0f) {
        timeToShowAd -= engine::Time::deltaTime();
        // The last frame below 0 shows 0:0, not -1.
        const float shown = std::max(timeToShowAd, 0.0f);
        // Splits the remaining seconds into whole minutes and whole seconds: 75.5 gives 1 and 15.
        // The numbers are written without padding, so five seconds show as 5, not 05.
        Adminutes = static_cast<int>(std::floor(shown / 60.0f));
        Adseconds = static_cast<int>(std::floor(std::fmod(shown, 60.0f)));
        setText(AdMinuteText, std::to_string(Adminutes));
        setText(AdSecondText, std::to_string(Adseconds));
    } else {
        // The request depends on the service and its remote switch, but the timer restarts either
        // way; otherwise this branch would run again on the next frame.
        if (AddsCalling* ads = AddsCalling::Instance.get(); ads && remoteSwitch("GP_timer_Interstitial")) {
            ads->ShowAds();
        }
        timeToShowAd = kTimerRestart;
    }
}

void GamePlayManager::idleCoins() {
    // The wait must exceed one second and what is left over is dropped. With frames of 0.25 s, a
    // wait of 1.0 does not pay yet and 1.25 does, so a tick then comes every 1.25 s. A tick adds
    // coinPerSec once, however long the frame was.
    if (waitTimeForVip > kIdleCoinTick) {
        ++vipCount;
        totalvipCoins += ValuesSaver::coinPerSec;
        if (vipCount > kIdleTicksPerSave) {
            // Between two writes the newly earned coins exist only in totalvipCoins.
            store().setFloat(kIdleTotalKey, totalvipCoins);
            vipCount = 0;
        }
        waitTimeForVip = 0.0f;
    }
    waitTimeForVip += engine::Time::deltaTime();
}

// ---- HUD ------------------------------------------------------------------------------------------------

void GamePlayManager::UpdateEnemiesLeftPanel(int total, int left) {
    setText(TotalEnemiesText, std::to_string(total));
    setText(EnemiesLeftText, std::to_string(left));
}

bool GamePlayManager::getAutoFireStatus() const {
    engine::Toggle* toggle = autoFire.get();
    // A missing toggle counts as auto-fire off, which leaves the manual fire buttons visible.
    return toggle && toggle->isOn();
}

void GamePlayManager::AddHealEffect() {
    startRoutine("HealEffectRoutine", HealEffectRoutine());
}

engine::Routine GamePlayManager::HealEffectRoutine() {
    setShown(healEffect, true);
    co_await engine::WaitForSeconds(kHealEffectTime);
    setShown(healEffect, false);
}

engine::Routine GamePlayManager::ControlBuyBulletPanel(std::string mode) {
    engine::GameObject* panel = buyBulletsPanel.get();
    // The request is dropped unless the mode is "Open" and the panel is closed. This is tested
    // once, before the delay; the panel then appears after 0.5 s and closes 3 s later, 3.5 s after
    // the call.
    if (mode != "Open" || !panel || panel->activeSelf()) co_return;
    co_await engine::WaitForSeconds(kBuyPanelDelay);
    setShown(buyBulletsPanel, true);
    co_await engine::WaitForSeconds(kBuyPanelTime);
    setShown(buyBulletsPanel, false);
}

void GamePlayManager::controlBulletPanel(const std::string& mode) {
    startRoutine("ControlBuyBulletPanel", ControlBuyBulletPanel(mode));
}

void GamePlayManager::BuyBulletsByCoins(int coins) {
    const int gold = store().getInt(DataBaseStrings::Gold, 0);
    // An exact balance is enough: 300 gold pays a price of 300 and leaves 0, while 299 is refused
    // with the store untouched.
    if (gold < coins) {
        showMessage("Not Enough Coins!");
        return;
    }
    store().setInt(DataBaseStrings::Gold, gold - coins);
    // The weapon in hand is reached from the main camera through CameraControl, weaponObj and
    // PlayerWeapons. A missing link turns the rest of the chain into null instead of being
    // dereferenced.
    engine::Camera* camera = engine::Camera::main();
    CameraControl* control = camera ? camera->getComponent<CameraControl>() : nullptr;
    PlayerWeapons* weapons =
        control && control->weaponObj ? control->weaponObj->getComponent<PlayerWeapons>() : nullptr;
    if (WeaponBehavior* weapon = weapons ? weapons->CurrentWeaponBehaviorComponent.get() : nullptr) {
        // The purchase is added to what is left, with no upper limit here: 20 rounds and a maxAmmo
        // of 90 give 110.
        weapon->ammo += weapon->maxAmmo;
    } else {
        engine::Log::error(
            "GamePlayManager: no current weapon under the main camera's weaponObj; {0} coins paid for "
            "no bullets",
            coins);
    }
    showMessage("Bullets Added!");
}

void GamePlayManager::showMessage(const std::string& message) {
    // The text changes before the visibility test, so a message that arrives while the line is up
    // replaces the words but does not extend the time. One that comes 1.5 s into the 2 s is shown
    // for the remaining 0.5 s.
    setText(FloatingMessage, message);
    engine::GameObject* line = FloatingMessageObject.get();
    if (!line || line->activeSelf()) return;
    startRoutine("FloatingMessageRoutine", FloatingMessageRoutine());
}

engine::Routine GamePlayManager::FloatingMessageRoutine() {
    setShown(FloatingMessageObject, true);
    co_await engine::WaitForSeconds(kMessageTime);
    setShown(FloatingMessageObject, false);
}

void GamePlayManager::setNextLevelIndex(int index) {
    store().setInt(kDeathCountKey, 0);
    NextLevelIndex = index;
    // Index 19 is the last mission and keeps the button; index 20 is free play, so it hides the
    // button.
    setShown(nextButton, index < kLastMissionIndex);
}

// ---- automatic movement ---------------------------------------------------------------------------------

void GamePlayManager::OnclickNo() {
    engine::Time::setTimeScale(1.0f);
    if (auto* pad = trackPad ? trackPad->getComponent<engine::RectTransform>() : nullptr) {
        // Moves the left edge of the look area to the right, so that it does not lie under the
        // joystick that is activated below.
        pad->setOffsetMin({kTrackPadLeft, 0.0f});
    }
    const int mode = storedMode();
    if (FPSPlayer* player = fPSPlayer.get()) {
        // Modes 0 to 4 get the reach of 3, other values 20. OnclickYes draws the line one mode
        // earlier, so mode 4 has a reach of 3 here and 100 there.
        player->injectionDistance = (mode >= 0 && mode <= kSpiderMode) ? kNearUseReach : kFarUseReach;
    }
    if (InputControl* input = inputControl.get()) {
        input->ActivateJoyStick();
        input->AutoMovement = true;
    } else {
        engine::Log::error("GamePlayManager: no inputControl; automatic movement is not switched on");
    }
    // Covers the call from Start, which comes before the level manager's LevelControl has been
    // taken.
    if (!levelControl) levelControl = engine::Engine::get().findObjectOfType<LevelControl>();
    if (LevelControl* control = levelControl.get()) {
        control->setEnemyValues();
        control->distanceToActivateEnemy = 3.0f;
        control->SetInitialManualDestination();
    }
}

void GamePlayManager::OnclickYes() {
    engine::Time::setTimeScale(1.0f);
    const int mode = storedMode();
    if (FPSPlayer* player = fPSPlayer.get()) {
        // Modes 0 to 3 get the reach of 3; mode 4 and values outside the range get 100.
        player->injectionDistance = (mode >= 0 && mode < kSpiderMode) ? kNearUseReach : kSpiderUseReach;
    }
    if (InputControl* input = inputControl.get()) {
        input->DeactivateJoyStick();
        input->AutoMovement = false;
    }
    if (LevelControl* control = levelControl.get()) control->PlayMovingSound();
}

// ---- pause ----------------------------------------------------------------------------------------------

void GamePlayManager::Setting_Press(const std::string& type) {
    // Returns early so that this known type does not end in the error branch, which is meant for
    // unknown names.
    if (type == "Setting") return;
    if (type == "Pause") {
        setShown(pausePanel, true);
        if (FbAnalytics* analytics = FbAnalytics::Instance.get()) {
            analytics->OnPausePressed(storedMode(), missionNumber());
        }
        if (AddsCalling* ads = AddsCalling::Instance.get()) {
            if (remoteSwitch("BigBanner_Ad_Active")) {
                // The banner is taken down before the native advertisement is requested; "Play"
                // and Resume reverse the exchange.
                ads->HideBanner();
                ads->ShowNativeAd();
            }
            if (remoteSwitch("setting_Interstitial")) ads->ShowAds();
        }
        PauseCheck = true;
        if (auto* markers = offscreenMarkers()) markers->setEnabled(false);
        // Game time stands still from here on, so the ways out of the pause have to set the scale
        // back to 1 themselves.
        engine::Time::setTimeScale(0.0f);
    } else if (type == "Play") {
        engine::Time::setTimeScale(1.0f);
        if (AddsCalling* ads = AddsCalling::Instance.get()) {
            ads->HideNativeBanner();
            if (remoteSwitch("Banner_Ad_Active")) ads->ShowBanner();
        }
        setShown(pausePanel, false);
        PauseCheck = false;
    } else if (type == "Home") {
        engine::Time::setTimeScale(1.0f);
        HomePressButton();
    } else {
        engine::Log::error("Error in Value Assign. GamePlayManager");
    }
}

void GamePlayManager::Resume() {
    if (FbAnalytics* analytics = FbAnalytics::Instance.get()) {
        analytics->OnResumePressed(storedMode(), missionNumber());
    }
    if (AddsCalling* ads = AddsCalling::Instance.get()) {
        ads->HideNativeBanner();
        if (remoteSwitch("Banner_Ad_Active")) ads->ShowBanner();
    }
    // Undoes the switch-off made by "Pause".
    if (auto* markers = offscreenMarkers()) markers->setEnabled(true);
    engine::Time::setTimeScale(1.0f);
    // Also closes GamePausePanel, which belongs to the same group as the win, fail and revive
    // panels.
    hideEndPanels();
}

// ---- exits ----------------------------------------------------------------------------------------------

engine::Routine GamePlayManager::Loading1(std::string scene) {
    // Gives control back once before the scene change, so the caller finishes its own work, such
    // as its store writes, first.
    co_await engine::WaitForSeconds(0.0f);
    currentSceneChangeDetails::MainMenuBackFromGamePlay = true;
    currentSceneChangeDetails::CharSelectFromGamePlay = true;
    currentSceneChangeDetails::LevelSelectFromGamePlay = true;
    // The destination travels in this static field, because the scene loaded next is "Loading"
    // whatever the target is. It has to be set before loadScene.
    currentSceneChangeDetails::sceneName = scene;
    engine::SceneManager::loadScene("Loading");
}

void GamePlayManager::exitToScene(const std::string& scene) {
    // The caller's string may be gone when the routine resumes; Loading1 takes its parameter by
    // value, so the routine keeps its own copy.
    startRoutine("Loading1", Loading1(scene));
}

void GamePlayManager::HomePressButton() {
    // The button can be pressed during a pause and Loading1 does not touch the time scale, so it
    // is restored here.
    engine::Time::setTimeScale(1.0f);
    StaticManager::backfromGamePlay = 1;
    currentSceneChangeDetails::ShowAd = true;
    // Going home, restarting and setting a next level each end the run of deaths that this key
    // counts.
    store().setInt(kDeathCountKey, 0);
    PlayClickSound();
    store().setInt(DataBaseStrings::IsGamePlaying, 1);
    exitToScene(MainMenuSceneName);
}

void GamePlayManager::RestartBtn() {
    engine::Time::setTimeScale(1.0f);
    store().setInt(kDeathCountKey, 0);
    // Reloads the active scene by way of the loading scene. SelectedLevel is left as it is, so the
    // same mission starts again.
    exitToScene(engine::SceneManager::activeSceneName());
}

void GamePlayManager::NextLevelBtnPressed() {
    // The index is stored before the restart, which makes the reloaded scene open the new mission:
    // 7 is stored and played next. An index of 20 is not stored, so the current selection is
    // played again.
    if (NextLevelIndex < kLastMissionIndex) store().setInt(DataBaseStrings::SelectedLevel, NextLevelIndex);
    RestartBtn();
}

void GamePlayManager::QuitApp() {
    engine::Engine::get().quit();
}

void GamePlayManager::BackToHomeFromWinFail() {
    // Sends the event and nothing more; leaving the scene is the work of HomePressButton.
    if (FbAnalytics* analytics = FbAnalytics::Instance.get())
        analytics->BackToHome(storedMode(), missionNumber());
}

void GamePlayManager::BackToHomeFromPausePanel() {
    if (FbAnalytics* analytics = FbAnalytics::Instance.get()) {
        analytics->BackToHomeFromPause(storedMode(), missionNumber());
    }
    engine::Log::info("BackToHomeFromPausePanel");
}

void GamePlayManager::AnalyticsRestartEvent() {
    if (FbAnalytics* analytics = FbAnalytics::Instance.get())
        analytics->LevelRestart(storedMode(), missionNumber());
}

void GamePlayManager::CustomAnalyticsEvent(const std::string& text) {
    if (FbAnalytics* analytics = FbAnalytics::Instance.get()) analytics->LogCustomEvent(text);
}

void GamePlayManager::PlayClickSound() {
    if (MenuSoundController* sound = soundController.get())
        sound->PLaySound(MenuSoundController::SoundType::ButtonClick);
}

void GamePlayManager::ShowOrHideMediumbannerAd(bool /*state*/) {}

// ---- helpers --------------------------------------------------------------------------------------------

int GamePlayManager::storedMode() const {
    return store().getInt(DataBaseStrings::Mode, 0);
}

int GamePlayManager::missionNumber() const {
    // The stored index counts from 0 and the events count from 1: index 0 is reported as 1, free
    // play as 21. With nothing stored, the first mission is reported.
    return store().getInt(DataBaseStrings::SelectedLevel, 0) + 1;
}

void GamePlayManager::hideEndPanels() {
    // pausePanel is not in this group; Setting_Press shows and hides it itself.
    setShown(GameWinPanel, false);
    setShown(GameFailPanel, false);
    setShown(resurgencePanel, false);
    setShown(GamePausePanel, false);
}
