/*
 * Clamps the fill amount, testing not-a-number first because it fails both comparisons, and sizes
 * the node from its sprite.
 */
#include "platform/ui/Image.h"

#include <cmath>

#include "platform/ui/RectTransform.h"

namespace engine {

void Image::setFillAmount(float f) {
    fillAmount_ = std::isnan(f) ? 0.0f : (f < 0.0f ? 0.0f : (f > 1.0f ? 1.0f : f));
}

void Image::setNativeSize() {
    RectTransform* rt = rectTransform();
    if (sprite_ && rt) rt->setSizeDelta(sprite_->nativeSize());
}

}  // namespace engine
