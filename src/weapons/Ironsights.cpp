/*
 * Computes the first-person gun's pose and the camera's zoom as a loop over two frames: the pose
 * step at the end of Update writes targets, and the smoothing at the start of the next Update
 * moves toward them. In between, the movement, jump and input steps refill the offsets that the
 * pose adds up, so they have to run before it. The pose is either aimPose or hipPose, and both
 * finish by easing the bob amounts that placeGun multiplies into the animated offsets. Other
 * components write some of the summed fields directly, such as side, raise and switchMove.
 */
#include "weapons/Ironsights.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/scene/Time.h"
#include "player/CameraControl.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/InputControl.h"
#include "player/SmoothMouseLook.h"
#include "weapons/CamAndWeapAnims.h"
#include "weapons/PlayAudioAtPos.h"
#include "weapons/PlayerWeapons.h"
#include "weapons/WeaponBehavior.h"
#include "weapons/WeaponPivot.h"

using engine::Mathf;
using engine::Time;
using engine::Vector2;
using engine::Vector3;

// Built anew in each Update and passed by const reference, so all steps of a frame see the same
// aiming and sprinting state. The references are valid because referencesMissing has passed; input
// alone may be null and is tested where it is used.
struct Ironsights::Frame {
    FPSRigidBodyWalker& walker;
    FPSPlayer& player;
    ::SmoothMouseLook& look;
    PlayerWeapons& weapons;
    WeaponBehavior& weapon;
    const InputControl* input;
    Vector3 weapPosAnim;
    Vector3 weapAngleAnim;
    float now;
    float dt;
    float sdt;
    bool aiming;
    bool melee;      // a melee weapon: no sights sounds, hip sway while aiming
    bool crouchLow;  // crouched, or the eye below the standing height
    bool sprinting;
    bool thirdPerson;
};

void Ironsights::Start() {
    if (engine::GameObject* cam = CameraObj.get()) {
        SmoothMouseLook = cam->getComponent<::SmoothMouseLook>();
        CamAndWeapAnimsComponent = cam->getComponent<CamAndWeapAnims>();
        CamAndWeapAnimator = cam->getComponent<engine::Animator>();
    }
    if (engine::GameObject* holder = weaponObj.get())
        PlayerWeaponsComponent = holder->getComponent<PlayerWeapons>();
    if (engine::GameObject* player = playerObj.get()) {
        FPSWalker = player->getComponent<FPSRigidBodyWalker>();
        FPSPlayerComponent = player->getComponent<FPSPlayer>();
        InputComponent = player->getComponent<InputControl>();
        aSource = PlayAudioAtPos::AddFlatSource(*player);
    }
    // Has to follow the player block above, because the pivot component is taken from the
    // FPSPlayer found there.
    if (const FPSPlayer* state = FPSPlayerComponent.get()) WeaponPivotComponent = state->WeaponPivotComponent;
    if (engine::Camera* main = engine::Camera::main())
        CameraControlComponent = main->gameObject().getComponent<CameraControl>();
    tempGunPos = Vector3::zero();
    setAnimState(true, false, false);
}

// Writes all three flags, including the false ones, so the state left behind is switched off in
// the same call. Without an animator it does nothing.
void Ironsights::setAnimState(bool idle, bool walking, bool sprinting) {
    engine::Animator* anim = CamAndWeapAnimator.get();
    if (!anim) return;
    anim->setBool("Walking", walking);
    anim->setBool("Sprinting", sprinting);
    anim->setBool("Idle", idle);
}

void Ironsights::PlayIdleAnim() {
    setAnimState(true, false, false);
}
void Ironsights::PlayWalkingAnim() {
    setAnimState(false, true, false);
}
void Ironsights::PlaySprintingAnim() {
    setAnimState(false, false, true);
}

// Tests the references again on each call, so placing starts as soon as they are all there, while
// the error is logged only the first time.
bool Ironsights::referencesMissing() {
    const bool missing = !FPSWalker || !FPSPlayerComponent || !SmoothMouseLook || !PlayerWeaponsComponent ||
                         !WeaponBehaviorComponent;
    if (missing && !warnedMissing_) {
        warnedMissing_ = true;
        engine::Log::error(
            "Ironsights: missing reference (walker {0}, player {1}, look {2}, arsenal {3}, weapon {4}); the "
            "gun "
            "is not placed",
            static_cast<bool>(FPSWalker), static_cast<bool>(FPSPlayerComponent),
            static_cast<bool>(SmoothMouseLook), static_cast<bool>(PlayerWeaponsComponent),
            static_cast<bool>(WeaponBehaviorComponent));
    }
    return missing;
}

void Ironsights::Update() {
    // A paused or zero-length frame leaves all targets and smoothed values as they are.
    if (Time::timeScale() <= 0.0f || Time::deltaTime() <= 0.0f || Time::smoothDeltaTime() <= 0.0f) return;
    // Fetched before the check below, which tests it, so a weapon change is picked up in the same
    // frame.
    if (PlayerWeapons* weapons = PlayerWeaponsComponent.get())
        WeaponBehaviorComponent = weapons->CurrentWeaponBehaviorComponent;
    if (referencesMissing()) return;
    FPSRigidBodyWalker& walker = *FPSWalker;
    FPSPlayer& player = *FPSPlayerComponent;
    WeaponBehavior& weapon = *WeaponBehaviorComponent;
    Vector3 weapPosAnim, weapAngleAnim;
    if (const CamAndWeapAnims* anims = CamAndWeapAnimsComponent.get()) {
        weapPosAnim = anims->weapPosAnim;
        weapAngleAnim = anims->weapAngleAnim;
    }
    // The crouchLow test also catches the eye on its way up or down: with a standingCamHeight of
    // 1.0 it holds for any midPos under 0.85, even when crouched is off.
    const Frame f{walker,
                  player,
                  *SmoothMouseLook,
                  *PlayerWeaponsComponent,
                  weapon,
                  InputComponent.get(),
                  weapPosAnim,
                  weapAngleAnim,
                  Time::time(),
                  Time::deltaTime(),
                  Time::smoothDeltaTime(),
                  player.zoomed,
                  weapon.meleeSwingDelay != 0.0f,
                  walker.crouched || walker.midPos < 0.85f * walker.standingCamHeight,
                  walker.sprintActive && walker.canRun,
                  CameraControlComponent && CameraControlComponent->thirdPersonActive};

    // The smooth time itself changes by at most 1 per second, so going from the hip's 0.18 to the
    // sights' 0.09 takes 0.09 seconds instead of a jump.
    yDampSpeedAmt = Mathf::moveTowards(yDampSpeedAmt, yDampSpeed, f.dt);
    // These two steps use the targets set in the previous frame. updateMovementState then writes a
    // default or sprint nextFov, which aimPose may replace further down and hipPose leaves alone;
    // swapping that order would lose the zoom.
    smoothGun(f);
    updateFieldOfView();
    updateKickBack(f);
    updateMovementState(f);
    placeGun(f);
    updateJumpOffset(f);
    updateMoveInput(f);

    // A possible backstab raises the weapon into the aim pose without the aim input, until the
    // weapon shoots.
    const bool backstab = player.canBackstab && !weapon.shooting;
    // Aiming needs a living player, a weapon other than number 0, and the switch and reload times
    // to have run out. A blocking weapon that cannot shoot from its block also waits out its last
    // shot: with a fireRate of 0.5 and a shot at 10.0, the pose is allowed after 10.5. When this
    // fails, hipPose runs even though f.aiming may still be true.
    const bool aimAllowed =
        (f.aiming || backstab) && player.hitPoints > 1.0f &&
        f.now > f.weapons.switchTime + weapon.readyTimeAmt && !reloading && f.weapons.currentWeapon != 0 &&
        f.now > weapon.reloadLastStartTime + weapon.reloadLastTime &&
        (!weapon.zoomIsBlock || weapon.shootFromBlock || f.now - weapon.shootStartTime > weapon.fireRate);
    if (aimAllowed) {
        aimPose(f);
    } else {
        hipPose(f);
    }
}

// The gun eases toward its target, unless the player was just put in place and stands still.
void Ironsights::smoothGun(const Frame& f) {
    // Within 0.1 seconds of playerMovedTime a standing player's gun snaps to its target, so it is
    // not seen gliding in from the old place.
    if (f.now - f.look.playerMovedTime > 0.1f || f.walker.moving) {
        newPos.x = Mathf::smoothDamp(newPos.x, nextPos.x, dampVel.x, yDampSpeedAmt, f.dt);
        newPos.y = Mathf::smoothDamp(newPos.y, nextPos.y, dampVel.y, yDampSpeedAmt, f.dt);
        newPos.z = Mathf::smoothDamp(newPos.z, nextPos.z, dampVel.z, zDampSpeed, f.dt);
        // The kick is smoothed apart from newPos.z, so it keeps its own timing whatever zDampSpeed
        // the pose has chosen; placeGun adds the two.
        zPosRec = Mathf::smoothDamp(zPosRec, zPosRecNext, recZDamp, kKickSmoothTime, f.dt);
    } else {
        newPos = nextPos;
        zPosRec = zPosRecNext;
    }
}

void Ironsights::updateFieldOfView() {
    engine::Camera* main = engine::Camera::main();
    if (!main) return;
    // The camera's own field of view is the smoothed state, so a value set from elsewhere is eased
    // away from, not overwritten at once. The weapon camera is kept narrower by a fixed
    // difference: 75 on the main camera gives 55 with the default of 20.
    newFov = Mathf::smoothDamp(main->fieldOfView, nextFov, dampFOV, FovSmoothSpeed, Time::deltaTime());
    if (engine::GameObject* weaponCam = WeapCameraObj.get()) {
        if (engine::Camera* cam = weaponCam->getComponent<engine::Camera>())
            cam->fieldOfView = main->fieldOfView - weaponCamFovDiff;
    }
    main->fieldOfView = newFov;
}

// A shot pushes the gun back for a moment; a drawn bow or grenade holds it back by how far it is drawn.
void Ironsights::updateKickBack(const Frame& f) {
    const WeaponBehavior& w = f.weapon;
    // The target is held for only 0.1 seconds while the smooth time is 0.25, so the gun covers
    // just part of the kick amount before the target drops back.
    if (f.now - w.shootStartTime < kKickTime) {
        zPosRecNext = f.aiming ? w.kickBackAmtZoom : w.kickBackAmtUnzoom;
    } else {
        zPosRecNext = w.pullBackAmt != 0.0f ? w.pullBackAmt * w.fireHoldMult : 0.0f;
    }
}

void Ironsights::updateMovementState(const Frame& f) {
    const FPSRigidBodyWalker& walker = f.walker;
    const WeaponBehavior& w = f.weapon;
    // Standing still ends here with an early return. The sprint offset shrinks slowly in this
    // state, at 0.25 per second against 16 while moving, but it is not added to the gun's side
    // position.
    if (!walker.moving) {
        PlayIdleAnim();
        nextFov = defaultFov;
        horizontalGunPosAmt = w.unzoomXPosition;
        if (sprintXPositionAmt > 0.0f)
            sprintXPositionAmt = Mathf::moveTowards(sprintXPositionAmt, 0.0f, 0.25f * f.dt);
        if (!reloading && f.crouchLow && !f.aiming) {
            bobMove = w.crouchYPosition;
            sideMove = w.crouchXPosition;
        } else {
            bobMove = sideMove = 0.0f;
        }
        // Idle sway: a slow figure of two sines, larger under water and smaller down the sights.
        float k = 0.0012f;
        // Aiming takes precedence over swimming, and a melee weapon never gets the reduced sway.
        // With an amount of 1 the sway reaches 0.0012 at the hip and 0.0005 down the sights; the
        // two sine rates, 1.25 and 1.5, bring the pattern back to its start about every 25
        // seconds.
        float amount = w.idleSwayAmt;
        if (f.aiming && !f.melee) {
            k = 0.0005f;
            amount = w.zoomIdleSwayAmt;
        } else if (walker.swimming) {
            k = 0.003f;
            amount = w.swimIdleSwayAmt;
        }
        idleX = std::sin(f.now * 1.25f) * k * amount;
        idleY = std::sin(f.now * 1.5f) * k * amount;
        return;
    }

    idleX = idleY = 0.0f;
    bool sprintPose = false;
    // Two cases give the sprint pose: an upright sprint at full standing height, and moving while
    // lying or still getting up. The second needs no sprint when prone, so crawling also uses it,
    // but not during a reload. A fall of 0.75 or more rules out both.
    if (walker.fallingDistance < 0.75f) {
        sprintPose = (f.sprinting && !walker.crouched && !walker.cancelSprint &&
                      walker.midPos >= walker.standingCamHeight && walker.proneRisen) ||
                     (!reloading && !walker.proneRisen && !walker.crouched && (walker.prone || f.sprinting));
    }
    if (f.aiming || walker.jumping) sprintPose = false;

    if (sprintPose) {
        // The first case above already excludes cancelSprint, so a cancelled sprint gets here only
        // through the prone case, and a reload only through the upright one. The early return
        // leaves the side offsets and the animator state as they were.
        if (walker.cancelSprint || (reloading && !walker.sprintReload)) {
            gunRunUp = 1.0f;
            nextFov = defaultFov;
            bobMove = -0.01f;
            if (!walker.prone) switchMove = 0.0f;
            return;
        }
        if (walker.grounded) {
            PlaySprintingAnim();
        } else {
            PlayIdleAnim();
        }
        // Sideways or backward sprinting widens the view only if the walker allows sprinting in
        // all directions; lying down keeps the default view.
        const bool forward = walker.inputY > 0.0f || !walker.forwardSprintOnly;
        nextFov = (forward && !walker.prone) ? sprintFov : defaultFov;
        if (!reloading) {
            // The side offset is eased before it is added, so the gun does not jump by the full
            // amount: 16 per second allows a step of about 0.27 in a 60 Hz frame.
            sprintXPositionAmt = Mathf::moveTowards(sprintXPositionAmt, w.sprintXPosition, 16.0f * f.dt);
            horizontalGunPosAmt = sprintXPositionAmt + w.unzoomXPosition;
            // Climbs at 0.25 per second, so going from 1.0 to the limit of 1.4 takes 1.6 seconds
            // of sprinting; leaving the sprint sets it back to 1.
            if (gunRunUp < 1.4f) gunRunUp += 0.25f * f.dt;
            bobMove = gunup + w.sprintYPosition;
            sideMove = 0.0f;
        } else {
            gunRunUp = 1.0f;
            bobMove = sideMove = 0.0f;
            sprintXPositionAmt = Mathf::moveTowards(sprintXPositionAmt, 0.0f, 16.0f * f.dt);
        }
        return;
    }

    if (walker.grounded) {
        PlayWalkingAnim();
    } else {
        PlayIdleAnim();
    }
    gunRunUp = 1.0f;
    sprintXPositionAmt = Mathf::moveTowards(sprintXPositionAmt, 0.0f, 16.0f * f.dt);
    nextFov = defaultFov;
    horizontalGunPosAmt = sprintXPositionAmt + w.unzoomXPosition;
    // The order sets the priority: a reload centres the gun first, then the sights drop the height
    // offset, and only then do the crouch and walk positions count. A melee weapon falls through
    // to those even while aiming.
    if (reloading) {
        bobMove = sideMove = 0.0f;
    } else if (f.aiming && !f.melee) {
        bobMove = 0.0f;
    } else if (f.crouchLow) {
        bobMove = w.crouchWalkYPosition;
        sideMove = w.crouchXPosition;
    } else {
        bobMove = w.walkYPosition;
        sideMove = 0.0f;
    }
}

// The gun takes its smoothed place plus the animated weapon offsets and the kick-back, and its parent is
// pitched about the pivot by the pivot's animation and the weapon bob.
void Ironsights::placeGun(const Frame& f) {
    const Vector3 anim = f.weapPosAnim;
    // The bob amounts scale the animated offset per axis, so each movement state can weaken or
    // strengthen the same animation. The kick is added unscaled, and the animation's z counts in
    // the opposite direction.
    tempGunPos = Vector3(newPos.x + anim.x * weapPositionBobAmt.x, newPos.y + anim.y * weapPositionBobAmt.y,
                         newPos.z + zPosRec - anim.z * weapPositionBobAmt.z);
    engine::GameObject* gunObject = gun.get();
    if (gunObject && !f.weapon.unarmed && Time::timeSinceLevelLoad() > kNoPlaceAfterLoad)
        gunObject->transform().setLocalPosition(tempGunPos);
    engine::Transform* parent = gunObject ? gunObject->transform().parent() : nullptr;
    if (!parent) return;
    // Turning about a point away from the parent also shifts the parent, so its position is drawn
    // back to zero, very slowly at 0.005 units per second.
    parent->setLocalPosition(
        Vector3::moveTowards(parent->localPosition(), Vector3::zero(), kParentReturnRate * f.sdt));

    const float offsetX = WeaponPivotComponent ? WeaponPivotComponent->animOffsetTarg.x : 0.0f;
    // In degrees: a pivot offset of 0.5 gives 3, an animated angle of 1 at full bob adds 6.5, so
    // the target is 9.5.
    const float target = offsetX * 6.0f + f.weapAngleAnim.y * weapAngleBobAmt.y * 6.5f;
    // The goal is expressed as the shortest turn from the current value, which avoids a spin at
    // the wrap: from 350 toward 10 it becomes 370, not a way back through 340 degrees.
    pivotAmt =
        Mathf::smoothDamp(pivotAmt, pivotAmt + Mathf::deltaAngle(pivotAmt, target), dampVel2, 0.04f, f.dt);
    // Only the remaining difference is turned, so the pitch does not build up from frame to frame.
    // With the parent at 358 and pivotAmt at 3, the turn is 5 degrees.
    rotateAmtNeutral = Mathf::deltaAngle(parent->localEulerAngles().x, pivotAmt);
    // Without a pivot the parent turns in place.
    const Vector3 about = pivot ? pivot->transform().position() : parent->position();
    parent->rotateAround(about, parent->right(), rotateAmtNeutral);
}

void Ironsights::updateJumpOffset(const Frame& f) {
    const FPSRigidBodyWalker& walker = f.walker;
    if (walker.jumping || walker.fallingDistance > 1.25f) {
        if (f.aiming) {
            jumpmove = -0.01f;
        } else {
            // From the hip the gun lifts for the first 0.175 seconds after airTime and then sinks;
            // aiming uses one small constant dip, which disturbs the sights less.
            jumpmove = f.now - walker.airTime < 0.175f ? 0.015f : -0.025f;
        }
    } else {
        jumpmove = 0.0f;
    }
}

void Ironsights::updateMoveInput(const Frame& f) {
    // The floor of 0.01 keeps a zero or negative factor from stopping or reversing the bob.
    swimBobSpeedAmt = f.walker.swimming ? Mathf::max(0.01f, swimBobSpeedFactor) : 1.0f;
    const float deadzone = f.input ? f.input->deadzone : 0.0f;
    // The stronger axis counts, with the dead zone added to the forward one: inputs of 0.3 and 0.4
    // with a dead zone of 0.2 give 0.6. A sprint always counts as full input.
    moveInputSpeed =
        f.sprinting
            ? 1.0f
            : Mathf::clamp01(Mathf::max(std::fabs(f.walker.inputX), std::fabs(f.walker.inputY) + deadzone));
    // Reaches full strength from zero in about 0.29 seconds; easeBob reads it later in the same
    // frame.
    moveInputAmt = Mathf::moveTowards(moveInputAmt, moveInputSpeed, 3.5f * f.dt);
}

void Ironsights::aimPose(const Frame& f) {
    const WeaponBehavior& w = f.weapon;
    const FPSRigidBodyWalker& walker = f.walker;
    const bool backstab = f.player.canBackstab && !w.shooting;
    const float inputX = walker.inputX;
    if (!dzAiming) {
        strafeSideAmt = Mathf::moveTowards(strafeSideAmt, reloading ? 0.0f : w.strafeSideZoom, 16.0f * f.dt);
        const float x = backstab ? w.backstabXPosition : w.zoomXPosition;
        const float y = backstab ? w.backstabYPosition : w.zoomYPosition;
        const float z = backstab ? w.backstabZPosition : w.zoomZPosition;
        // Sway counts two thirds here, and lean and the movement state's side offset are left out,
        // so the sights stay near the middle.
        nextPos =
            Vector3(idleX + x + side / 1.5f + inputX * 0.1f * strafeSideAmt,
                    idleY + y + raise / 1.5f + bobMove + switchMove + climbMove + jumpAmt + jumpmove, z);
        nextFov = (w.zoomFOVTp > 0.0f && f.thirdPerson) ? w.zoomFOVTp : w.zoomFOV;
        if (zoomSfxState && !f.melee && !w.unarmed) playSightsSound(sightsUpSnd);
    } else {
        nextPos =
            Vector3(walker.leanAmt / 60.0f + horizontalGunPosAmt + sideMove + idleX + side +
                        inputX * 0.1f * strafeSideAmt,
                    w.unzoomYPosition + idleY + raise + jumpmove + jumpAmt + switchMove + climbMove + bobMove,
                    w.unzoomZPosition);
        nextFov = w.zoomFOVDz;
    }
    // Cleared here and set in hipPose, this flag makes each sights sound play once per change of
    // pose. It starts true, so a level does not open with the lowering sound.
    zoomSfxState = false;
    FovSmoothSpeed = 0.09f;
    yDampSpeed = 0.09f;
    zDampSpeed = 0.15f;
    // A backstab borrows only the position and the view; move speed, look sensitivity and bob
    // amounts keep what they had.
    if (backstab) return;
    f.walker.zoomSpeed = true;
    // Blocking weapons keep the sensitivity hipPose last set. Otherwise a base of 4 with a weapon
    // factor of 0.5 gives 2, always computed from the base so that it cannot shrink further each
    // frame.
    if (!w.zoomIsBlock) f.look.sensitivityAmt = f.look.sensitivity * w.zoomSensitivity;
    const float speed = (walker.crouched ? zoomBobSpeedCrouch : zoomBobSpeed);
    easeBob(zoomPositionBob, zoomAngleBob, w.zoomBobPosition, w.zoomBobAngles, 24.0f, speed, f.dt);
}

void Ironsights::hipPose(const Frame& f) {
    const WeaponBehavior& w = f.weapon;
    const FPSRigidBodyWalker& walker = f.walker;
    // Twice the aiming time, so the view and gun return more gently than they rise. These smooth
    // times take effect in the next frame.
    FovSmoothSpeed = 0.18f;
    yDampSpeed = f.weapons.switching ? 0.2f : 0.18f;
    zDampSpeed = 0.1f;
    nextPos =
        Vector3(walker.leanAmt / 60.0f + horizontalGunPosAmt + sideMove + idleX + side +
                    walker.inputX * 0.1f * strafeSideAmt,
                w.unzoomYPosition + idleY + raise + jumpmove + jumpAmt + switchMove + climbMove + bobMove,
                w.unzoomZPosition);
    f.walker.zoomSpeed = false;
    if (!zoomSfxState && !f.melee && !w.unarmed) playSightsSound(sightsDownSnd);
    zoomSfxState = true;
    f.look.sensitivityAmt = f.look.sensitivity;

    const bool holdingFire = f.input && f.input->fireHold;
    // Stricter than f.sprinting: held fire, a cancelled sprint or an aim input that was not
    // allowed falls through to the stance bobs below.
    const bool sprintBob =
        f.sprinting && !walker.crouched && !walker.cancelSprint && walker.moving && !f.aiming && !holdingFire;
    if (sprintBob) {
        strafeSideAmt =
            Mathf::moveTowards(strafeSideAmt, reloading ? 0.0f : w.strafeSideSprint, 16.0f * f.dt);
        easeBob(sprintPositionBob, sprintAngleBob, w.sprintBobPosition, w.sprintBobAngles, 16.0f,
                sprintBobSpeed, f.dt);
        return;
    }
    strafeSideAmt = Mathf::moveTowards(strafeSideAmt, reloading ? 0.0f : w.strafeSideUnzoom, 16.0f * f.dt);
    if (walker.prone) {
        easeBob(pronePositionBob, proneAngleBob, w.proneBobPosition, w.proneBobAngles, 16.0f, proneBobSpeed,
                f.dt);
    } else if (walker.crouched) {
        easeBob(crouchPositionBob, crouchAngleBob, w.crouchBobPosition, w.crouchBobAngles, 16.0f,
                crouchBobSpeed, f.dt);
    } else if (walker.midPos >= walker.standingCamHeight) {
        easeBob(walkPositionBob, walkAngleBob, w.walkBobPosition, w.walkBobAngles, 16.0f, walkBobSpeed, f.dt);
    }
    // Below standing height without crouching or lying: a stance change is under way, the amounts hold.
}

void Ironsights::easeBob(Vector2 camPos, Vector3 camAngle, Vector3 weapPos, Vector3 weapAngle, float camRate,
                         float bobSpeed, float dt) {
    // Vector steps limit the whole distance, not each axis. The weapon amounts move at 24 per
    // second whatever camRate is.
    camPositionBobAmt = Vector2::moveTowards(camPositionBobAmt, camPos, camRate * dt);
    camAngleBobAmt = Vector3::moveTowards(camAngleBobAmt, camAngle, camRate * dt);
    weapPositionBobAmt = Vector3::moveTowards(weapPositionBobAmt, weapPos, 24.0f * dt);
    weapAngleBobAmt = Vector3::moveTowards(weapAngleBobAmt, weapAngle, 24.0f * dt);
    if (engine::Animator* anim = CamAndWeapAnimator.get())
        anim->speed = Mathf::moveTowards(anim->speed, bobSpeed * swimBobSpeedAmt * moveInputAmt, 16.0f * dt);
}

void Ironsights::playSightsSound(engine::AudioClip* clip) {
    engine::AudioSource* source = aSource.get();
    if (!source || !clip) return;
    // Slow motion lowers the pitch of the sound to match.
    source->setPitch(Time::timeScale());
    source->playOneShot(clip, 1.0f);
}
