/*
 * Answers a pickup by reading a stored index, mapping it through GunsToShow to an arsenal slot and
 * handing over the weapon or its ammunition. Awake registers the handler. Both outcomes end in
 * increasePlayerPref, while a slot without a weapon leaves the index where it is.
 */
#include "player/TryWeapon.h"

#include "foundation/DataBaseStrings.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/store/SettingsStore.h"
#include "player/PickupLinks.h"
#include "weapons/PlayerWeapons.h"
#include "weapons/WeaponBehavior.h"

void TryWeapon::Awake() {
    PickupLinks::answerPickUp(*this, [this](engine::GameObject*) { PickUpItem(); });
}

void TryWeapon::PickUpItem() {
    // A negative or out-of-range stored index (an edited store) counts as used up.
    const int index = engine::SettingsStore::current().getInt(DataBaseStrings::CurrentGunToShow, 0);
    if (index < 0 || index >= static_cast<int>(GunsToShow.size())) return;
    // With the default list a stored index of 1 gives arsenal slot 10.
    weaponNumber = GunsToShow[static_cast<std::size_t>(index)];
    PlayerWeapons* weapons = PickupLinks::arsenal();
    const bool inRange =
        weapons && weaponNumber >= 0 && weaponNumber < static_cast<int>(weapons->weaponOrder.size());
    engine::GameObject* slot =
        inRange ? weapons->weaponOrder[static_cast<std::size_t>(weaponNumber)].get() : nullptr;
    WeaponBehavior* weapon = slot ? slot->getComponent<WeaponBehavior>() : nullptr;
    if (!weapon) {
        // Logged once per object, though each further use tries the slot again.
        if (!missingLogged_)
            engine::Log::error(
                "TryWeapon on {0}: no arsenal weapon in slot {1} (trial {2}); it cannot be taken",
                gameObject().name(), weaponNumber, index);
        missingLogged_ = true;
        return;
    }
    PickupLinks::ignorePlayer(gameObject());
    if (!weapon->haveWeapon) {
        GiveWeapon(*weapon);
    } else {
        weapon->ammo += weapon->bulletsPerClip;
        increasePlayerPref();
    }
}

void TryWeapon::GiveWeapon(WeaponBehavior& weapon) {
    if (PlayerWeapons* weapons = PickupLinks::arsenal())
        PickupLinks::giveWeapon(*weapons, weapon, removeOnUse);
    increasePlayerPref();
}

void TryWeapon::increasePlayerPref() {
    auto& store = engine::SettingsStore::current();
    const int stored = store.getInt(DataBaseStrings::CurrentGunToShow, 0);
    // The step past the last entry, 4 to 5 in the default list, already ends the sequence. An
    // index out of range is stored as -1, so a negative value cannot count back up into the list.
    store.setInt(DataBaseStrings::CurrentGunToShow,
                 stored >= 0 && stored < static_cast<int>(GunsToShow.size()) ? stored + 1 : -1);
}
