/*
 * Holds a graphic's renderer alpha and runs its linear cross-fade. crossFadeAlpha records the fade
 * and registers the graphic with the UI module, and advanceFade then steps it; a duration of 0
 * marks that no fade is running.
 */
#include "platform/ui/Graphic.h"

#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Ui.h"

namespace engine {

const MaterialPtr& Graphic::material() {
    if (!material_) material_ = Material::create("Default UI Material", "UI/Default");
    return material_;
}

void Graphic::setRendererAlpha(float a) {
    rendererAlpha_ = a;
    fadeDuration_ = 0.0f;
}

void Graphic::crossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    if (duration <= 0.0f) {
        setRendererAlpha(alpha);
        return;
    }
    // Starts from the alpha shown now, so a fade that replaces a running one does not jump.
    fadeFrom_ = rendererAlpha_;
    fadeTo_ = alpha;
    fadeDuration_ = duration;
    fadeElapsed_ = 0.0f;
    fadeRealTime_ = ignoreTimeScale;
    Engine::get().module<UiModule>().addFade(*this);
}

void Graphic::advanceFade(float scaledDt, float unscaledDt) {
    if (fadeDuration_ <= 0.0f) return;
    fadeElapsed_ += fadeRealTime_ ? unscaledDt : scaledDt;
    // Capped at 1 so a long frame lands on the target. Fading 1 to 0 over 2 s, 0.5 s in gives t =
    // 0.25 and alpha 0.75.
    const float t = fadeElapsed_ >= fadeDuration_ ? 1.0f : fadeElapsed_ / fadeDuration_;
    rendererAlpha_ = fadeFrom_ + (fadeTo_ - fadeFrom_) * t;
    if (t >= 1.0f) fadeDuration_ = 0.0f;
}

float Graphic::effectiveAlpha() const {
    return color_.a * rendererAlpha_ * CanvasGroup::effectiveAlpha(gameObject());
}

bool Graphic::isVisible() const {
    return isActiveAndEnabled() && effectiveAlpha() > 0.0f;
}

RectTransform* Graphic::rectTransform() const {
    return getComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
    return getComponentInParent<Canvas>();
}

}  // namespace engine
