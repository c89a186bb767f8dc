/*
 * Turns the weapon holder with the view and works out how far the gun trails behind it. Each
 * Update picks the swing limits for the current movement, builds the target rotation, derives the
 * sideways and vertical offsets from both, and then applies the rotation with recoil and lean roll
 * added. The offsets are not applied here but written to Ironsights. LateUpdate only places the
 * holder at the camera.
 */
#include "weapons/GunSway.h"

#include "platform/core/Log.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/scene/Time.h"
#include "player/CameraControl.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/InputControl.h"
#include "player/SmoothMouseLook.h"
#include "weapons/Ironsights.h"
#include "weapons/WeaponBehavior.h"

using engine::Mathf;
using engine::Time;
using engine::Vector3;

// The links are found in a chain: the main camera's CameraControl names the player object, and the
// other components are looked up on that object.
void GunSway::Start() {
    if (engine::Camera* cam = engine::Camera::main()) {
        CameraControlComponent = cam->gameObject().getComponent<CameraControl>();
        if (const CameraControl* rig = CameraControlComponent.get()) playerObj = rig->playerObj;
    }
    if (engine::GameObject* player = playerObj.get()) {
        FPSWalkerComponent = player->getComponent<FPSRigidBodyWalker>();
        IronsightsComponent = player->getComponent<Ironsights>();
        FPSPlayerComponent = player->getComponent<FPSPlayer>();
        InputComponent = player->getComponent<InputControl>();
    }
}

void GunSway::Update() {
    const FPSPlayer* player = FPSPlayerComponent.get();
    const bool aiming = player && player->zoomed;
    swayVal = swayAmount * (aiming ? 0.5f : 1.0f);
    // With the clock stopped nothing may move, and updateSwayOffsets would divide by a zero delta
    // time.
    if (Time::timeScale() <= 0.0f || Time::deltaTime() <= 0.0f) return;
    if (!player || !cameraObj || !FPSWalkerComponent) {
        // Update runs every frame, so the flag keeps the log to a single entry.
        if (!warnedMissing_) {
            warnedMissing_ = true;
            engine::Log::error(
                "GunSway: missing reference (player {0}, look pivot {1}, walker {2}); the holder does "
                "not turn",
                static_cast<bool>(player), static_cast<bool>(cameraObj),
                static_cast<bool>(FPSWalkerComponent));
        }
        return;
    }
    // Read anew each frame, so a change of weapon reaches the swing amounts and recoil at once.
    WeaponBehaviorComponent = player->WeaponBehaviorComponent;
    const float dt = Time::deltaTime();
    // Has to run before updateSwayOffsets, which uses the swing speed and limit set here.
    updateSwingAmounts(aiming);

    // The holder takes the view's pitch and yaw and the camera's roll, eased toward the pivot's.
    const engine::Transform& look = cameraObj->transform();
    targetRotation.x = look.eulerAngles().x;
    targetRotation.y = player->removeTemplateRoot ? look.eulerAngles().y : look.localEulerAngles().y;
    const engine::Camera* cam = engine::Camera::main();
    const float camRoll = cam ? cam->transform().localEulerAngles().z : 0.0f;
    // Starts from the camera's current roll each frame, not from the last result, and moves at
    // most 0.0625 degrees per second of frame time, so the roll stays very close to the camera's.
    targetRotation.z = Mathf::moveTowardsAngle(camRoll, look.localEulerAngles().z, 0.0625f * dt);

    updateSwayOffsets();

    const WeaponBehavior* weapon = WeaponBehaviorComponent.get();
    const float kick = (weapon && weapon->shooting) ? weapon->randZkick : 0.0f;
    // Eases toward the weapon's kick while it shoots and back to zero afterwards; zDampVel carries
    // the speed between frames.
    zDamp = Mathf::smoothDamp(zDamp, kick, zDampVel, kRecoilRollSmoothTime, dt);
    tempEulerAngles = Vector3(targetRotation.x, targetRotation.y,
                              targetRotation.z + zDamp - kLeanRoll * FPSWalkerComponent->leanPos);
    transform().setLocalEulerAngles(tempEulerAngles);
}

// Running takes precedence over aiming, and aiming with a melee weapon or during a reload uses the
// ordinary values. A swayAmount of 1 is already halved when aiming, so with a zoomed factor of 1
// the limit is 0.025 * 0.5 = 0.0125.
void GunSway::updateSwingAmounts(bool aiming) {
    const FPSRigidBodyWalker& walker = *FPSWalkerComponent;
    const WeaponBehavior* weapon = WeaponBehaviorComponent.get();
    const Ironsights* sights = IronsightsComponent.get();
    // With no weapon both factors count as 1, which leaves the base values unscaled.
    const float unzoomed = weapon ? weapon->swayAmountUnzoomed : 1.0f;
    const float zoomed = weapon ? weapon->swayAmountZoomed : 1.0f;
    const bool melee = weapon && weapon->meleeSwingDelay != 0.0f;
    const bool reloading = sights && sights->reloading;
    if (walker.canRun) {
        swingAmt = 0.02f * swayVal * unzoomed;
        swingSpeed = 0.000025f * swayVal * unzoomed;
    } else if (aiming && !melee && !reloading) {
        swingAmt = 0.025f * swayVal * zoomed;
        swingSpeed = 0.0001f * swayVal * zoomed;
    } else {
        swingAmt = 0.035f * swayVal * unzoomed;
        swingSpeed = 0.00015f * swayVal * unzoomed;
    }
    const float dt = Time::deltaTime();
    rollSpeed = swingSpeed;
    // Changes by at most 60 units per second to avoid a jump. With both yaw amounts at 1, going
    // from sprint (12) to walk (-16) takes about 0.47 s.
    gunBobYaw = Mathf::moveTowards(
        gunBobYaw, walker.canRun ? sprintBobYawAmount * 12.0f : walkBobYawAmount * -16.0f, 60.0f * dt);
    gunBobRoll = Mathf::moveTowards(
        gunBobRoll, 15.0f * (walker.canRun ? sprintBobRollAmount : walkBobRollAmount), 60.0f * dt);
}

// The gun lags the turning view: the gap between the view and its lagged copy becomes the gun's sideways
// and vertical offset (with dead-zone aiming the look input itself does).
void GunSway::updateSwayOffsets() {
    const engine::GameObject* lookObject = cameraObj.get();
    const SmoothMouseLook* look = lookObject ? lookObject->getComponent<SmoothMouseLook>() : nullptr;
    const float movedTime = look ? look->playerMovedTime : 0.0f;
    // Within this window after playerMovedTime the method leaves side and raise as they were.
    if (Time::time() - movedTime <= 0.2f * Time::timeScale()) return;
    const float dt = Time::deltaTime();
    // The lagged copy advances first, so the gap used below is what remains after this frame's
    // smoothing. Angle-aware damping keeps a turn through 360 degrees from swinging the long way
    // round.
    targetRotation2.x =
        Mathf::smoothDampAngle(targetRotation2.x, targetRotation.x, dampVelocity1.x, dampSpeed, dt);
    targetRotation2.y =
        Mathf::smoothDampAngle(targetRotation2.y, targetRotation.y, dampVelocity2.y, dampSpeed, dt);
    if (!dzAiming) {
        // deltaAngle gives the shortest turn: a copy at 358 and a view at 2 differ by 4 degrees,
        // not -356. Dividing by dt makes the same gap count for more in shorter frames.
        localSide = -(swingSpeed / dt) * Mathf::deltaAngle(targetRotation2.y, targetRotation.y);
        localRaise = (swingSpeed / dt) * Mathf::deltaAngle(targetRotation2.x, targetRotation.x);
    } else {
        const InputControl* input = InputComponent.get();
        localSide = (input ? input->lookX : 0.0f) * -0.002f;
        localRaise = (input ? input->lookY : 0.0f) * -0.002f;
    }
    if (Ironsights* sights = IronsightsComponent.get()) {
        // A fast turn cannot push the gun further than swingAmt either way, for example 0.035 when
        // walking with all factors at 1.
        sights->side = Mathf::clamp(localSide, -swingAmt, swingAmt);
        sights->raise = Mathf::clamp(localRaise, -swingAmt, swingAmt);
    }
}

// Runs after the frame's Update calls, so the holder takes up camera movement made there without
// trailing a frame behind.
void GunSway::LateUpdate() {
    if (const engine::Camera* cam = engine::Camera::main())
        transform().setPosition(cam->transform().position());
}
