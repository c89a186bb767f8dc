#pragma once
// On the player object: the weapon view's per-frame state. It picks the camera-and-weapon animator's
// state for the movement (idle, walking, sprinting), the bob amounts that the camera rig applies, the roll
// factors the rig reads, and the aim input mode the player state follows.

#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

class SmoothMouseLook;
class CamAndWeapAnims;
class PlayerWeapons;
class FPSRigidBodyWalker;
class FPSPlayer;
class InputControl;
class WeaponPivot;
class CameraControl;
class WeaponBehavior;

// How the aim input works (Ironsights.zoomMode).
enum class zoomType { hold = 0, toggle = 1, both = 2 };

class Ironsights : public engine::Component {
  public:
    // ---- references ----------------------------------------------------------------------------------
    engine::Ref<::SmoothMouseLook> SmoothMouseLook;
    engine::Ref<CamAndWeapAnims> CamAndWeapAnimsComponent;
    engine::Ref<engine::Animator> CamAndWeapAnimator;
    engine::Ref<PlayerWeapons> PlayerWeaponsComponent;
    engine::Ref<FPSRigidBodyWalker> FPSWalker;
    engine::Ref<FPSPlayer> FPSPlayerComponent;
    engine::Ref<InputControl> InputComponent;
    engine::Ref<WeaponPivot> WeaponPivotComponent;
    engine::Ref<CameraControl> CameraControlComponent;
    engine::Ref<WeaponBehavior> WeaponBehaviorComponent;  // written by the arsenal
    engine::Ref<engine::GameObject> playerObj;            // editor
    engine::Ref<engine::GameObject> weaponObj;            // editor
    engine::Ref<engine::GameObject> CameraObj;            // editor: the look pivot
    engine::Ref<engine::GameObject> WeapCameraObj;        // editor, optional
    engine::Ref<engine::GameObject> gunObj;               // editor
    engine::Ref<engine::GameObject> gun;                  // written by the arsenal
    engine::Ref<engine::GameObject> pivot;                // editor

    // ---- fields of view ------------------------------------------------------------------------------
    float defaultFov = 75.0f;
    float sprintFov = 85.0f;
    float weaponCamFovDiff = 20.0f;
    float nextFov = 75.0f;
    float newFov = 75.0f;
    float FovSmoothSpeed = 0.15f;
    float dampFOV = 0.0f;

    // ---- aiming --------------------------------------------------------------------------------------
    bool dzAiming = false;
    zoomType zoomMode = zoomType::both;
    float zoomSensitivity = 0.5f;
    engine::AudioClip* sightsUpSnd = nullptr;
    engine::AudioClip* sightsDownSnd = nullptr;
    bool zoomSfxState = true;
    bool reloading = false;                    // set by the weapon during a reload
    engine::Ref<engine::AudioSource> aSource;  // flat one-shot source on the player

    // ---- bob amounts per movement state --------------------------------------------------------------
    engine::Vector2 walkPositionBob{1.0f, 1.0f}, sprintPositionBob{1.0f, 1.0f}, crouchPositionBob{1.0f, 1.0f},
        pronePositionBob{1.0f, 1.0f}, zoomPositionBob{1.0f, 1.0f};
    engine::Vector3 walkAngleBob{1.0f, 1.0f, 1.0f}, sprintAngleBob{1.0f, 1.0f, 1.0f},
        crouchAngleBob{1.0f, 1.0f, 1.0f}, proneAngleBob{1.0f, 1.0f, 1.0f}, zoomAngleBob{1.0f, 1.0f, 1.0f};
    float walkBobSpeed = 1.0f, sprintBobSpeed = 1.0f, crouchBobSpeed = 1.0f, proneBobSpeed = 1.0f,
          zoomBobSpeed = 1.0f, zoomBobSpeedCrouch = 1.0f;
    float swimBobSpeedFactor = 0.6f;
    float swimBobSpeedAmt = 0.0f;
    float moveInputAmt = 0.0f;
    float moveInputSpeed = 0.0f;

    // ---- amounts read by the camera rig --------------------------------------------------------------
    engine::Vector2 camPositionBobAmt;
    engine::Vector3 camAngleBobAmt;
    engine::Vector3 weapPositionBobAmt;
    engine::Vector3 weapAngleBobAmt;
    float sprintStrafeRoll = 2.0f;
    float walkStrafeRoll = 1.0f;
    float lookRoll = 1.0f;
    float btLookRoll = 1.0f;
    float swimLookRoll = 1.0f;
    float rollReturnSpeed = 4.0f;
    float rollReturnSpeedSwim = 2.0f;

    // ---- gun offsets ---------------------------------------------------------------------------------
    float jumpAmt = 0.0f;  // landing dip, written by the camera rig
    float side = 0.0f;     // sway offsets written by GunSway
    float raise = 0.0f;

    // ---- animator states (exactly one of "Idle", "Walking", "Sprinting" is on) -----------------------
    void PlayIdleAnim();
    void PlayWalkingAnim();
    void PlaySprintingAnim();

    void Start() override;
    void Update() override;

  private:
    void setAnimState(bool idle, bool walking, bool sprinting);
    void updateFieldOfView(bool aiming, bool sprinting);
};
