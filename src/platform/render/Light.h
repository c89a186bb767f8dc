#pragma once
// A light source, recorded headless: its settings are read back by tests and by other code (the
// mission's time of day, muzzle flashes).

#include <vector>

#include "platform/math/Color.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

namespace engine {

enum class LightType { Spot, Directional, Point, Area };
enum class LightShadows { None, Hard, Soft };

class Light : public Component {
  public:
    LightType type = LightType::Point;
    Color color = Color::white();
    float intensity = 1.0f;
    float range = 10.0f;
    float spotAngle = 30.0f;
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1.0f;
    Texture* cookie = nullptr;
    int cullingMask = -1;

    // Every light of the loaded scenes on an active object (disabled ones too), creation order.
    static std::vector<Light*> getLights();
    // Lights of a type, the same way.
    static std::vector<Light*> getLights(LightType type);
};

}  // namespace engine
