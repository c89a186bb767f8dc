/*
 * Resolves FPSPlayer through the main camera's rig and hands it each amount as a non-melee hit.
 */
#include "enemies/LeanColliderDamage.h"

#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "player/CameraControl.h"
#include "player/FPSPlayer.h"

void LeanColliderDamage::Start() {
    engine::Camera* cam = engine::Camera::main();
    auto* rig = cam ? cam->getComponent<CameraControl>() : nullptr;
    if (rig && rig->playerObj) FPSPlayerComponent = rig->playerObj->getComponent<FPSPlayer>();
}

void LeanColliderDamage::ApplyDamage(float damage) {
    // A repeated lookup covers a rig that was not there at Start; if it fails too, the damage is
    // dropped.
    if (!FPSPlayerComponent) Start();
    if (FPSPlayerComponent) FPSPlayerComponent->ApplyDamage(damage, nullptr, false);
}
