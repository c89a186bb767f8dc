#pragma once
// The player's arsenal, on the weapon holder (the object CameraControl.weaponObj names). Its children are
// the weapons, one WeaponBehavior each, listed by slot in weaponOrder. It decides what the player owns
// when a mission starts, which weapon comes first, and switches, throws and heals during play.

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

class WeaponBehavior;
class InputControl;
class FPSRigidBodyWalker;
class FPSPlayer;
class Ironsights;
class CameraControl;

class PlayerWeapons : public engine::Component {
  public:
    // ---- fixed slots ---------------------------------------------------------------------------------
    static constexpr int kUnarmedSlot = 0;
    static constexpr int kSniperModeSlot = 10;

    // ---- references ----------------------------------------------------------------------------------
    engine::Ref<engine::GameObject> playerObj;
    engine::Ref<engine::GameObject> cameraObj;
    engine::Ref<InputControl> InputComponent;
    engine::Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    engine::Ref<FPSPlayer> FPSPlayerComponent;
    engine::Ref<Ironsights> IronsightsComponent;
    engine::Ref<CameraControl> CameraControlComponent;
    engine::Ref<WeaponBehavior> CurrentWeaponBehaviorComponent;  // the selected weapon's record

    // ---- editor-set ----------------------------------------------------------------------------------
    std::vector<engine::Ref<engine::GameObject>> weaponOrder;  // the weapon objects by slot
    std::vector<std::string> weaponPlayerPrefsStrings;         // stored ownership key of slot i + 1
    std::vector<engine::Ref<engine::GameObject>> grenadeOrder;
    engine::AudioClip* changesnd = nullptr;
    engine::Ref<engine::GameObject> sunLightObj;
    engine::Color shadeColor{0.5f, 0.5f, 0.5f, 1.0f};
    engine::Color waterMuzzleFlashColor{0.5f, 0.7f, 1.0f, 1.0f};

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

    // ---- shells --------------------------------------------------------------------------------------
    float shellParentTime = 0.5f;    // a shell stays with the weapon this long
    float shellDzParentTime = 0.1f;  // ... while dead-zone aiming
    float shellBtParentTime = 0.2f;  // ... in bullet time

    // ---- lifecycle -----------------------------------------------------------------------------------
    // Takes the first weapon's record so the rig runs before the arsenal's own start rules.
    void Awake() override;
};
