#pragma once
// On the player object: the first-person gun's place and the view's zoom. Each frame it picks the gun's
// target position for the movement state (idle with its sway, walking, sprinting, crouching, reloading,
// jumping, aiming or at the hip), smooths the gun toward it with the animated weapon offsets and the
// kick-back of a shot, pitches the gun's parent about `pivot`, eases the field of view, sets the look's
// sensitivity while aiming, plays the sights sounds, and eases the bob amounts that the camera rig and
// the gun apply to the camera-and-weapon animator's offsets.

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
    // ---- tuning --------------------------------------------------------------------------------------
    static constexpr float kKickTime = 0.1f;          // a shot pushes the gun back this long
    static constexpr float kKickSmoothTime = 0.25f;   // and the gun eases back with this smooth time
    static constexpr float kNoPlaceAfterLoad = 0.3f;  // the gun is not placed this soon after a load
    static constexpr float kParentReturnRate = 0.005f;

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
    engine::Ref<engine::GameObject> pivot;                // editor: the gun's parent pitches about it

    // ---- kick-back and gun position ------------------------------------------------------------------
    float zPosRecNext = 0.0f, zPosRec = 0.0f, recZDamp = 0.0f;
    engine::Vector3 nextPos, newPos, dampVel;
    engine::Vector3 tempGunPos;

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
    float zoomSensitivity = 0.5f;  // the look uses the weapon's own
    engine::AudioClip* sightsUpSnd = nullptr;
    engine::AudioClip* sightsDownSnd = nullptr;
    bool zoomSfxState = true;                  // the next aim start plays sightsUpSnd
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
    float swimBobSpeedAmt = 1.0f;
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
    float idleBobAmt = 1.0f, swimBobAmt = 1.0f;  // kept for the editor

    // ---- gun offsets ---------------------------------------------------------------------------------
    float strafeSideAmt = 0.0f;
    float horizontalGunPosAmt = -0.02f;
    float sprintXPositionAmt = 0.0f;
    float gunup = 0.015f;
    float gunRunUp = 1.0f;
    float yDampSpeed = 0.0f, yDampSpeedAmt = 0.0f, zDampSpeed = 0.0f, bobDampSpeed = 0.1f;
    float bobMove = 0.0f;     // height of the movement state
    float sideMove = 0.0f;    // side of the movement state
    float switchMove = 0.0f;  // weapon switch, written by the arsenal
    float climbMove = 0.0f;   // climbing, written by the weapon
    float jumpmove = 0.0f;
    float jumpAmt = 0.0f;  // landing dip, written by the camera rig
    float idleX = 0.0f, idleY = 0.0f;
    float side = 0.0f;  // sway offsets written by GunSway
    float raise = 0.0f;

    // ---- gun pitch about the pivot -------------------------------------------------------------------
    float pivotAmt = 0.0f, dampVel2 = 0.0f, rotateAmtNeutral = 0.0f;

    // ---- animator states (exactly one of "Idle", "Walking", "Sprinting" is on) -----------------------
    void PlayIdleAnim();
    void PlayWalkingAnim();
    void PlaySprintingAnim();

    void Start() override;
    void Update() override;

  private:
    struct Frame;  // what one frame's rules read, gathered once
    bool referencesMissing();
    void setAnimState(bool idle, bool walking, bool sprinting);
    void smoothGun(const Frame& f);
    void updateFieldOfView();
    void updateKickBack(const Frame& f);
    void updateMovementState(const Frame& f);
    void placeGun(const Frame& f);
    void updateJumpOffset(const Frame& f);
    void updateMoveInput(const Frame& f);
    void aimPose(const Frame& f);
    void hipPose(const Frame& f);
    void playSightsSound(engine::AudioClip* clip);
    // Camera and weapon bob amounts and the animator's speed move toward one state's set.
    void easeBob(engine::Vector2 camPos, engine::Vector3 camAngle, engine::Vector3 weapPos,
                 engine::Vector3 weapAngle, float camRate, float bobSpeed, float dt);

    bool warnedMissing_ = false;
};
