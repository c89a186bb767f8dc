/*
 * Shows one weapon's skin panel and wires its buttons to that weapon's material changer. Showing a
 * panel rebinds its buttons, and a press then reaches ApplySkin with the weapon and the button's
 * position. Panels and changers are parallel lists, both indexed by weapon.
 */
#include "menu/SkinSelectionManager.h"

#include "platform/core/Log.h"

void SkinSelectionManager::ShowCurrentWeaponPanel(int weaponIndex) {
    for (std::size_t i = 0; i < weaponPanels.size(); ++i) {
        if (engine::GameObject* p = weaponPanels[i].get()) p->setActive(static_cast<int>(i) == weaponIndex);
    }
    // Binding follows activation because the button search covers active objects. An index outside
    // the list hides every panel and leaves btn as it was.
    UpdateSkinButtons(weaponIndex);
}

void SkinSelectionManager::UpdateSkinButtons(int weaponIndex) {
    if (weaponIndex < 0 || weaponIndex >= static_cast<int>(weaponPanels.size()) ||
        !weaponPanels[static_cast<std::size_t>(weaponIndex)]) {
        engine::Log::error("SkinSelectionManager: no panel for weapon {0}, panels count: {1}", weaponIndex,
                           weaponPanels.size());
        return;
    }
    btn.clear();
    for (engine::Button* b :
         weaponPanels[static_cast<std::size_t>(weaponIndex)]->getComponentsInChildren<engine::Button>()) {
        btn.emplace_back(b);
    }
    for (std::size_t i = 0; i < btn.size(); ++i) {
        // Earlier listeners go first; otherwise showing the same panel twice would apply the skin
        // twice per press.
        btn[i]->onClick.removeAll();
        const int skinIndex = static_cast<int>(i);
        // Both indexes are captured by value, so each button keeps its own position after the
        // loop.
        btn[i]->onClick.add(
            *this, [this, weaponIndex, skinIndex] { ApplySkin(weaponIndex, skinIndex); }, "ApplySkin");
    }
}

void SkinSelectionManager::ApplySkin(int weaponIndex, int skinIndex) {
    if (weaponIndex < 0 || weaponIndex >= static_cast<int>(gunMaterialChangers.size()) ||
        !gunMaterialChangers[static_cast<std::size_t>(weaponIndex)]) {
        engine::Log::error("SkinSelectionManager: no material changer for weapon {0}, changers count: {1}",
                           weaponIndex, gunMaterialChangers.size());
        return;
    }
    gunMaterialChangers[static_cast<std::size_t>(weaponIndex)]->ChangeMaterial(skinIndex);
}
