#pragma once
// The controller on every mission object: places the player at the start point, releases each wave's
// dinosaurs one after another, counts what is left of the current wave, and on clearing the last wave
// records the win, unlocks the next mission and hands the kill counts to the gameplay manager.
//
// Kills are counted by the enemy damage code through the public counters below; the wave counts an
// entry as present until its object has been destroyed.

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace engine {
class AudioClip;
class CanvasGroup;
class GameObject;
class Transform;
}  // namespace engine

class InputControl;
class FPSPlayer;
class UITextController;

class LevelControl : public engine::Component {
  public:
    // One wave: its dinosaurs (inactive in the mission object, activated in list order) and the time
    // between two activations.
    struct EnemyWave {
        std::vector<engine::Ref<engine::GameObject>> enemyRefrence;
        float enemyAciveDelay = 0.0f;
    };

    // ---- mission set-up (editor) ------------------------------------------------------------------
    std::vector<EnemyWave> enemyWave;
    int TotalWaves = 1;                          // overwritten with the number of waves at the start
    engine::Ref<engine::GameObject> StartPoint;  // its transform: where the player starts, facing
    bool isIncludeBoss = false;
    std::vector<int> bossWaveNo;                   // wave numbers (from 0) that bring a boss
    engine::Ref<engine::GameObject> BossAlert;     // the red alert shown on a boss wave
    float hideAfter = 0.0f;                        // seconds the alert stays up
    engine::AudioClip* gogoAudioClip = nullptr;    // the "go" call
    engine::AudioClip* readyAudioClip = nullptr;   // the "ready" call
    engine::AudioClip* youWinAudioClip = nullptr;  // the win call
    float _shootRange = 15.0f;                     // handed to every wave dinosaur's brain
    float _attackRange = 20.0f;
    float _listenRange = 30.0f;
    float distanceToActivateEnemy = 1.0f;  // the gameplay manager sets 3 at the start
    float totalDistance = 0.0f;            // no code changes these two
    float currentDistance = 0.0f;
    int EnemyInitHealthValue = 100;  // also read by the mission spawner
    int EnemyIncrementHealthValue = 10;
    engine::Ref<engine::GameObject> StartingCutscene;  // while set, waves are held and sounds silent

    // ---- references handed over by LevelManager -----------------------------------------------------
    engine::Ref<InputControl> inputControl;
    engine::Ref<engine::GameObject> Player;
    engine::Ref<engine::GameObject> wpB;  // the weapon holder
    engine::Ref<UITextController> uITextController;
    engine::Ref<engine::GameObject> FpsWeapons;
    engine::Ref<engine::GameObject> FPSCamera;  // carries the look component
    engine::Ref<FPSPlayer> myFpsPlayer;

    // ---- mission state --------------------------------------------------------------------------------
    int _mode = 0;
    int waveNo = 0;
    bool isPlaying = false;
    bool check = false;  // hold flag: no dinosaur is activated while it is set
    int currentEnemyToActive = 0;
    bool activeAllEnemy = false;
    int totalFalseEnemy = 0;
    float enemyActiveWaitTime = 0.0f;
    int remaningEnemy = 0;
    float waitTime = 0.0f;
    int ready = 0;
    bool audioPlayed = false;
    bool angel = false;
    int currentDestinationNo = 0;
    engine::Ref<engine::GameObject> HudNavigationCanvas;
    std::vector<engine::Ref<engine::CanvasGroup>> CanvasGroupsToEnable;

    // ---- counters written by the enemy damage code --------------------------------------------------
    int TotalKill = 0;
    int HeadShotKill = 0;
    int BossKill = 0;
    int enemiesLeft = 0;   // dinosaurs killed so far, shown against the total
    int totalEnemies = 0;  // sum of all waves' lengths (modes 0 to 3)

    // ---- lifecycle ----------------------------------------------------------------------------------
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    // ---- operations ---------------------------------------------------------------------------------
    // The enemy damage code calls this after adding one to enemiesLeft.
    void UpdateEnemiesCount();
    // Hands every wave dinosaur its ranges and its links back (the gameplay manager at the start).
    void setEnemyValues();
    // Plays a clip once on a throw-away object; silent while a cut-scene is set.
    void SoundGenerater(engine::AudioClip* clip);
    void SetInitialManualDestination();
    void PlayMovingSound();
    // Bindable: gives every wave dinosaur that is not a boss its mission hit points.
    void SetEnemyHealthValue();
    void delayinoffCutScene();
    void DisableStartingCutscene();
    // Editor-time resize of enemyWave to TotalWaves; does nothing during play.
    void SetArrayLength();

    // ---- timed routines ------------------------------------------------------------------------------
    engine::Routine EnableEnemyWave();
    engine::Routine WaitForRedAlertToHide();
    engine::Routine OffRotInput();

  private:
    bool freePlay() const;
    void holdStep();
    void activationStep();
    void countStep();
    void waveCleared();
    void win();
    const EnemyWave* currentWave() const;
    bool reportedNoWaves_ = false;
};
