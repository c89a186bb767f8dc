/*
 * Picks a material set from the stored mode and selected level whenever the component is enabled,
 * and puts it on the mesh. OnEnable makes the choice, the two Set methods check the index, and
 * apply does the assignment.
 */
#include "enemies/NPCMaterialChanger.h"

#include "foundation/DataBaseStrings.h"
#include "platform/core/Log.h"
#include "platform/math/Random.h"
#include "platform/store/SettingsStore.h"

engine::Ref<NPCMaterialChanger> NPCMaterialChanger::instance;

namespace {
constexpr int kSpiderMode = 4;
constexpr int kSpecialEvery = 5;
}  // namespace

void NPCMaterialChanger::Awake() {
    // The first instance to wake keeps the shared reference; later ones leave it alone while it is
    // still set.
    if (!instance) instance = this;
}

int NPCMaterialChanger::GetSpecialSkinIndexBasedOnLevel(int level) {
    return (level >= kSpecialEvery && level % kSpecialEvery == 0) ? level / kSpecialEvery - 1 : -1;
}

void NPCMaterialChanger::OnEnable() {
    engine::SettingsStore& store = engine::SettingsStore::current();
    if (store.getInt(DataBaseStrings::Mode, 0) == kSpiderMode) return;
    const int k = GetSpecialSkinIndexBasedOnLevel(store.getInt(DataBaseStrings::SelectedLevel, 1));
    // A special level without an entry falls back to a normal skin: level 10 gives k = 1, which a
    // list of one entry does not hold.
    if (k >= 0 && k < static_cast<int>(SpecialLevelMats.size())) {
        SetSpecialSkin(k);
    } else {
        // With no normal skins listed, SetNormalSkin refuses any index and the mesh keeps its
        // materials.
        SetNormalSkin(engine::Random::range(0, static_cast<int>(NPC_Mats.size())));
    }
}

void NPCMaterialChanger::apply(const MaterialsArray& entry) {
    if (!Mesh) {
        engine::Log::warning("NPCMaterialChanger: '{0}' has no mesh to dress", gameObject().name());
        return;
    }
    Mesh->setSharedMaterials(entry.Materials);
}

void NPCMaterialChanger::SetSpecialSkin(int index) {
    if (index < 0 || index >= static_cast<int>(SpecialLevelMats.size())) return;
    apply(SpecialLevelMats[static_cast<std::size_t>(index)]);
    engine::Log::info("Applied Special Reward Skin: {0}", index);
}

void NPCMaterialChanger::SetNormalSkin(int index) {
    if (index < 0 || index >= static_cast<int>(NPC_Mats.size())) return;
    apply(NPC_Mats[static_cast<std::size_t>(index)]);
    engine::Log::info("Applied Random Normal Skin: {0}", index);
}
