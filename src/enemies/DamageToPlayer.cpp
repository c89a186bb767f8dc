/*
 * Passes each amount on unchanged to a LeanColliderDamage, either preset or looked up once in
 * Start; if neither gave one, the damage is logged and dropped.
 */
#include "enemies/DamageToPlayer.h"

#include "enemies/LeanColliderDamage.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"

void DamageToPlayer::Start() {
    if (!lenaCollderDamade) lenaCollderDamade = engine::findObjectOfType<LeanColliderDamage>();
}

void DamageToPlayer::ApplyDamage(float damgAmt) {
    if (LeanColliderDamage* hurtBox = lenaCollderDamade.get()) {
        hurtBox->ApplyDamage(damgAmt);
    } else {
        engine::Log::error("DamageToPlayer: no LeanColliderDamage in the scene, {0} damage lost", damgAmt);
    }
}
