#pragma once
// Something drawn on an interface node (text, image, raw image): a colour, a pointer-target flag, and
// an alpha multiplier of its own (the renderer alpha) that a cross-fade animates, separate from the
// colour's alpha.

#include "platform/math/Color.h"
#include "platform/render/Material.h"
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

    // ---- material -------------------------------------------------------------------------------------
    // The material set, else this graphic's own default interface material, made on first use: a colour
    // set on it (a health bar's tint) reaches this graphic only.
    const MaterialPtr& material();
    void setMaterial(MaterialPtr m) { material_ = std::move(m); }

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
    MaterialPtr material_;
    float rendererAlpha_ = 1.0f;
    float fadeFrom_ = 1.0f;
    float fadeTo_ = 1.0f;
    float fadeDuration_ = 0.0f;
    float fadeElapsed_ = 0.0f;
    bool fadeRealTime_ = false;
};

}  // namespace engine
