#pragma once
// The player's visible body: an animated humanoid model that follows the player object, and a copy of it
// made at start, the first-person body, seen below the camera with its head and upper arms shrunk away.
// In first person the full model only casts the player's shadow; in third person it is drawn with the
// weapon model in its right hand. Each frame both animators get the movement parameters computed from the
// walker, the input record, the player state, the current weapon and the look; the arms, torso and head
// are posed on the character's animator alone. It also writes the current weapon's disableFiring (while
// lying down or getting up) and muzzActive, and the camera rig's constantLooking.

#include <vector>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/math/Vector.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

class InputControl;
class FPSRigidBodyWalker;
class FPSPlayer;
class SmoothMouseLook;
class CameraControl;
class GunSway;
class WeaponBehavior;
class PlayerWeapons;
class Ironsights;
class ThirdPersonWeapons;

class PlayerCharacter : public engine::Component {
  public:
    // ---- tuning --------------------------------------------------------------------------------------
    static constexpr float kNoTime = -16.0f;         // "no shot", "no reload"
    static constexpr float kShrunkScale = 0.0001f;   // head and upper arms of the first-person body
    static constexpr float kMoveDirDelay = 0.35f;    // the feet keep still this long after moving
    static constexpr float kTurnStepFp = 0.4f;       // degrees of smoothed turn per frame for a step
    static constexpr float kTurnStepTp = 16.0f;      // degrees between target and model yaw for a step
    static constexpr float kTurnHoldTime = 0.6f;     // turning while aiming this long forces a step
    static constexpr float kForcedTurnStep = 16.5f;  // ... of this size, to the right
    static constexpr float kMovingFor = 0.6f;        // "has been moving for a while"

    // ---- references ----------------------------------------------------------------------------------
    engine::Ref<engine::Animator> anim;  // the character's animator
    engine::Ref<engine::GameObject> headBone;
    engine::Ref<engine::GameObject> chestBone;
    engine::Ref<engine::GameObject> spineBone;
    engine::Ref<engine::GameObject> playerObj;
    engine::Ref<engine::GameObject> playerTransform;
    engine::Ref<engine::GameObject> weaponObj;
    engine::Ref<InputControl> InputComponent;
    engine::Ref<FPSRigidBodyWalker> walkerComponent;
    engine::Ref<FPSPlayer> FPSPlayerComponent;
    engine::Ref<SmoothMouseLook> SmoothMouseLookComponent;
    engine::Ref<CameraControl> CameraControlComponent;
    engine::Ref<GunSway> GunSwayComponent;
    engine::Ref<WeaponBehavior> WeaponBehaviorComponent;  // the current weapon, refreshed each frame
    engine::Ref<PlayerWeapons> PlayerWeaponsComponent;
    engine::Ref<engine::GameObject> myTransform;
    engine::Ref<engine::GameObject> mainCamTransform;
    engine::Ref<engine::Animator> shotgunAnimComponent;  // kept, not used

    // ---- renderers of the model (found at start, inactive ones too) ---------------------------------
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> AllSkinnedMeshes;
    std::vector<engine::Ref<engine::MeshRenderer>> AllMeshRenderers;

    // ---- first-person body ---------------------------------------------------------------------------
    engine::Ref<engine::GameObject> fpBodyObj;
    engine::Ref<engine::GameObject> fpBodyTransform;
    engine::Ref<engine::Animator> fpBodyAnim;
    engine::Ref<engine::SkinnedMeshRenderer> fpBodySkinnedMesh;
    bool displayVisibleBody = true;
    engine::AnimatorController* fpBodyController = nullptr;  // editor
    engine::MaterialPtr alternateBodyMaterial;               // editor, optional
    int materialToReplace = 0;

    // ---- weapon models -------------------------------------------------------------------------------
    engine::Ref<ThirdPersonWeapons> weaponModels;
    engine::Vector3 weaponModelParentAngles{355.03f, 276.66f, 269.42f};

    // ---- body turn -----------------------------------------------------------------------------------
    float bodyAng = 0.0f;  // target yaw toward the movement direction, degrees
    float bodyAngAmt = 0.0f;
    float bodyAngSpeed = 0.0f;  // kept
    engine::Vector3 tempBodyAngles;
    float slerpSpeed = 14.0f;
    float slerpSpeedAmt = 0.0f;
    float rotAngleAmt = 0.0f;
    float facingAngleDelta = 0.0f;
    float turnTimer = 0.0f;
    float swimFireAng = 0.0f;  // editor
    float swimFireAngAmt = 0.0f;

    // ---- head and torso ------------------------------------------------------------------------------
    float boneSpeed = 4.0f;
    float boneSpeedAmt = 0.0f;
    float boneAng1 = 0.0f;     // signed yaw from the player's facing to the model's
    float boneAng1Amt = 0.0f;  // eased head counter-turn, -90..90
    float aimOffset = 0.0f;    // editor
    float aimOffsetAmt = 0.0f;
    float headRotation = 0.7f;
    float headRotationCrouch = 0.4f;
    bool rotateHead = false;
    // Editor: degrees of spine and chest bend per degree of look pitch.
    engine::Vector3 mLookAng, mLookAng2, mLookAngProne, mLookAngProne2, mLookAngBow, mLookAngBow2;
    engine::Vector3 spineAnglesAmt, chestAnglesAmt;  // targets
    engine::Vector3 spineAngles, chestAngles;        // eased, added to the bones
    float torsoLayerWeight = 0.0f;                   // animator layer 1
    float torsoLayerWeight2 = 0.0f;                  // animator layer 2
    bool fpTorsoAlwaysAims = false;                  // editor
    float angOffset = 0.0f;                          // extra torso yaw while swinging or drawing

    // ---- placement -----------------------------------------------------------------------------------
    engine::Vector3 dampvel;
    engine::Vector3 tempBodyPosition;
    engine::Vector3 tempSmoothedPos;
    float modelPosSmoothSpeed = 0.0f;

    // ---- model offsets -------------------------------------------------------------------------------
    float modelStandScale = 1.4f;
    float modelCrouchScale = 1.1f;
    float modelScaleAmt = 1.1f;
    float tpMeshScale = 0.95f;
    float forwardYawAng = 0.0f;      // editor
    float idleYawAng = 0.0f;         // editor
    float idleYawAngUnarmed = 0.0f;  // editor
    float yawAngUnarmedCrouchStrafe = -25.0f;
    float idleYawAngAmt = 0.0f;
    float modelPitch = -7.0f;
    float modelPitchCrouch = -7.0f;
    float modelPitchRun = -20.0f;
    float modelPitchAmt = 0.0f;
    float modelForward = -0.35f;
    float modelForwardSprint = -0.35f;
    float modelForwardCrouch = -0.3f;
    float modelForwardDown = -4.5f;
    float sprintStrafeRight = 0.0f;  // editor
    float modelForwardAmt = 0.0f;
    float modelRightAmt = 0.0f;
    float modelUpFP = -0.15f;
    float modelUp = 1.8f;
    float modelUpCrouch = 1.1f;
    float modelUpCrouchUnarmed = 0.05f;
    float modelUpRun = 1.1f;
    float modelUpAmt = 0.0f;
    float verticalPos = 0.0f;  // kept

    // ---- movement ------------------------------------------------------------------------------------
    engine::Vector2 moveInputs;  // the walker's raw inputX, inputY
    engine::Vector2 moveSmoothed;
    float inputSmoothingSpeed = 4.0f;
    float forwardSpeedAmt = 0.0f;
    int moveDir = 0;    // 0 still, 1 forward, 2 left, 3 right, 4 back
    int moveState = 0;  // 0 standing, 1 sprinting, 2 crouched, 3 in the air, 4/5 swimming, 6 prone, 7 dead
    bool meleeMove = false;
    float swimBlendAmt = 0.0f;
    float swimBlend = 0.0f;
    float idleTime = -32.0f;
    float moveTime = -32.0f;
    float sprintTime = 0.0f;
    float proneMoveTime = 0.0f;

    // ---- prone ---------------------------------------------------------------------------------------
    bool proneState = false;
    float proneStanceTime = 0.0f;
    int proneTransition = 0;  // 0 none, 1 lying down, 2 getting up to standing, 3 getting up to crouching
    float proneTransitionLength = 0.7f;

    // ---- firing and arms -----------------------------------------------------------------------------
    float fireTime = -32.0f;  // game time of the last frame the weapon was shooting
    float fireUpTime = 2.0f;
    float fireShotTime = 0.4f;
    float fireDelay = 0.0f;  // multiplier of fireUpTime
    float weapDownTime = 0.0f;
    bool offhandState = false;
    float offhandMeleeTime = 0.14f;
    float arrowVisibleDelay = 0.4f;
    int lastWeapon = 0;

    // ---- reload and switch ---------------------------------------------------------------------------
    bool reloadStartTimeState = false;
    float reloadStartTime = -32.0f;
    float reloadDurationAmt = 0.0f;
    float reloadDurationRifle = 2.25f;
    float reloadDurationPistol = 1.0f;
    float reloadDurationShotgun = 1.0f;
    float switchDuration = 0.3f;

    // ---- view ----------------------------------------------------------------------------------------
    bool tpModeState = false;   // the visibility last applied was first person's
    float tpswitchTime = 0.0f;  // stamped by the camera rig when third person hands back
    bool deadState = false;     // the weapon models were hidden after death

    // ---- operations ----------------------------------------------------------------------------------
    // Shows the current weapon's models and hides the others when the weapon changed since last time.
    void SelectCurrentWeapon();

    // ---- lifecycle -----------------------------------------------------------------------------------
    void Start() override;
    void Update() override;
    // The head counter-turn and the spine and chest bend, on top of this frame's animation.
    void LateUpdate() override;
    int executionOrder() const override { return 50; }  // after the weapons and the camera rig

  private:
    bool findRig();
    void makeFirstPersonBody();
    void attachWeaponModels();

    // Frame steps, in order.
    void updateStanceOffsets(int type);
    void placeModel();
    void applyVisibility();
    void updateMoveParameters();
    void updateProne();
    void updateMoveState(int type);
    void updateBodyTurn(int type);
    void updateHeadAndMuzzle(int type);
    void updateReloadAndDelay(int type);
    void updateArmsAndTorso(int type);
    void armsDown(int type);

    // Both animators.
    void setBoth(const char* name, int value);
    void setBoth(const char* name, float value);
    void setBothDamped(const char* name, float value, float damping);
    bool recentlyFired(float factor) const;
    bool aiming() const;
    float targetYaw() const;
    float modelYaw() const;
    int currentWeaponNumber() const;

    engine::Ref<Ironsights> ironsights_;
    bool ready_ = false;
};
