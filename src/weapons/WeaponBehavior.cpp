#include "weapons/WeaponBehavior.h"

#include <cmath>

#include "enemies/AI.h"
#include "enemies/CharacterDamage.h"
#include "enemies/LocationDamage.h"
#include "missions/AmmoText.h"
#include "missions/GamePlayManager.h"
#include "platform/core/Log.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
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
#include "weapons/Ironsights.h"
#include "weapons/PlayAudioAtPos.h"
#include "weapons/PlayerWeapons.h"
#include "weapons/ShellEjection.h"
#include "weapons/TazmoObjectPool.h"
#include "weapons/WeaponEffects.h"

using engine::Mathf;
using engine::Time;
using engine::Vector3;

void WeaponBehavior::Awake() {
    exposeMethod("pickupInjection", [this] { pickupInjection(); });
    exposeMethod("playInjectionSound", [this] { playInjectionSound(); });
    exposeMethod("Injected", [this] { Injected(); });
}

void WeaponBehavior::pickupInjection() {
    if (!referencesReady_) cacheReferences();
    if (PlayerWeapons* weapons = PlayerWeaponsComponent.get()) weapons->injectionSwitchWeapon();
}

void WeaponBehavior::playInjectionSound() {
    if (injectionSound)
        PlayAudioAtPos::PlayClipAt(injectionSound, transform().position(), 1.0f, 1.0f, 1.0f, 1.0f, 500.0f);
}

void WeaponBehavior::Injected() {
    Time::setTimeScale(1.0f);
    if (!referencesReady_) cacheReferences();
    if (PlayerWeapons* weapons = PlayerWeaponsComponent.get()) weapons->AfterInjection();
}

void WeaponBehavior::OnEnable() {
    if (engine::Camera* cam = engine::Camera::main()) {
        if (TraumaInducer* shake = cam->gameObject().getComponent<TraumaInducer>())
            shake->MaximumStress = shakeMagnitude;
    }
}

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
        if (!sources.empty()) firefx = sources[0];
        if (sources.size() > 1) otherfx = sources[1];
    }
    if (player && player->ammoUiObj) AmmoText1 = player->ammoUiObj->getComponent<AmmoText>();
    referencesReady_ = true;
}

void WeaponBehavior::Start() {
    if (!referencesReady_) cacheReferences();
    recoveryTimeAmt = PistolSprintAnim ? 0.2f : 0.4f;
    muzzleFlashReduction = projectileCount > 1 ? 2.0f : (semiAuto ? 3.5f : 6.5f);
}

void WeaponBehavior::updatePose() {
    const FPSRigidBodyWalker& walker = *FPSWalkerComponent;
    const InputControl& input = *InputComponent;
    const FPSPlayer* player = FPSPlayerComponent.get();
    if (walker.hideWeapon) {
        CancelWeaponPull(false);
        canShoot = !walker.climbing || !walker.lowerGunForClimb;
        sprintState = canShoot;
        return;
    }
    const bool aiming = player && player->zoomed && meleeSwingDelay <= 0.0f;
    const bool forward = walker.forwardSprintOnly ? walker.inputY > 0.0f : walker.moving;
    const bool sprintPose = ((walker.sprintActive && walker.canRun) || walker.prone) &&
                            !(reloading() && !walker.sprintReload) && !walker.crouched && !aiming &&
                            !walker.cancelSprint && !(!walker.grounded && walker.jumping) &&
                            walker.fallingDistance <= 0.75f && !(input.fireHold && !walker.prone) && forward;
    if (sprintPose) {
        sprintState = false;
        canShoot = false;
    } else {
        if (!sprintState) {
            recoveryTime = Time::time();
            sprintState = true;
        }
        canShoot = true;
    }
}

void WeaponBehavior::switchFireMode() {
    const InputControl& input = *InputComponent;
    if (!input.fireModePress) {
        fireModeState = true;
        return;
    }
    if (!fireModeState || !canShoot || reloading() || !fireModeSelectable) return;
    burstState = false;
    burstShotsFired = 0;
    const bool manyPellets = projectileCount > 1;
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

void WeaponBehavior::InitializeWeapon() {
    cacheReferences();
    CancelWeaponPull();
    startTime = Time::time();
    readyTimeAmt = readyTime;
    semiState = false;
    burstState = false;
    burstShotsFired = 0;
    shooting = false;
}

bool WeaponBehavior::reloading() const {
    return IronsightsComponent && IronsightsComponent->reloading;
}

bool WeaponBehavior::ready() const {
    return Time::time() > startTime + readyTimeAmt;
}

void WeaponBehavior::CancelWeaponPull(bool /*neutralAnim*/) {
    if (engine::AudioSource* fx = otherfx.get(); fx && fx->clip() == reloadSnd && !reloading()) fx->stop();
}

void WeaponBehavior::Update() {
    if (!referencesReady_ || Time::timeScale() <= 0.0f || Time::deltaTime() <= 0.0f) return;
    if (AmmoText* readout = AmmoText1.get()) {
        readout->ammoGui = bulletsLeft;
        readout->ammoGui2 = ammo;
        readout->showMags = doReload;
    }
    if (engine::GameObject* cam = mainCamTransform.get(); cam && weaponObj) {
        const Vector3 from = cam->transform().position();
        const Vector3 aim = weaponObj->transform().forward().normalized();
        weaponLookDirection = (from + aim * 20.0f - from).normalized();
    }
    if (unarmed) return;
    const FPSPlayer* player = FPSPlayerComponent.get();
    const InputControl* input = InputComponent.get();
    const FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    if (!player || !input || !walker || player->hitPoints < 1.0f) return;
    const float now = Time::time();
    const bool sinceShot = now - shootStartTime > fireRate;

    // Sprinting on cancels a reload, unless the walker reloads while sprinting.
    if (walker->sprintActive && walker->canRun && !walker->sprintReload && !input->fireHold &&
        !walker->cancelSprint && walker->moving)
        cancelReload();

    // An empty clip reloads by itself; a clip that is not full reloads on the reload press.
    const PlayerWeapons* weapons = PlayerWeaponsComponent.get();
    const bool switching = weapons && weapons->switching;
    if (doReload && !reloading() && ammo > 0 && sinceShot && !switching && !walker->hideWeapon && ready()) {
        if (input->reloadPress && bulletsLeft < bulletsPerClip && !input->fireHold) {
            sprintReloadState = true;
            startRoutine("Reload", Reload());
        } else if (bulletsLeft < 1) {
            startRoutine("Reload", Reload());
        }
    }

    // One empty click per press.
    if (!input->fireHold) {
        cantFireState = true;
    } else if (cantFireState && bulletsLeft < 1 && doReload && ammo < 1) {
        if (engine::AudioSource* fx = otherfx.get(); fx && noammoSnd) fx->playOneShot(noammoSnd, 1.0f);
        shooting = false;
        cantFireState = false;
    }
    if (now - shootStartTime > fireRate + 0.2f) bulletsJustFired = 0;

    updatePose();
    switchFireMode();
    fireByMode();
    if (now - shootStartTime > 0.2f) shooting = false;
}

void WeaponBehavior::fireByMode() {
    const InputControl& input = *InputComponent;
    if (input.fireHold) {
        if (semiAuto) {
            if (!semiState) {
                Fire();
                semiState = true;
            }
        } else if (burstFire) {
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

void WeaponBehavior::Fire() {
    if (!referencesReady_) return;
    if (!meleeActive && ((doReload && bulletsLeft <= 0) || (!doReload && ammo < 1))) return;
    if (ammo == 0) {
        if (GamePlayManager* manager = engine::Engine::get().findObjectOfType<GamePlayManager>())
            manager->startRoutine(manager->ControlBuyBulletPanel("Open"));
    }
    const bool byShell = bulletsToReload != bulletsPerClip;
    if ((byShell || reloading()) && !meleeActive && (doReload || ammo <= 0)) {
        if (reloading()) {
            if (!byShell) return;
            if (!(bulletsLeft >= 2 * bulletsToReload && Time::time() - reloadEndTime > reloadTime)) return;
        } else if (bulletsLeft <= 0) {
            return;
        }
    }
    const PlayerWeapons* weapons = PlayerWeaponsComponent.get();
    if ((!canShoot || (weapons && weapons->switching)) && !meleeActive) return;
    const bool thirdPersonView = CameraControlComponent && CameraControlComponent->thirdPersonActive;
    if (!thirdPersonView && !meleeActive && Time::time() < recoveryTime + recoveryTimeAmt) return;
    if (!ready()) return;

    // The shot clock is the game clock, and the fire sound plays as the shot is taken.
    const double time = Time::timeAsDouble();
    if (time < lastFireTime + 0.8 * fireRate) return;
    if (time > lastFireTime + firingPauseMinimumTime) nextFireTime = time;
    if (Time::timeScale() < 1.0f && Time::time() < shootStartTime + fireRate) return;
    if (!(time > nextFireTime - kSchedulingTime)) return;

    firePitch = engine::Random::range(0.96f, 1.0f);
    if (engine::AudioSource* fx = firefx.get(); fx && fireSnd) {
        fx->setPitch(firePitch * Time::timeScale());
        fx->playOneShot(fireSnd, fireVol);
    }
    silentShots = initialSilentShots;
    lastFireTime = nextFireTime;
    nextFireTime += fireRate;
    if (byShell) {
        bulletsReloaded = 0;
        reloadStartTime = reloadEndTime = reloadLastStartTime = -16.0f;
    }
    startRoutine("FireOneShot", FireOneShot());
    stopRoutine("Reload");
    if (Ironsights* sights = IronsightsComponent.get()) sights->reloading = false;
    if (meleeSwingDelay <= 0.0f && !meleeActive) {
        ++bulletsJustFired;
        if (spawnShell && shellRBPoolIndex > 0) {
            if (TazmoObjectPool* pools = TazmoObjectPool::instance.get()) {
                const engine::Transform& holder = weaponObj->transform();
                const Vector3 at = holder.position() + holder.right() * 0.15f + holder.forward() * 0.4f;
                if (engine::GameObject* shell =
                        pools->SpawnPooledObj(shellRBPoolIndex, at, holder.rotation())) {
                    if (ShellEjection* s = shell->getComponent<ShellEjection>()) {
                        s->WeaponBehaviorComponent = this;
                        s->dzAiming = MouseLookComponent && MouseLookComponent->dzAiming;
                        s->InitializeShell();
                    }
                }
            }
        }
    }
    if (!(FPSWalkerComponent && FPSWalkerComponent->holdingObject)) {
        shootStartTime = Time::time();
        shooting = true;
    }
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
    if (useRecoilIncrease) {
        growth = bulletsJustFired > shotsBeforeRecoil
                     ? std::pow(static_cast<float>(bulletsJustFired - shotsBeforeRecoil + 1),
                                1.2f / aimDirRecoilIncrease)
                     : 1.2f;
    }
    const float r1 = engine::Random::value();
    const float r2 = engine::Random::value();
    const Vector3 local(growth * shotSpreadAmt * (1.0f - 2.0f * r1),
                        growth * shotSpreadAmt * (1.0f - 2.0f * r2), 1.0f);
    const bool thirdPerson = CameraControlComponent && CameraControlComponent->thirdPersonActive;
    const engine::Transform& frame =
        (thirdPerson && mainCamTransform) ? mainCamTransform->transform() : transform();
    return frame.transformDirection(local);
}

engine::Routine WeaponBehavior::FireOneShot() {
    if (engine::Camera* cam = engine::Camera::main()) {
        if (TraumaInducer* shake = cam->gameObject().getComponent<TraumaInducer>()) shake->applyShake();
    }
    hitCount = 0;
    const bool melee = meleeSwingDelay > 0.0f || meleeActive;
    if (!melee) {
        if (engine::Animator* anim = AnimatorComponent.get()) anim->setTrigger("Fire");
        if (doReload) {
            --bulletsLeft;
        } else {
            --ammo;
        }
        if (burstFire) ++burstShotsFired;
    }
    if (projectileCount <= 0 || melee || !mainCamTransform) co_return;
    const bool thirdPerson = CameraControlComponent && CameraControlComponent->thirdPersonActive;
    const Vector3 origin = mainCamTransform->transform().position();
    for (int i = 0; i < projectileCount; ++i) {
        direction = SprayDirection();
        if (thirdPerson) continue;
        engine::RaycastHit hit;
        if (engine::Physics::raycast(origin, direction, hit, range, bulletMask)) HitObject(hit, direction);
        if (useTracers && WeaponEffectsComponent)
            WeaponEffectsComponent->BulletTracers(direction.normalized(), origin, 3.0f, 1.0f, true);
    }
}

void WeaponBehavior::HitObject(const engine::RaycastHit& hit, Vector3 direction) {
    engine::Collider* collider = hit.collider();
    engine::GameObject* target = hit.gameObject();
    if (!collider || !target) return;
    if (engine::Rigidbody* body = hit.rigidbody(); body && body->useGravity())
        body->addForceAtPosition(direction * (force / (Time::fixedDeltaTime() * 100.0f)), hit.point,
                                 engine::ForceMode::Force);

    const float damageAmt = damage;
    const Vector3 attackerPos = mainCamTransform ? mainCamTransform->transform().position() : hit.point;
    if (target->layer() == 13) {
        bool struck = false;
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
        if (struck) {
            if (FPSPlayer* player = FPSPlayerComponent.get()) player->UpdateHitTime();
        }
    }

    WeaponEffects* effects = WeaponEffectsComponent.get();
    if (!effects) return;
    const bool melee = meleeSwingDelay > 0.0f || meleeActive;
    if (target->compareTag("Flesh")) {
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

bool WeaponBehavior::CheckForReload() {
    if (!doReload || reloading() || ammo <= 0 || bulletsLeft >= bulletsPerClip ||
        Time::time() - shootStartTime <= fireRate)
        return false;
    startRoutine("Reload", Reload());
    return true;
}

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
    IronsightsComponent->reloading = false;
    stopRoutine("Reload");
    if (engine::Animator* camera = CameraAnimatorComponent.get()) {
        camera->speed = 1.0f;
        camera->setTrigger("CamIdle");
    }
    if (bulletsToReload != bulletsPerClip) {
        bulletsReloaded = 0;
        reloadStartTime = reloadEndTime = reloadLastStartTime = -16.0f;
        return;
    }
    // A magazine more than half way in goes in.
    if (Time::time() - reloadStartTime > reloadTime * 0.5f && !sprintReloadState) {
        fillMagazine();
        sprintReloadState = true;
    } else if (engine::AudioSource* fx = otherfx.get()) {
        fx->setClip(nullptr);
    }
}

engine::Routine WeaponBehavior::Reload() {
    const FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
    if (meleeActive || (walker && walker->hideWeapon)) co_return;
    if (Time::timeSinceLevelLoad() <= 2.0f || ammo < 1) {
        if (ammo == 0) {
            if (GamePlayManager* manager = engine::Engine::get().findObjectOfType<GamePlayManager>())
                manager->startRoutine(manager->ControlBuyBulletPanel("Open"));
        }
        co_return;
    }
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
    }
    if (Ironsights* sights = IronsightsComponent.get()) sights->reloading = true;
    reloadStartTime = Time::time();
    sprintReloadState = false;
    burstState = false;
    burstShotsFired = 0;
    if (!byShell || bulletsReloaded > 0) co_await engine::WaitForSeconds(reloadTime);

    if (!byShell) {
        if (Ironsights* sights = IronsightsComponent.get()) sights->reloading = false;
        fillMagazine();
        co_return;
    }
    const int bulletsNeeded = bulletsPerClip - bulletsLeft;

    // One shell (or bulletsToReload of them) per step, until the clip is full or the reserve empty.
    const int n = bulletsToReload;
    if (bulletsNeeded >= n) {
        const int load = ammo >= n ? n : ammo;
        bulletsLeft += load;
        ammo -= load;
        bulletsReloaded += n;
    } else if (ammo >= bulletsNeeded) {
        bulletsLeft = bulletsPerClip;
        ammo -= bulletsNeeded;
        bulletsReloaded += n;
    } else {
        bulletsLeft += ammo;
        ammo = 0;
    }
    if (engine::AudioSource* fx = otherfx.get(); fx && reloadSnd) fx->playOneShot(reloadSnd, 1.0f);
    if (engine::Animator* camera = CameraAnimatorComponent.get()) camera->setTrigger("CamReloadSingle");
    reloadEndTime = Time::time();
    if (bulletsLeft < bulletsPerClip && ammo > 0) {
        startRoutine("Reload", Reload());
        co_return;
    }
    if (Ironsights* sights = IronsightsComponent.get()) sights->reloading = false;
    reloadLastStartTime = Time::time();
    bulletsReloaded = 0;
}
