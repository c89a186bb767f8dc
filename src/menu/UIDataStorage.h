#pragma once
// The menu's weapon catalogue and the reward tables of the reward cards. It sits on the menu's root
// object beside the hub; every value is editor data.

#include <vector>

#include "menu/BoxWindowSprites.h"
#include "menu/Currency.h"
#include "menu/DefenceItemsStorage.h"
#include "menu/WeaponDetails.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

class UIDataStorage : public engine::Component {
  public:
    engine::Sprite* grenadesprite = nullptr;   // picture of a grenade reward
    Currency Gold;                             // coin range of the reward cards
    std::vector<WeaponDetails> weaponDetails;  // index 0 is the starting weapon
    std::vector<DefenceItemsStorage> defenceItemsStorage;
    BoxWindowSprites boxWindowSprites;

    // The catalogue entry at index, or nullptr when the index is outside the catalogue.
    WeaponDetails* weaponAt(int index);
};
