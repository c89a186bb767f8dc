/*
 * Starts nearly every lookup at the main camera's rig, so a missing camera or rig gives null or no
 * action instead of a failure. Weapon pickups use the arsenal functions to find a weapon, make
 * room for it and select it; the others deal with the pickup object itself.
 */
#include "player/PickupLinks.h"

#include <algorithm>

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "player/CameraControl.h"
#include "player/FPSPlayer.h"
#include "weapons/ArrowObject.h"
#include "weapons/FadeOutDecals.h"
#include "weapons/PlayAudioAtPos.h"
#include "weapons/PlayerWeapons.h"
#include "weapons/TazmoObjectPool.h"
#include "weapons/WeaponBehavior.h"

namespace PickupLinks {

namespace {
CameraControl* rig() {
    engine::Camera* cam = engine::Camera::main();
    return cam ? cam->getComponent<CameraControl>() : nullptr;
}
}  // namespace

FPSPlayer* player() {
    CameraControl* r = rig();
    return r && r->playerObj ? r->playerObj->getComponent<FPSPlayer>() : nullptr;
}

PlayerWeapons* arsenal() {
    CameraControl* r = rig();
    if (!r) return nullptr;
    // The rig's own reference wins; the search below the weapon object includes inactive children.
    if (r->PlayerWeaponsComponent) return r->PlayerWeaponsComponent.get();
    return r->weaponObj ? r->weaponObj->getComponentInChildren<PlayerWeapons>(true) : nullptr;
}

WeaponBehavior* weaponNumbered(PlayerWeapons* weapons, int weaponNumber) {
    if (!weapons) return nullptr;
    for (const auto& w : weapons->weaponOrder) {
        auto* behavior = w ? w->getComponent<WeaponBehavior>() : nullptr;
        if (behavior && behavior->weaponNumber == weaponNumber) return behavior;
    }
    return nullptr;
}

WeaponBehavior* weaponToGiveUp(PlayerWeapons& weapons) {
    const auto mayGo = [](const WeaponBehavior* w) {
        return w && w->haveWeapon && w->droppable && !w->unarmed;
    };
    WeaponBehavior* current = weapons.CurrentWeaponBehaviorComponent.get();
    if (mayGo(current)) return current;
    const int count = static_cast<int>(weapons.weaponOrder.size());
    const auto at = [&](int slot) -> WeaponBehavior* {
        const auto& w = weapons.weaponOrder[static_cast<std::size_t>(slot)];
        return w ? w->getComponent<WeaponBehavior>() : nullptr;
    };
    // With slot 2 of 5 in hand the order is 3, 4, then 0 to 4.
    for (int slot = weapons.currentWeapon + 1; slot < count; ++slot)
        if (WeaponBehavior* w = at(slot); mayGo(w)) return w;
    for (int slot = 0; slot < count; ++slot)
        if (WeaponBehavior* w = at(slot); mayGo(w)) return w;
    return nullptr;
}

void giveWeapon(PlayerWeapons& weapons, WeaponBehavior& weapon, bool removeOnUse) {
    if (weapons.totalWeapons == weapons.maxWeapons && weapon.addsToTotalWeaps) {
        if (WeaponBehavior* old = weaponToGiveUp(weapons)) {
            const bool inHand = old == weapons.CurrentWeaponBehaviorComponent.get();
            // weapon.dropWillDupe still holds its value from before this call, because it is
            // rewritten only further down. The weapon being given up has its own flag checked only
            // when it is in hand.
            if (removeOnUse && !weapon.dropWillDupe && !(inHand && old->dropWillDupe)) {
                weapons.DropWeapon(old->weaponNumber);
            } else {
                old->haveWeapon = false;
                old->dropWillDupe = false;
            }
        }
    }
    // Ownership is set before the selection starts and before the recount, as both work from the
    // arsenal's weapons.
    weapon.haveWeapon = true;
    weapon.dropWillDupe = !removeOnUse;
    weapons.startRoutine(weapons.SelectWeapon(weapon.weaponNumber));
    weapons.UpdateTotalWeapons();
}

void ignorePlayer(engine::GameObject& pickup) {
    CameraControl* r = rig();
    if (!r || !r->playerObj || !r->playerObj->activeInHierarchy()) return;
    // Only colliders on the player object itself count as its body, while the pickup's are taken
    // from all its children, inactive ones included.
    std::vector<engine::Collider*> body = r->playerObj->getComponents<engine::Collider>();
    for (engine::Collider* mine : pickup.getComponentsInChildren<engine::Collider>(true))
        for (engine::Collider* theirs : body) engine::Physics::ignoreCollision(*mine, *theirs);
}

void playSound(engine::AudioClip* clip, engine::Vector3 at, float volume) {
    if (clip) PlayAudioAtPos::PlayClipAt(clip, at, volume, 1.0f, 1.0f, 1.0f, 500.0f);
}

void FreePooledObjects(engine::GameObject& pickup) {
    ArrowObject::DropStuckArrows(pickup);
    TazmoObjectPool* pools = TazmoObjectPool::instance.get();
    if (!pools) return;
    for (FadeOutDecals* mark : pickup.getComponentsInChildren<FadeOutDecals>(true)) {
        // A mark with a parentObj is returned through that holder, otherwise its own object goes
        // back. A negative poolIndex belongs to no pool, so that mark stays on the pickup.
        engine::GameObject* holder = mark->parentObj ? mark->parentObj.get() : &mark->gameObject();
        if (mark->poolIndex >= 0) pools->RecyclePooledObj(mark->poolIndex, holder);
    }
}

void restoreHealth(FPSPlayer& player, float amount) {
    // At 90 of 100 points an amount of 25 heals 10; above the maximum, missing is 0 and not
    // negative.
    const float missing = std::max(0.0f, player.maximumHitPoints - player.hitPoints);
    player.HealPlayer(std::min(amount, missing), false, true);
}

void removePickup(engine::GameObject& pickup) {
    // Pooled objects must leave first, or they would be destroyed along with the pickup.
    FreePooledObjects(pickup);
    engine::destroy(pickup);
}

void answerPickUp(engine::Component& pickup, std::function<void(engine::GameObject* user)> handler) {
    pickup.answerMessage("PickUpItem", [handler = std::move(handler)](const engine::MessageArg& arg) {
        // The pointer form of any_cast gives null when the argument is empty or of another type,
        // so the handler then runs with a null user instead of an exception being thrown.
        auto* const* user = std::any_cast<engine::GameObject*>(&arg);
        handler(user ? *user : nullptr);
    });
}

}  // namespace PickupLinks
