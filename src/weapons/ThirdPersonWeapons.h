#pragma once
// The hand-held weapon models of the player's character, on a child of the character model that the body
// model parents to the right hand. Entries are indexed by weapon number.

#include <vector>

#include "platform/scene/Component.h"
#include "weapons/MultiDimensionalWeapons.h"

class ThirdPersonWeapons : public engine::Component {
  public:
    std::vector<MultiDimensionalWeapons> thirdPersonWeaponModels;  // editor
};
