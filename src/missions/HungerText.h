#pragma once
// The hunger readout of the framework's survival game type: "Hunger : " and the value.

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class Text;
}

class HungerText : public engine::Component {
  public:
    float hungerGui = 0.0f;
    float oldHungerGui = -512.0f;
    engine::Color textColor = engine::Color::white();
    engine::Ref<engine::Text> uiTextComponent;

    void Start() override;
    void Update() override;
};
