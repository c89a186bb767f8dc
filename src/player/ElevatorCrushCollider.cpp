/*
 * Deals the player more damage than their maximum on entry and plays one squish, with a latch that
 * stops repeats until a later exit clears it.
 */
#include "player/ElevatorCrushCollider.h"

#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "player/DamageZone.h"
#include "player/FPSPlayer.h"
#include "weapons/PlayAudioAtPos.h"

void ElevatorCrushCollider::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player") || fxPlayed) return;
    FPSPlayer* player = other.gameObject().getComponentInParent<FPSPlayer>();
    if (!player) player = DamageZone::rigPlayer();
    if (!player) return;
    // At 100 of 100 points the damage is 101, which leaves -1. The null attacker rules out a
    // weapon block.
    player->ApplyDamage(player->maximumHitPoints + 1.0f, nullptr, false);
    PlayAudioAtPos::PlayClipAt(squishSnd, player->transform().position(), 0.75f, 1.0f, 1.0f, 1.0f, 500.0f);
    crushTime = engine::Time::time();
    fxPlayed = true;
}

void ElevatorCrushCollider::OnTriggerExit(engine::Collider& other) {
    // Leaving within a second of the crush keeps the latch set, so quick re-entries stay silent.
    if (other.gameObject().compareTag("Player") && engine::Time::time() - crushTime > 1.0f) fxPlayed = false;
}
