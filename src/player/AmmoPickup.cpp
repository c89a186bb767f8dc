/*
 * Adds ammunition to one weapon of the player's arsenal when the object is picked up. Awake
 * registers PickUpItem as the answer to a pick-up and Start looks up the weapon by its number;
 * until both links are set, PickUpItem logs an error and leaves the pickup alone. A successful
 * pick-up may also select the weapon, then recycles or destroys the object if removeOnUse is set.
 */
#include "player/AmmoPickup.h"

#include <string>

#include "foundation/DataBaseStrings.h"
#include "missions/GamePlayManager.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Text.h"
#include "player/PickupLinks.h"
#include "weapons/PlayerWeapons.h"
#include "weapons/TazmoObjectPool.h"
#include "weapons/WeaponBehavior.h"

void AmmoPickup::Awake() {
    PickupLinks::answerPickUp(*this, [this](engine::GameObject*) { PickUpItem(); });
}

void AmmoPickup::Start() {
    myTransform = &transform();
    PlayerWeaponsComponent = PickupLinks::arsenal();
    PickupLinks::ignorePlayer(gameObject());
    WeaponBehaviorComponent = PickupLinks::weaponNumbered(PlayerWeaponsComponent.get(), weaponNumber);
    if (WeaponBehaviorComponent) weaponObj = &WeaponBehaviorComponent->gameObject();
}

void AmmoPickup::PickUpItem() {
    PlayerWeapons* weapons = PlayerWeaponsComponent.get();
    WeaponBehavior* weapon = WeaponBehaviorComponent.get();
    if (!weapons || !weapon) {
        engine::Log::error("AmmoPickup on {0}: no arsenal weapon numbered {1}; it cannot be taken",
                           gameObject().name(), weaponNumber);
        return;
    }
    // A full weapon leaves the pickup in place for later.
    if (weapon->ammo >= weapon->maxAmmo) {
        PickupLinks::playSound(fullSound, transform().position(), 0.75f);
        return;
    }
    // What actually goes in: the amount, or what is left below the maximum.
    const int added = std::min(ammoToAdd, weapon->maxAmmo - weapon->ammo);
    if (weaponNumber == weapons->GrenadeIndex) {
        // The grenade record follows the stored count: store what was added, then reload the record.
        auto& store = engine::SettingsStore::current();
        const int count = store.getInt(DataBaseStrings::GrenadeCount, 0) + added;
        store.setInt(DataBaseStrings::GrenadeCount, count);
        if (GamePlayManager* manager = GamePlayManager::_GamePlayManager.get())
            if (manager->GrenadesCount) manager->GrenadesCount->setText(std::to_string(count));
        weapons->UpdateGrenadeCount();
    } else {
        weapon->ammo += added;
    }
    PickupLinks::playSound(pickupSound, transform().position(), 0.75f);
    // The selection routine is started on the arsenal, not on this pickup, which may be destroyed
    // a few lines below.
    if (!weapon->doReload && !weapon->haveWeapon && !weapon->nonReloadWeapon) {
        for (int i = 0; i < int(weapons->weaponOrder.size()); ++i)
            if (weapons->weaponOrder[std::size_t(i)] == &weapon->gameObject())
                weapons->startRoutine(weapons->SelectWeapon(i));
    }
    if (!removeOnUse) return;
    PickupLinks::FreePooledObjects(gameObject());
    TazmoObjectPool* pools = TazmoObjectPool::instance.get();
    // Index 0 is reserved for unpooled pickups; those, and pickups without a pool object in the
    // scene, are destroyed.
    if (objectPoolIndex != 0 && pools) {
        pools->RecyclePooledObj(objectPoolIndex, &gameObject());
    } else {
        engine::destroy(gameObject());
    }
}
