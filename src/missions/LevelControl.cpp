/*
 * Runs one mission from start point to win, driven by three steps that Update calls in a fixed
 * order. holdStep keeps a wave back while check is set, activationStep releases the current wave's
 * entries one at a time, and countStep looks for survivors about once a second. When none is left,
 * waveCleared moves waveNo on and either re-arms these steps for the next wave or calls win, which
 * stores progress and shows the win panel. The steps talk to each other only through member
 * fields, so a field reset in one step is often the signal another waits for. In free play Update
 * returns at once and no waves run.
 */
#include "missions/LevelControl.h"

#include <exception>
#include <stdexcept>

#include "enemies/AI.h"
#include "enemies/CharacterDamage.h"
#include "enemies/LocationDamage.h"
#include "foundation/DataBaseStrings.h"
#include "foundation/currentSceneChangeDetails.h"
#include "missions/GamePlayManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Overlay.h"
#include "player/FPSPlayer.h"
#include "player/InputControl.h"
#include "player/SmoothMouseLook.h"
#include "weapons/WeaponBehavior.h"

namespace {

// In this mode holdStep ends the hold; in the other modes the EnableEnemyWave routine does. The
// enemy total is not summed for it either.
constexpr int kSpiderMode = 4;
constexpr int kFreePlayIndex = 20;
constexpr float kWaveHold = 3.0f;     // the "ready" pause before the first wave
constexpr float kCountPeriod = 1.0f;  // how often the current wave is counted
constexpr float kFreePlayHealth = 3.0f;
constexpr const char* kBossType = "Boss";

engine::SettingsStore& store() {
    return engine::Engine::get().store();
}

}  // namespace

// ---- lifecycle ------------------------------------------------------------------------------------------

void LevelControl::Awake() {
    // OnEnable and Start branch on the mode, so it has to be read before them.
    _mode = store().getInt(DataBaseStrings::Mode, 0);
}

void LevelControl::OnEnable() {
    if (StartingCutscene) {
        // The interface stays hidden while the opening cut-scene runs.
        for (engine::CanvasGroup* group : engine::Engine::get().findObjectsOfType<engine::CanvasGroup>()) {
            // A group that is already invisible is not recorded, otherwise DisableStartingCutscene
            // would reveal it along with the groups hidden here.
            if (group->alpha() == 0.0f) continue;
            group->setAlpha(0.0f);
            group->interactable = false;
            CanvasGroupsToEnable.emplace_back(group);
        }
        // check stays as it was and no EnableEnemyWave routine starts on this path. While the
        // cut-scene is set, activationStep itself refuses to release anything.
        return;
    }
    if (freePlay()) return;
    audioPlayed = false;
    // Set before the routine starts, because that routine clears it again after kWaveHold seconds.
    // Mode 4 starts no routine and leaves the release to holdStep.
    check = true;
    if (_mode != kSpiderMode) startRoutine("EnableEnemyWave", EnableEnemyWave());
}

void LevelControl::Start() {
    try {
        auto* overlay = engine::Engine::get().findObjectOfType<engine::HudNavigationOverlay>();
        // The throw skips the rest of the set-up, so isPlaying stays false and countStep never
        // counts or clears a wave.
        if (!overlay) throw std::runtime_error("the HUD navigation overlay is missing from the scene");
        HudNavigationCanvas = &overlay->gameObject();

        engine::Transform* start = StartPoint ? &StartPoint->transform() : nullptr;
        if (engine::GameObject* player = Player.get(); player && start) {
            player->transform().setPosition(start->position());
        } else {
            engine::Log::error(
                "LevelControl on {0}: no player ({1}) or no StartPoint ({2}); the player stays put", name(),
                Player.get() != nullptr, start != nullptr);
        }
        // Only the yaw is taken from the start point, and it goes into the look component's own
        // angle instead of the player's transform.
        if (_mode != kSpiderMode && start) {
            SmoothMouseLook* look = FPSCamera ? FPSCamera->getComponent<SmoothMouseLook>() : nullptr;
            if (look) {
                look->rotationX = start->localEulerAngles().y;
            } else {
                engine::Log::error(
                    "LevelControl on {0}: no look component on FPSCamera; the start heading is skipped",
                    name());
            }
        }

        isPlaying = true;
        if (freePlay()) {
            // The boost applies only while myFpsPlayer is empty. Current and maximum points are
            // scaled together, so 80 of 100 becomes 240 of 300 and the proportion is kept.
            if (!myFpsPlayer) {
                if (auto* player = engine::Engine::get().findObjectOfType<FPSPlayer>()) {
                    player->hitPoints *= kFreePlayHealth;
                    player->maximumHitPoints *= kFreePlayHealth;
                    player->UpdateHealthTextValue();
                }
            }
            return;
        }

        waveNo = 0;
        if (isIncludeBoss) {
            if (engine::GameObject* alert = BossAlert.get()) alert->setActive(false);
        }
        // The list length replaces the editor value, because waveCleared recognises the last wave
        // by comparing waveNo with this number.
        TotalWaves = static_cast<int>(enemyWave.size());
        const EnemyWave* first = currentWave();
        // totalFalseEnemy is the index at which activationStep considers the wave fully released;
        // remaningEnemy is recounted later by countStep.
        totalFalseEnemy = remaningEnemy = first ? static_cast<int>(first->enemyRefrence.size()) : 0;
        if (_mode != kSpiderMode) {
            // Waves of 5 and 7 entries add 12 to the total. The sum counts list entries, including
            // empty ones.
            for (const EnemyWave& wave : enemyWave)
                totalEnemies += static_cast<int>(wave.enemyRefrence.size());
            UpdateEnemiesCount();
        }
    } catch (const std::exception& ex) {
        engine::Log::error("LevelControl start: {0}", ex.what());
    }
    // Stands after the catch so that a failed set-up still ends the cut-scene and brings the
    // interface back. The free-play return above leaves before it.
    invoke("delayinoffCutScene", 0.0f, [this] { delayinoffCutScene(); });
}

void LevelControl::Update() {
    if (freePlay()) return;
    // The hold is handled first, so when it ends in this frame activationStep can already release
    // an entry in the same frame.
    holdStep();
    activationStep();
    countStep();
}

// ---- the frame steps ------------------------------------------------------------------------------------

void LevelControl::holdStep() {
    if (engine::Input::getKeyDown(engine::KeyCode::K)) {
        check = false;
        return;
    }
    if (!check) return;
    InputControl* input = inputControl.get();
    // Plays the go call for waves after the first. This runs on each held frame, so audioPlayed is
    // what limits it to one call per hold.
    if (!audioPlayed && waveNo > 0) {
        if (_mode == kSpiderMode && isIncludeBoss) {
            for (int wave : bossWaveNo) {
                if (wave == waveNo && BossAlert) BossAlert->setActive(true);
            }
        }
        SoundGenerater(gogoAudioClip);
        audioPlayed = true;
    }
    // angel lets one OffRotInput routine start per wave; waveCleared resets it. Without the flag
    // each held frame would start another.
    if (!angel) {
        angel = true;
        startRoutine("OffRotInput", OffRotInput());
    }
    if (currentDistance < 1.0f) ++currentDestinationNo;
    // With totalDistance at its default 0 and a threshold of 3, the test 0 > 3 fails, so mode 4
    // ends its hold on the first held frame. Other modes do nothing here and wait for their
    // routine.
    if (totalDistance > distanceToActivateEnemy) {
        if (input && !input->AutoMovement) {
            input->moveY = 1.0f;
            input->sprintHold = true;
        }
    } else if (_mode == kSpiderMode) {
        if (input && input->AutoMovement) SoundGenerater(readyAudioClip);
        check = false;
        // Re-arms the go call for the next hold.
        audioPlayed = false;
        if (input) {
            input->moveY = 0.0f;
            input->lookX = 0.0f;
            input->moving = false;
            input->sprintHold = false;
        }
        currentDestinationNo = 0;
        // ready is shared with EnableEnemyWave and is not reset in either place, so this call
        // sounds once, whichever of the two gets there first.
        if (ready <= 0) {
            SoundGenerater(readyAudioClip);
            ++ready;
        }
        if (isIncludeBoss && BossAlert && BossAlert->activeSelf()) BossAlert->setActive(false);
    }
}

// Releases at most one entry each time enemyActiveWaitTime exceeds the wave's delay. For three
// entries, the first three expiries activate indices 0, 1 and 2, and a fourth finds 3 == 3 and
// marks the wave as fully released. The timer also runs during a hold, so the first entry may
// appear as soon as check drops.
void LevelControl::activationStep() {
    const EnemyWave* wave = currentWave();
    if (wave && waveNo < TotalWaves && enemyActiveWaitTime > wave->enemyAciveDelay && !activeAllEnemy &&
        !check) {
        if (currentEnemyToActive == totalFalseEnemy) {
            currentEnemyToActive = 0;
            activeAllEnemy = true;
        } else if (!StartingCutscene) {
            // totalFalseEnemy was taken when the wave began, so the index is checked against the
            // list's present length before it is used. A bad index ends the release instead of
            // logging again at each expiry.
            if (currentEnemyToActive < 0 ||
                currentEnemyToActive >= static_cast<int>(wave->enemyRefrence.size())) {
                engine::Log::error("LevelControl: currentEnemyToActive {0} out of bounds for wave {1}",
                                   currentEnemyToActive, waveNo);
                currentEnemyToActive = 0;
                activeAllEnemy = true;
            } else {
                if (engine::GameObject* enemy = wave->enemyRefrence[currentEnemyToActive].get()) {
                    enemy->setActive(true);
                } else {
                    engine::Log::error("LevelControl: Null enemy reference at index {0} in wave {1}",
                                       currentEnemyToActive, waveNo);
                }
                // Advances past an empty entry too, otherwise the release would stop at it for
                // good.
                ++currentEnemyToActive;
            }
        }
        // Also reached when a cut-scene blocked the release, so a full delay has to pass again
        // before the next try.
        enemyActiveWaitTime = 0.0f;
    }
    enemyActiveWaitTime += engine::Time::deltaTime();
}

// Counts entries whose object still exists, active or not. Dinosaurs waiting for their release
// therefore keep the wave open, while a wave with an empty list is cleared at its first count.
void LevelControl::countStep() {
    if (!(waitTime > kCountPeriod && isPlaying)) {
        waitTime += engine::Time::deltaTime();
        return;
    }
    const EnemyWave* wave = currentWave();
    if (!wave) {
        // A mission without waves stays idle: no wave to clear, no win.
        if (!reportedNoWaves_) {
            reportedNoWaves_ = true;
            engine::Log::error("LevelControl on {0}: wave {1} of {2} does not exist; the mission stays idle",
                               name(), waveNo, static_cast<int>(enemyWave.size()));
        }
        waitTime = 0.0f;
        return;
    }
    remaningEnemy = 0;
    for (const auto& enemy : wave->enemyRefrence) {
        if (enemy) ++remaningEnemy;
    }
    if (remaningEnemy > 0) {
        waitTime = 0.0f;
        return;
    }
    waveCleared();
}

void LevelControl::waveCleared() {
    angel = false;
    ++waveNo;
    check = false;
    // waveNo has already been raised: with three waves, clearing index 2 makes it 3, which equals
    // TotalWaves and means the win. From then on currentWave returns nullptr and activationStep
    // has nothing to release.
    if (waveNo == TotalWaves) {
        win();
    } else {
        // The new wave starts from its first entry: when the last dinosaur went before the step that
        // ends the activation, the index still points past the old wave's end, and the new wave's first
        // entries would never come.
        activeAllEnemy = false;
        currentEnemyToActive = 0;
        const EnemyWave* wave = currentWave();
        totalFalseEnemy = remaningEnemy = wave ? static_cast<int>(wave->enemyRefrence.size()) : 0;
        // Mode 4 goes back into a hold that holdStep ends. In the other modes check stays false,
        // so the new wave's release starts at once and the routine's pause only delays the boss
        // alert.
        if (_mode == kSpiderMode) {
            check = true;
        } else if (!StartingCutscene) {
            startRoutine("EnableEnemyWave", EnableEnemyWave());
        }
    }
    waitTime = 0.0f;
}

void LevelControl::win() {
    SoundGenerater(youWinAudioClip);
    // Stops countStep, so the win is recorded once.
    isPlaying = false;
    engine::SettingsStore& s = store();
    const int next = s.getInt(DataBaseStrings::SelectedLevel, 0) + 1;
    GamePlayManager* manager = GamePlayManager::_GamePlayManager.get();
    if (manager) manager->setNextLevelIndex(next);

    // Each mode has its own unlock entry: with level 4 selected in mode 2, next is 5 and the key
    // ends in "2". Only a value above the stored one counts as progress, so replaying an earlier
    // level skips the unlock and the reward step.
    const std::string unlockKey = DataBaseStrings::lockform1 + std::to_string(_mode);
    if (next > s.getInt(unlockKey, 0)) {
        s.setInt(unlockKey, next);
        s.setInt(DataBaseStrings::LevelLockForm, next);
        if (manager) {
            const int index = manager->NextRewardGunIndex;
            // The index comes from the manager and is checked before use. A bad one costs only the
            // reward step, since the unlock is already stored and the win panel still follows.
            if (index >= 0 && index < static_cast<int>(manager->RewardGuns.size())) {
                const std::string key = manager->RewardGuns[index].name + "LevelToGo";
                s.setInt(key, s.getInt(key, 0) + 1);
            } else {
                engine::Log::error("NextRewardGunIndex {0} is out of bounds in LevelControl", index);
            }
        } else {
            engine::Log::error(
                "GamePlayManager or RewardGuns is null in LevelControl when updating reward levels");
        }
        currentSceneChangeDetails::showRewardGunPanel = true;
        s.setInt("GunLevelGivenOrNot", 1);
        if (manager) manager->ShowGameWinPanel(TotalKill, HeadShotKill, BossKill);
        currentSceneChangeDetails::showAdOnWinPanel = false;
    } else {
        currentSceneChangeDetails::showRewardGunPanel = false;
        currentSceneChangeDetails::showAdOnWinPanel = true;
        if (manager) manager->ShowGameWinPanel(TotalKill, HeadShotKill, BossKill);
    }
    if (!manager)
        engine::Log::error("LevelControl on {0}: no gameplay manager; the win panel is not shown", name());
}

// ---- operations -----------------------------------------------------------------------------------------

void LevelControl::UpdateEnemiesCount() {
    if (GamePlayManager* manager = GamePlayManager::_GamePlayManager.get()) {
        manager->UpdateEnemiesLeftPanel(totalEnemies, enemiesLeft);
    }
}

// Overwrites the values on each entry that still exists. The three components are looked up
// independently, so a dinosaur lacking one still gets the rest.
void LevelControl::setEnemyValues() {
    WeaponBehavior* weapon = wpB ? wpB->getComponentInChildren<WeaponBehavior>(true) : nullptr;
    for (const EnemyWave& wave : enemyWave) {
        for (const auto& ref : wave.enemyRefrence) {
            engine::GameObject* enemy = ref.get();
            if (!enemy) continue;
            if (AI* brain = enemy->getComponent<AI>()) {
                brain->shootRange = _shootRange;
                brain->attackRange = _attackRange;
                brain->listenRange = _listenRange;
            }
            if (CharacterDamage* damage = enemy->getComponent<CharacterDamage>()) {
                damage->levelControl = this;
                damage->uiTextController = uITextController;
            }
            for (LocationDamage* part : enemy->getComponentsInChildren<LocationDamage>(true)) {
                part->levelcontrol = this;
                // Without a weapon holder the part keeps the weapon it had. With a holder that has
                // no WeaponBehavior below it, the link is set to nullptr.
                if (wpB) part->weaponBehavior = weapon;
            }
        }
    }
}

// Hit points grow linearly with the selected level: with the defaults, level 4 gives 100 + 10 * 4
// = 140. The value is assigned, not added, so a second call gives the same result. Bosses keep
// their own.
void LevelControl::SetEnemyHealthValue() {
    const int level = store().getInt(DataBaseStrings::SelectedLevel, 0);
    for (const EnemyWave& wave : enemyWave) {
        for (const auto& ref : wave.enemyRefrence) {
            CharacterDamage* damage = ref ? ref->getComponent<CharacterDamage>() : nullptr;
            if (damage && damage->EnemyType != kBossType) {
                damage->hitPoints =
                    static_cast<float>(EnemyInitHealthValue + EnemyIncrementHealthValue * level);
            }
        }
    }
}

void LevelControl::SoundGenerater(engine::AudioClip* clip) {
    // Tested before the clip, so a missing clip raises no warning during a cut-scene.
    if (StartingCutscene) return;
    if (!clip) {
        engine::Log::warning("LevelControl on {0}: a call clip is not set; nothing plays", name());
        return;
    }
    engine::GameObject& holder = engine::Engine::get().createObject("levelControlSoundObj");
    auto& source = holder.addComponent<engine::AudioSource>();
    source.setClip(clip);
    source.play();
    // The holder is removed after the clip's length, so finished sounds do not pile up in the
    // scene.
    engine::Engine::get().destroy(holder, clip->length());
}

void LevelControl::SetInitialManualDestination() {
    SoundGenerater(gogoAudioClip);
}

void LevelControl::PlayMovingSound() {
    SoundGenerater(gogoAudioClip);
}

void LevelControl::delayinoffCutScene() {
    DisableStartingCutscene();
}

void LevelControl::DisableStartingCutscene() {
    if (engine::GameObject* cutscene = StartingCutscene.get()) cutscene->setActive(false);
    // Clearing the reference is what lifts the block in activationStep and SoundGenerater;
    // deactivating the object alone would leave both waiting. It has to come after the line above,
    // which still needs the reference.
    StartingCutscene = nullptr;
    for (const auto& ref : CanvasGroupsToEnable) {
        if (engine::CanvasGroup* group = ref.get()) {
            group->setAlpha(1.0f);
            group->interactable = true;
        } else {
            engine::Log::warning("LevelControl: a canvas group hidden for the cut-scene is gone");
        }
    }
}

void LevelControl::SetArrayLength() {
    // An editor-time operation: in play the list is the mission's.
    if (engine::Engine::current()) return;
    // A negative count becomes 0, because cast directly to size_t it would turn into a huge
    // length. Shrinking drops waves from the end, and growing appends empty ones.
    enemyWave.resize(TotalWaves < 0 ? 0 : static_cast<std::size_t>(TotalWaves));
}

// ---- timed routines -------------------------------------------------------------------------------------

engine::Routine LevelControl::EnableEnemyWave() {
    co_await engine::WaitForSeconds(kWaveHold);
    check = false;
    if (ready <= 0) {
        SoundGenerater(readyAudioClip);
        ++ready;
    }
    engine::GameObject* alert = BossAlert.get();
    // Only the first listed number is tested here, against the wave that is current after the
    // pause, and a 0 there never raises the alert. A list of {2, 4} shows it on wave 2.
    if (isIncludeBoss && alert && !alert->activeSelf() && !bossWaveNo.empty() && bossWaveNo[0] != 0 &&
        bossWaveNo[0] == waveNo) {
        alert->setActive(true);
        SoundGenerater(gogoAudioClip);
        audioPlayed = true;
        startRoutine("WaitForRedAlertToHide", WaitForRedAlertToHide());
    }
}

engine::Routine LevelControl::WaitForRedAlertToHide() {
    co_await engine::WaitForSeconds(hideAfter);
    // The reference is read again after the wait, since the alert may have been destroyed
    // meanwhile.
    if (engine::GameObject* alert = BossAlert.get()) alert->setActive(false);
}

engine::Routine LevelControl::OffRotInput() {
    co_await engine::WaitForSeconds(1.0f);
    if (InputControl* input = inputControl.get()) {
        input->moving = false;
        input->lookX = 0.0f;
    }
}

// ---- helpers --------------------------------------------------------------------------------------------

bool LevelControl::freePlay() const {
    // Read from the store on each call, so a changed selection takes effect on the next frame.
    return store().getInt(DataBaseStrings::SelectedLevel, 0) == kFreePlayIndex;
}

// Returns nullptr when the index lies outside the list, as it does after the last wave. The
// pointer goes into the vector, so it must not be kept across a resize of enemyWave.
const LevelControl::EnemyWave* LevelControl::currentWave() const {
    if (waveNo < 0 || waveNo >= static_cast<int>(enemyWave.size())) return nullptr;
    return &enemyWave[static_cast<std::size_t>(waveNo)];
}
