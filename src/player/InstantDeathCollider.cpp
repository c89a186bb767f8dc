#include "player/InstantDeathCollider.h"

#include "enemies/CharacterDamage.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Engine.h"
#include "player/DamageZone.h"
#include "player/FPSPlayer.h"

void InstantDeathCollider::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& go = other.gameObject();
    if (go.compareTag("Player")) {
        FPSPlayer* player = go.getComponentInParent<FPSPlayer>();
        if (!player) player = DamageZone::rigPlayer();
        if (!player) return;
        if (killInvulnerable) player->invulnerable = false;
        player->ApplyDamage(player->maximumHitPoints + 1.0f, nullptr, false);
        return;
    }
    if (!other.attachedRigidbody()) return;
    // A dinosaur (or a part of its body) dies through its damage code, so it counts and its wave clears;
    // one already dead is removed.
    if (auto* character = go.getComponentInParent<CharacterDamage>()) {
        if (character->hitPoints > 0.0f) {
            character->ApplyDamage(character->hitPoints, engine::Vector3::zero(), transform().position(),
                                   nullptr, false, false, nullptr, 0.0f);
        } else {
            engine::destroy(character->gameObject());
        }
        return;
    }
    go.setActive(false);
}
