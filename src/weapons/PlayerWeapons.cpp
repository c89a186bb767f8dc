#include "weapons/PlayerWeapons.h"

#include "weapons/WeaponBehavior.h"

void PlayerWeapons::Awake() {
    if (CurrentWeaponBehaviorComponent) return;
    const std::size_t slot = static_cast<std::size_t>(firstWeapon);
    if (slot < weaponOrder.size()) {
        if (engine::GameObject* weapon = weaponOrder[slot].get())
            CurrentWeaponBehaviorComponent = weapon->getComponent<WeaponBehavior>();
    }
    currentWeapon = firstWeapon;
}
