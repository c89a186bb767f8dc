/*
 * Covers the listed gun renderers with a single material. Both ChangeMaterial overloads pick an
 * entry from availableMaterials and hand it to wear, but only the one taking an index records it
 * in meee.
 */
#include "menu/GunMaterialChanger.h"

#include "platform/core/Log.h"

void GunMaterialChanger::wear(const engine::MaterialPtr& material) {
    for (const auto& ref : gunRenderers) {
        if (engine::Renderer* r = ref.get()) {
            // The new list is as long as the renderer's current one: 3 slots get the same material
            // 3 times.
            r->setMaterials(
                std::vector<engine::MaterialPtr>(static_cast<std::size_t>(r->materialCount()), material));
        }
    }
}

void GunMaterialChanger::ChangeMaterial(int index) {
    if (index < 0) return;
    if (index >= static_cast<int>(availableMaterials.size())) {
        engine::Log::error("GunMaterialChanger: no material at index {0}, materials count: {1}", index,
                           availableMaterials.size());
        return;
    }
    const GunMaterialSet& set = availableMaterials[static_cast<std::size_t>(index)];
    meee = set.material;
    wear(meee);
    engine::Log::info("Material index {0} applied: {1}", index, set.materialName);
}

void GunMaterialChanger::ChangeMaterial(const std::string& materialName) {
    for (const GunMaterialSet& set : availableMaterials) {
        // The first entry with exactly this name wins.
        if (set.materialName == materialName) {
            wear(set.material);
            engine::Log::info("Changed material to: {0}", materialName);
            return;
        }
    }
    engine::Log::info("Material not found: {0}", materialName);
}
