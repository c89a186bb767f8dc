#pragma once
// Gives an enemy its skin when enabled: the special skin of every fifth mission when there is one, else
// a random normal skin; the spider mode keeps the template's materials.

#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class NPCMaterialChanger : public engine::Component {
  public:
    struct MaterialsArray {
        std::vector<engine::MaterialPtr> Materials;  // one per material slot of the mesh
    };

    engine::Ref<engine::SkinnedMeshRenderer> Mesh;
    std::vector<MaterialsArray> NPC_Mats;
    std::vector<MaterialsArray> SpecialLevelMats;
    static engine::Ref<NPCMaterialChanger> instance;

    void SetNormalSkin(int index);
    void SetSpecialSkin(int index);
    // Level / 5 - 1 for levels 5, 10, 15, 20...; -1 otherwise.
    static int GetSpecialSkinIndexBasedOnLevel(int level);

    void Awake() override;
    void OnEnable() override;

  private:
    void apply(const MaterialsArray& entry);
};
