/*
 * Hands out pointers into the live catalogue, so callers edit shared entries.
 */
#include "menu/UIDataStorage.h"

WeaponDetails* UIDataStorage::weaponAt(int index) {
    if (index < 0 || index >= static_cast<int>(weaponDetails.size())) return nullptr;
    return &weaponDetails[static_cast<std::size_t>(index)];
}
