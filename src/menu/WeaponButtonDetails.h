#pragma once
// The parts of one weapon button of the weapon shop. The button's children by index: 0 the selection
// highlight, 1 the owned mark, 2 a mark hidden once the weapon is owned.

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

struct WeaponButtonDetails {
    engine::Ref<engine::GameObject> mainButton;
    engine::Ref<engine::Image> weaponButtonImages;  // the weapon's picture
    engine::Ref<engine::Text> weaponNameText;
    engine::Ref<engine::GameObject> weaponUpdateGlow;  // layout only
    engine::Ref<engine::GameObject> updateGoldPanel;   // the upgrade price bubble
    engine::Ref<engine::Text> updateGoldText;
    engine::Ref<engine::Image> LockImage;      // over an unowned weapon
    engine::Ref<engine::GameObject> buyPanel;  // the purchase price bubble
    engine::Ref<engine::Text> WeaponBuyPrice;  // layout only
    bool updateAvailable = false;              // the weapon has upgrade points to buy
};
