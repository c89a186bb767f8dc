#pragma once
// The player's health readout: a number or a bar, written by the player through healthGui and
// totalHelathGui and redrawn only when the value changed.

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class HealthText : public engine::Component {
  public:
    enum class ComponentType { Image = 0, Text = 1 };

    // ---- written by the player ---------------------------------------------------------------------
    float healthGui = 0.0f;
    float totalHelathGui = 0.0f;

    // ---- editor-set -----------------------------------------------------------------------------------
    engine::Color textColor = engine::Color::white();
    bool showNegativeHP = false;
    ComponentType componentType = ComponentType::Text;
    engine::Ref<engine::Image> guiImageComponent;
    engine::Ref<engine::Text> guiTextComponent;

    // ---- state ----------------------------------------------------------------------------------------
    float oldHealthGui = -512.0f;

    void Start() override;
    void Update() override;

  private:
    void show();
};
