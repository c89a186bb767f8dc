#pragma once
// A value between a minimum and a maximum. Setting the value calls onValueChanged with the new value
// when it changes.

#include "platform/core/CallList.h"
#include "platform/ui/Selectable.h"

namespace engine {

class Slider : public Selectable {
  public:
    CallList<float> onValueChanged;

    // ---- editor values -------------------------------------------------------------------------------
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void setRange(float min, float max);  // the value is clamped into the new range, without a call
    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool whole);

    float value() const { return value_; }
    void setValue(float v);  // clamped (and rounded for whole numbers)
    void setValueWithoutNotify(float v);
    float normalizedValue() const;
    void setNormalizedValue(float t);

  private:
    float constrain(float v) const;
    float min_ = 0.0f;
    float max_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
};

}  // namespace engine
