#pragma once
// The wave director's warm-up line: the countdown, "INCOMING WAVE" or "WAVE COMPLETE".

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class Text;
}

class WarmupText : public engine::Component {
  public:
    float warmupGui = 0.0f;  // seconds left
    float oldWarmup = -512.0f;
    engine::Color textColor = engine::Color::white();
    bool waveBegins = false;
    bool waveComplete = false;
    engine::Ref<engine::Text> uiTextComponent;

    void Start() override;
    void Update() override;
};
