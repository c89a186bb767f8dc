#pragma once
// Something drawn on an interface node (text, image, raw image): a colour, a pointer-target flag, and
// an alpha multiplier of its own (the renderer alpha) that a cross-fade animates, separate from the
// colour's alpha.

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace engine {

class RectTransform;
class Canvas;

class Graphic : public Component {
  public:
    // ---- editor values -------------------------------------------------------------------------------
    const Color& color() const { return color_; }
    void setColor(const Color& c) { color_ = c; }
    bool raycastTarget = true;

    // ---- renderer alpha ------------------------------------------------------------------------------
    float rendererAlpha() const { return rendererAlpha_; }
    // Sets it at once, ending a cross-fade.
    void setRendererAlpha(float a);
    // Fades the renderer alpha to `alpha` over `duration` seconds (scaled time unless ignoreTimeScale);
    // 0 or less sets it at once.
    void crossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    bool crossFading() const { return fadeDuration_ > 0.0f; }

    // ---- what shows ----------------------------------------------------------------------------------
    // colour alpha × renderer alpha × canvas groups.
    float effectiveAlpha() const;
    // Enabled on an active object with a non-zero effective alpha.
    bool isVisible() const;
    RectTransform* rectTransform() const;
    Canvas* canvas() const;

    // Advances a cross-fade (the UI module calls it each frame).
    void advanceFade(float scaledDt, float unscaledDt);

  private:
    Color color_ = Color::white();
    float rendererAlpha_ = 1.0f;
    float fadeFrom_ = 1.0f;
    float fadeTo_ = 1.0f;
    float fadeDuration_ = 0.0f;
    float fadeElapsed_ = 0.0f;
    bool fadeRealTime_ = false;
};

}  // namespace engine
