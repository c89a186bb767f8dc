#pragma once
// Dresses a gun model by swapping whole materials on its renderers, by index or by name. Nothing is
// stored; the swap lasts as long as the renderers.

#include <string>
#include <vector>

#include "menu/GunMaterialSet.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class GunMaterialChanger : public engine::Component {
  public:
    using GunMaterialSet = ::GunMaterialSet;

    std::vector<engine::Ref<engine::Renderer>> gunRenderers;
    std::vector<GunMaterialSet> availableMaterials;
    engine::MaterialPtr meee;  // the last material applied by index

    // A negative index does nothing; one past the list is logged and changes nothing.
    void ChangeMaterial(int index);
    void ChangeMaterial(const std::string& materialName);

  private:
    void wear(const engine::MaterialPtr& material);
};
