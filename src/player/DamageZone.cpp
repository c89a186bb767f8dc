/*
 * Hurts a player or character body that stays in the trigger, and shares one next-damage time
 * between all of them. The static rig lookup goes from the main camera to its CameraControl and on
 * to the player object; ElevatorCrushCollider uses it too.
 */
#include "player/DamageZone.h"

#include "enemies/CharacterDamage.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "player/CameraControl.h"
#include "player/FPSPlayer.h"

namespace {
constexpr int kCharacterLayer = 13;
}

FPSPlayer* DamageZone::rigPlayer() {
    engine::Camera* cam = engine::Camera::main();
    auto* rig = cam ? cam->getComponent<CameraControl>() : nullptr;
    return rig && rig->playerObj ? rig->playerObj->getComponent<FPSPlayer>() : nullptr;
}

void DamageZone::Start() {
    FPSPlayerComponent = rigPlayer();
}

void DamageZone::OnTriggerStay(engine::Collider& other) {
    const float now = engine::Time::time();
    // With the default delay of 1.75, a hit at 10.0 s blocks everything here up to and including
    // 11.75 s.
    if (now <= damageTime) return;
    engine::GameObject& go = other.gameObject();
    if (go.compareTag("Player")) {
        // Looked up again when Start found no rig or the reference has gone empty.
        if (!FPSPlayerComponent) FPSPlayerComponent = rigPlayer();
        if (!FPSPlayerComponent) return;
        FPSPlayerComponent->ApplyDamage(damage, nullptr, false);
        damageTime = now + delay;
    } else if (go.layer() == kCharacterLayer) {
        auto* character = go.getComponent<CharacterDamage>();
        if (!character) return;
        character->ApplyDamage(damage, engine::Vector3::zero(), transform().position(), nullptr, false, false,
                               nullptr, 0.0f);
        // The clock moves only after damage was dealt, so a body without CharacterDamage uses up
        // no turn.
        damageTime = now + delay;
    }
}
