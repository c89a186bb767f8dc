/*
 * Turns input into velocity changes on the player's rigid body, with the work split between the
 * two updates. Update turns the body to the camera's yaw and swaps the capsule's friction, while
 * FixedUpdate reads input, probes the ground, settles falls, lifts the body over steps and then
 * works out sprint, speed and force, in that order. The steps share member fields, and canRun,
 * limitStrafeSpeed and moveDirection are read early in a physics step with the values the previous
 * one left. The collision callbacks add platform parenting and half of the slope test. OnEnable
 * has to find the capsule before Start measures it.
 */
#include "player/FPSRigidBodyWalker.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Terrain.h"
#include "platform/render/Camera.h"
#include "platform/scene/Time.h"
#include "player/CameraControl.h"
#include "player/FPSPlayer.h"
#include "player/Footsteps.h"
#include "player/InputControl.h"
#include "player/MovingElevator.h"
#include "player/MovingPlatform.h"
#include "player/SmoothMouseLook.h"
#include "weapons/PlayAudioAtPos.h"
#include "weapons/PlayerWeapons.h"
#include "weapons/WeaponBehavior.h"
#include "weapons/WeaponPivot.h"

using engine::Mathf;
using engine::Physics;
using engine::Time;
using engine::Vector3;

namespace {

// Passed to the casts here so that trigger volumes cannot count as ground, walls or steps.
constexpr engine::QueryTriggerInteraction kNoTriggers = engine::QueryTriggerInteraction::Ignore;

// The rate is the most the value may move in this one call, so callers pass a per-second rate
// already multiplied by dt.
float easeToward(float value, float target, float rate) {
    return Mathf::moveTowards(value, target, rate);
}

// The surface angle of a hit, in degrees from level.
float surfaceAngle(const Vector3& normal) {
    return Vector3::angle(normal, Vector3::up());
}

}  // namespace

// Rotation is frozen because Update sets the yaw itself; without that, collisions could tip the
// capsule over.
void FPSRigidBodyWalker::OnEnable() {
    RigidbodyComponent = getComponent<engine::Rigidbody>();
    if (engine::Rigidbody* body = RigidbodyComponent.get()) {
        body->setFreezeRotation(true);
        body->setUseGravity(true);
    }
    capsule = getComponent<engine::CapsuleCollider>();
    sphereCol = getComponent<engine::SphereCollider>();
    if (engine::GameObject* lean = leanObj.get()) leanCol = lean->getComponent<engine::Collider>();
}

// Caches the other components and derives the probe sizes from standingCapsuleheight. With the
// default height of 2, playerHeightMod is -0.24, capsuleCastHeight 0.9 and rayCastHeight 2.6.
void FPSRigidBodyWalker::Start() {
    if (engine::GameObject* cam = CameraObj.get()) {
        SmoothMouseLookComponent = cam->getComponent<SmoothMouseLook>();
        FootstepsComponent = cam->getComponent<Footsteps>();
    }
    FPSPlayerComponent = getComponent<FPSPlayer>();
    InputComponent = getComponent<InputControl>();
    if (engine::Camera* main = engine::Camera::main()) {
        CameraControlComponent = main->gameObject().getComponent<CameraControl>();
        CameraAnimatorComponent = main->gameObject().getComponent<engine::Animator>();
    }
    if (CameraControl* rig = CameraControlComponent.get()) cameraSmoothSpeedAmt = rig->camSmoothSpeed;
    staminaForSprintAmt = staminaForSprint;
    moveSpeedMult = 1.0f;
    if (engine::CapsuleCollider* body = capsule.get()) {
        body->setHeight(standingCapsuleheight);
        // The probes are narrower than the real capsule, so a wall that the body merely brushes is
        // less likely to be caught by a downward cast.
        capsuleCheckRadius = body->radius() * 0.9f;
    }
    const float height = standingCapsuleheight;
    playerHeightMod = height - 2.24f;
    capsuleCastHeight = height * 0.45f;
    rayCastHeight = height * 1.3f;
    // Scales the tuned value in place, so this must run once per instance. With height 2 the
    // divisor is 1.12 and a jumpSpeed of 4 becomes about 3.57.
    jumpSpeed = jumpSpeed / (1.0f - playerHeightMod / height);
    lowpos = transform().position().y;
    // sprintDelay is the longest press that still leaves sprint switched on after release. At 0
    // any release ends it, at 999 practically none does, and at 0.4 a quick tap latches sprint
    // while a longer hold lasts until the button is let go.
    switch (sprintMode) {
        case sprintType::hold:
            sprintDelay = 0.0f;
            break;
        case sprintType::toggle:
            sprintDelay = 999.0f;
            break;
        case sprintType::both:
            sprintDelay = 0.4f;
            break;
    }
    speed = walkSpeed;
}

void FPSRigidBodyWalker::Update() {
    if (engine::CapsuleCollider* body = capsule.get()) {
        capsuleCheckRadius = body->radius() * 0.9f;
        eyePos = transform().position() - transform().up() * body->radius() + transform().up() * eyeHeight;
    }
    if (engine::GameObject* cam = CameraObj.get()) {
        // Copying the yaw alone keeps the body upright however far the camera is pitched up or
        // down.
        const float yaw = cam->transform().eulerAngles().y;
        transform().setRotation(engine::Quaternion::euler(0.0f, yaw, 0.0f));
    }
    // inputX and inputY were written by the last physics step. The 0.15 margin keeps slight stick
    // drift from counting as movement.
    const bool nowMoving = std::fabs(inputX) > 0.15f || std::fabs(inputY) > 0.15f;
    moving = nowMoving;
    // Low friction with the Minimum combine lets a moving capsule slide along walls, and high
    // friction with Maximum holds a resting one on a slope. The material is touched only when the
    // state flips, so until the first movement the collider keeps the friction it came with.
    if (lowerMoveFriction && frictionState != nowMoving) {
        if (engine::CapsuleCollider* body = capsule.get()) {
            engine::PhysicMaterial& m = body->material();
            m.frictionCombine =
                nowMoving ? engine::PhysicMaterialCombine::Minimum : engine::PhysicMaterialCombine::Maximum;
            m.staticFriction = nowMoving ? 0.01f : 1.0f;
            m.dynamicFriction = nowMoving ? 0.01f : 1.0f;
        }
        frictionState = nowMoving;
    }
    // A landing sounds once; being airborne for a moment again allows the next one.
    if (landState && !grounded && Time::time() - airTime > 0.2f) landState = false;
}

// Movement needs more than 1 hit point and no restart in progress; without a player component it
// is refused.
bool FPSRigidBodyWalker::playerCanMove() const {
    const FPSPlayer* player = FPSPlayerComponent.get();
    return player && player->hitPoints > 1.0f && !player->restarting;
}

// Runs one physics step of movement. The order matters: the ground tests set grounded and landfx
// before updateFalling uses them, updateSprint settles canRun before updateSpeed picks a target,
// and applyMotion comes after every factor it multiplies.
void FPSRigidBodyWalker::FixedUpdate() {
    if (Time::timeScale() <= 0.0f) return;
    engine::Rigidbody* body = RigidbodyComponent.get();
    const InputControl* input = InputComponent.get();
    FPSPlayer* player = FPSPlayerComponent.get();
    // The helpers called below dereference the body without a check of their own, so an incomplete
    // rig is logged and the component switches itself off.
    if (!body || !input || !player || !capsule) {
        engine::Log::error("FPSRigidBodyWalker on {0}: the rig lacks its body, capsule, input or player",
                           gameObject().name());
        setEnabled(false);
        return;
    }
    const float dt = Time::deltaTime();
    WeaponBehaviorComponent = player->WeaponBehaviorComponent;
    // With playerHeightMod at -0.24 this gives a reach of 0.452.
    capsuleCastDist = playerHeightMod * 0.2f + 0.5f;
    // Taken before any step changes the body, so applyMotion later measures its correction against
    // the velocity at the start of this physics step.
    velocity = body->velocity();

    // A dead or restarting player no longer looks around; the revive enables the look again.
    if ((player->hitPoints < 1.0f || player->restarting) && SmoothMouseLookComponent)
        SmoothMouseLookComponent->setEnabled(false);

    // Weapons go down while climbing, holding breath or carrying an object.
    if ((holdingBreath && lowerGunForSwim) || (climbing && lowerGunForClimb) ||
        (holdingObject && lowerGunForHold)) {
        hideWeapon = true;
        // hideState makes the grenade reset and the cancelled weapon pull happen once on entering
        // the lowered state, not on every physics step spent in it.
        if (!hideState) {
            if (PlayerWeapons* weapons = player->PlayerWeaponsComponent.get()) {
                weapons->pullGrenadeState = false;
                weapons->grenadeThrownState = false;
                weapons->offhandThrowActive = false;
            }
            if (WeaponBehavior* weapon = WeaponBehaviorComponent.get()) weapon->CancelWeaponPull(true);
            hideState = true;
        }
    } else {
        hideWeapon = false;
        hideState = false;
    }

    readMovementInput(*input, dt);
    if (climbing || swimming) setVerticalSpeedFromView(*input);
    testGrounded();
    testGroundRay();
    updateFalling();
    if (grounded) {
        climbSteps();
        // Just after a step up the camera follows more softly, so the lift does not jolt the view.
        if (CameraControl* rig = CameraControlComponent.get())
            rig->camSmoothSpeed =
                Time::time() - lastStepTime < kStepGroundedTime ? kStepCamSmooth : cameraSmoothSpeedAmt;
    }
    if (allowSprinting) updateSprint(*input, dt);
    updateSpeed(dt);
    applyMotion(*input);
    if (swimming) driftInWater(dt);
    updateDrowning();
}

// Replaces the vertical velocity on ladders and in water. Without forward input it becomes 0,
// which together with the gravity switched off in applyMotion keeps the player at the same height.
// Climbing takes precedence when both states are set.
void FPSRigidBodyWalker::setVerticalSpeedFromView(const InputControl& input) {
    if (jumping) return;
    engine::Rigidbody& body = *RigidbodyComponent;
    const float pitch = SmoothMouseLookComponent ? SmoothMouseLookComponent->inputY : 0.0f;
    float vertical = 0.0f;
    if (input.moveY > 0.1f) {
        if (climbing) {
            // Looking up climbs and looking down descends. With climbSpeed 4, a pitch of 48 gives
            // 1.2, a level view 0.2 and a pitch of -48 gives -0.8.
            vertical = Mathf::clamp(climbSpeed * 0.25f * pitch / 48.0f + 0.2f, -climbSpeed, climbSpeed);
        } else if (belowWater) {
            // When the view points down and the floor is within reach, the dive speed is dropped
            // so the swimmer is not pressed into the bottom.
            const bool onBottom =
                pitch <= -15.0f &&
                Physics::capsuleCast(
                    transform().position(), transform().position() + transform().up() * capsuleCastHeight,
                    capsuleCheckRadius * 0.9f, Vector3::down(), capsuleCastDist, clipMask, kNoTriggers);
            // A level view still rises at 1. With swimSpeed 4, a pitch of -12 cancels that out,
            // and looking further down dives.
            vertical = onBottom ? 0.0f : swimSpeed * pitch / 48.0f + 1.0f;
        } else {
            // At the surface, a view steeper than 55 degrees down is needed to dive, so ordinary
            // looking around does not sink the player. At -60 with swimSpeed 4 the result is 1 - 5
            // = -4.
            vertical = pitch < -55.0f ? 1.0f - swimSpeed * std::fabs(pitch) / 48.0f : 0.0f;
        }
    }
    verticalSpeedAmt = vertical;
    Vector3 v = body.velocity();
    v.y = vertical;
    body.setVelocity(v);
}

// Adds the sinking speed on top of what setVerticalSpeedFromView set earlier in the same step.
// Because that method overwrites the vertical velocity unless jumping is set, the drift does not
// pile up from step to step.
void FPSRigidBodyWalker::driftInWater(float dt) {
    const float now = Time::time();
    engine::Rigidbody& body = *RigidbodyComponent;
    if (now - swimStartTime > 0.2f) {
        if (belowWater) {
            // Entry speed fades toward a slow sink of 0.2 at 4 units per second, so a plunge at -3
            // settles after 0.7 seconds.
            swimmingVerticalSpeed = Mathf::moveTowards(swimmingVerticalSpeed, -0.2f, 4.0f * dt);
        } else {
            swimmingVerticalSpeed = 0.0f;
            canWaterJump = true;
        }
        body.addForce(Vector3(0.0f, swimmingVerticalSpeed, 0.0f), engine::ForceMode::VelocityChange);
    } else if (now - landStartTime < 0.3f &&
               !Physics::capsuleCast(
                   transform().position(), transform().position() + transform().up() * capsuleCastHeight,
                   capsuleCheckRadius * 0.9f, Vector3::down(), capsuleCastDist, clipMask, kNoTriggers)) {
        body.addForce(Vector3(0.0f, swimmingVerticalSpeed, 0.0f), engine::ForceMode::VelocityChange);
    }
}

// With holdBreathDuration 15, drowning is set after 10 seconds under water and damage starts after
// 15, repeating no sooner than every 1.75 seconds. Coming up once drowning is set plays the gasp
// one time and clears the flag.
void FPSRigidBodyWalker::updateDrowning() {
    FPSPlayer* player = FPSPlayerComponent.get();
    if (!player || player->invulnerable) return;
    const float now = Time::time();
    if (holdingBreath) {
        if (now - diveStartTime > holdBreathDuration / 1.5f) drowning = true;
        if (now - diveStartTime > holdBreathDuration && now > drownStartTime) {
            player->ApplyDamage(drownDamage, nullptr, false);
            drownStartTime = now + 1.75f;
        }
    } else if (drowning) {
        if (player->gasp) playAtCamera(player->gasp, 0.75f);
        drowning = false;
    }
}

// Sets the raw inputX and inputY that the sprint and speed code test, and the smoothed pair that
// applyMotion moves by. The sprinting flag relies on canRun from the previous physics step, since
// updateSprint runs later.
void FPSRigidBodyWalker::readMovementInput(const InputControl& input, float dt) {
    const bool sprinting = sprintActive && canRun;
    InputXLerpSpeed = swimming ? 3.0f : InputLerpSpeed;
    InputYLerpSpeed = InputXLerpSpeed;
    if (!playerCanMove() && FPSPlayerComponent && FPSPlayerComponent->restarting) {
        inputX = 0.0f;
        inputY = 0.0f;
    } else {
        inputX = input.moveX;
        // Sprinting turns the sideways axis into all or nothing: 0.5 becomes 1 and 0.3 becomes 0.
        if (sprinting) inputX = std::fabs(input.moveX) > 0.4f ? Mathf::sign(input.moveX) : 0.0f;

        // Walking into a wall: only backward input goes through.
        float lerpY = InputYLerpSpeed;
        // The sweep starts stepHeight above the transform and is thin, so low obstacles pass
        // beneath it and are left to climbSteps.
        const Vector3 p1 = transform().position() + transform().up() * stepHeight;
        const Vector3 p2 = p1 + transform().up() * (capsuleCastHeight - stepHeight);
        checkDirection =
            transform().transformDirection(Vector3(input.moveX, 0.0f, input.moveY * limitStrafeSpeed));
        engine::RaycastHit hit;
        bool blocked = false;
        if (!climbing && checkDirection.sqrMagnitude() > 0.0001f &&
            Physics::capsuleCast(p1, p2, capsuleCheckRadius * 0.45f, checkDirection.normalized(), hit,
                                 capsuleCastDist, clipMask, kNoTriggers)) {
            const bool hasBody = hit.rigidbody() != nullptr;
            // On the ground a hit with a rigidbody does not block, so the player can push against
            // it. During the first half second after leaving the ground, any hit blocks.
            blocked = (grounded && !hasBody) || Time::time() - airTime < 0.5f;
        }
        if (blocked) {
            inputY = input.moveY < -input.deadzone ? input.moveY : 0.0f;
            // This rate reaches the clamp at 1 for physics steps of 1/128 second or longer, so
            // forward motion stops at once instead of easing out against the wall. At 0.02 seconds
            // the normal rate of 12 covers 24 percent of the gap per step.
            lerpY = 128.0f;
        } else {
            inputY = std::fabs(input.moveY) > input.deadzone ? input.moveY : 0.0f;
            if (sprinting)
                inputY =
                    forwardSprintOnly ? 1.0f : Mathf::moveTowards(inputY, Mathf::sign(inputY), dt * 4.0f);
        }
        inputXSmoothed = Mathf::lerp(inputXSmoothed, inputX, Mathf::clamp01(dt * InputXLerpSpeed));
        inputYSmoothed = Mathf::lerp(inputYSmoothed, inputY, Mathf::clamp01(dt * lerpY));
        return;
    }
    inputXSmoothed = Mathf::lerp(inputXSmoothed, inputX, Mathf::clamp01(dt * InputXLerpSpeed));
    inputYSmoothed = Mathf::lerp(inputYSmoothed, inputY, Mathf::clamp01(dt * InputYLerpSpeed));
}

// Sweeps the capsule downward to decide grounded. Ladders and water count as ground, which also
// ends a fall in updateFalling.
void FPSRigidBodyWalker::testGrounded() {
    const Vector3 p1 = transform().position();
    const Vector3 p2 = p1 + transform().up() * (standingCapsuleheight * 0.45f);
    engine::RaycastHit hit;
    const bool touching = Physics::capsuleCast(p1, p2, capsuleCheckRadius * 0.9f, Vector3::down(), hit,
                                               capsuleCastDist, clipMask, kNoTriggers);
    if (touching || climbing || swimming) {
        grounded = true;
    } else if (Time::time() - lastStepTime > kStepGroundedTime) {
        grounded = false;
    }
    // Remembers the landing clip for the surface now underfoot. updateFalling runs later in the
    // same step, so a landing plays the clip of the ground it hit; untagged ground falls back to
    // dirt.
    if (grounded && !inWater && !swimming) {
        const Footsteps* steps = FootstepsComponent.get();
        const engine::GameObject* ground = touching ? hit.gameObject() : nullptr;
        if (steps && ground) {
            engine::AudioClip* clip = steps->dirtLand;
            if (!climbing) {
                if (ground->compareTag("Water")) {
                    clip = steps->waterLand;
                } else if (ground->compareTag("Wood")) {
                    clip = steps->woodLand;
                } else if (ground->compareTag("Metal")) {
                    clip = steps->metalLand;
                } else if (ground->compareTag("Stone")) {
                    clip = steps->stoneLand;
                }
            }
            if (clip) landfx = clip;
        }
    }
}

// Measures the slope under the centre of the body and tells Footsteps what it stands on. If the
// ray finds nothing, rayTooSteep stays false and Footsteps keeps the previous surface.
void FPSRigidBodyWalker::testGroundRay() {
    rayTooSteep = false;
    engine::RaycastHit hit;
    if (!Physics::raycast(transform().position(), Vector3::down(), hit, rayCastHeight, clipMask, kNoTriggers))
        return;
    if (surfaceAngle(hit.normal) > static_cast<float>(slopeLimit) && !inWater) {
        // Too steep only when the ground ahead is no lower (a step down is walkable).
        const Vector3 ahead = transform().position() + moveDirection.normalized() * capsuleCheckRadius;
        // moveDirection still holds the last physics step's value here. When it is zero, both rays
        // fall on the same spot and a steep slope counts as too steep.
        engine::RaycastHit aheadHit;
        if (Physics::raycast(ahead, Vector3::down(), aheadHit, rayCastHeight, clipMask, kNoTriggers) &&
            aheadHit.point.y >= hit.point.y - 0.001f)
            rayTooSteep = true;
    }
    if (Footsteps* steps = FootstepsComponent.get()) {
        const engine::GameObject* ground = hit.gameObject();
        steps->materialType = ground ? ground->tag() : std::string();
        const engine::Terrain* terrain = engine::Terrain::activeTerrain();
        steps->onTerrain = terrain && ground == &terrain->gameObject();
    }
}

// Tracks one fall from losing the ground to regaining it. The distance is measured from the height
// at which the ground was lost, so any rise after that point is not counted.
void FPSRigidBodyWalker::updateFalling() {
    const float height = transform().position().y;
    const float now = Time::time();
    if (!grounded) {
        if (!airTimeState) {
            airTime = now;
            airTimeState = true;
        }
        if (!falling) {
            falling = true;
            fallStartLevel = height;
        }
        fallingDistance = fallStartLevel - height;
        return;
    }
    airTimeState = false;
    if (!falling) return;
    fallingDistance = 0.0f;
    landStartTime = now;
    const float fall = fallStartLevel - height;
    if (fall > kLandSoundHeight) {
        if (!inWater && !landState) {
            if (landfx) playAtCamera(landfx, 1.0f);
            if (FPSPlayerComponent) {
                if (WeaponPivot* pivot = FPSPlayerComponent->WeaponPivotComponent.get())
                    pivot->PlayLandAnim();
            }
            landState = true;
        }
        if (engine::Animator* camAnim = CameraAnimatorComponent.get()) {
            camAnim->speed = 1.0f;
            camAnim->setTrigger("CamLand");
        }
    }
    // The damage uses the whole fall and not the part above the threshold: with a threshold of 5.5
    // and a multiplier of 2, a drop of 5 costs nothing and a drop of 6 costs 12.
    if (height < fallStartLevel - fallDamageThreshold && !inWater) CalculateFallingDamage(fall);
    falling = false;
}

void FPSRigidBodyWalker::CalculateFallingDamage(float fallDistance) {
    if (fallDamageMultiplier <= 0.0f) return;
    if (FPSPlayer* player = FPSPlayerComponent.get())
        player->ApplyDamage(fallDistance * fallDamageMultiplier, nullptr, false);
}

// Lifts the body onto a ledge using three rays: a low one must hit a near-vertical face without a
// rigidbody, one at maxStepHeight must find clear space, and one cast down beyond the edge finds
// the top. Heights are measured from a point one radius below the transform.
void FPSRigidBodyWalker::climbSteps() {
    const engine::CapsuleCollider* body = capsule.get();
    const InputControl* input = InputComponent.get();
    if (!body || !input) return;
    const Vector3 direction =
        transform().transformDirection(Vector3(input->moveX, 0.0f, input->moveY)).normalized();
    if (direction.sqrMagnitude() < 0.5f) return;
    stepDist = body->radius() * 1.6f;
    const Vector3 feet = transform().position() - transform().up() * body->radius();
    const float now = Time::time();
    engine::RaycastHit low;
    // stepDelay spaces the lifts out, so one ledge is not climbed several times in consecutive
    // physics steps.
    if (now - lastStepTime < stepDelay ||
        !Physics::raycast(feet + transform().up() * 0.05f, direction, low, stepDist, clipMask, kNoTriggers) ||
        low.rigidbody() != nullptr || surfaceAngle(low.normal) < 85.0f)
        return;
    if (Physics::raycast(feet + transform().up() * maxStepHeight, direction, stepDist, clipMask, kNoTriggers))
        return;
    const Vector3 over = feet + transform().up() * maxStepHeight + direction * (low.distance + 0.05f);
    engine::RaycastHit top;
    if (!Physics::raycast(over, Vector3::down(), top, maxStepHeight, clipMask, kNoTriggers)) return;
    // The downward ray starts maxStepHeight up, so a hit 0.3 below it with the default 0.8 means a
    // ledge of 0.5.
    const float step = maxStepHeight - top.distance;
    // With a capsuleCheckRadius of 0.45, ledges up to 0.405 get no lift. A ledge of 0.5 raises the
    // body by 0.25, half its height.
    if (step > capsuleCheckRadius * 0.9f) {
        transform().setPosition(transform().position() + transform().up() * (step * 0.5f));
        lastStepTime = now;
    }
}

// Works in three stages: the button sets the wish in sprintActive, the cancel rules may withdraw
// it, and canRun then says whether the player really runs, spending or regaining stamina.
void FPSRigidBodyWalker::updateSprint(const InputControl& input, float dt) {
    const float now = Time::time();
    const bool moveInput = inputY != 0.0f || (!forwardSprintOnly && inputX != 0.0f);
    if (moveInput) {
        // sprintBtnState turns a held button into a single press, which flips sprintActive; the
        // release then compares the length of the press with sprintDelay.
        if (input.sprintHold && !sprintBtnState) {
            sprintStart = now;
            sprintActive = !sprintActive;
            sprintBtnState = true;
        } else if (!input.sprintHold && sprintBtnState) {
            sprintEnd = now;
            if (sprintEnd - sprintStart > sprintDelay * Time::timeScale()) sprintActive = false;
            sprintBtnState = false;
        }
    } else if (!input.sprintHold) {
        sprintActive = false;
        sprintBtnState = false;
    }

    WeaponBehavior* weapon = WeaponBehaviorComponent.get();
    const FPSPlayer* player = FPSPlayerComponent.get();
    bool cancel = false;
    if (sprintActive && (input.fireHold || input.zoomHold) && weapon && weapon->canZoom) cancel = true;
    if (input.fireHold && player && player->zoomed) cancel = true;
    if (forwardSprintOnly && (input.moveY <= 0.0f || (std::fabs(input.moveX) > 0.0f && input.moveY <= 0.0f)))
        cancel = true;
    if (swimming || climbing || (weapon && weapon->meleeActive)) cancel = true;
    if (limitedSprint && staminaForSprintAmt <= 0.0f) {
        cancel = true;
        // breathFxState keeps the sound from repeating on each physics step while stamina stays
        // empty.
        if (catchBreathSound && !breathFxState && player && player->catchBreath) {
            playAtCamera(player->catchBreath, 1.0f);
            breathFxState = true;
        }
    }
    if (sprintActive && input.reloadPress && !sprintReload && weapon) {
        if (weapon->CheckForReload()) cancel = true;
    }
    if (cancel) {
        sprintActive = false;
        cancelSprint = true;
    }
    // A cancel therefore outlasts this step only while zoom is held. Otherwise it is cleared here
    // and a new press can start sprinting again.
    if (!sprintActive && !input.zoomHold) cancelSprint = false;

    // Forward-only sprint needs a positive inputY, which readMovementInput withholds when a wall
    // is ahead, so running into a wall ends the run.
    const bool forward = forwardSprintOnly ? inputY > 0.0f : moving;
    if (sprintActive && forward && !crouched && !prone && !cancelSprint && grounded) {
        canRun = true;
        sprintStopState = false;
        if (FPSPlayer* p = FPSPlayerComponent.get()) p->zoomed = false;
        if (limitedSprint && staminaForSprintAmt > 0.0f) {
            staminaForSprintAmt = Mathf::max({0.0f, staminaForSprintAmt - dt});
            if (staminaForSprintAmt <= 0.0f) staminaDepleted = true;
        }
        return;
    }
    // Stamps the moment running stopped once; the regeneration wait below is counted from it.
    if (!sprintStopState) {
        sprintStopTime = now;
        sprintStopState = true;
    }
    canRun = false;
    if (!limitedSprint) return;
    // Fully spent stamina returns all at once after sprintRegenTime. Stamina that was only partly
    // used regains one second of sprint per second of rest, up to staminaForSprint.
    if (sprintRegenWait && staminaDepleted) {
        if (now - sprintStopTime > sprintRegenTime) {
            staminaForSprintAmt = staminaForSprint;
            staminaDepleted = false;
            breathFxState = false;
        }
    } else {
        staminaForSprintAmt = Mathf::min({staminaForSprint, staminaForSprintAmt + dt});
    }
}

// Eases the base speed and its factors toward their targets. Going from walk 4 to sprint 9 at 12
// units per second takes about 0.4 seconds, and the last 0.1 is snapped. The factors move by 1 per
// second, so aiming reaches 0.6 after 0.4 seconds.
void FPSRigidBodyWalker::updateSpeed(float dt) {
    const bool sprinting = sprintActive && canRun;
    const float target = sprinting ? sprintSpeed : (swimming ? swimSpeed : walkSpeed * moveSpeedMult);
    const float rate = sprinting ? 12.0f : 16.0f;
    speed = std::fabs(speed - target) > 0.1f ? easeToward(speed, target, rate * dt) : target;

    const FPSPlayer* player = FPSPlayerComponent.get();
    const bool aiming = player && player->zoomed;
    zoomSpeedAmt = easeToward(zoomSpeedAmt, (zoomSpeed && aiming) ? zoomSpeedPercentage : 1.0f, dt);
    crouchSpeedAmt = easeToward(crouchSpeedAmt, crouched ? crouchSpeedPercentage : 1.0f, dt);
    proneSpeedAmt = easeToward(proneSpeedAmt, prone ? proneSpeedPercentage : 1.0f, dt);
    speedAmtY = easeToward(speedAmtY, inputY < 0.0f ? backwardSpeedPercentage : 1.0f, dt);
    speedAmtX = easeToward(speedAmtX, (inputX != 0.0f && inputY == 0.0f) ? strafeSpeedPercentage : 1.0f, dt);
    // Forward and sideways input of 1 together have a length of 1.414; multiplying by 0.7071
    // brings that back to about 1, so diagonal movement is not faster.
    limitStrafeSpeed = (std::fabs(inputX) > 0.5f && std::fabs(inputY) > 0.5f) ? diagonalStrafeAmt : 1.0f;
}

void FPSRigidBodyWalker::applyMotion(const InputControl& input) {
    engine::Rigidbody& body = *RigidbodyComponent;
    const float now = Time::time();
    // Once the player has been airborne for kAirControlTime, input no longer changes the velocity
    // and the body keeps its momentum.
    const bool airControl = grounded || climbing || swimming || now - airTime < kAirControlTime;
    if (airControl && playerCanMove()) {
        moveDirection =
            transform().transformDirection(Vector3(inputXSmoothed, 0.0f, inputYSmoothed) * limitStrafeSpeed) *
            (speed * speedAmtX * speedAmtY * crouchSpeedAmt * proneSpeedAmt * zoomSpeedAmt);
        // Both the capsule contact and the ground ray must report a steep slope before the push is
        // withheld, so one steep contact beside walkable ground does not stop the player.
        if (!(capsuleTooSteep && rayTooSteep) || climbing || swimming) {
            const float limit = static_cast<float>(maxVelocityChange);
            // Asks for the difference between wanted and current velocity, limited per axis. From
            // rest toward 9 with a limit of 5, the first step adds 5 and the next can add the
            // remaining 4.
            velocityChange = moveDirection - velocity;
            velocityChange.x = Mathf::clamp(velocityChange.x, -limit, limit);
            velocityChange.z = Mathf::clamp(velocityChange.z, -limit, limit);
            // Zero leaves vertical motion to gravity; the plain difference would cancel a fall.
            velocityChange.y = (climbing && input.moveY > 0.1f) ? verticalSpeedAmt : 0.0f;
            body.addForce(velocityChange, engine::ForceMode::VelocityChange);
        }
    }
    if (climbing || swimming) {
        body.setUseGravity(false);
    } else {
        body.setUseGravity(true);
        // This extra pull comes on top of the body's own gravity and is scaled by mass because it
        // is applied as a force. It is left out while crouched or prone on the ground.
        if (!(grounded && (crouched || prone)))
            body.addForce(Physics::gravity() * body.mass(), engine::ForceMode::Force);
    }
    Vector3 v = body.velocity();
    // Caps upward speed alone; falling speed is not limited here.
    if (v.y > verticalSpeedLimit) {
        v.y = verticalSpeedLimit;
        body.setVelocity(v);
    }
}

void FPSRigidBodyWalker::OnCollisionEnter(const engine::Collision& collision) {
    ridePlatform(collision);
}

// Makes the player, camera and body model children of a platform so they move with it. Called on
// enter and on stay, so a player who first touches the side is still picked up after stepping on
// top; playerParented prevents a second attachment.
void FPSRigidBodyWalker::ridePlatform(const engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject();
    const engine::CapsuleCollider* body = capsule.get();
    if (playerParented || !other || !body) return;
    if (!other->getComponent<MovingPlatform>() && !other->getComponent<MovingElevator>()) return;
    const float bottom = transform().position().y - body->radius();
    bool underFoot = false;
    // A contact counts as underfoot when it is low on the body and its surface leans less than 70
    // degrees from level, which rules out touching a platform's side.
    for (const engine::ContactPoint& contact : collision.contacts)
        underFoot = underFoot ||
                    (contact.point.y - bottom < capsuleCheckRadius && surfaceAngle(contact.normal) < 70.0f);
    if (!underFoot) return;
    engine::Transform& platform = other->transform();
    transform().setParent(&platform);
    if (engine::GameObject* cam = CameraObj.get()) {
        cam->transform().setParent(&platform);
        cam->transform().setLocalScale(Vector3::one());
    }
    if (engine::GameObject* model = PlayerCharacterObj.get()) model->transform().setParent(&platform);
    ridingOn = other;
    playerParented = true;
}

// The player goes back under the rig root, or to the top level when that root is absent or
// removed, while the camera and body model go to the top level in either case.
void FPSRigidBodyWalker::leavePlatform() {
    const FPSPlayer* player = FPSPlayerComponent.get();
    engine::Transform* home =
        (player && player->removeTemplateRoot) || !mainObj ? nullptr : &mainObj->transform();
    transform().setParent(home);
    if (engine::GameObject* cam = CameraObj.get()) {
        cam->transform().setParent(nullptr);
        cam->transform().setLocalScale(Vector3::one());
    }
    if (engine::GameObject* model = PlayerCharacterObj.get()) model->transform().setParent(nullptr);
    ridingOn = nullptr;
    playerParented = false;
}

void FPSRigidBodyWalker::OnCollisionStay(const engine::Collision& collision) {
    ridePlatform(collision);
    const engine::CapsuleCollider* body = capsule.get();
    if (!body) return;
    const float bottom = transform().position().y - body->radius();
    for (const engine::ContactPoint& contact : collision.contacts) {
        if (contact.point.y < lowpos) lowpos = contact.point.y;
        // Records the contact half of the slope test. The flag stays set until a collision ends,
        // whereas rayTooSteep is worked out anew in each physics step.
        if (surfaceAngle(contact.normal) > static_cast<float>(slopeLimit) && !inWater &&
            contact.point.y < bottom - 0.2f)
            capsuleTooSteep = true;
    }
}

void FPSRigidBodyWalker::OnCollisionExit(const engine::Collision& collision) {
    // An empty ridingOn also detaches, so the player is not left marked as riding when the
    // platform object is gone.
    if (playerParented && (collision.gameObject() == ridingOn.get() || !ridingOn)) leavePlatform();
    parentState = false;
    inWater = false;
    capsuleTooSteep = false;
    lowpos = transform().position().y;
}

// Plays at the main camera, or at the player when there is none. The callers check the clip for
// null first.
void FPSRigidBodyWalker::playAtCamera(engine::AudioClip* clip, float volume) const {
    engine::Camera* cam = engine::Camera::main();
    const Vector3 at = cam ? cam->transform().position() : transform().position();
    PlayAudioAtPos::PlayClipAt(clip, at, volume, 0.0f, 1.0f, 1.0f, 500.0f);
}
