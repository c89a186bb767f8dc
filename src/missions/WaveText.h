#pragma once
// The wave director's wave line: "Wave N - Remaining : M".

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class Text;
}

class WaveText : public engine::Component {
  public:
    int waveGui = 0;   // wave number
    int waveGui2 = 0;  // dinosaurs remaining
    int oldWave = -512;
    int oldWave2 = -512;
    engine::Color textColor = engine::Color::white();
    engine::Ref<engine::Text> uiTextComponent;

    void Start() override;
    void Update() override;
};
