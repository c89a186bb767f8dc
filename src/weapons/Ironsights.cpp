#include "weapons/Ironsights.h"

#include "platform/audio/AudioSource.h"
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
    if (engine::Camera* main = engine::Camera::main())
        CameraControlComponent = main->gameObject().getComponent<CameraControl>();
    setAnimState(true, false, false);
}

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

void Ironsights::updateFieldOfView(bool aiming, bool sprinting) {
    const WeaponBehavior* weapon = WeaponBehaviorComponent.get();
    nextFov = (aiming && weapon) ? weapon->zoomFOV : (sprinting ? sprintFov : defaultFov);
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    newFov = engine::Mathf::smoothDamp(cam->fieldOfView, nextFov, dampFOV, FovSmoothSpeed,
                                       engine::Time::smoothDeltaTime());
    cam->fieldOfView = newFov;
    // The sights sound once as aiming starts and once as it ends.
    if (aiming == zoomSfxState) {
        if (engine::AudioSource* source = aSource.get()) {
            engine::AudioClip* clip = aiming ? sightsUpSnd : sightsDownSnd;
            if (clip) source->playOneShot(clip, 1.0f);
        }
        zoomSfxState = !aiming;
    }
}

void Ironsights::Update() {
    if (engine::Time::timeScale() <= 0.0f || engine::Time::deltaTime() <= 0.0f) return;
    const FPSRigidBodyWalker* walker = FPSWalker.get();
    if (!walker) return;
    engine::Animator* anim = CamAndWeapAnimator.get();
    const FPSPlayer* player = FPSPlayerComponent.get();
    const bool aiming = player && player->zoomed;
    if (PlayerWeapons* weapons = PlayerWeaponsComponent.get())
        WeaponBehaviorComponent = weapons->CurrentWeaponBehaviorComponent;
    updateFieldOfView(aiming, walker->sprintActive && walker->canRun && walker->moving);
    if (!walker->moving || !walker->grounded) {
        PlayIdleAnim();
        camPositionBobAmt = walkPositionBob;
        camAngleBobAmt = walkAngleBob;
        return;
    }
    if (walker->sprintActive && walker->canRun && !aiming) {
        PlaySprintingAnim();
        camPositionBobAmt = sprintPositionBob;
        camAngleBobAmt = sprintAngleBob;
        if (anim) anim->speed = sprintBobSpeed;
    } else {
        PlayWalkingAnim();
        camPositionBobAmt = aiming ? zoomPositionBob : walkPositionBob;
        camAngleBobAmt = aiming ? zoomAngleBob : walkAngleBob;
        if (anim) anim->speed = aiming ? zoomBobSpeed : walkBobSpeed;
    }
}
