#pragma once
// The player's arsenal, on the weapon holder (the object CameraControl.weaponObj names). Its children are
// the weapons, one WeaponBehavior each, listed by slot in weaponOrder. When a mission starts it decides
// what the player owns from the stored keys and which weapon comes first, gives that weapon the damage
// and clip carried from the menu, switches weapons during play, throws grenades off-hand (keeping the
// stored grenade count), and plays the healing injection with slowed time.

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

class WeaponBehavior;
class InputControl;
class FPSRigidBodyWalker;
class FPSPlayer;
class Ironsights;
class CameraControl;

class PlayerWeapons : public engine::Component {
  public:
    // ---- fixed slots and tuning ----------------------------------------------------------------------
    static constexpr int kUnarmedSlot = 0;
    static constexpr int kSniperModeSlot = 10;
    static constexpr int kSniperMode = 3;
    static constexpr float kSniperDamage = 300.0f;
    static constexpr float kSwitchTime = 0.87f;
    static constexpr float kInjectionTimeScale = 0.5f;
    static constexpr float kGrenadeStoreDelay = 2.0f;  // a throw is stored this long after it
    static constexpr float kDropTorque = 7.0f;         // spin of a thrown weapon about its up and right axes

    // ---- references ----------------------------------------------------------------------------------
    engine::Ref<engine::GameObject> playerObj;
    engine::Ref<engine::GameObject> cameraObj;
    engine::Ref<InputControl> InputComponent;
    engine::Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    engine::Ref<FPSPlayer> FPSPlayerComponent;
    engine::Ref<Ironsights> IronsightsComponent;
    engine::Ref<CameraControl> CameraControlComponent;
    engine::Ref<WeaponBehavior> CurrentWeaponBehaviorComponent;  // the selected weapon's record
    engine::Ref<WeaponBehavior> GrenadeWeaponBehaviorComponent;
    std::vector<engine::Ref<WeaponBehavior>> weaponBehaviors;

    // ---- editor-set ----------------------------------------------------------------------------------
    std::vector<engine::Ref<engine::GameObject>> weaponOrder;  // the weapon objects by slot
    std::vector<std::string> weaponPlayerPrefsStrings;         // stored ownership key of slot i + 1
    std::vector<engine::Ref<engine::GameObject>> grenadeOrder;
    engine::AudioClip* changesnd = nullptr;
    engine::Ref<engine::GameObject> sunLightObj;
    engine::Color shadeColor{0.5f, 0.5f, 0.5f, 1.0f};
    engine::Color waterMuzzleFlashColor{0.5f, 0.7f, 1.0f, 1.0f};
    engine::Ref<engine::AudioSource> aSource;                // flat source on the player for the switch sound
    std::vector<engine::Ref<engine::AudioSource>> aSources;  // the holder's: fire, other, alternate fire
    bool audioPaused = false;  // the holder's other-sounds source was paused with the game

    // ---- slots and counts ----------------------------------------------------------------------------
    int firstWeapon = 0;
    int maxWeapons = 10;
    int backupWeapon = 1;
    int grenadeWeapon = 0;
    int totalWeapons = 0;
    int currentWeapon = 0;
    int currentGrenade = 0;
    int totalGrenade = 0;
    int WeaponInjectionIndex = 0;
    int injectionIndex = 17;
    int GrenadeIndex = 14;
    int prevWepToGrenIndex = 0;

    // ---- switching and throwing state ----------------------------------------------------------------
    float switchTime = 0.0f;
    float sprintSwitchTime = 0.0f;
    bool switching = false;
    bool sprintSwitching = false;
    bool dropWeapon = false;
    bool pullGrenadeState = false;
    bool grenadeThrownState = false;
    bool offhandThrowActive = false;
    bool displayingGrenade = false;

    // ---- shells --------------------------------------------------------------------------------------
    float shellParentTime = 0.5f;    // a shell stays with the weapon this long
    float shellDzParentTime = 0.1f;  // ... while dead-zone aiming
    float shellBtParentTime = 0.2f;  // ... in bullet time

    // ---- operations ----------------------------------------------------------------------------------
    // Switches to slot index; started as a routine.
    engine::Routine SelectWeapon(int index, bool isOffhandThrow = false, bool endOffhandThrow = false);
    // Marks the injection slot owned and selects it (the injection pickup and the injection's event).
    void injectionSwitchWeapon();
    // Back to the weapon of WeaponInjectionIndex after the injection; the injection slot is no longer owned.
    void AfterInjection();
    // Reloads the grenade count from the store.
    void UpdateGrenadeCount();
    // totalWeapons = owned slots 1 and up that count.
    void UpdateTotalWeapons();
    // Every weapon under the holder owned, its reserve full (the debug menu's "Give All Weapons").
    void GiveAllWeaponsAndAmmo();
    // Stores the grenade count `time` seconds after a throw.
    engine::Routine UpdateGrenades(float time);
    // Back to the weapon held before an off-hand throw, as at the throw's end (bindable to a control).
    void SwitchPreviousWeapon();
    // The same after 1 s.
    engine::Routine DisplayGrenadeSwitch();
    // Gives up an owned weapon: it is thrown ahead of the player as its pickup (weaponDropObj).
    void DropWeapon(int slot);

    // ---- lifecycle -----------------------------------------------------------------------------------
    // Takes the first weapon's record so the rig runs before the arsenal starts.
    void Awake() override;
    // The mission-start rules: ownership, the first weapon and the carried values.
    void Start() override;
    void Update() override;
    // A grenade count still waiting to be stored is stored now.
    void OnDestroy() override;

  private:
    WeaponBehavior* record(int slot, bool logMissing = true) const;
    bool owned(int slot) const;
    bool selectable(int slot) const;
    void selectNext();
    void selectPrevious();
    // The slot of the first number input pressed this frame (the holster input gives 0), or -1.
    int numberSelection() const;
    // The off-hand throw: the grenade weapon comes up and pulls while the grenade input is held.
    void startOffhandThrow(WeaponBehavior& grenade);
    void showGrenadeCount(int count) const;
    bool grenadeStorePending_ = false;
};
