#pragma once
// Sets its canvas's scale factor: a constant one, or one that follows the screen size relative to a
// reference resolution (blending width and height matching in log space).

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler : public Component {
  public:
    // ---- editor values -------------------------------------------------------------------------------
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;                     // constant pixel size
    Vector2 referenceResolution{800.0f, 600.0f};  // scale with screen size
    float matchWidthOrHeight = 0.0f;              // 0 width, 1 height
    float referencePixelsPerUnit = 100.0f;

    // The factor these settings give for the current screen.
    float computedScaleFactor() const;
    // Applies it (and the reference pixels per unit) to the canvas on this object; runs on enable, call
    // again after changing a value.
    void apply();

  protected:
    void engineEnable() override;
};

}  // namespace engine
