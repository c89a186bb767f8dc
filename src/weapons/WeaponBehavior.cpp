#include "weapons/WeaponBehavior.h"

void WeaponBehavior::CancelWeaponPull(bool /*neutralAnim*/) {
    shooting = false;
}

bool WeaponBehavior::CheckForReload() {
    return false;
}
