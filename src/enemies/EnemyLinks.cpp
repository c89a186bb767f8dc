/*
 * Gives enemy code access to the player's rig that tolerates missing pieces. Lookups start at the
 * main camera's CameraControl and lead to the player object and the weapon holder; the link
 * functions store what they find in a brain, an attack or a body part, and the readers take such
 * pointers and answer a default for null. The actions on the player look him up anew on each call
 * and do nothing without him. No state is kept here, so nothing refreshes a stored link until its
 * link function runs again.
 */
#include "enemies/EnemyLinks.h"

#include "enemies/AI.h"
#include "enemies/LocationDamage.h"
#include "enemies/NPCAttack.h"
#include "missions/StartPosRainy.h"
#include "missions/StartPosition.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/sdk/DeviceServices.h"
#include "player/CameraControl.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "weapons/PlayerWeapons.h"
#include "weapons/WeaponBehavior.h"
#include "weapons/WeaponEffects.h"

namespace EnemyLinks {

namespace {
// The answer of capsuleHeight when the walker is null, and also when the walker has no capsule.
constexpr float kStandInCapsuleHeight = 2.0f;

CameraControl* rig() {
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->getComponent<CameraControl>() : nullptr;
}

FPSPlayer* fpsPlayer() {
    engine::GameObject* player = findPlayer();
    return player ? player->getComponent<FPSPlayer>() : nullptr;
}
}  // namespace

// ---- the player's rig --------------------------------------------------------------------------------

engine::GameObject* findPlayer() {
    // The tag search below also serves a rig whose playerObj is empty.
    if (CameraControl* r = rig(); r && r->playerObj) return r->playerObj.get();
    return engine::Engine::get().findObjectWithTag("Player");
}

engine::GameObject* findWeaponHolder() {
    CameraControl* r = rig();
    return r ? r->weaponObj.get() : nullptr;
}

FPSRigidBodyWalker* walkerOf(engine::GameObject* player) {
    return player ? player->getComponent<FPSRigidBodyWalker>() : nullptr;
}

PlayerWeapons* weaponsUnder(engine::GameObject* weaponHolder) {
    return weaponHolder ? weaponHolder->getComponentInChildren<PlayerWeapons>(true) : nullptr;
}

// The brain's playerObj must be set first, since the walker is read from it; the arsenal comes
// from the camera's rig instead. Both fields are overwritten even with null, so a failed lookup
// clears an older link.
void linkPlayerRig(AI& brain) {
    brain.FPSWalker = walkerOf(brain.playerObj.get());
    brain.PlayerWeaponsComponent = weaponsUnder(findWeaponHolder());
}

void setWeaponBehavior(AI& brain, WeaponBehavior* weapon) {
    brain.WeaponBehaviorComponent = weapon;
}

// The walker comes from the player passed in but the effects from the main camera's rig, so
// without a rig an attack can have a walker and no effects.
void linkAttack(NPCAttack& attack, engine::GameObject* player) {
    attack.FPSWalker = walkerOf(player);
    engine::GameObject* holder = findWeaponHolder();
    attack.WeaponEffectsComponent = holder ? holder->getComponentInChildren<WeaponEffects>(true) : nullptr;
}

bool linkPopupWeapon(LocationDamage& part, engine::GameObject* weaponHolder) {
    WeaponBehavior* weapon =
        weaponHolder ? weaponHolder->getComponentInChildren<WeaponBehavior>(true) : nullptr;
    // Written even when the search found nothing, so a false result also means that the part's
    // weapon is now null.
    part.weaponBehavior = weapon;
    return weapon != nullptr;
}

float capsuleHeight(const FPSRigidBodyWalker* walker) {
    const engine::CapsuleCollider* c = walker ? walker->capsule.get() : nullptr;
    return c ? c->height() : kStandInCapsuleHeight;
}
engine::Collider* capsule(const FPSRigidBodyWalker* walker) {
    return walker ? walker->capsule.get() : nullptr;
}
// Each collider is checked on its own, so a walker with just one of them still gets that pair
// ignored. The lean collider is not touched here.
void letPlayerThrough(engine::Collider& collider, const FPSRigidBodyWalker* walker) {
    if (!walker) return;
    if (engine::Collider* c = walker->capsule.get()) engine::Physics::ignoreCollision(collider, *c);
    if (engine::Collider* c = walker->sphereCol.get()) engine::Physics::ignoreCollision(collider, *c);
}
engine::Collider* leanCollider(const FPSRigidBodyWalker* walker) {
    return walker ? walker->leanCol.get() : nullptr;
}
engine::GameObject* leanObject(const FPSRigidBodyWalker* walker) {
    return walker ? walker->leanObj.get() : nullptr;
}
float leanAmount(const FPSRigidBodyWalker* walker) {
    return walker ? walker->leanAmt : 0.0f;
}
bool crouched(const FPSRigidBodyWalker* walker) {
    return walker && walker->crouched;
}
bool prone(const FPSRigidBodyWalker* walker) {
    return walker && walker->prone;
}
bool sprinting(const FPSRigidBodyWalker* walker) {
    return walker && walker->sprintActive;
}
// Null gives -16 rather than 0, so a caller that calculates with the time must allow for a
// negative value; shootStartTime does the same.
float dropTime(const FPSRigidBodyWalker* walker) {
    return walker ? walker->dropTime : -16.0f;
}

WeaponBehavior* currentWeapon(const PlayerWeapons* weapons) {
    return weapons ? weapons->CurrentWeaponBehaviorComponent.get() : nullptr;
}
float shootStartTime(const WeaponBehavior* weapon) {
    return weapon ? weapon->shootStartTime : -16.0f;
}
bool silentShots(const WeaponBehavior* weapon) {
    return weapon && weapon->silentShots;
}
// The cast cuts the fraction off: a damage of 12.9 gives 12.
int weaponDamage(const WeaponBehavior* weapon) {
    return weapon ? static_cast<int>(weapon->damage) : 0;
}
// A positive swing delay is enough on its own, even between swings.
bool meleeAttack(const WeaponBehavior* weapon) {
    return weapon && (weapon->meleeSwingDelay > 0.0f || weapon->meleeActive);
}

// ---- what the dinosaurs do to the player ---------------------------------------------------------------

void damagePlayer(float damage, engine::Transform* attacker, bool isMeleeAttack) {
    if (FPSPlayer* p = fpsPlayer()) p->ApplyDamage(damage, attacker, isMeleeAttack);
}

// ActivateBulletTime yields a routine that has to be handed to startRoutine. It is started on the
// player's component, not on the enemy that asked for it.
void bulletTime(float seconds) {
    if (FPSPlayer* p = fpsPlayer()) p->startRoutine(p->ActivateBulletTime(seconds));
}

void tracer(WeaponEffects* effects, engine::Transform& muzzle, engine::Vector3 direction) {
    if (effects) effects->BulletTracers(direction, muzzle.position(), -3.0f, 0.0f, false);
}

void impactEffect(WeaponEffects* effects, engine::Collider& collider, engine::Vector3 point,
                  engine::Vector3 normal, bool melee) {
    if (effects) effects->ImpactEffects(&collider, true, melee, point, normal);
}

void vibrate() {
    engine::DeviceServices::get().vibrate();
}

engine::GameObject* freePlayMarker(bool rainy) {
    // The two searches return different pointer types, so both are cast to the common base to fit
    // one conditional expression.
    engine::Component* marker =
        rainy ? static_cast<engine::Component*>(engine::findObjectOfType<StartPosRainy>())
              : static_cast<engine::Component*>(engine::findObjectOfType<StartPosition>());
    return marker ? &marker->gameObject() : nullptr;
}

}  // namespace EnemyLinks
