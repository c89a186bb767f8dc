#pragma once
// A named whole material a gun model can wear (GunMaterialChanger).

#include <string>

#include "platform/render/Material.h"

struct GunMaterialSet {
    std::string materialName;
    engine::MaterialPtr material;
};
