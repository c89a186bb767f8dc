#pragma once
// The player's movement: moves the player's physics body (a rigid body with a capsule) from the input
// record. Walking and strafing with eased speed factors, sprint with stamina, step climbing, slope limits,
// grounded detection, doubled gravity, falling and fall damage, landing sounds, riding moving platforms,
// and the hooks that water and ladders switch on. Crouch, prone, lean and jump have no input.

#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/math/Vector.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

class SmoothMouseLook;
class FPSPlayer;
class InputControl;
class Footsteps;
class WeaponBehavior;
class CameraControl;
class PlayerCharacter;

// How the sprint button works (FPSRigidBodyWalker.sprintMode).
enum class sprintType { hold = 0, toggle = 1, both = 2 };

class FPSRigidBodyWalker : public engine::Component {
  public:
    // ---- tuning --------------------------------------------------------------------------------------
    static constexpr float kAirControlTime = 0.45f;   // air control ends this long after leaving the ground
    static constexpr float kStepGroundedTime = 0.3f;  // a step up keeps the player grounded this long
    static constexpr float kStepCamSmooth = 0.12f;    // the camera's smooth time just after a step up
    static constexpr float kLandSoundHeight = 2.0f;   // falls above this play the landing sound

    // ---- speeds --------------------------------------------------------------------------------------
    float walkSpeed = 4.0f;
    float sprintSpeed = 9.0f;
    float swimSpeed = 4.0f;
    float jumpSpeed = 4.0f;
    float climbSpeed = 4.0f;
    float moveSpeedMult = 1.0f;
    float speed = 4.0f;

    // ---- input easing and speed factors --------------------------------------------------------------
    float InputLerpSpeed = 12.0f;
    float InputXLerpSpeed = 12.0f;
    float InputYLerpSpeed = 12.0f;
    bool zoomSpeed = true;
    float zoomSpeedAmt = 1.0f;
    float zoomSpeedPercentage = 0.6f;
    float crouchSpeedAmt = 1.0f;
    float crouchSpeedPercentage = 0.55f;
    float proneSpeedAmt = 1.0f;
    float proneSpeedPercentage = 0.45f;
    float speedAmtY = 1.0f;
    float backwardSpeedPercentage = 0.6f;
    float speedAmtX = 1.0f;
    float strafeSpeedPercentage = 0.8f;
    float diagonalStrafeAmt = 0.7071f;
    float limitStrafeSpeed = 1.0f;

    // ---- sprint and stamina --------------------------------------------------------------------------
    bool allowSprinting = true;
    sprintType sprintMode = sprintType::both;
    float sprintDelay = 0.4f;
    bool limitedSprint = true;
    bool sprintRegenWait = true;
    float sprintRegenTime = 3.0f;
    float staminaForSprint = 5.0f;
    float staminaForSprintAmt = 5.0f;
    bool catchBreathSound = true;
    bool forwardSprintOnly = true;
    bool sprintReload = false;
    bool jumpCancelsSprint = false;
    bool sprintActive = false;
    bool sprintBtnState = false;
    float sprintStart = -2.0f;
    float sprintEnd = 0.0f;
    bool cancelSprint = false;
    float sprintStopTime = 0.0f;
    bool sprintStopState = true;
    bool canRun = true;
    bool staminaDepleted = false;
    bool breathFxState = false;

    // ---- collision and steps -------------------------------------------------------------------------
    int slopeLimit = 40;  // degrees
    float maxStepHeight = 0.8f;
    float stepHeight = 0.17f;
    float stepDelay = 0.1f;
    float lastStepTime = -64.0f;
    float stepDist = 0.0f;
    int clipMask = -1;  // editor: every ground and step test uses it
    int maxVelocityChange = 5;
    float verticalSpeedLimit = 9.0f;
    bool lowerMoveFriction = true;
    bool frictionState = false;

    // ---- heights -------------------------------------------------------------------------------------
    float standingCapsuleheight = 2.0f;
    float crouchingCapsuleHeight = 1.25f;
    float standingCamHeight = 0.89f;
    float crouchingCamHeight = 0.45f;
    float proneCamHeight = -0.2f;
    float eyeHeight = -0.4f;
    float midPos = 0.9f;
    float capsuleCastHeight = 0.0f;
    float capsuleCastDist = 0.0f;
    float rayCastHeight = 0.0f;
    float playerHeightMod = 0.0f;
    float capsuleCheckRadius = 0.5f;
    engine::Vector3 eyePos;
    float camDampSpeed = 0.1f;

    // ---- falling -------------------------------------------------------------------------------------
    float fallDamageThreshold = 5.5f;
    float fallDamageMultiplier = 2.0f;
    float fallStartLevel = 0.0f;
    float fallingDistance = 0.0f;
    bool falling = false;
    float airTime = 0.0f;
    bool airTimeState = false;
    float landStartTime = 0.0f;
    bool landState = false;
    engine::AudioClip* landfx = nullptr;
    float antiBunnyHopFactor = 0.35f;
    bool grounded = false;

    // ---- water hooks (set by water volumes) ----------------------------------------------------------
    bool inWater = false;
    bool holdingBreath = false;
    bool belowWater = false;
    bool swimming = false;
    bool canWaterJump = true;
    float swimmingVerticalSpeed = 0.0f;
    float swimStartTime = 0.0f;
    float diveStartTime = 0.0f;
    bool drowning = false;
    float drownStartTime = 0.0f;
    float holdBreathDuration = 15.0f;
    float drownDamage = 7.0f;

    // ---- ladder hooks (set by ladders) ---------------------------------------------------------------
    bool climbing = false;
    bool noClimbingSfx = false;
    float verticalSpeedAmt = 4.0f;

    // ---- weapon lowering -----------------------------------------------------------------------------
    bool lowerGunForClimb = true;
    bool lowerGunForSwim = true;
    bool lowerGunForHold = true;
    bool holdingObject = false;
    float dropTime = 0.0f;
    bool hideWeapon = false;
    bool hideState = false;

    // ---- platform riding -----------------------------------------------------------------------------
    bool playerParented = false;
    bool parentState = false;
    float lowpos = 0.0f;

    // ---- inputs --------------------------------------------------------------------------------------
    float inputX = 0.0f;
    float inputY = 0.0f;
    float inputXSmoothed = 0.0f;
    float inputYSmoothed = 0.0f;
    engine::Vector3 moveDirection;
    engine::Vector3 velocityChange;
    engine::Vector3 velocity;
    engine::Vector3 checkDirection;
    bool moving = false;

    // ---- crouch, prone, lean, jump (no input starts them) --------------------------------------------
    bool allowCrouch = true, allowProne = true, allowJumping = true, allowLeaning = true;
    bool crouched = false, crouchRisen = true, crouchState = false;
    float lastCrouchTime = 0.0f, crouchDelay = 0.57f;
    bool prone = false, proneRisen = true, proneState = false, proneMove = false;
    float lastProneTime = 0.0f, proneDelay = 0.8f;
    float leanDistance = 0.75f, standLeanAmt = 1.0f, crouchLeanAmt = 1.0f, leanFactorAmt = 1.0f;
    engine::Ref<engine::GameObject> leanObj;
    engine::Ref<engine::Collider> leanCol;
    float leanAmt = 0.0f, leanPos = 0.0f, leanVel = 0.0f;
    bool leanState = false;
    bool jumping = false;
    float jumpTimer = 0.0f;
    bool jumpfxstate = true, jumpBtn = true, jumpingAnims = true;

    // ---- references ----------------------------------------------------------------------------------
    engine::Ref<SmoothMouseLook> SmoothMouseLookComponent;
    engine::Ref<FPSPlayer> FPSPlayerComponent;
    engine::Ref<InputControl> InputComponent;
    engine::Ref<Footsteps> FootstepsComponent;
    engine::Ref<WeaponBehavior> WeaponBehaviorComponent;  // copied from the player each physics step
    engine::Ref<engine::GameObject> mainObj;              // editor: the rig root
    engine::Ref<engine::GameObject> weaponObj;
    engine::Ref<engine::GameObject> CameraObj;  // the look pivot
    engine::Ref<engine::Animator> CameraAnimatorComponent;
    engine::Ref<CameraControl> CameraControlComponent;
    engine::Ref<engine::Rigidbody> RigidbodyComponent;
    engine::Ref<engine::CapsuleCollider> capsule;
    engine::Ref<engine::SphereCollider> sphereCol;
    engine::Ref<engine::GameObject> PlayerCharacterObj;     // the body model, carried along by platforms
    engine::Ref<PlayerCharacter> PlayerCharacterComponent;  // registered by the body model
    float cameraSmoothSpeedAmt = 0.075f;

    // ---- entry points --------------------------------------------------------------------------------
    // Damages the player by fallDistance × fallDamageMultiplier (when the multiplier is above 0).
    void CalculateFallingDamage(float fallDistance);

    // ---- lifecycle -----------------------------------------------------------------------------------
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    // Riding: standing on an object with MovingPlatform or MovingElevator makes the player its child.
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;
    int executionOrder() const override { return -80; }

  private:
    bool capsuleTooSteep = false;
    bool rayTooSteep = false;
    bool wasAirborne = false;
    engine::Ref<engine::GameObject> ridingOn;

    bool playerCanMove() const;
    void readMovementInput(const InputControl& input, float dt);
    void testGrounded();
    void testGroundRay();
    void updateFalling();
    void climbSteps();
    void updateSprint(const InputControl& input, float dt);
    void updateSpeed(float dt);
    void applyMotion(const InputControl& input);
    void ridePlatform(const engine::Collision& collision);
    void leavePlatform();
    void setVerticalSpeedFromView(const InputControl& input);
    void driftInWater(float dt);
    void updateDrowning();
    void playAtCamera(engine::AudioClip* clip, float volume) const;
};
