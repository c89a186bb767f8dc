#pragma once
// What the dinosaurs read from and do to the player's rig: one place that knows the player's
// classes, so the brain, the damage and the attacks read as their rules.
// Each function takes what may be missing and answers a safe default when it is.

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace engine {
class Collider;
}

class AI;
class FPSRigidBodyWalker;
class LocationDamage;
class NPCAttack;
class PlayerWeapons;
class WeaponBehavior;
class WeaponEffects;

namespace EnemyLinks {

// ---- the player's rig ------------------------------------------------------------------------------
// The player: the main camera's rig's playerObj; without a rig, the object tagged "Player".
engine::GameObject* findPlayer();
// The rig's weapon holder (null without a rig).
engine::GameObject* findWeaponHolder();
FPSRigidBodyWalker* walkerOf(engine::GameObject* player);
PlayerWeapons* weaponsUnder(engine::GameObject* weaponHolder);
// Fills the brain's walker and arsenal references from its playerObj.
void linkPlayerRig(AI& brain);
void setWeaponBehavior(AI& brain, WeaponBehavior* weapon);
// Fills an attack's walker and weapon-effects references from the player.
void linkAttack(NPCAttack& attack, engine::GameObject* player);
// Gives a body part the weapon record under the weapon holder for its popups; false when there is none.
bool linkPopupWeapon(LocationDamage& part, engine::GameObject* weaponHolder);

// Walker fields (defaults: a standing 2 m capsule, no lean, not sneaking).
float capsuleHeight(const FPSRigidBodyWalker* walker);
engine::Collider* capsule(const FPSRigidBodyWalker* walker);
engine::Collider* leanCollider(const FPSRigidBodyWalker* walker);
// A dead body's collider stops colliding with the player's solid colliders (the capsule and the foot
// sphere), so the player walks through corpses and ragdolls.
void letPlayerThrough(engine::Collider& collider, const FPSRigidBodyWalker* walker);
engine::GameObject* leanObject(const FPSRigidBodyWalker* walker);
float leanAmount(const FPSRigidBodyWalker* walker);
bool crouched(const FPSRigidBodyWalker* walker);
bool prone(const FPSRigidBodyWalker* walker);
bool sprinting(const FPSRigidBodyWalker* walker);
float dropTime(const FPSRigidBodyWalker* walker);

// The arsenal's current weapon, and what the enemies read of it.
WeaponBehavior* currentWeapon(const PlayerWeapons* weapons);
float shootStartTime(const WeaponBehavior* weapon);
bool silentShots(const WeaponBehavior* weapon);
int weaponDamage(const WeaponBehavior* weapon);
// A melee weapon or a melee swing under way (the back-stab rule).
bool meleeAttack(const WeaponBehavior* weapon);

// ---- what the dinosaurs do to the player -------------------------------------------------------------
void damagePlayer(float damage, engine::Transform* attacker, bool isMeleeAttack);
void bulletTime(float seconds);
// The effects of the player's weapon holder: a tracer from a muzzle, the burst of a hit (nothing without it).
void tracer(WeaponEffects* effects, engine::Transform& muzzle, engine::Vector3 direction);
void impactEffect(WeaponEffects* effects, engine::Collider& collider, engine::Vector3 point,
                  engine::Vector3 normal, bool melee);
void vibrate();

// The free-play home marker (StartPosRainy in the sniper mode, else StartPosition), or null.
engine::GameObject* freePlayMarker(bool rainy);

}  // namespace EnemyLinks
