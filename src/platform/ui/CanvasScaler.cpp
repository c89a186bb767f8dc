/*
 * Works out a scale factor from the settings and the screen size and hands it to the Canvas on the
 * same object, which refits itself.
 */
#include "platform/ui/CanvasScaler.h"

#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Ui.h"

namespace engine {

float CanvasScaler::computedScaleFactor() const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    const Vector2 screen = Ui::screenSize();
    // The divisions and logarithms below need positive sizes.
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screen.x <= 0.0f ||
        screen.y <= 0.0f) {
        return 1.0f;
    }
    const float logWidth = std::log2(screen.x / referenceResolution.x);
    const float logHeight = std::log2(screen.y / referenceResolution.y);
    const float match =
        matchWidthOrHeight < 0.0f ? 0.0f : (matchWidthOrHeight > 1.0f ? 1.0f : matchWidthOrHeight);
    // With reference 800x600, screen 1600x600 and match 0.5, the logs are 1 and 0, the blend is
    // 0.5 and the factor is about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

void CanvasScaler::apply() {
    if (Canvas* c = getComponent<Canvas>()) {
        c->referencePixelsPerUnit = referencePixelsPerUnit;
        c->setScaleFactor(computedScaleFactor());
    }
}

void CanvasScaler::engineEnable() {
    apply();
}

}  // namespace engine
