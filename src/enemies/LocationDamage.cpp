/*
 * Turns a hit on one body part into a hit on the whole enemy. ApplyDamage reaches CharacterDamage
 * through the AI reference, scales the player's hits by the part's multiplier, then uses the hit
 * points left to decide on the head-shot count, the popups and the kill line. OnCollisionEnter is
 * separate: it switches off contacts with parts of other enemies whose brain is disabled.
 */
#include "enemies/LocationDamage.h"

#include <algorithm>
#include <string>

#include "enemies/AI.h"
#include "enemies/CharacterDamage.h"
#include "enemies/EnemyLinks.h"
#include "missions/GamePlayManager.h"
#include "missions/LevelControl.h"
#include "missions/UITextController.h"
#include "platform/core/Log.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Engine.h"

void LocationDamage::OnEnable() {
    // Arms the part for one counted head shot, which ApplyDamage spends.
    headShotState = false;
    myTransform = &transform();
    thisRigidBody = getComponent<engine::Rigidbody>();
}

void LocationDamage::ApplyDamage(float damage, engine::Vector3 attackDir, engine::Vector3 attackerPos,
                                 engine::Transform* attacker, bool isPlayer, bool isExplosion) {
    AI* ai = AIComponent.get();
    CharacterDamage* hp = ai ? ai->CharacterDamageComponent.get() : nullptr;
    if (!hp) {
        engine::Log::error(
            "<color=red>LocationDamage</color>: body part '{0}' was hit without a reference to its enemy's "
            "AI "
            "component; set it in the scene data.",
            gameObject().name());
        return;
    }
    // Hits from others go through unscaled and cause no head shot, popup or shootHit.
    if (!isPlayer) {
        hp->ApplyDamage(damage, attackDir, attackerPos, attacker, false, isExplosion, thisRigidBody.get(),
                        damageForce);
        return;
    }
    // Set for a player's hit on a head part at any range and for blasts too; headShotHit below is
    // stricter.
    if (headShot) hp->headShot = true;
    const float dealt = damage * damageMultiplier;
    // The remainder is a forecast made before the hit: with 50 points, 30 damage at a multiplier
    // of 2 logs 60.0 and 0.0 left.
    if (hp->hitPoints > 0.0f) {
        engine::Log::info("{0}: hit on {1} for {2:F1} ({3:F1} left)", ai->label(), gameObject().name(), dealt,
                          std::max(0.0f, hp->hitPoints - dealt));
    }
    const bool headShotHit = headShot && !headShotState && !isExplosion &&
                             engine::Vector3::distance(attackerPos, myTransform->position()) < kHeadShotRange;
    // Read before the hit, because afterwards a new kill and a hit on a corpse look the same.
    const bool wasAlive = hp->hitPoints > 0.0f;
    hp->deferKillLog = headShotHit;
    hp->ApplyDamage(dealt, attackDir, attackerPos, attacker, true, isExplosion, thisRigidBody.get(),
                    damageForce);
    // Must be cleared here, or a later kill through another part would have its count line held
    // back.
    hp->deferKillLog = false;

    UITextController* popups = hp->uiTextController.get();
    if (headShotHit && hp->hitPoints <= 0.0f) {
        // With a chance of 0.25, a draw of 0.2 starts bullet time and 0.3 does not.
        if (sloMoKillChance >= engine::Random::value()) EnemyLinks::bulletTime(sloMoTime);
        headShotState = true;
        LevelControl* level = levelcontrol.get();
        if (level && popups) {
            level->HeadShotKill += 1;
            engine::Log::info("{0}: head shot (HeadShotKill {1})", ai->label(), level->HeadShotKill);
            const auto* manager = engine::findObjectOfType<GamePlayManager>();
            popups->GenrateUiDamageText("-100");
            popups->GenrateUiKillText("+" + std::to_string(manager ? manager->headShotRewardValue : 0));
            popups->GenrateUiHeadshotImage();
        } else {
            engine::Log::error("Error on Null Refrence...");
        }
    } else if (popups) {
        // Shows the linked weapon's own damage, without the part's multiplier. A deadly hit that
        // is no head shot also ends up here.
        popups->GenrateUiDamageText("-" + std::to_string(EnemyLinks::weaponDamage(weaponBehavior.get())));
    }
    // The kill this hit made, with its head shot counted.
    if (headShotHit && wasAlive && hp->hitPoints <= 0.0f && hp->EnemyType != "Friend") {
        // The head shot was counted on the part's levelcontrol, while this reads the enemy's; the
        // line shows the new count only when both are the same object, as CustomEnemySpawner sets
        // them.
        LevelControl* level =
            hp->levelControl ? hp->levelControl.get() : engine::findObjectOfType<LevelControl>();
        if (level) hp->logKills(*level);
    }

    if ((ai->movePlayer || ai->jumpPlayer) && ai->isShooting) ai->shootHit = true;
}

void LocationDamage::OnCollisionEnter(const engine::Collision& collision) {
    AI* ai = AIComponent.get();
    if (!ai || !ai->enabled()) return;
    engine::Collider* other = collision.collider();
    engine::Collider* mine = getComponent<engine::Collider>();
    if (!other || !mine) return;
    auto* part = other->getComponent<LocationDamage>();
    AI* otherBrain = part ? part->AIComponent.get() : nullptr;
    // Only the two colliders that touched are switched off, and parts of the same enemy are left
    // alone.
    if (otherBrain && otherBrain != ai && !otherBrain->enabled())
        engine::Physics::ignoreCollision(*other, *mine);
}
