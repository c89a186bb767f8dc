// WeaponBehavior: what a shot shows in the view: the muzzle flash with its light and smoke and their
// fading in the frame, and the camera kick with the roll kick of the weapon holder; the model's shading
// in the sun's shadow and the flashlight.

#include "platform/core/Log.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Random.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Time.h"
#include "player/CameraControl.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/InputControl.h"
#include "player/SmoothMouseLook.h"
#include "weapons/CamAndWeapAnims.h"
#include "weapons/Ironsights.h"
#include "weapons/PlayerWeapons.h"
#include "weapons/ShellEjection.h"
#include "weapons/TazmoObjectPool.h"
#include "weapons/WeaponBehavior.h"
#include "weapons/WeaponEffects.h"
#include "weapons/WeaponPivot.h"

using engine::Time;
using engine::Vector3;

namespace {
// MuzzFlash sets the light to this brightness and updateMuzzleEffects runs it down. With the
// default reduction of 100 per second, the 8 is used up in 0.08 s once the 0.1 s delay is over, so
// the light goes out about 0.18 s after the shot.
constexpr float kMuzzleLightIntensity = 8.0f;
constexpr const char* kTint = "_TintColor";
}  // namespace

// Records the model's resting roll and place, which updateModelPose later adds to and returns to.
// It has to run while the model is at rest: called after a pose was applied, it would take the
// rolled angle as the new neutral one. Parts that are not set are skipped, and their fields keep
// what they held.
void WeaponBehavior::findViewParts() {
    if (engine::GameObject* model = weaponMesh.get()) {
        initialRollAngle = model->transform().localEulerAngles().z;
        weaponMeshInitalPos = model->transform().localPosition();
    }
    if (engine::GameObject* muzzle = muzzleFlash.get()) {
        muzzle->transform().setLocalEulerAngles(Vector3::zero());
        FPmuzzleRenderer = muzzle->getComponent<engine::Renderer>();
    }
    if (engine::GameObject* light = muzzleLightObj.get())
        muzzleLightComponent = light->getComponent<engine::Light>();
    // Renderers and light start switched off, because the fading in updateMuzzleEffects acts on
    // enabled ones and MuzzFlash switches them on for a shot.
    if (engine::Renderer* fp = FPmuzzleRenderer.get()) fp->setEnabled(false);
    if (engine::Renderer* tp = TPmuzzleRenderer.get()) tp->setEnabled(false);
    if (engine::Light* light = muzzleLightComponent.get()) light->setEnabled(false);
    // The model's own material copies take the shading colour; the shared ones (gun skins) stay as they are.
    materialList.clear();
    // The list was emptied first, so a second call does not enter the same materials twice.
    if (engine::GameObject* model = weaponMesh.get()) {
        for (engine::Renderer* renderer : model->getComponentsInChildren<engine::Renderer>(true)) {
            if (renderer == ignoreMeshShading.get()) continue;
            for (const engine::MaterialPtr& material : renderer->materials())
                materialList.push_back(material);
        }
    }
}

// Decides whether the model is in shade and eases its colour there. The line test is spaced by
// updateInterval, while the colour moves on every call, so the change looks smooth although the
// answer comes just four times a second by default.
void WeaponBehavior::updateShading() {
    const float now = Time::time();
    if (shadeWeapon) {
        if (now - lastUpdate > updateInterval && sunLightObj && mainCamTransform) {
            lastUpdate = now;
            const engine::Transform& view = mainCamTransform->transform();
            // The line starts 0.25 below the camera, nearer to where the weapon is held than the
            // eye is. Anything on bulletMask between that point and the sun object counts as
            // shade; in manual mode `shaded` is left as it was set.
            litPos = view.position() - view.up() * 0.25f;
            if (!manualShadingMode)
                shaded = engine::Physics::linecast(litPos, sunLightObj->transform().position(), bulletMask);
        }
    } else {
        // With shading off the flag is cleared even in manual mode, so a darkened model eases back
        // to white instead of staying dark.
        shaded = false;
    }
    // Into the shade until it is reached; back to white whenever the sun shows.
    if (shaded && smoothedColor.r <= shadeColor.r) return;
    const engine::Color target = shaded ? shadeColor : engine::Color::white();
    // Each call covers a share of the remaining distance: at 60 frames per second 5 * 0.0167 is
    // about 0.08 of it. The clamp matters for frames longer than 0.2 s, where the factor would
    // pass 1 and overshoot the target.
    smoothedColor =
        engine::Color::lerp(smoothedColor, target, engine::Mathf::clamp01(5.0f * Time::smoothDeltaTime()));
    for (const engine::MaterialPtr& material : materialList) material->setColor("_Color", smoothedColor);
}

// Sets the lamp parts without touching lightOn, so a caller that switches them must keep lightOn
// in step, as updateFlashlight does. A part that is not set is skipped.
void WeaponBehavior::switchLight(bool on) {
    if (engine::Renderer* cone = lightConeMesh.get()) cone->setEnabled(on);
    if (engine::Light* light = spot.get()) light->setEnabled(on);
    if (engine::Light* light = point.get()) light->setEnabled(on);
}

// Places the spot first and reads the toggle afterwards. The placing runs while the light is off
// too, so the beam is already in the right place when it is switched on.
void WeaponBehavior::updateFlashlight() {
    if (!useLight) return;
    const CameraControl* rig = CameraControlComponent.get();
    const bool aiming = FPSPlayerComponent && FPSPlayerComponent->zoomed;
    if (engine::Light* light = spot.get()) {
        engine::Transform& at = light->transform();
        const engine::GameObject* body = rig ? rig->PlayerCharacterObj.get() : nullptr;
        // Aiming uses the camera placement even in third person. If neither this case nor a body
        // is available, the spot stays where it was.
        if ((!rig || !rig->thirdPersonActive || aiming) && mainCamTransform) {
            engine::Quaternion facing = lightBaseObj ? lightBaseObj->transform().rotation() : at.rotation();
            // Multiplying on the right turns the light about its own up axis, not the world's, so
            // the half turn stays correct when the weapon is tilted.
            if (flipLightFacing) facing = facing * engine::Quaternion::angleAxis(180.0f, Vector3::up());
            at.setPosition(mainCamTransform->transform().position());
            at.setRotation(facing);
        } else if (body) {
            const engine::Transform& b = body->transform();
            // In third person the beam starts 1.2 behind the body and half a unit up and to the
            // right, and points where the body faces.
            at.setPosition(b.position() - b.forward() * 1.2f + b.up() * 0.5f + b.right() * 0.5f);
            at.setRotation(b.rotation());
        }
    }
    const InputControl* input = InputComponent.get();
    if (!input || !(input->flashlightPress || (useZoomSwitch && input->zoomPress))) return;
    // The empty-weapon sound doubles as the switch click. The toggle below happens whether or not
    // there is a sound to play.
    if (engine::AudioSource* fx = otherfx.get(); fx && noammoSnd) fx->playOneShot(noammoSnd, 1.0f);
    lightOn = !lightOn;
    switchLight(lightOn);
}

// Picks the renderer of the current view, then fades what the last shot lit. The choice comes
// before the early return, so muzzleRendererComponent is up to date even when unarmed or dead;
// MuzzFlash relies on it to know which flash to show.
void WeaponBehavior::updateMuzzleEffects() {
    const bool thirdPerson = CameraControlComponent && CameraControlComponent->thirdPersonActive;
    if (thirdPerson) {
        muzzleRendererComponent = TPmuzzleRenderer;
        if (engine::Renderer* fp = FPmuzzleRenderer.get()) fp->setEnabled(false);
    } else {
        muzzleRendererComponent = FPmuzzleRenderer;
    }
    const FPSPlayer* player = FPSPlayerComponent.get();
    if (unarmed || !player || player->hitPoints <= 0.0f) return;
    const float dt = Time::deltaTime();

    // The flash fades by the weapon's rate and is switched off once it is clear.
    if (engine::Renderer* flash = muzzleRendererComponent.get(); flash && flash->enabled()) {
        if (engine::MaterialPtr material = flash->material()) {
            engine::Color tint = material->getColor(kTint);
            if (tint.a > 0.0f) {
                // A flash starts with an alpha of 0.4 to 0.5, so at the default rate of 6.5 per
                // second it is gone after roughly 0.06 to 0.08 s. Stopping at 0 lets the test
                // below switch the renderer off in the same call.
                tint.a = engine::Mathf::max(0.0f, tint.a - muzzleFlashReduction * dt);
                material->setColor(kTint, tint);
            }
            if (tint.a <= 0.0f) flash->setEnabled(false);
        }
    }
    // The light holds for a moment after the shot, then dims quickly.
    if (engine::Light* light = muzzleLightComponent.get()) {
        // The muzzle light belongs to the first-person view. Zeroing the intensity as well keeps a
        // half-dimmed light from carrying over a change of view.
        if (thirdPerson) {
            light->setEnabled(false);
            light->intensity = 0.0f;
        } else if (light->enabled()) {
            if (Time::time() - shootStartTime > muzzleLightDelay)
                light->intensity -= muzzleLightReduction * dt;
            if (light->intensity <= 0.0f) light->setEnabled(false);
        }
    }
}

// The shot routines wait on this frame by frame. A reload or a return to first person ends the
// hold, so an effect still pending then shows at that moment instead of being dropped.
bool WeaponBehavior::muzzleHeldBack() const {
    return !muzzActive && CameraControlComponent && CameraControlComponent->thirdPersonActive && !reloading();
}

// The effects object, camera and view are looked up after the waits, since they can change or
// vanish between the shot and the tracer. The shot direction is a parameter, so each tracer keeps
// the spread of its own shot.
engine::Routine WeaponBehavior::EmitTracers(Vector3 shotDirection) {
    co_await engine::WaitForSeconds(0.1f);
    while (muzzleHeldBack()) co_await engine::NextFrame{};
    WeaponEffects* effects = WeaponEffectsComponent.get();
    const engine::GameObject* cam = mainCamTransform.get();
    if (!effects || !cam) co_return;
    if (CameraControlComponent && CameraControlComponent->thirdPersonActive) {
        const Vector3 from =
            thirdPersonSmokePos ? thirdPersonSmokePos->transform().position() : cam->transform().position();
        // The spread is added to the aim and the sum is passed on without normalising. The swim
        // distance is 0 here, unlike in first person.
        effects->BulletTracers(lookDirection + shotDirection, from, tracerDistTp, 0.0f, true);
        co_return;
    }
    const engine::Transform& view = cam->transform();
    // The start point mixes two axes: right, up and smokeForward follow the camera, while
    // tracerOffset.z follows the weapon's own aim, which can differ from the camera's.
    const Vector3 from = view.position() + view.right() * tracerOffset.x + view.up() * tracerOffset.y +
                         view.forward() * smokeForward + weaponLookDirection * tracerOffset.z;
    effects->BulletTracers(weaponLookDirection + shotDirection, from, tracerDist, tracerSwimDist, true);
}

// Takes one shell from the pool, links it to the player and this weapon, then sizes and throws it.
// The view and the aiming state are read after both waits, so a change during the eject delay
// picks the eject point that fits the new view.
engine::Routine WeaponBehavior::SpawnShell() {
    while (muzzleHeldBack()) co_await engine::NextFrame{};
    if (shellEjectDelay > 0.0f) co_await engine::WaitForSeconds(shellEjectDelay);
    const bool thirdPerson = CameraControlComponent && CameraControlComponent->thirdPersonActive;
    const bool aiming = FPSPlayerComponent && FPSPlayerComponent->zoomed;
    const WeaponPivot* pivot = FPSPlayerComponent ? FPSPlayerComponent->WeaponPivotComponent.get() : nullptr;
    // The zoom eject point applies to plain first-person aiming, not to deadzone zooming. The last
    // case also serves a third-person view that has no eject point of its own.
    if (thirdPerson && shellEjectPositionTP) {
        shellEjectPos = shellEjectPositionTP;
    } else if (!thirdPerson && aiming && !(pivot && pivot->deadzoneZooming) && shellEjectPositionZoom) {
        shellEjectPos = shellEjectPositionZoom;
    } else {
        shellEjectPos = shellEjectPosition;
    }
    engine::GameObject* eject = shellEjectPos.get();
    TazmoObjectPool* pools = TazmoObjectPool::instance.get();
    if (!eject || !pools) {
        if (!shellMissingLogged) {
            engine::Log::error("WeaponBehavior {0}: no shell thrown: {1}", weaponName,
                               !eject ? "no shell eject point" : "no object pool registry");
            shellMissingLogged = true;
        }
        co_return;
    }
    const engine::Transform& at = eject->transform();
    engine::GameObject* spawned = pools->SpawnPooledObj(shellRBPoolIndex, at.position(), at.rotation());
    shell = spawned;
    if (!spawned) co_return;
    ShellEjection* ejection = spawned->getComponent<ShellEjection>();
    engine::Rigidbody* body = spawned->getComponent<engine::Rigidbody>();
    if (ejection) {
        ejection->playerObj = playerObj;
        ejection->dzAiming = MouseLookComponent && MouseLookComponent->dzAiming;
        ejection->PlayerRigidbodyComponent =
            playerObj ? playerObj->getComponent<engine::Rigidbody>() : nullptr;
        ejection->WeaponBehaviorComponent = this;
        ejection->RigidbodyComponent = body;
        ejection->FPSPlayerComponent = FPSPlayerComponent;
        ejection->RBPoolIndex = shellRBPoolIndex;
    }
    // The parent comes from the normal eject point whichever point the shell left from. It is set
    // before the scale, because a local scale is relative to the parent.
    if (engine::GameObject* holder = shellEjectPosition.get())
        spawned->transform().setParent(holder->transform().parent());
    Vector3 scale = shellScale;
    // Third person resizes by the configured scale: an x of 1 becomes 1.5, while an x of 4 shrinks
    // to 2.6.
    if (thirdPerson) scale = scale * (shellScale.x > 3.0f ? 0.65f : 1.5f);
    spawned->transform().setLocalScale(scale);
    // Each axis varies on its own so that shells do not follow one path. With the defaults, side
    // lies between 0.7 and 1.1, up between 0.45 and 0.825, and forward between 0.04 and 0.06, all
    // before shellForce scales them.
    shellEjectDirection = Vector3(shellSide * (0.7f + 0.4f * engine::Random::value()),
                                  shellUp * (0.6f + 0.5f * engine::Random::value()),
                                  shellForward * (0.4f + 0.2f * engine::Random::value()));
    // The shell is readied first (that clears its motion), then thrown out.
    if (ejection) ejection->InitializeShell();
    if (body) {
        // The throw is relative to the eject point in third person and to the weapon node in first
        // person, so shells leave sideways from whichever weapon is seen.
        Vector3 impulse = thirdPerson ? at.rotation() * shellEjectDirection * shellForce
                                      : transform().rotation() * shellEjectDirection * shellForce;
        if (thirdPerson && shellScale.x < 3.0f) impulse = impulse * 1.5f;
        body->addForce(impulse, engine::ForceMode::Impulse);
    }
}

// Without a camera the weapon's own position serves. In third person neither the offset nor
// atCamera matters, as the muzzle marker gives the place directly.
Vector3 WeaponBehavior::smokePosition(Vector3 offset, bool atCamera) const {
    const engine::GameObject* cam = mainCamTransform.get();
    if (!cam) return transform().position();
    const engine::Transform& view = cam->transform();
    if (CameraControlComponent && CameraControlComponent->thirdPersonActive)
        return thirdPersonSmokePos ? thirdPersonSmokePos->transform().position() : view.position();
    Vector3 at = view.position();
    // Down the sights the barrel lies in the middle of the view, so the right and up offsets are
    // dropped. The two forward parts below still apply and keep the smoke in front of the camera.
    if (!atCamera) at += view.right() * offset.x + view.up() * offset.y;
    return at + view.forward() * smokeForward + weaponLookDirection * offset.z;
}

// Lights one flash and returns; updateMuzzleEffects does the fading. Without a muzzleFlash object
// there is no light and no smoke either, since the routine ends at once.
engine::Routine WeaponBehavior::MuzzFlash() {
    engine::GameObject* muzzle = muzzleFlash.get();
    if (!muzzle) co_return;
    // In third person the body model may hold the effects back while the body does not face the aim.
    while (muzzleHeldBack()) co_await engine::NextFrame{};
    const bool thirdPerson = CameraControlComponent && CameraControlComponent->thirdPersonActive;
    const bool underWater = FPSWalkerComponent && FPSWalkerComponent->holdingBreath;
    engine::GameObject* cam = mainCamTransform.get();

    // Under water the shot gives neither light nor smoke, just the flash, which takes the
    // arsenal's water colour below.
    if (!underWater) {
        if (engine::Light* light = muzzleLightComponent.get(); light && !thirdPerson) {
            light->setEnabled(true);
            light->intensity = kMuzzleLightIntensity;
        }
        engine::ParticleSystem* smoke = muzzleSmokeParticles.get();
        if (useMuzzleSmoke && smoke && cam) {
            // The alpha is overwritten at each shot, so the strength of the smoke is tuned through
            // muzzleSmokeAlpha, not through the colour.
            muzzleSmokeColor.a = muzzleSmokeAlpha;
            if (smoke->material) smoke->material->setColor(kTint, muzzleSmokeColor);
            const bool aiming = FPSPlayerComponent && FPSPlayerComponent->zoomed;
            smoke->transform().setPosition(smokePosition(muzzleSmokeOffset, aiming));
            // The emission rate is used as a count: a rate of 10 gives one burst of 10 particles
            // per shot.
            smoke->emit(engine::Mathf::roundToInt(smoke->emissionRate));
        }
    }

    engine::Color flash = engine::Color::white();
    if (underWater) {
        if (const PlayerWeapons* weapons = PlayerWeaponsComponent.get()) {
            const engine::Color water = weapons->waterMuzzleFlashColor;
            flash = engine::Color(water.r, water.g, water.b, 1.0f);
        }
    }
    // This replaces the alpha chosen above in both cases. The random start varies brightness and,
    // as the fade is linear, how long the flash lasts.
    flash.a = engine::Random::range(0.4f, 0.5f);
    muzzleFlashColor = flash;
    engine::Renderer* renderer = muzzleRendererComponent.get();
    if (renderer) {
        if (engine::MaterialPtr material = renderer->material()) material->setColor(kTint, flash);
        renderer->setEnabled(true);
    }

    // Each flash shows at a new random turn about the barrel.
    const float spin = engine::Random::range(0.0f, 360.0f);
    // Third person turns the renderer further from where it stands, while first person sets an
    // absolute rotation on the flash object.
    if (thirdPerson) {
        if (renderer) renderer->transform().rotate(Vector3(0.0f, 0.0f, spin));
    } else {
        muzzle->transform().setLocalRotation(engine::Quaternion::angleAxis(spin, Vector3::forward()));
    }
}

// Works in two parts: a small turn of the camera at once, and an optional lasting climb handed to
// the look as recoil. In third person it does nothing.
void WeaponBehavior::WeaponKick() {
    if (!referencesReady_ || !mainCamTransform) return;
    if (CameraControlComponent && CameraControlComponent->thirdPersonActive) return;
    const FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    const bool aiming = FPSPlayerComponent && FPSPlayerComponent->zoomed;
    const bool prone = walker && walker->prone;
    // Down the sights or lying down a firearm kicks least; from the hip more, crouch-walking most.
    if ((aiming || prone) && meleeSwingDelay == 0.0f) {
        kickUpAmt = kickUp;
        kickSideAmt = kickSide;
        kickRollAmt = kickRoll;
    } else {
        const bool crouchWalking =
            walker && walker->crouched && (walker->inputX != 0.0f || walker->inputY != 0.0f);
        // With the default kickUp of 7 the amount is 7 when aimed, 12.25 from the hip and 19.25
        // when crouch-walking. Roll goes the other way: it is halved here, from 15 to 7.5.
        const float factor = crouchWalking ? 2.75f : 1.75f;
        kickRollAmt = kickRoll * 0.5f;
        kickUpAmt = kickUp * factor;
        kickSideAmt = kickSide * factor;
    }
    const float sideKick = engine::Random::range(-2.0f, 2.0f) * kickSideAmt;
    const float upKick = engine::Random::range(1.5f, 2.0f) * kickUpAmt;
    SmoothMouseLook* look = MouseLookComponent.get();
    const bool dzAiming = look && look->dzAiming;
    if (!dzAiming) {
        const bool left = engine::Random::value() < 0.5f;
        // The two ranges leave out the middle, so each shot rolls visibly to one side. With a
        // kickRollAmt of 15 the result is 11.25 to 22.5 either way. During deadzone aiming the
        // previous value stays.
        randZkick = 1.5f * (left ? engine::Random::range(-1.0f, -0.5f) : engine::Random::range(0.5f, 1.0f)) *
                    kickRollAmt;
    }
    engine::Transform& camera = mainCamTransform->transform();
    const Vector3 angles = camera.localEulerAngles();
    kickRotation = engine::Quaternion::euler(angles.x - upKick, angles.y - sideKick, angles.z);
    // Just a tenth of the way to the kicked rotation is taken: an upKick of 12 moves the camera
    // about 1.2 degrees. Slerp takes the short way round, so angles read as 359 or 1 cause no
    // jump.
    camera.setLocalRotation(engine::Quaternion::slerp(camera.localRotation(), kickRotation, 0.1f));

    // The view climbs with the kick, more with each shot of a long string when the recoil grows.
    if (!useViewClimb || dzAiming || !look) return;
    float growth = 1.0f;
    if (useRecoilIncrease) {
        if (bulletsJustFired > shotsBeforeRecoil && !prone) {
            // The first shots use a flat 1.2 and growth starts after shotsBeforeRecoil. With the
            // defaults of 4 and 1.75 the fifth shot gives 2 to the power 0.69, about 1.6, and the
            // eighth about 3.0. A larger viewKickIncrease flattens the curve. Prone stays at 0.5
            // for the whole string.
            growth = engine::Mathf::pow(static_cast<float>(bulletsJustFired - shotsBeforeRecoil + 1),
                                        1.2f / viewKickIncrease);
        } else {
            growth = prone ? 0.5f : 1.2f;
        }
    }
    if (viewClimbUp > 0.0f)
        look->recoilY += (useRecoilIncrease ? growth / 6.0f : 1.0f) * upKick * 0.125f * viewClimbUp;
    // The side kick is as often left as right and tends to cancel out over a string, whereas
    // viewClimbRight is added with the same sign each time and makes a steady drift.
    if (viewClimbSide > 0.0f || viewClimbRight > 0.0f)
        look->recoilX +=
            (useRecoilIncrease ? growth * 0.5f : 1.0f) * (sideKick * 0.25f * viewClimbSide + viewClimbRight);
}

void WeaponBehavior::LateUpdate() {
    // While the game is paused the pose is left alone. The damping in updateModelPose divides by
    // the frame time, and a zero there would spoil the stored angles and velocities for later
    // frames.
    if (Time::timeScale() <= 0.0f || Time::deltaTime() <= 0.0f || Time::smoothDeltaTime() <= 0.0f) return;
    if (!referencesReady_ || unarmed) return;
    updateModelPose();
}

// Eases the weapon node to its angles, then sums up the roll the model should have and turns it by
// the difference. The node and the model are separate transforms, so the model's roll comes on top
// of the node's.
void WeaponBehavior::updateModelPose() {
    const float dt = Time::deltaTime();
    const float sdt = Time::smoothDeltaTime();
    const WeaponPivot* pivot = FPSPlayerComponent ? FPSPlayerComponent->WeaponPivotComponent.get() : nullptr;
    const Vector3 animOffset = pivot ? pivot->animOffsetTarg : Vector3::zero();
    const Ironsights* sights = IronsightsComponent.get();

    // The weapon node eases to its target angles, turned by the pivot's animation.
    const Vector3 target(gunAnglesTarget.x, gunAnglesTarget.y + animOffset.y, gunAnglesTarget.z);
    gunAngles.x = engine::Mathf::smoothDampAngle(gunAngles.x, target.x, gunAngleVel.x, 0.14f, dt);
    gunAngles.y = engine::Mathf::smoothDampAngle(gunAngles.y, target.y, gunAngleVel.y, 0.14f, dt);
    gunAngles.z = engine::Mathf::smoothDampAngle(gunAngles.z, target.z, gunAngleVel.z, 0.14f, dt);
    transform().setLocalEulerAngles(gunAngles);

    engine::GameObject* model = weaponMesh.get();
    if (!model) return;
    const bool aiming = FPSPlayerComponent && FPSPlayerComponent->zoomed;
    const bool backstab = FPSPlayerComponent && FPSPlayerComponent->canBackstab;
    weapRollAmt = 0.0f;
    // For one fireRate after a shot the block or backstab roll is dropped, so the weapon turns
    // upright for the attack and rolls back afterwards. When both apply, the backstab roll wins.
    if (Time::time() - shootStartTime > fireRate) {
        if (aiming && zoomIsBlock) {
            weapRollAmt = backstab ? backstabRoll : blockRoll;
        } else if (backstab) {
            weapRollAmt = backstabRoll;
        }
    }
    weapRollAmtSmoothed =
        engine::Mathf::smoothDampAngle(weapRollAmtSmoothed, weapRollAmt, rollAngleVel, 0.1f, dt);
    const float strafe = FPSWalkerComponent ? FPSWalkerComponent->inputX : 0.0f;
    // The clamp keeps a long frame from stepping past the input: at 7 per second, frames longer
    // than about 0.14 s simply reach it.
    strafeSmoothed += (strafe - strafeSmoothed) * engine::Mathf::clamp(7.0f * sdt, 0.0f, 1.0f);

    float bobRoll = 0.0f;
    // The bob is read from the camera's parent. If the parent, its animation component or the
    // sights are absent, the roll goes without bob.
    if (const engine::Transform* lookPivot =
            mainCamTransform ? mainCamTransform->transform().parent() : nullptr) {
        if (const CamAndWeapAnims* anims = lookPivot->gameObject().getComponent<CamAndWeapAnims>();
            anims && sights)
            bobRoll = anims->weapAngleAnim.z * sights->weapAngleBobAmt.z;
    }
    const float side = sights ? sights->side : 0.0f;
    // With the defaults, a sway of 0.1 adds 3 degrees and a full strafe to the positive side takes
    // off 0.5.
    rollRot = initialRollAngle + weapRollAmtSmoothed + side * rollSwayAmt + animOffset.z -
              strafeSmoothed * strafeRoll - bobRoll;
    engine::Transform& mesh = model->transform();
    // rotateAround turns by a step, not to an angle, so the remaining difference is needed;
    // passing rollRot itself would spin the model on and on. The short way round is taken: from
    // 350 to 5 is a step of 15.
    rollNeutralAngle = engine::Mathf::deltaAngle(mesh.localEulerAngles().z, rollRot);
    // Rolling about the muzzle also shifts the model. While aiming it creeps back to its resting
    // place at 0.05 units per second, so the sights line up again; a block keeps its shifted pose.
    if (aiming && !zoomIsBlock)
        mesh.setLocalPosition(Vector3::moveTowards(mesh.localPosition(), weaponMeshInitalPos, 0.05f * sdt));
    const engine::GameObject* about = muzzleFlash ? muzzleFlash.get() : nullptr;
    // The flash object marks the pivot, so the muzzle stays in place while the rest of the weapon
    // swings round it. Without that object no roll is applied.
    if (about) mesh.rotateAround(about->transform().position(), mesh.forward(), rollNeutralAngle);
}

// barrelSmokeActive stays set through the waits as well as the smoking. Every way out of the loop
// is a break or its condition, so the line that clears the flag is reached each time.
engine::Routine WeaponBehavior::BarrelSmoke() {
    barrelSmokeActive = true;
    while (!muzzActive && CameraControlComponent && CameraControlComponent->thirdPersonActive)
        co_await engine::NextFrame{};
    const float start = Time::time();
    co_await engine::WaitForSeconds(0.45f);
    while (Time::time() < start + barrelSmokeDuration) {
        const PlayerWeapons* weapons = PlayerWeaponsComponent.get();
        const bool sprinting =
            FPSWalkerComponent && FPSWalkerComponent->sprintActive && FPSWalkerComponent->canRun;
        // A melee attack, a sprint or an off-hand throw ends the smoke for good instead of pausing
        // it, since the barrel leaves its aimed place.
        if (Time::time() - lastMeleeTime < meleeAttackTime || sprinting ||
            (weapons && weapons->offhandThrowActive))
            break;
        engine::ParticleSystem* smoke = barrelSmokeParticles.get();
        if (!smoke) break;
        const bool aiming = FPSPlayerComponent && FPSPlayerComponent->zoomed;
        const WeaponPivot* pivot =
            FPSPlayerComponent ? FPSPlayerComponent->WeaponPivotComponent.get() : nullptr;
        smoke->transform().setPosition(
            smokePosition(barrelSmokeOffset, aiming && !(pivot && pivot->deadzoneZooming)));
        // While the trigger is held the barrel only smokes in the pauses between shots.
        const bool firing = InputComponent && InputComponent->fireHold && !reloading() &&
                            Time::time() < shootStartTime + 0.1f;
        // This emits the full count on each pass, so the density follows the frame rate. The time
        // scale test stops particles from piling up while the game is paused.
        if (Time::timeScale() > 0.0f && !firing) smoke->emit(engine::Mathf::roundToInt(smoke->emissionRate));
        co_await engine::NextFrame{};
    }
    barrelSmokeActive = false;
}
