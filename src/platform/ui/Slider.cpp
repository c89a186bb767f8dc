/*
 * Each setter stores its value through constrain(), but only setValue(), and setNormalizedValue()
 * through it, call the listeners.
 */
#include "platform/ui/Slider.h"

#include <cmath>

namespace engine {

float Slider::constrain(float v) const {
    if (std::isnan(v)) v = min_;
    // The range may run backwards, so the bounds are sorted for the clamp.
    const float lo = min_ < max_ ? min_ : max_;
    const float hi = min_ < max_ ? max_ : min_;
    v = v < lo ? lo : (v > hi ? hi : v);
    return wholeNumbers_ ? std::nearbyint(v) : v;
}

void Slider::setRange(float min, float max) {
    min_ = min;
    max_ = max;
    value_ = constrain(value_);
}

void Slider::setWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    value_ = constrain(value_);
}

void Slider::setValue(float v) {
    const float c = constrain(v);
    if (c == value_) return;
    value_ = c;
    onValueChanged.invoke(value_);
}

void Slider::setValueWithoutNotify(float v) {
    value_ = constrain(v);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero. A backwards range still works: from 10 to 0, the value
    // 8 gives (8 - 10) / (0 - 10) = 0.2.
    return max_ == min_ ? 0.0f : (value_ - min_) / (max_ - min_);
}

void Slider::setNormalizedValue(float t) {
    t = std::isnan(t) ? 0.0f : (t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t));
    setValue(min_ + (max_ - min_) * t);
}

}  // namespace engine
