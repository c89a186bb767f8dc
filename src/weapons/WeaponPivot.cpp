/*
 * Turns the held gun a little each frame, yaw on this transform and pitch on its first child.
 * Update settles whether free aiming is on, then either freeAim takes the turn from the look input
 * or recentre eases the gun back to rest. Both leave the frame's turn in x and y.
 * keepInsideDeadzone then trims it against the running totals sumX and sumY and moves the view at
 * the border, and only after that is the rotation applied. The dz state flags remember what
 * interrupted free aiming, so that it can return later.
 */
#include "weapons/WeaponPivot.h"

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"
#include "player/CameraControl.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/InputControl.h"
#include "player/SmoothMouseLook.h"
#include "weapons/CamAndWeapAnims.h"
#include "weapons/GunSway.h"
#include "weapons/Ironsights.h"
#include "weapons/PlayerWeapons.h"
#include "weapons/WeaponBehavior.h"

using engine::Mathf;
using engine::Time;
using engine::Vector3;

namespace {
// A local angle as a signed value in -180..180.
float signedAngle(float angle) {
    // An angle read as 350 comes out as -10, so negating it gives the short way back to rest.
    return Mathf::deltaAngle(0.0f, angle);
}
}  // namespace

// The references form chains: parent to sway to look, and camera to rig to player to weapons and
// sights. A broken link leaves the later ones unset without stopping here; Update checks the ones
// it cannot do without.
void WeaponPivot::Start() {
    PivotAnimatorComponent = getComponent<engine::Animator>();
    if (engine::Transform* first = transform().child(0)) childTransform = &first->gameObject();
    if (engine::Transform* parent = transform().parent())
        GunSwayComponent = parent->gameObject().getComponent<GunSway>();
    if (GunSway* sway = GunSwayComponent.get()) {
        if (engine::GameObject* look = sway->cameraObj.get())
            SmoothMouseLookComponent = look->getComponent<SmoothMouseLook>();
        // Kept as the normal value, because sway-leading mode sets the live swayAmount to zero and
        // the other modes must put it back.
        swayAmt = sway->swayAmount;
    }
    if (engine::Camera* cam = engine::Camera::main()) {
        CameraControlComponent = cam->gameObject().getComponent<CameraControl>();
        if (const CameraControl* rig = CameraControlComponent.get()) playerObj = rig->playerObj;
    }
    if (engine::GameObject* player = playerObj.get()) {
        FPSPlayerComponent = player->getComponent<FPSPlayer>();
        FPSWalkerComponent = player->getComponent<FPSRigidBodyWalker>();
        InputComponent = player->getComponent<InputControl>();
    }
    if (const FPSPlayer* state = FPSPlayerComponent.get()) {
        PlayerWeaponsComponent = state->PlayerWeaponsComponent;
        IronsightsComponent = state->IronsightsComponent;
    }
    if (deadzoneLooking) {
        if (SmoothMouseLook* look = SmoothMouseLookComponent.get()) look->dzAiming = true;
    }
}

void WeaponPivot::PlayJumpAnim() {
    const FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    if (engine::Animator* anim = PivotAnimatorComponent.get(); anim && walker && walker->jumpingAnims)
        anim->setTrigger("WeaponJump");
}

void WeaponPivot::PlayLandAnim() {
    const FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    if (engine::Animator* anim = PivotAnimatorComponent.get(); anim && walker && walker->jumpingAnims)
        anim->setTrigger("WeaponLand");
}

void WeaponPivot::hideCrosshair() {
    const FPSPlayer* player = FPSPlayerComponent.get();
    if (!player) return;
    if (engine::Image* crosshair = player->crosshairUiImage.get()) {
        // The colour is a copy, so the alpha of zero reaches the image but not the player's stored
        // reticleColor.
        engine::Color c = player->reticleColor;
        c.a = 0.0f;
        crosshair->setColor(c);
    }
}

void WeaponPivot::ToggleDeadzoneZooming() {
    if (deadzoneZooming) {
        deadzoneZooming = false;
        return;
    }
    // Switching the mode on clears free aiming at once. From then on updateDeadzoneState decides
    // it from the zoom, frame by frame.
    deadzoneZooming = true;
    hideCrosshair();
    deadzoneLooking = false;
}

void WeaponPivot::ToggleSwayLeadingMode() {
    swayLeadingMode = !swayLeadingMode;
}

float WeaponPivot::lookX() const {
    // Update does not insist on an input component. Without one the look input is zero and the gun
    // simply settles at rest.
    return InputComponent ? InputComponent->lookX : 0.0f;
}
float WeaponPivot::lookY() const {
    return InputComponent ? InputComponent->lookY : 0.0f;
}

void WeaponPivot::HorizontalLook() {
    SmoothMouseLook* look = SmoothMouseLookComponent.get();
    if (!look) return;
    // Scaled by the time scale, so slow motion slows the view too: input 2, sensitivity 3 and time
    // scale 0.5 turn it by 3 degrees.
    const float turn = lookX() * look->sensitivityAmt * Time::timeScale();
    look->rotationX += turn;
    look->horizontalDelta = Mathf::deltaAngle(0.0f, turn);
}

void WeaponPivot::VerticalLook() {
    // A positive lookY raises rotationY, whereas the gun's pitch takes the input negated. The two
    // angles run in opposite directions.
    if (SmoothMouseLook* look = SmoothMouseLookComponent.get())
        look->rotationY += lookY() * look->sensitivityAmt * Time::timeScale();
}

void WeaponPivot::Update() {
    // A paused or zero-length frame changes nothing. The smoothing in recentre uses both delta
    // times, so neither may be zero there.
    if (Time::timeScale() <= 0.0f || Time::smoothDeltaTime() <= 0.0f || Time::deltaTime() <= 0.0f) return;
    // Read again each frame, since the current weapon can change and the dead zone limits come
    // from it.
    if (PlayerWeapons* weapons = PlayerWeaponsComponent.get())
        WeaponBehaviorComponent = weapons->CurrentWeaponBehaviorComponent;
    // The helpers below dereference these six without testing them, so this check is their
    // precondition. Sights, input and camera control are left out because they are tested where
    // they are used.
    if (!FPSPlayerComponent || !FPSWalkerComponent || !SmoothMouseLookComponent || !GunSwayComponent ||
        !WeaponBehaviorComponent || !childTransform) {
        // Reported once; later frames just return, which keeps the log from filling up.
        if (!warnedMissing_) {
            warnedMissing_ = true;
            engine::Log::error(
                "WeaponPivot: missing reference (player {0}, walker {1}, look {2}, sway {3}, weapon {4}, "
                "child {5}); "
                "the gun does not turn",
                static_cast<bool>(FPSPlayerComponent), static_cast<bool>(FPSWalkerComponent),
                static_cast<bool>(SmoothMouseLookComponent), static_cast<bool>(GunSwayComponent),
                static_cast<bool>(WeaponBehaviorComponent), static_cast<bool>(childTransform));
        }
        return;
    }
    const FPSPlayer& player = *FPSPlayerComponent;
    const FPSRigidBodyWalker& walker = *FPSWalkerComponent;
    const bool aiming = player.zoomed;
    const bool thirdPerson = CameraControlComponent && CameraControlComponent->thirdPersonActive;
    const bool sprinting = walker.sprintActive && walker.canRun;

    // Has to run before deadzoneLooking is read below, because it may switch free aiming on or off
    // in this same frame.
    updateDeadzoneState(aiming, thirdPerson);

    engine::Transform& child = childTransform->transform();
    const float pivotYaw = signedAngle(transform().localEulerAngles().y);
    const float childPitch = signedAngle(child.localEulerAngles().x);
    cameraParentYaw = childPitch;
    // The pitch that would bring the child back to zero; recentre uses it as its neutral pitch.
    rotateAmtNeutral = -childPitch;

    // Unarmed or in third person the gun recentres even while deadzoneLooking is set.
    if (deadzoneLooking && !WeaponBehaviorComponent->unarmed && !thirdPerson) {
        freeAim();
    } else {
        recentre(aiming, sprinting, thirdPerson, pivotYaw, childPitch);
    }
    keepInsideDeadzone();

    const Vector3 about = pivot ? pivot->transform().position() : transform().position();
    // x and y are this frame's turn in degrees, not absolute angles. Yaw moves the child along
    // with this transform, while pitch moves the child alone, and that is why the two angles are
    // read from separate transforms above.
    transform().rotateAround(about, transform().up(), x);
    child.rotateAround(about, transform().right(), y);
}

void WeaponPivot::updateDeadzoneState(bool aiming, bool thirdPerson) {
    FPSPlayer& player = *FPSPlayerComponent;
    const FPSRigidBodyWalker& walker = *FPSWalkerComponent;
    const WeaponBehavior& weapon = *WeaponBehaviorComponent;
    Ironsights* sights = IronsightsComponent.get();
    const float now = Time::time();

    if (noDeadzoneAiming || thirdPerson) {
        deadzoneLooking = false;
    } else if (!aiming && InputComponent && InputComponent->deadzonePress) {
        // Once zoom mode has been used, the press that ends free aiming also turns zoom mode back
        // on.
        if (deadzoneLooking && wasDeadzoneZooming) {
            deadzoneZooming = true;
            hideCrosshair();
        }
        deadzoneLooking = !deadzoneLooking;
    }

    // Sprinting, crawling and climbing suspend free aiming; each brings it back once it is over, the
    // first two only once the weapon has recovered from the sprint pose.
    const bool sprinting = walker.sprintActive && walker.canRun;
    // With a recoveryTime of 10 and a recoveryTimeAmt of 0.5 this holds once the game clock is
    // past 10.6.
    const bool recovered = now > weapon.recoveryTime + weapon.recoveryTimeAmt + 0.1f;
    // Suspending and resuming sit in opposite branches, so one call cannot do both. Each flag is
    // cleared when its cause ends, so it restores free aiming once.
    if (deadzoneLooking) {
        if (sprinting) {
            dzSprintState = true;
            deadzoneLooking = false;
        } else if (walker.prone && walker.moving) {
            dzProneState = true;
            deadzoneLooking = false;
        } else if (walker.climbing) {
            dzClimbState = true;
            deadzoneLooking = false;
        }
    } else {
        if (dzSprintState && !sprinting && recovered) {
            dzSprintState = false;
            deadzoneLooking = true;
        }
        if (dzProneState && !(walker.prone && walker.moving) && recovered) {
            dzProneState = false;
            deadzoneLooking = true;
        }
        if (dzClimbState && !walker.climbing) {
            dzClimbState = false;
            deadzoneLooking = true;
        }
    }

    if (deadzoneZooming) {
        // In zoom mode free aiming lasts as long as the zoom, and needs a weapon whose zoom is not
        // a block and whose zoomFOV is above maxFreeAimFOV. This overrides whatever was decided
        // above, and the return keeps the plain aiming logic from undoing it.
        const bool freeZoom = aiming && !weapon.zoomIsBlock && weapon.zoomFOV > maxFreeAimFOV;
        deadzoneLooking = freeZoom;
        player.dzAiming = freeZoom;
        if (sights) sights->dzAiming = freeZoom;
        dzZoomState = true;
        wasDeadzoneZooming = true;
        return;
    }
    player.dzAiming = false;
    if (sights) sights->dzAiming = false;
    // Outside zoom mode aiming pauses free aiming, and dzAimState brings it back afterwards.
    if (aiming) {
        if (deadzoneLooking) {
            deadzoneLooking = false;
            dzAimState = true;
        }
    } else if (dzAimState) {
        dzAimState = false;
        // If zoom mode ran before, the free aiming that the zoom cut short belonged to that mode,
        // so it is not restored and the flag is used up. Example: zoom mode is switched off while
        // still zoomed, and letting go of the zoom leaves free aiming off.
        if (dzZoomState) {
            dzZoomState = false;
        } else {
            deadzoneLooking = true;
        }
    }
}

// The normal case: the gun eases back to rest, or leads the look in sway-leading mode.
void WeaponPivot::recentre(bool aiming, bool sprinting, bool thirdPerson, float pivotYaw, float childPitch) {
    SmoothMouseLook& look = *SmoothMouseLookComponent;
    GunSway& sway = *GunSwayComponent;
    FPSPlayer& player = *FPSPlayerComponent;
    const float sdt = Time::smoothDeltaTime();
    const float dt = Time::deltaTime();
    // Runs once on the change from free aiming to this mode; freeAim clears init again to arm it.
    if (!init) {
        look.dzAiming = false;
        sway.dzAiming = false;
        init = true;
        // The free aim is folded into the view, so the sights stay where the gun pointed.
        if (aiming) {
            // A gun pitched 5 down and turned 8 to the side lowers rotationY by 5 and adds 8 to
            // rotationX. The signs differ because gun pitch counts downwards.
            look.rotationY -= childPitch;
            look.rotationX += pivotYaw;
        }
    }
    // Rotating about a point other than a transform's own origin also shifts its position. This
    // rate draws both transforms back to zero by about 0.005 units per second.
    const float rate = 0.005f * sdt;
    transform().setLocalPosition(Vector3::moveTowards(transform().localPosition(), Vector3::zero(), rate));
    engine::Transform& child = childTransform->transform();
    child.setLocalPosition(Vector3::moveTowards(child.localPosition(), Vector3::zero(), rate));
    player.raycastCrosshair = swayLeadingMode && !thirdPerson && swayLeadingFollowCrosshair;

    const float neutralYaw = -pivotYaw;
    const float neutralPitch = rotateAmtNeutral;
    if (swayLeadingMode && !aiming && !sprinting) {
        sway.swayAmount = 0.0f;
        leadRoll = Mathf::smoothDamp(leadRoll, lookX(), leadRollVel_, sdt, dt);
        leadPitch = Mathf::smoothDamp(leadPitch, -lookY(), inputSmoothDampVel, sdt, dt);
        // Writes the target as the nearest equivalent of x, so smoothing takes the short way
        // round: from 170 a target of -170 becomes 190.
        xTarg = x + Mathf::deltaAngle(x, lookX() * swayAmount + neutralYaw * neutralSpeed);
        yTarg = y + Mathf::deltaAngle(y, neutralPitch * neutralSpeed - lookY() * swayAmount);
    } else {
        sway.swayAmount = swayAmt;
        // The target is a share of the angle still left. At a yaw of 10 and a neutralSpeed of 0.1
        // the turn aims for -1 degree, and it shrinks as the gun nears rest.
        xTarg = neutralYaw * neutralSpeed;
        if (!aiming && !swayLeadingMode) {
            const Ironsights* sights = IronsightsComponent.get();
            const engine::GameObject* lookObject = sway.cameraObj.get();
            const CamAndWeapAnims* anims = lookObject ? lookObject->getComponent<CamAndWeapAnims>() : nullptr;
            if (sights && anims) xTarg -= anims->weapAngleAnim.x * sights->weapAngleBobAmt.x;
        }
        yTarg = neutralPitch * neutralSpeed;
    }
    // x and y still hold the previous frame's turn, even one from freeAim, so the change of mode
    // blends in.
    x = Mathf::smoothDamp(x, xTarg, velocity2, sdt, dt);
    y = Mathf::smoothDamp(y, yTarg, velocity3, sdt, dt);
}

// Dead-zone looking: the look input moves the gun, the view stays.
void WeaponPivot::freeAim() {
    SmoothMouseLook& look = *SmoothMouseLookComponent;
    GunSway& sway = *GunSwayComponent;
    // The counterpart of the init block in recentre, run once on entry. It also restores the sway
    // amount, which sway-leading mode may have left at zero.
    if (init) {
        look.dzAiming = true;
        sway.dzAiming = true;
        sway.swayAmount = swayAmt;
        init = false;
    }
    engine::Input::setCursorLockMode(engine::CursorLockMode::Locked);
    engine::Input::setCursorVisible(false);
    // Taken straight from the input without smoothing, so the gun stops as soon as the input does.
    x = lookX() * horizontalSpeed;
    y = -lookY() * verticalSpeed;
}

// The gun's free turn stays inside the weapon's dead zone; what would leave it turns the view instead.
void WeaponPivot::keepInsideDeadzone() {
    const WeaponBehavior& weapon = *WeaponBehaviorComponent;
    const float limitX = weapon.horizontalDZ;
    // With a limit of 10, a total of 9 and a turn of 3, x is cut to 1 and the total rests at 10.
    // The view then turns by the frame's full look input, not by the 2 cut off. If a new weapon
    // has a smaller limit, the same step pulls the gun back to its border.
    if (sumX + x > limitX || sumX + x < -limitX) {
        const float border = sumX + x > limitX ? limitX : -limitX;
        x = border - sumX;
        sumX = border;
        HorizontalLook();
    } else {
        sumX += x;
    }
    // The vertical limits may differ. Upward pitch is negative, so the upper limit is negated:
    // with an upper limit of 6, a total of -5 and a turn of -2, y becomes -1 and the total -6.
    if (sumY + y < -weapon.verticalDZUpper || sumY + y > weapon.verticalDZLower) {
        const float border =
            sumY + y < -weapon.verticalDZUpper ? -weapon.verticalDZUpper : weapon.verticalDZLower;
        y = border - sumY;
        sumY = border;
        VerticalLook();
    } else {
        sumY += y;
    }
}
