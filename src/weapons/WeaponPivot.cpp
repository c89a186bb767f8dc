#include "weapons/WeaponPivot.h"

#include "platform/render/Camera.h"
#include "player/CameraControl.h"
#include "player/FPSRigidBodyWalker.h"

void WeaponPivot::Start() {
    PivotAnimatorComponent = getComponent<engine::Animator>();
    if (engine::Camera* cam = engine::Camera::main()) {
        if (const CameraControl* rig = cam->gameObject().getComponent<CameraControl>(); rig && rig->playerObj)
            FPSWalkerComponent = rig->playerObj->getComponent<FPSRigidBodyWalker>();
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
