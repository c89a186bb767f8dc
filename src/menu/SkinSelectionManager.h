#pragma once
// A second way to dress the guns: one skin panel per weapon whose buttons swap whole materials through
// the weapon's GunMaterialChanger.

#include <vector>

#include "menu/GunMaterialChanger.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"

class SkinSelectionManager : public engine::Component {
  public:
    std::vector<engine::Ref<engine::GameObject>> weaponPanels;         // one skin panel per weapon
    std::vector<engine::Ref<GunMaterialChanger>> gunMaterialChangers;  // one per weapon
    std::vector<engine::Ref<engine::Button>> btn;                      // the buttons of the shown panel

    // Shows only panel weaponIndex and binds its buttons.
    void ShowCurrentWeaponPanel(int weaponIndex);
    // Each active button of the panel applies the skin at its position.
    void UpdateSkinButtons(int weaponIndex);
    void ApplySkin(int weaponIndex, int skinIndex);
    void SkinOpenButton() {}
};
