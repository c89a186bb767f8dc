/*
 * Funnels the three setters through change(), which clamps to 0..1 and calls onValueChanged only
 * if the clamped position differs from the stored one.
 */
#include "platform/ui/ScrollRect.h"

#include <cmath>

#include "platform/ui/RectTransform.h"

namespace engine {

namespace {
float clamp01(float v) {
    // NaN is tested first, since it fails both comparisons and would pass through unclamped.
    return std::isnan(v) ? 0.0f : (v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v));
}
}  // namespace

void ScrollRect::change(const Vector2& v) {
    const Vector2 c{clamp01(v.x), clamp01(v.y)};
    if (c.x == position_.x && c.y == position_.y) return;
    // Stored before the call, so listeners read the new position.
    position_ = c;
    onValueChanged.invoke(position_);
}

void ScrollRect::setHorizontalNormalizedPosition(float v) {
    change({v, position_.y});
}

void ScrollRect::setVerticalNormalizedPosition(float v) {
    change({position_.x, v});
}

void ScrollRect::setNormalizedPosition(const Vector2& v) {
    change(v);
}

}  // namespace engine
