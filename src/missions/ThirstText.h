#pragma once
// The thirst readout of the framework's survival game type: "Thirst : " and the value.

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class Text;
}

class ThirstText : public engine::Component {
  public:
    float thirstGui = 0.0f;
    float oldThirstGui = -512.0f;
    engine::Color textColor = engine::Color::white();
    engine::Ref<engine::Text> uiTextComponent;

    void Start() override;
    void Update() override;
};
