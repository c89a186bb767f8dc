#include "enemies/EnemyLinks.h"

#include "enemies/AI.h"
#include "missions/StartPosRainy.h"
#include "missions/StartPosition.h"
#include "platform/scene/Engine.h"
#include "platform/sdk/DeviceServices.h"

// Until the player's rig and the mission controller are part of the game, the dinosaurs meet a plain
// object tagged "Player" and no mission.

namespace EnemyLinks {

engine::GameObject* findPlayer() {
    return engine::Engine::get().findObjectWithTag("Player");
}
engine::GameObject* findWeaponHolder() {
    return nullptr;
}
FPSRigidBodyWalker* walkerOf(engine::GameObject*) {
    return nullptr;
}
PlayerWeapons* weaponsUnder(engine::GameObject*) {
    return nullptr;
}
void linkPlayerRig(AI&) {}
void setWeaponBehavior(AI&, WeaponBehavior*) {}
void linkAttack(NPCAttack&, engine::GameObject*) {}
bool linkPopupWeapon(LocationDamage&, engine::GameObject*) {
    return false;
}

float capsuleHeight(const FPSRigidBodyWalker*) {
    return 2.0f;
}
engine::Collider* capsule(const FPSRigidBodyWalker*) {
    return nullptr;
}
engine::Collider* leanCollider(const FPSRigidBodyWalker*) {
    return nullptr;
}
engine::GameObject* leanObject(const FPSRigidBodyWalker*) {
    return nullptr;
}
float leanAmount(const FPSRigidBodyWalker*) {
    return 0.0f;
}
bool crouched(const FPSRigidBodyWalker*) {
    return false;
}
bool prone(const FPSRigidBodyWalker*) {
    return false;
}
bool sprinting(const FPSRigidBodyWalker*) {
    return false;
}
float dropTime(const FPSRigidBodyWalker*) {
    return -16.0f;
}
WeaponBehavior* currentWeapon(const PlayerWeapons*) {
    return nullptr;
}
float shootStartTime(const WeaponBehavior*) {
    return -16.0f;
}
bool silentShots(const WeaponBehavior*) {
    return false;
}
int weaponDamage(const WeaponBehavior*) {
    return 0;
}
bool meleeAttack(const WeaponBehavior*) {
    return false;
}
void damagePlayer(float, engine::Transform*, bool) {}
void bulletTime(float) {}
void tracer(engine::Transform&, engine::Vector3) {}
void impactEffect(engine::Collider&, engine::Vector3, engine::Vector3, bool) {}
void vibrate() {
    engine::DeviceServices::get().vibrate();
}
engine::GameObject* freePlayMarker(bool rainy) {
    engine::Component* marker =
        rainy ? static_cast<engine::Component*>(engine::findObjectOfType<StartPosRainy>())
              : static_cast<engine::Component*>(engine::findObjectOfType<StartPosition>());
    return marker ? &marker->gameObject() : nullptr;
}

}  // namespace EnemyLinks
