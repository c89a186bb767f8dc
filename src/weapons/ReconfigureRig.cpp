/*
 * Keeps the main camera, the weapon camera, the weapon's size, the walker's sphere collider and
 * the weapon lights in step with TwoCameraSetup. Update compares that switch with the two applied
 * flags and calls apply only on a difference, so a change made during play takes effect at the
 * next update. apply reaches the walker through the rig that Start fetched, and a missing object
 * drops only its own step.
 */
#include "weapons/ReconfigureRig.h"

#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "player/CameraControl.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "weapons/WeaponBehavior.h"

void ReconfigureRig::Start() {
    CameraControlComponent = getComponent<CameraControl>();
    if (const CameraControl* rig = CameraControlComponent.get(); rig && rig->playerObj)
        FPSPlayerComponent = rig->playerObj->getComponent<FPSPlayer>();
}

void ReconfigureRig::Update() {
    // Both flags start false, so the first update applies whichever set-up is chosen.
    if (TwoCameraSetup && !TwoCamState) {
        apply(true);
    } else if (!TwoCameraSetup && !OneCamState) {
        apply(false);
    }
}

void ReconfigureRig::apply(bool twoCameras) {
    // The flags are set before the references are tested, so a missing one is logged once per
    // change and not in each frame.
    TwoCamState = twoCameras;
    OneCamState = !twoCameras;
    if (!MainCamera || !WeaponObj)
        engine::Log::error(
            "ReconfigureRig: missing reference (main camera {0}, weapon holder {1}); those steps are "
            "skipped",
            static_cast<bool>(MainCamera), static_cast<bool>(WeaponObj));
    if (engine::GameObject* main = MainCamera.get()) {
        if (engine::Camera* cam = main->getComponent<engine::Camera>()) {
            cam->cullingMask = twoCameras ? mainTwoCamMask : mainOneCamMask;
            cam->nearClipPlane = twoCameras ? twoCamNearPlane : oneCamNearPlane;
        }
    }
    if (engine::GameObject* holder = WeaponObj.get()) {
        const float scale = twoCameras ? twoCamWeaponScale : oneCamWeaponScale;
        holder->transform().setLocalScale({scale, scale, scale});
    }
    const CameraControl* rig = CameraControlComponent.get();
    if (const FPSRigidBodyWalker* walker = rig ? rig->FPSWalkerComponent.get() : nullptr) {
        if (engine::SphereCollider* sphere = walker->sphereCol.get()) sphere->setEnabled(!twoCameras);
    }
    for (const engine::Ref<WeaponBehavior>& ref : WeaponBehaviorComponents) {
        WeaponBehavior* weapon = ref.get();
        if (!weapon) continue;
        weapon->shadeWeapon = twoCameras && shadeWeaponByRaycast;
        if (engine::Light* light = weapon->point.get())
            light->range = twoCameras ? weapon->pointRange2Cam : weapon->pointRange1Cam;
    }
    if (engine::GameObject* weaponCam = WeaponCamera.get()) {
        if (twoCameras) {
            if (engine::Camera* cam = weaponCam->getComponent<engine::Camera>())
                cam->nearClipPlane = weaponCamNearPlane;
        }
        // The near plane is set first, so the camera is switched on with its values in place.
        weaponCam->setActive(twoCameras);
    }
}
