/*
 * Runs one weapon from the trigger to the hit. Update feeds the ammunition readout, then handles
 * reloads, pose, fire mode, hold-and-release and melee in a fixed order and passes due shots to
 * Fire, which tests clip, reload, pose and shot clock. An accepted shot starts FireOneShot, which
 * takes the round and casts rays or launches pooled projectiles. Reload moves rounds from the
 * reserve to the clip, with its running flag kept on the player's Ironsights. Update and Fire do
 * nothing until cacheReferences has succeeded.
 */
#include "weapons/WeaponBehavior.h"

#include <cmath>

#include "enemies/AI.h"
#include "enemies/CharacterDamage.h"
#include "enemies/HaliDestroyed.h"
#include "enemies/LocationDamage.h"
#include "missions/AmmoText.h"
#include "missions/GamePlayManager.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Log.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "player/CameraControl.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/InputControl.h"
#include "player/SmoothMouseLook.h"
#include "player/TraumaInducer.h"
#include "weapons/ArrowObject.h"
#include "weapons/BreakableObject.h"
#include "weapons/ExplosiveObject.h"
#include "weapons/GrenadeObject.h"
#include "weapons/Ironsights.h"
#include "weapons/MineExplosion.h"
#include "weapons/PlayAudioAtPos.h"
#include "weapons/PlayerWeapons.h"
#include "weapons/ShellEjection.h"
#include "weapons/TazmoObjectPool.h"
#include "weapons/WeaponEffects.h"

namespace {
constexpr int kBowAnimType = 6;  // third-person animation kinds of hold-and-release weapons
constexpr int kThrowAnimType = 7;
}  // namespace

using engine::Mathf;
using engine::Time;
using engine::Vector3;

void WeaponBehavior::Awake() {
    exposeMethod("pickupInjection", [this] { pickupInjection(); });
    exposeMethod("playInjectionSound", [this] { playInjectionSound(); });
    exposeMethod("Injected", [this] { Injected(); });
    exposeMethod("WeaponKick", [this] { WeaponKick(); });
    // The guard keeps a repeated call from starting a second smoke routine while one is marked
    // active.
    exposeMethod("BarrelSmoke", [this] {
        if (useBarrelSmoke && !barrelSmokeActive) startRoutine("BarrelSmoke", BarrelSmoke());
    });
}

// This can be called by name before Start has run, so the references are fetched here when they
// are not there yet.
void WeaponBehavior::pickupInjection() {
    if (!referencesReady_) cacheReferences();
    if (PlayerWeapons* weapons = PlayerWeaponsComponent.get()) weapons->injectionSwitchWeapon();
}

void WeaponBehavior::playInjectionSound() {
    if (injectionSound)
        PlayAudioAtPos::PlayClipAt(injectionSound, transform().position(), 1.0f, 1.0f, 1.0f, 1.0f, 500.0f);
}

// Normal time is restored first, so the slow motion ends even when no arsenal can be found.
void WeaponBehavior::Injected() {
    Time::setTimeScale(1.0f);
    if (!referencesReady_) cacheReferences();
    if (PlayerWeapons* weapons = PlayerWeaponsComponent.get()) weapons->AfterInjection();
}

// The shake component sits on the main camera and not on the weapon, so a weapon writes its own
// strength there when it is enabled; the one enabled last sets the value.
void WeaponBehavior::OnEnable() {
    if (engine::Camera* cam = engine::Camera::main()) {
        if (TraumaInducer* shake = cam->gameObject().getComponent<TraumaInducer>())
            shake->MaximumStress = shakeMagnitude;
    }
}

// Looks up everything the weapon needs, starting from the rig on the main camera. Without a rig
// that names a player it returns with referencesReady_ unchanged, so a weapon that was not ready
// stays idle and a later call tries again. Parts found missing after that point are simply left
// empty, which is why the users of these references test them.
void WeaponBehavior::cacheReferences() {
    engine::Camera* cam = engine::Camera::main();
    CameraControl* rig = cam ? cam->gameObject().getComponent<CameraControl>() : nullptr;
    if (!rig || !rig->playerObj) {
        engine::Log::error("WeaponBehavior {0}: the main camera carries no camera rig with a player",
                           weaponName);
        return;
    }
    mainCamTransform = &cam->gameObject();
    CameraControlComponent = rig;
    CameraAnimatorComponent = cam->gameObject().getComponent<engine::Animator>();
    playerObj = rig->playerObj;
    weaponObj = rig->weaponObj;
    AnimatorComponent = getComponent<engine::Animator>();
    FPSPlayer* player = playerObj->getComponent<FPSPlayer>();
    FPSPlayerComponent = player;
    FPSWalkerComponent = playerObj->getComponent<FPSRigidBodyWalker>();
    IronsightsComponent = playerObj->getComponent<Ironsights>();
    InputComponent = playerObj->getComponent<InputControl>();
    if (engine::Transform* pivot = cam->transform().parent())
        MouseLookComponent = pivot->gameObject().getComponent<SmoothMouseLook>();
    if (engine::GameObject* holder = weaponObj.get()) {
        PlayerWeaponsComponent = holder->getComponent<PlayerWeapons>();
        WeaponEffectsComponent = holder->getComponent<WeaponEffects>();
        std::vector<engine::AudioSource*> sources = holder->getComponents<engine::AudioSource>();
        // The order of the holder's sources matters: the first plays shots, the second the other
        // sounds, the third alternates with the first in rapid fire. firefx and autoFireAsource1
        // are the same source.
        if (!sources.empty()) firefx = autoFireAsource1 = sources[0];
        if (sources.size() > 1) otherfx = sources[1];
        if (sources.size() > 2) autoFireAsource2 = sources[2];
    }
    if (player && player->ammoUiObj) AmmoText1 = player->ammoUiObj->getComponent<AmmoText>();
    referencesReady_ = true;
}

void WeaponBehavior::Start() {
    if (!referencesReady_) cacheReferences();
    if (engine::GameObject* timer = grenadeTimerText.get()) timer->setActive(false);
    // A melee weapon starts with a full clip, which gets it past the empty-clip test in Fire if it
    // is set to reload.
    if (meleeSwingDelay > 0.0f) bulletsLeft = bulletsPerClip;
    // This is how long firing stays blocked after the sprint pose ends, as tested in Fire.
    recoveryTimeAmt = PistolSprintAnim ? 0.2f : 0.4f;
    // switchFireMode sets the same three values on a change of mode, so both places have to agree:
    // 2 for several pellets, 3.5 for semi-automatic and 6.5 otherwise.
    muzzleFlashReduction = projectileCount > 1 ? 2.0f : (semiAuto ? 3.5f : 6.5f);
    if (const PlayerWeapons* weapons = PlayerWeaponsComponent.get()) {
        shadeColor = weapons->shadeColor;
        sunLightObj = weapons->sunLightObj;
    }
    findViewParts();
}

// Decides canShoot for this frame from the walker's state. It dereferences the walker and the
// input without a test, so it may run only after Update has checked both. The methods that Update
// calls after it read the result.
void WeaponBehavior::updatePose() {
    const FPSRigidBodyWalker& walker = *FPSWalkerComponent;
    const InputControl& input = *InputComponent;
    const FPSPlayer* player = FPSPlayerComponent.get();
    if (walker.hideWeapon) {
        CancelWeaponPull(false);
        // A hidden weapon drops its pull but may still count as able to shoot, except on a climb
        // that lowers the gun. Copying the result to sprintState means that only the climbing case
        // is followed by a recovery wait.
        canShoot = !walker.climbing || !walker.lowerGunForClimb;
        sprintState = canShoot;
        return;
    }
    const bool aiming = player && player->zoomed && meleeSwingDelay <= 0.0f;
    const bool forward = walker.forwardSprintOnly ? walker.inputY > 0.0f : walker.moving;
    // The lowered pose needs sprinting or lying prone, together with movement. Crouching, aiming,
    // a jump, a fall of more than 0.75 or a reload that does not allow sprinting breaks it.
    // Holding the trigger also raises a sprinting weapon, but not a crawling one.
    const bool sprintPose = ((walker.sprintActive && walker.canRun) || walker.prone) &&
                            !(reloading() && !walker.sprintReload) && !walker.crouched && !aiming &&
                            !walker.cancelSprint && !(!walker.grounded && walker.jumping) &&
                            walker.fallingDistance <= 0.75f && !(input.fireHold && !walker.prone) && forward;
    if (sprintPose) {
        sprintState = false;
        canShoot = false;
    } else {
        // The time is stamped only in the first frame out of the lowered pose. If that is 10.0 and
        // recoveryTimeAmt is 0.2, Fire refuses ordinary first-person shots until 10.2.
        if (!sprintState) {
            recoveryTime = Time::time();
            sprintState = true;
        }
        canShoot = true;
    }
}

// Makes at most one change per press, because fireModeState is cleared by a change and set again
// only with the input up. A weapon without selectable modes still has its running burst and its
// due release dropped by the press.
void WeaponBehavior::switchFireMode() {
    const InputControl& input = *InputComponent;
    if (!input.fireModePress) {
        fireModeState = true;
        return;
    }
    if (!fireModeState || !canShoot || reloading() || !animatorSettled()) return;
    burstState = false;
    burstShotsFired = 0;
    doReleaseFire = false;
    if (!fireModeSelectable) return;
    const bool manyPellets = projectileCount > 1;
    // With burstAndAuto the cycle is semi-automatic, burst, automatic and back. Without it the
    // weapon toggles between semi-automatic and its one other mode, and burstFire keeps its value
    // throughout.
    if (semiAuto) {
        semiAuto = false;
        muzzleFlashReduction = manyPellets ? 2.0f : 6.5f;
        if (burstAndAuto && !burstFire) burstFire = true;
    } else if (burstAndAuto && burstFire) {
        burstFire = false;
    } else {
        semiAuto = true;
        burstFire = burstFire && !burstAndAuto;
        muzzleFlashReduction = manyPellets ? 2.0f : 3.5f;
    }
    fireModeState = false;
    if (engine::AudioSource* fx = otherfx.get(); fx && noammoSnd) fx->playOneShot(noammoSnd, 1.0f);
}

// Compares the wanted lowered state with the last one and sets a trigger only when it changes,
// since a trigger in each frame would keep restarting the animation. Standing up from prone does
// not count as lowered. The arsenal's sprintSwitchTime is stamped in both directions.
void WeaponBehavior::updateSprintAnimation() {
    const FPSRigidBodyWalker& walker = *FPSWalkerComponent;
    const bool risingFromProne = walker.midPos < walker.standingCamHeight && walker.proneRisen;
    const bool lowered = !canShoot && !walker.hideWeapon && !walker.crouched && !risingFromProne &&
                         !reloading() && !walker.cancelSprint && walker.moving;
    if (lowered == sprintAnimState) return;
    sprintAnimState = lowered;
    if (engine::Animator* anim = AnimatorComponent.get())
        anim->setTrigger(lowered ? "Sprinting" : "SprintingReverse");
    if (PlayerWeapons* weapons = PlayerWeaponsComponent.get()) weapons->sprintSwitchTime = Time::time();
}

// Readies the weapon for use after it is selected. The references are looked up again even if they
// were cached, the sources shared by the holder are set for this weapon, and the pull, burst and
// semi-automatic states left from its last use are cleared. The later part sets up the ready delay
// and is skipped when no switch is in progress.
void WeaponBehavior::InitializeWeapon() {
    cacheReferences();
    if (engine::AudioSource* fx = firefx.get()) {
        fx->setSpatialBlend(0.0f);
        fx->setPanStereo(0.0f);
        fx->velocityUpdateMode = engine::AudioVelocityUpdateMode::Auto;
    }
    if (engine::AudioSource* alternate = autoFireAsource2.get()) alternate->setClip(fireSnd);
    // Equal to fireRate, so any attempt later than one full interval after the last shot restarts
    // the schedule in Fire.
    firingPauseMinimumTime = fireRate;
    CancelWeaponPull();
    if (useLight) switchLight(lightOn);
    // The ammunition readout shows for weapons that have ammunition to show.
    if (const FPSPlayer* player = FPSPlayerComponent.get()) {
        if (engine::GameObject* canvas = player->canvasObj.get()) canvas->setActive(true);
        if (AmmoText* readout = AmmoText1.get())
            readout->gameObject().setActive(player->showAmmo && !unarmed && meleeSwingDelay <= 0.0f);
    }
    semiState = false;
    burstState = false;
    burstShotsFired = 0;
    shooting = false;
    // A thrown weapon without ammunition is put away by the walker (until its next step).
    if (!unarmed && !doReload && !nonReloadWeapon && ammo < 1 && FPSWalkerComponent)
        FPSWalkerComponent->hideWeapon = true;

    // Readying, only for a switch after the level's first 2 s: in those a selected weapon fires at once.
    const PlayerWeapons* weapons = PlayerWeaponsComponent.get();
    const bool armed = ammo > 0 || doReload || meleeSwingDelay > 0.0f;
    if (unarmed || !armed || Time::timeSinceLevelLoad() <= 2.0f || !weapons || !weapons->switching) return;
    // A reload under way must not go on into the newly raised weapon, and the flag on the sights
    // would otherwise keep blocking its shots.
    stopRoutine("Reload");
    if (Ironsights* sights = IronsightsComponent.get()) sights->reloading = false;
    // ready() measures from this stamp. With a readyTime of 0.6 and an offhandThrowReadyMod of 0.5
    // the weapon can fire after 0.3 s when it returns from a grenade, and after 0.6 s otherwise.
    startTime = Time::time();
    if (isOffhandThrow) {
        // Back from an off-hand grenade: the weapon was only lowered, so it comes up sooner.
        readyTimeAmt = readyTime * offhandThrowReadyMod;
        isOffhandThrow = false;
        return;
    }
    readyTimeAmt = readyTime;
    if (engine::AudioSource* fx = otherfx.get(); fx && readySnd) fx->playOneShot(readySnd, 1.0f);
    if (engine::Animator* anim = AnimatorComponent.get(); anim && !weapons->offhandThrowActive)
        anim->setTrigger("Ready");
}

// The flag belongs to the player and not to this weapon, so it has to be cleared when a weapon
// comes up or a reload is stopped. Without an Ironsights component no reload counts as running.
bool WeaponBehavior::reloading() const {
    return IronsightsComponent && IronsightsComponent->reloading;
}

// With a step finished at 20.0 and a reloadTime of 0.5 this turns true at about 20.5. The reset
// value of -16 makes an old step count as long past.
bool WeaponBehavior::lastShellHadItsTime() const {
    // The next shell's wait ends in that very frame, after the weapon's update: "at least" lets the held
    // trigger come first (a hair's tolerance for the float clock).
    return Time::time() - reloadEndTime >= reloadTime - 1e-4f;
}

// Holds back a mode change or an empty click until the current state of layer 0 is more than 65
// percent through. A missing or uninitialised animator counts as settled, so it cannot block the
// weapon for good.
bool WeaponBehavior::animatorSettled() const {
    const engine::Animator* anim = AnimatorComponent.get();
    return !anim || !anim->isInitialized() || anim->getCurrentAnimatorStateInfo(0).normalizedTime > 0.65f;
}

bool WeaponBehavior::ready() const {
    return Time::time() > startTime + readyTimeAmt;
}

// Takes back a pull that has not been released, including the hold time that would shorten a
// grenade's fuse. A shot already marked due in doReleaseFire is left alone. The sound is not
// stopped during a reload, because the same source plays the reload sound.
void WeaponBehavior::CancelWeaponPull(bool neutralAnim) {
    fireOnReleaseState = false;
    pullAnimState = false;
    releaseAnimState = false;
    fireHoldTimer = 0.0f;
    fireHoldMult = 0.0f;
    if (engine::AudioSource* fx = otherfx.get(); fx && !reloading()) fx->stop();
    if (neutralAnim && weaponNumber != 0) {
        if (engine::Animator* anim = AnimatorComponent.get()) anim->setTrigger("Neutral");
    }
}

void WeaponBehavior::Update() {
    if (!referencesReady_) return;
    // The weapon's sounds follow the time scale by their pitch, also while paused (pitch 0 holds them).
    const float scale = Time::timeScale();
    if (engine::AudioSource* fx = otherfx.get()) fx->setPitch(scale);
    for (engine::AudioSource* fx : {firefx.get(), autoFireAsource2.get()})
        if (fx) fx->setPitch(firePitch * scale);
    // Nothing below may run while paused: timers and input handling would go on although no game
    // time passes.
    if (scale <= 0.0f || Time::deltaTime() <= 0.0f) return;
    if (AmmoText* readout = AmmoText1.get()) {
        readout->ammoGui = bulletsLeft;
        readout->ammoGui2 = ammo;
        readout->showMags = doReload;
    }
    // The camera position cancels out of the sum, so the result is the holder's forward direction
    // at length one.
    if (engine::GameObject* cam = mainCamTransform.get(); cam && weaponObj) {
        const Vector3 from = cam->transform().position();
        const Vector3 aim = weaponObj->transform().forward().normalized();
        weaponLookDirection = (from + aim * 20.0f - from).normalized();
    }
    updateShading();
    updateFlashlight();
    FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    // A thrown weapon without ammunition is lowered; the walker lifts the flag again in its next step.
    if (!unarmed && !doReload && !nonReloadWeapon && ammo < 1 && walker) walker->hideWeapon = true;
    updateMuzzleEffects();
    // An unarmed slot stops here, after the readout, shading, flashlight and muzzle effects have
    // been updated.
    if (unarmed) return;
    const FPSPlayer* player = FPSPlayerComponent.get();
    const InputControl* input = InputComponent.get();
    if (!player || !input || !walker) return;
    PlayerWeapons* weapons = PlayerWeaponsComponent.get();
    if (player->hitPoints < 1.0f) {
        // Dying with a throw due ends the off-hand throw.
        if (doReleaseFire && weapons) weapons->offhandThrowActive = false;
        return;
    }
    const float now = Time::time();
    const bool sinceShot = now - shootStartTime > fireRate;

    // Reloads by themselves: sprinting on cancels one (unless the walker reloads while sprinting), a held
    // trigger ends a shell-by-shell reload with two steps in once the last shell has had its time, a
    // lowered weapon cancels, and an empty clip starts one.
    const bool switching = weapons && weapons->switching;
    if (doReload && !meleeActive) {
        const bool sprinting = walker->sprintActive && walker->canRun;
        // Sprinting alone does not bar a reload: it may go on if the walker allows it, the trigger
        // is held, the sprint is cancelled or the player stands still.
        const bool mayReload =
            !sprinting || walker->sprintReload || input->fireHold || walker->cancelSprint || !walker->moving;
        // A step smaller than the clip means loading shell by shell. A step of 1 for a clip of 8
        // does, a step of 30 for a clip of 30 is a whole magazine.
        const bool byShell = bulletsToReload != bulletsPerClip;
        if (!mayReload || walker->hideWeapon) {
            cancelReload();
        } else if (input->fireHold && byShell && bulletsReloaded >= 2 * bulletsToReload &&
                   lastShellHadItsTime()) {
            // With bulletsToReload at 1 this needs two shells loaded in the present sequence,
            // counted by bulletsReloaded and not by what the clip held before.
            cancelReload();
        } else if (bulletsLeft < 1 && sinceShot && (canShoot || walker->sprintReload) && ammo > 0 &&
                   !reloading() && !switching && ready()) {
            startRoutine("Reload", Reload());
        }
    }
    // The reload input reloads a clip that is not full.
    if (input->reloadPress && !reloading() && ammo > 0 && doReload && bulletsLeft < bulletsPerClip &&
        sinceShot && !input->fireHold) {
        // Reload clears this flag once it gets past its early exits, so it stays set only where
        // the reload was turned away.
        sprintReloadState = true;
        startRoutine("Reload", Reload());
    }

    // One empty click per press. While the trigger is up the audio clock is noted every 2 s: a clock
    // that stands still times the shots by the game clock.
    if (!input->fireHold) {
        // Letting go of the trigger arms the next empty click; the click itself clears the flag,
        // so holding on stays silent.
        cantFireState = true;
        if (now - oldTimeChecked > 2.0f) {
            oldTime = engine::AudioSettings::dspTime();
            oldTimeChecked = now;
        }
    } else if (canShoot && cantFireState && bulletsLeft < 1 && doReload && ammo < 1 && !meleeIfNoAmmo &&
               animatorSettled()) {
        if (engine::AudioSource* fx = otherfx.get(); fx && noammoSnd) fx->playOneShot(noammoSnd, 1.0f);
        shooting = false;
        cantFireState = false;
    }
    // After a pause the recoil growth in SprayDirection starts over. With a fireRate of 0.1 that
    // takes a little over 0.3 s without a shot.
    if (now - shootStartTime > fireRate + 0.2f) bulletsJustFired = 0;

    // The order matters. The pose settles canShoot for the steps after it, and holdAndRelease can
    // mark a release as due before fireByMode looks for one, so the shot leaves in the same frame.
    // Melee goes before ordinary fire so that a new attack holds back the trigger.
    updatePose();
    switchFireMode();
    updateSprintAnimation();
    holdAndRelease();
    meleeInput();
    fireByMode();
    if (now - shootStartTime > 0.2f) shooting = false;
}

// Takes a bow or grenade through pull, release animation and shot, one stage per call. With a
// pullTime of 0.5 and a releaseTime of 0.3, a pull started at 10.0 and let go at 10.2 plays its
// release just after 10.5 and marks the shot as due just after 10.8. Fire then makes the shot;
// nothing is launched here.
void WeaponBehavior::holdAndRelease() {
    if (!fireOnRelease) return;
    PlayerWeapons* weapons = PlayerWeaponsComponent.get();
    const InputControl& input = *InputComponent;
    const FPSRigidBodyWalker& walker = *FPSWalkerComponent;
    const bool rotating = CameraControlComponent && CameraControlComponent->rotating;
    if (ammo <= 0 || meleeActive || rotating || (weapons && weapons->displayingGrenade) ||
        walker.holdingObject || walker.hideWeapon)
        return;
    const float now = Time::time();
    const bool grenade = weapons && weaponNumber == weapons->grenadeWeapon;
    // The fire input pulls; the arsenal's grenade weapon pulls while the arsenal holds its pull state.
    const bool holding = (input.fireHold && !(weapons && weapons->offhandThrowActive)) ||
                         (grenade && weapons->pullGrenadeState);
    engine::Animator* anim = AnimatorComponent.get();
    engine::Animator* camera = CameraAnimatorComponent.get();
    auto cameraTrigger = [camera](bool wanted, const char* trigger, float speed) {
        if (!wanted || !camera) return;
        camera->speed = speed;
        camera->setTrigger(trigger);
    };
    engine::GameObject* timer = grenadeTimerText.get();
    if (holding) {
        // A new pull waits for both the last shot and the last release to run out, or the two
        // animations would overlap.
        if (now - shootStartTime <= fireRate || now - releaseTimer <= releaseTime) return;
        // fireHoldMult grows from 0 to about 1 over maxHoldTime: 2 s of a 4 s hold give 0.5.
        // launchProjectile uses it to shorten the fuse.
        if (fireHoldTimer < maxHoldTime) {
            fireHoldTimer += Time::deltaTime();
            fireHoldMult = fireHoldTimer / maxHoldTime;
            if (timer) timer->setActive(true);
            // Held for the longest fuse, the grenade lets go by itself.
            if (static_cast<float>(GrenadeMaxFuseTime) - std::floor(fireHoldTimer) < 1.0f) {
                // With GrenadeMaxFuseTime at 4 this is reached at a hold of 4.0 s, since at 3.9 s
                // the difference is still 1. It needs a maxHoldTime long enough to let the timer
                // get there.
                if (weapons) weapons->pullGrenadeState = false;
                if (timer) timer->setActive(false);
            }
        }
        // Both flags must be down, so the pull starts once per hold and cannot start again before
        // the previous release has reached its shot.
        if (!pullAnimState && !releaseAnimState) {
            if (anim) anim->setTrigger("Pull");
            if (engine::Animator* body = PlayerModelAnim.get(); body && tpWeaponAnimType == kBowAnimType) {
                body->setTrigger("BowPull");
                if (engine::Animator* bow = tpBowAnim.get(); bow && !walker.prone && bow->isInitialized())
                    bow->setTrigger("BowPull");
            }
            cameraTrigger(doCamPullAnim1, "CamMeleeSwingRight", CamPullAnim1speed);
            cameraTrigger(doCamPullAnim2, "CamSwitch", CamPullAnim2speed);
            if (engine::AudioSource* fx = otherfx.get(); fx && pullSnd) fx->playOneShot(pullSnd, 1.0f);
            pullTimer = now;
            pullAnimState = releaseAnimState = fireOnReleaseState = true;
            // A shot still due from an earlier release is dropped, so it cannot go off during the
            // new pull.
            doReleaseFire = false;
        }
        // Letting go of the grenade input ends the pull state here, and the release stage begins
        // at a later call.
        if (grenade && weapons->pullGrenadeState && !input.grenadeHold) weapons->pullGrenadeState = false;
        return;
    }
    if (fireOnReleaseState) {
        // A short tap still gets the whole pull: the release waits until pullTime is over and the
        // weapon is ready, although the input is already up.
        if (now - pullTimer <= pullTime || !ready()) return;
        pullAnimState = false;
        releaseTimer = now;
        if (timer) timer->setActive(false);
        // During a reload the stages still move on, but without the release animation here and
        // without a due shot below.
        if (!reloading()) {
            if (engine::GameObject* shell = rpgBomb.get()) shell->setActive(false);
            if (anim) anim->setTrigger("Fire");
            if (engine::Animator* body = PlayerModelAnim.get(); body && tpWeaponAnimType == kThrowAnimType)
                body->setTrigger("Throw");
            if (engine::Animator* bow = tpBowAnim.get()) bow->setTrigger("Release");
            cameraTrigger(doCamReleaseAnim1, "CamMeleeSwingRight", CamReleaseAnim1speed);
            cameraTrigger(doCamReleaseAnim2, "CamSwitch", CamReleaseAnim2speed);
        }
        fireOnReleaseState = false;
        return;
    }
    if (!releaseAnimState || now - releaseTimer <= releaseTime) return;
    if (!reloading()) {
        doReleaseFire = true;
        if (engine::AudioSource* fx = otherfx.get()) fx->stop();
    }
    releaseAnimState = false;
    // Set outside the reload test, so the arsenal hears that the throw is over even when no shot
    // came due.
    if (grenade && weapons->offhandThrowActive) weapons->grenadeThrownState = true;
}

// Starts an off-hand attack and ends it after meleeAttackTime. It calls Fire directly, with
// meleeActive already set so that the clip, reload and pose tests there are passed over. Looking
// down by 70 degrees or more bars the attack unless allowDownwardMelee is set.
void WeaponBehavior::meleeInput() {
    if (!offhandMeleeAttack) return;
    const InputControl& input = *InputComponent;
    const FPSRigidBodyWalker& walker = *FPSWalkerComponent;
    const PlayerWeapons* weapons = PlayerWeaponsComponent.get();
    const bool rotating = CameraControlComponent && CameraControlComponent->rotating;
    const float pitch = MouseLookComponent ? MouseLookComponent->inputY : 0.0f;
    if (walker.holdingObject || walker.hideWeapon || rotating || (pitch <= -70.0f && !allowDownwardMelee))
        return;
    const float now = Time::time();
    // With the clip and the reserve both empty, the fire input itself can strike, provided the
    // weapon allows it.
    const bool outOfAmmo =
        meleeIfNoAmmo && input.firePress && meleeSwingDelay <= 0.0f && bulletsLeft == 0 && ammo == 0;
    if ((input.meleePress || outOfAmmo) && !meleeActive && now - shootStartTime > fireRate &&
        now - lastMeleeTime > meleeAttackTime && !(weapons && weapons->offhandThrowActive) &&
        fireHoldMult == 0.0f && ready() && !(walker.prone && walker.moving) && !burstState) {
        meleeActive = true;
        lastMeleeTime = now;
        meleeBlendState = true;
        // Zeroed clock values make Fire see a long pause, so the spacing of earlier shots cannot
        // refuse the attack.
        lastFireTime = nextFireTime = 0.0;
        stopRoutine("Reload");
        if (Ironsights* sights = IronsightsComponent.get()) sights->reloading = false;
        if (engine::AudioSource* fx = otherfx.get()) fx->setClip(nullptr);
        Fire();
    }
    if (meleeActive && now - lastMeleeTime > meleeAttackTime) {
        meleeActive = false;
        if (bulletsToReload != bulletsPerClip) meleeBlendState = false;
    }
}

void WeaponBehavior::fireByMode() {
    const InputControl& input = *InputComponent;
    // A release weapon comes in here without the trigger held, because its shot falls due only
    // after the input has been let go.
    if (input.fireHold || fireOnRelease) {
        if ((fireOnRelease && !doReleaseFire) || (!fireOnRelease && meleeActive)) {
            // A release weapon fires only when its release is due; a melee attack holds the trigger.
            semiState = false;
            burstHold = false;
        } else if (semiAuto) {
            // Once per press: a press whose shot is refused (mid-reload, mid-switch) still gets its shot.
            if (!semiState) Fire();
        } else if (burstFire) {
            // burstHold stays set until the trigger is up, so holding on gives one burst per
            // press.
            if (!burstState && !burstHold) {
                burstState = true;
                burstHold = true;
            }
        } else {
            Fire();
        }
    } else {
        semiState = false;
        burstHold = false;
    }
    // A burst runs on after the trigger is let go. Fire is tried in each frame, but
    // burstShotsFired rises only in FireOneShot, so with burstShots at 3 exactly the accepted
    // shots are counted. Losing the ability to shoot, a reload or a switch ends the burst early.
    if (burstState && burstFire && !semiAuto) {
        const PlayerWeapons* weapons = PlayerWeaponsComponent.get();
        if (!canShoot || reloading() || (weapons && weapons->switching) || !ready()) {
            burstState = false;
            burstShotsFired = 0;
        } else if (burstShotsFired < burstShots) {
            Fire();
        } else {
            burstState = false;
            burstShotsFired = 0;
        }
    }
}

// Tests whether a shot may happen now and, if so, sets the shot clock, plays the sound and starts
// the routines for the shot and its effects. It can be called in each frame, since a refused call
// leaves the weapon's ammunition alone. Melee attacks skip the ammunition and pose tests but not
// the ready delay or the clock.
void WeaponBehavior::Fire() {
    if (!referencesReady_) return;
    if (!meleeActive &&
        ((doReload && bulletsLeft <= 0) || (!doReload && ammo < 1) || (semiAuto && semiState)))
        return;
    // This looks at the reserve only, so the panel is asked for even while the clip still has
    // rounds, and the shot goes on.
    if (ammo == 0) askForAmmo();
    const bool byShell = bulletsToReload != bulletsPerClip;
    if ((byShell || reloading()) && !meleeActive && (doReload || ammo <= 0)) {
        if (reloading()) {
            // A magazine reload cannot be interrupted by firing; a shell-by-shell one can, once
            // the clip holds two steps. With a step of 1 that means two rounds.
            if (!byShell) return;
            // With two shells in, a held trigger fires once the last shell has had its time.
            if (!(bulletsLeft >= 2 * bulletsToReload && lastShellHadItsTime())) return;
        } else if (bulletsLeft <= 0) {
            return;
        }
    }
    const PlayerWeapons* weapons = PlayerWeaponsComponent.get();
    if ((!canShoot || (weapons && weapons->switching)) && !doReleaseFire && !meleeActive) return;
    const bool thirdPersonView = CameraControlComponent && CameraControlComponent->thirdPersonActive;
    // The wait after sprinting applies in first person only, and a due release or a melee attack
    // is let through.
    if (!thirdPersonView && !doReleaseFire && !meleeActive && Time::time() < recoveryTime + recoveryTimeAmt)
        return;
    if (!ready()) return;

    // The shot clock: a fast weapon is timed by the audio clock, so that its rate does not depend on the
    // frame rate; a slow one (or a standing audio clock) by the game clock.
    const double audioNow = engine::AudioSettings::dspTime();
    if (audioNow != oldTime && fireRate < 0.3f) {
        time = audioNow;
        audioDisabled = false;
    } else {
        time = Time::timeAsDouble();
        // Times of the two clocks cannot be compared, so the schedule is cleared once when the
        // weapon goes over to the game clock.
        if (!audioDisabled) {
            lastFireTime = nextFireTime = 0.0;
            audioDisabled = true;
        }
    }
    // With a fireRate of 0.1, a schedulingTime of 0.02 and the last shot at 5.00, the next is due
    // at 5.10. An attempt at 5.07 fails the 0.8 spacing, one at 5.09 passes and keeps 5.10 as its
    // time, and one at 5.13 is past the pause limit and becomes the new start of the schedule.
    if (time < lastFireTime + 0.8 * fireRate) return;
    if (time > lastFireTime + firingPauseMinimumTime) nextFireTime = time;
    // In slowed time the interval must also pass on the scaled game clock, or a weapon on the
    // audio clock would keep its full rate.
    if (Time::timeScale() < 1.0f && Time::time() < shootStartTime + fireRate) return;
    if (!(time > nextFireTime - schedulingTime)) return;

    if (semiAuto && InputComponent && InputComponent->fireHold) semiState = true;  // this press has fired
    firePitch = engine::Random::range(0.96f, 1.0f);
    if (meleeActive) {
        // A melee attack swings with its own sound and is not heard by the dinosaurs.
        if (engine::AudioSource* fx = firefx.get(); fx && meleeSnd) {
            fx->setClip(meleeSnd);
            fx->playOneShot(meleeSnd, fireVol);
        }
        silentShots = true;
    } else {
        if (Time::timeScale() == 1.0f) {
            // On the game clock the sound plays at once: the two clocks need not agree.
            PlayerAltAutoFireSources(audioDisabled ? audioNow : nextFireTime);
        } else if (engine::AudioSource* fx = firefx.get(); fx && fireSnd) {
            fx->setPitch(firePitch * Time::timeScale());
            fx->playOneShot(fireSnd, fireVol);
        }
        silentShots = initialSilentShots;
    }
    // The planned time is stored and not the actual one, so small frame delays do not add up over
    // a long burst.
    lastFireTime = nextFireTime;
    nextFireTime += fireRate;
    if (byShell) {
        // A shot ends the shell-by-shell sequence, so its count and stamps go back to their start
        // values and the next reload begins without a wait.
        bulletsReloaded = 0;
        reloadStartTime = reloadEndTime = reloadLastStartTime = -16.0f;
    }
    startRoutine("FireOneShot", FireOneShot());
    // A reload broken off by a shot gives no rounds, unlike cancelReload, which can credit a
    // magazine that is more than half way in.
    stopRoutine("Reload");
    if (Ironsights* sights = IronsightsComponent.get()) sights->reloading = false;
    if (engine::AudioSource* fx = otherfx.get()) fx->setClip(nullptr);
    if (meleeSwingDelay <= 0.0f && !meleeActive) {
        ++bulletsJustFired;
        startRoutine("MuzzFlash", MuzzFlash());
        if (spawnShell) startRoutine("SpawnShell", SpawnShell());
    }
    if (!(FPSWalkerComponent && FPSWalkerComponent->holdingObject)) {
        // The waits before a reload, a new pull, a melee attack and a recoil reset are all
        // measured from this stamp.
        shootStartTime = Time::time();
        shooting = true;
        doReleaseFire = false;
    }
}

// Swaps between two sources, so that scheduling the next shot does not cut off the sound of the
// one before. The swap is made even if the chosen source is missing, in which case that shot is
// silent.
void WeaponBehavior::PlayerAltAutoFireSources(double playTime) {
    if (engine::AudioSource* fx = firefx.get()) fx->setClip(fireSnd);
    if (engine::AudioSource* alternate = autoFireAsource2.get()) alternate->setClip(fireSnd);
    engine::AudioSource* source = curAutofireAsource ? autoFireAsource1.get() : autoFireAsource2.get();
    if (source && fireSnd) {
        source->setVolume(fireVol);
        source->setPitch(firePitch * Time::timeScale());
        source->playScheduled(playTime);
    }
    curAutofireAsource = !curAutofireAsource;
}

Vector3 WeaponBehavior::SprayDirection() {
    const FPSPlayer* player = FPSPlayerComponent.get();
    const bool selectableSemi = fireModeSelectable && semiAuto;
    float s = 0.0f;
    if (player && player->zoomed && meleeSwingDelay <= 0.0f) {
        s = selectableSemi ? shotSpread / 5.0f : shotSpread / 3.0f;
    } else {
        s = selectableSemi ? shotSpread * 0.5f : shotSpread;
    }
    shotSpreadAmt = (FPSWalkerComponent && FPSWalkerComponent->crouched) ? s * 0.75f : s;
    float growth = 1.0f;
    // The growth is 1.2 up to shotsBeforeRecoil and then follows a power of the shots beyond it.
    // With a limit of 4 and aimDirRecoilIncrease at 1.2 the exponent is 1, so the fifth shot
    // spreads by 2 and the seventh by 4.
    if (useRecoilIncrease) {
        growth = bulletsJustFired > shotsBeforeRecoil
                     ? std::pow(static_cast<float>(bulletsJustFired - shotsBeforeRecoil + 1),
                                1.2f / aimDirRecoilIncrease)
                     : 1.2f;
    }
    const float r1 = engine::Random::value();
    const float r2 = engine::Random::value();
    // Random values from 0 to 1 become offsets from plus to minus the limit, each axis on its own,
    // so the shots fill a square and not a circle.
    const Vector3 local(growth * shotSpreadAmt * (1.0f - 2.0f * r1),
                        growth * shotSpreadAmt * (1.0f - 2.0f * r2), 1.0f);
    const bool thirdPerson = CameraControlComponent && CameraControlComponent->thirdPersonActive;
    // In third person the spread is laid about the camera's axes, otherwise about the weapon's
    // own, so the weapon's pose steers the shot.
    const engine::Transform& frame =
        (thirdPerson && mainCamTransform) ? mainCamTransform->transform() : transform();
    return frame.transformDirection(local);
}

// Carries out a shot that Fire has accepted. A sprinting melee attack is the one case that waits;
// other shots run through without a pause, so the round is taken and the launch reference is put
// back in one go.
engine::Routine WeaponBehavior::FireOneShot() {
    if (engine::Camera* cam = engine::Camera::main()) {
        if (TraumaInducer* shake = cam->gameObject().getComponent<TraumaInducer>()) shake->applyShake();
    }
    if (meleeActive && FPSWalkerComponent && FPSWalkerComponent->sprintActive)
        co_await engine::WaitForSeconds(0.15f);
    hitCount = 0;
    // Melee weapons and melee attacks are their sound, animation and shake: no ray, no damage.
    const bool melee = meleeSwingDelay > 0.0f || meleeActive;
    if (!melee) {
        if (useWeaponKick) {
            if (engine::Animator* anim = AnimatorComponent.get()) anim->setTrigger("Fire");
            if (engine::GameObject* shell = rpgBomb.get()) shell->setActive(false);
        }
        // A weapon without a clip uses up its reserve directly, matching the test at the top of
        // Fire.
        if (doReload) {
            --bulletsLeft;
        } else {
            --ammo;
        }
        if (burstFire) ++burstShotsFired;
    }
    if (projectileCount <= 0 || melee || !mainCamTransform) co_return;
    const bool thirdPerson = CameraControlComponent && CameraControlComponent->thirdPersonActive;
    const engine::Transform& camera = mainCamTransform->transform();
    const Vector3 origin = camera.position();
    // Projectiles leave from the gameplay manager's launch reference, which is put back after the shot.
    engine::Transform* reference = nullptr;
    if (projectilePoolIndex != 0) {
        GamePlayManager* manager = GamePlayManager::_GamePlayManager.get();
        if (manager && manager->MainCamTransform) {
            reference = &manager->MainCamTransform->transform();
        } else {
            engine::Log::error("WeaponBehavior {0}: no launch reference (GamePlayManager.MainCamTransform)",
                               weaponName);
        }
    }
    // launchProjectile shifts the reference for each projectile, so its place is kept here and
    // restored after the loop; otherwise the shift would build up from shot to shot.
    const Vector3 referenceLocal = reference ? reference->localPosition() : Vector3::zero();
    for (int i = 0; i < projectileCount; ++i) {
        // Each pellet draws its own spread.
        direction = SprayDirection();
        if (playerObj) {
            const engine::Transform& body = playerObj->transform();
            // This points from 0.8 above the player's position to a spot about 20 ahead of the
            // camera. A vector too short to have a direction becomes zero.
            const Vector3 look =
                origin + (camera.forward() + direction) * 20.0f - (body.position() + body.up() * 0.8f);
            lookDirection = look.magnitude() < 0.00001f ? Vector3::zero() : look.normalized();
        }
        if (projectilePoolIndex != 0) {
            if (reference && !thirdPerson) launchProjectile(*reference);
            continue;
        }
        engine::RaycastHit hit;
        if (!thirdPerson && engine::Physics::raycast(origin, direction, hit, range, bulletMask))
            HitObject(hit, direction);
        if (useTracers) startRoutine("EmitTracers", EmitTracers(direction));
    }
    if (reference) reference->setLocalPosition(referenceLocal);
}

// Takes one object from the projectile pool and sends it off from the reference. The object may
// still carry the state of its last use, so its collisions with the player, its velocity and its
// fuse are set anew before or right after the push.
void WeaponBehavior::launchProjectile(engine::Transform& reference) {
    TazmoObjectPool* pools = TazmoObjectPool::instance.get();
    if (!pools) {
        engine::Log::error("WeaponBehavior {0}: no object pool registry for projectile pool {1}", weaponName,
                           projectilePoolIndex);
        return;
    }
    const bool deadZone = MouseLookComponent && MouseLookComponent->dzAiming;
    const float ahead = deadZone ? 0.5f : projSpawnForward;
    engine::GameObject* shot = pools->SpawnPooledObj(
        projectilePoolIndex, reference.position() + reference.forward() * ahead, reference.rotation());
    // The next projectile of this shot leaves one unit further to the left.
    reference.setLocalPosition(reference.localPosition() - Vector3(1.0f, 0.0f, 0.0f));
    // The reference has already moved, so a failed spawn still uses up its place in the row: three
    // projectiles have the offsets 0, -1 and -2.
    if (!shot) return;
    // A pool hands out its objects strictly in turn: an arrow still stuck somewhere is taken over for
    // this shot and readied again, as its enable would have done.
    if (ArrowObject* arrow = shot->getComponent<ArrowObject>(); arrow && (arrow->hit || arrow->falling))
        arrow->InitializeProjectile();
    projectile = shot;
    engine::Rigidbody* body = shot->getComponent<engine::Rigidbody>();
    projBody = body;
    if (FPSWalkerComponent && FPSWalkerComponent->capsule) {
        for (engine::Collider* own : shot->getComponents<engine::Collider>())
            engine::Physics::ignoreCollision(*own, *FPSWalkerComponent->capsule);
    }
    projectileForceAmt = projectileForce;
    if (body) {
        // Motion left from the last flight would add to the new push. As the push is an impulse, a
        // heavier projectile leaves more slowly.
        body->setVelocity(Vector3::zero());
        body->setAngularVelocity(Vector3::zero());
        body->addForce(reference.forward() * projectileForceAmt, engine::ForceMode::Impulse);
    }
    // A grenade held for the whole hold goes off 0.2 s after the throw, one not held after its fuse.
    if (GrenadeObject* grenade = shot->getComponent<GrenadeObject>())
        grenade->fuseTimeAmt = fuseTime * (1.0f - fireHoldMult) + 0.2f;
    // Cleared only after the fuse is worked out from it: with a fuseTime of 4, half a hold gives
    // 2.2 s. Melee also waits for fireHoldMult to be back at zero.
    fireHoldTimer = 0.0f;
    fireHoldMult = 0.0f;
}

// Handles one ray hit in three parts: a push on a loose body, damage chosen by the target's layer,
// and the impact effect with its mark. A missing effects component ends it after the damage.
void WeaponBehavior::HitObject(const engine::RaycastHit& hit, Vector3 direction) {
    engine::Collider* collider = hit.collider();
    engine::GameObject* target = hit.gameObject();
    if (!collider || !target) return;
    // Dividing by the physics step makes the push independent of its length: at 0.02 the force is
    // halved, and acting for one step it adds up to a hundredth of the set value.
    if (engine::Rigidbody* body = hit.rigidbody(); body && body->useGravity())
        body->addForceAtPosition(direction * (force / (Time::fixedDeltaTime() * 100.0f)), hit.point,
                                 engine::ForceMode::Force);

    const float damageAmt = damage;
    const Vector3 attackerPos = mainCamTransform ? mainCamTransform->transform().position() : hit.point;
    if (target->layer() == 12) {
        // Shootable explosive props (and a mine or breakable prop put on that layer).
        if (ExplosiveObject* explosive = target->getComponent<ExplosiveObject>()) {
            explosive->ApplyDamage(damageAmt);
        } else if (MineExplosion* mine = target->getComponent<MineExplosion>()) {
            mine->ApplyDamage(damageAmt);
        } else if (BreakableObject* breakable = target->getComponent<BreakableObject>()) {
            breakable->ApplyDamage(damageAmt);
        }
    } else if (target->layer() == 13) {
        bool struck = false;
        // The body is tried first, then a body part that names its brain, then the helicopter, and
        // the first that takes the damage ends the search. A character whose brain is off or
        // follows the player is passed over.
        if (CharacterDamage* character = target->getComponent<CharacterDamage>()) {
            const AI* brain = target->getComponent<AI>();
            if (brain && brain->enabled() && !brain->followPlayer) {
                character->ApplyDamage(damageAmt, direction, attackerPos, &transform(), true, false, nullptr,
                                       0.0f);
                struck = true;
            }
        }
        if (!struck) {
            if (LocationDamage* part = target->getComponent<LocationDamage>()) {
                const AI* brain = part->AIComponent.get();
                if (brain && brain->enabled() && !brain->followPlayer) {
                    part->ApplyDamage(damageAmt, direction, attackerPos, &transform(), true, false);
                    struck = true;
                }
            }
        }
        if (!struck) {
            // The helicopter loses the same 10 to every bullet.
            if (HaliDestroyed* heli = target->getComponent<HaliDestroyed>(); heli && heli->enabled()) {
                heli->applyDemage(10.0f);
                struck = true;
            }
        }
        if (struck) {
            // Called only when damage was really passed on, so a hit on a follower does not count
            // as one.
            if (FPSPlayer* player = FPSPlayerComponent.get()) player->UpdateHitTime();
        }
    }

    WeaponEffects* effects = WeaponEffectsComponent.get();
    if (!effects) return;
    const bool melee = meleeSwingDelay > 0.0f || meleeActive;
    if (target->compareTag("Flesh")) {
        // FireOneShot zeroes the count, so a shot of eight pellets shows no more than three flesh
        // impacts. They are set 0.2 back towards the camera, and flesh gets no bullet mark.
        if (++hitCount <= 3) {
            const Vector3 forward =
                mainCamTransform ? mainCamTransform->transform().forward() : direction.normalized();
            effects->ImpactEffects(collider, false, melee, hit.point - forward * 0.2f, hit.normal);
        }
        return;
    }
    effects->ImpactEffects(collider, false, melee, hit.point, hit.normal);
    if (!collider->isTrigger()) effects->BulletMarks(hit, melee);
}

// The routine is started on the manager and not on this weapon, so the weapon's own routine calls
// do not touch it.
void WeaponBehavior::askForAmmo() {
    if (GamePlayManager* manager = engine::Engine::get().findObjectOfType<GamePlayManager>())
        manager->startRoutine(manager->ControlBuyBulletPanel("Open"));
}

// Starts a reload on request and tells whether it did. True means only that the routine was
// started: Reload has exits of its own, for example for a hidden weapon or in the first 2 s of a
// level.
bool WeaponBehavior::CheckForReload() {
    if (!doReload || reloading() || ammo <= 0 || bulletsLeft >= bulletsPerClip ||
        Time::time() - shootStartTime <= fireRate)
        return false;
    startRoutine("Reload", Reload());
    return true;
}

// Moves rounds without changing their sum. With a clip of 30 holding 12, a reserve of 50 becomes
// 32 and the clip is full; a reserve of 10 becomes 0 and the clip holds 22.
void WeaponBehavior::fillMagazine() {
    const int bulletsNeeded = bulletsPerClip - bulletsLeft;
    if (ammo >= bulletsNeeded) {
        bulletsLeft = bulletsPerClip;
        ammo -= bulletsNeeded;
    } else {
        bulletsLeft += ammo;
        ammo = 0;
    }
}

void WeaponBehavior::cancelReload() {
    if (!reloading()) return;
    // No null test is needed, since reloading() is true only with the component present. The flag
    // goes down before the routine is stopped, because a stopped routine can no longer clear it.
    IronsightsComponent->reloading = false;
    stopRoutine("Reload");
    if (engine::Animator* camera = CameraAnimatorComponent.get()) {
        camera->speed = 1.0f;
        camera->setTrigger("CamIdle");
    }
    const bool byShell = bulletsToReload != bulletsPerClip;
    if (byShell) {
        bulletsReloaded = 0;
        reloadStartTime = reloadEndTime = reloadLastStartTime = -16.0f;
    }
    // A magazine more than half way in goes in; anything else is broken off.
    if (!byShell && Time::time() - reloadStartTime > reloadTime * 0.5f && !sprintReloadState) {
        fillMagazine();
        sprintReloadState = true;
        return;
    }
    if (engine::AudioSource* fx = otherfx.get()) fx->setClip(nullptr);
    if (engine::Animator* anim = AnimatorComponent.get(); anim && !byShell) anim->setTrigger("Reload");
}

// Loads a whole magazine after one wait, or one step of shells per run, each run starting the
// next. The rounds move only after the wait, so a stopped routine takes nothing from the reserve.
engine::Routine WeaponBehavior::Reload() {
    const FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    if (meleeActive || (walker && walker->hideWeapon)) co_return;
    if (Time::timeSinceLevelLoad() <= 2.0f || ammo < 1) {
        if (ammo == 0) askForAmmo();
        co_return;
    }
    // Reloading ends aiming, and the player has to aim again afterwards.
    if (FPSPlayer* player = FPSPlayerComponent.get()) player->zoomed = false;
    const bool byShell = bulletsToReload != bulletsPerClip;
    if (!byShell) {
        if (engine::AudioSource* fx = otherfx.get(); fx && reloadSnd) {
            fx->setVolume(1.0f);
            fx->setClip(reloadSnd);
            fx->play();
        }
        if (engine::Animator* camera = CameraAnimatorComponent.get()) {
            camera->speed = 1.0f;
            camera->setTrigger(PistolSprintAnim                           ? "CamReloadPistol"
                               : (weaponNumber >= 5 && weaponNumber <= 7) ? "CamReloadAK47"
                                                                          : "CamReloadMP5");
        }
        if (engine::GameObject* shell = rpgBomb.get()) shell->setActive(true);
    }
    if (Ironsights* sights = IronsightsComponent.get()) sights->reloading = true;
    reloadStartTime = Time::time();
    sprintReloadState = false;
    burstState = false;
    burstShotsFired = 0;
    // The first shell goes in at once because bulletsReloaded is still zero; each later run waits
    // its reloadTime first.
    if (!byShell || bulletsReloaded > 0) co_await engine::WaitForSeconds(reloadTime);

    if (!byShell) {
        if (Ironsights* sights = IronsightsComponent.get()) sights->reloading = false;
        fillMagazine();
        if (ammo == 0) askForAmmo();
        co_return;
    }
    // Worked out after the wait, because the clip may have changed while the routine was waiting.
    const int bulletsNeeded = bulletsPerClip - bulletsLeft;

    // One shell (or bulletsToReload of them) per step, until the clip is full or the reserve empty.
    const int n = bulletsToReload;
    // With a step of 2 and a clip of 8, seven rounds need only one more: the clip is filled, the
    // reserve loses one, yet the count still rises by a whole step. A reserve too small for either
    // case goes in completely.
    if (bulletsNeeded >= n && ammo >= n) {
        ammo -= n;
        bulletsLeft += n;
        bulletsReloaded += n;
    } else if (bulletsNeeded < n && ammo >= bulletsNeeded) {
        bulletsLeft = bulletsPerClip;
        ammo -= bulletsNeeded;
        bulletsReloaded += n;
    } else {
        bulletsLeft += ammo;
        ammo = 0;
    }
    // The run that finds the clip already full ends the sequence and clears the count, so the next
    // reload again begins without a wait.
    if (bulletsNeeded <= 0) {
        if (Ironsights* sights = IronsightsComponent.get()) sights->reloading = false;
        bulletsReloaded = 0;
        co_return;
    }
    // The next step is under way (it waits its turn); the last one only finds the clip full.
    const bool more = bulletsNeeded > n && ammo > 0;
    startRoutine("Reload", Reload());
    engine::Animator* anim = AnimatorComponent.get();
    if (anim) anim->setTrigger("Reload");
    if (engine::Animator* camera = CameraAnimatorComponent.get()) camera->setTrigger("CamReloadSingle");
    // A prone player's body model gets no reload trigger.
    engine::Animator* body =
        (FPSWalkerComponent && FPSWalkerComponent->prone) ? nullptr : PlayerModelAnim.get();
    engine::AudioSource* fx = otherfx.get();
    if (more) {
        if (fx) fx->setClip(reloadSnd);
        if (body) body->setTrigger("ReloadSingle");
    } else {
        if (fx) fx->setClip(reloadLastSnd ? reloadLastSnd : reloadSnd);
        if (anim) anim->setTrigger("Neutral");
        if (body) body->setTrigger("ReloadLast");
        reloadLastStartTime = Time::time();
        if (Ironsights* sights = IronsightsComponent.get()) sights->reloading = false;
    }
    if (fx) {
        const float scale = Time::timeScale();
        fx->setVolume(1.0f);
        fx->setPitch(engine::Random::range(0.95f * scale, scale));
        fx->play();
    }
    // The next shell's wait and the held trigger's right to fire are both judged from the end of
    // this step.
    reloadEndTime = Time::time();
    if (ammo == 0) askForAmmo();
}
