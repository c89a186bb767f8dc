#pragma once
// The desktop help line: "Press F1 for controls", faded out once the player has moved; the help key
// shows and hides the full list of desktop controls.

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class HelpText : public engine::Component {
  public:
    static constexpr const char* kHint = "Press F1 for controls";
    static const char* const kControls;

    engine::Color textColor = engine::Color::white();
    bool helpTextState = false;
    bool helpTextEnabled = false;
    bool initialHide = true;
    bool moveState = false;
    bool F1pressed = false;
    bool fadeState = false;
    float startTime = 0.0f;
    float moveTime = 0.0f;
    float fadeTime = 2.0f;
    engine::Ref<engine::GameObject> playerObj;
    engine::Ref<engine::Text> uiTextComponent;

    void Start() override;
    void Update() override;

  private:
    bool helpWasHeld_ = false;
};
