#pragma once
// On the main camera: every shot of the player's weapon stresses the shake receivers in range.

#include "platform/scene/Component.h"

class TraumaInducer : public engine::Component {
  public:
    float Delay = 1.0f;
    float MaximumStress = 0.6f;  // each weapon writes its shakeMagnitude here when it is enabled
    float Range = 45.0f;

    // Stress (1 - clamp01(d / Range)^2) × MaximumStress to every receiver within Range.
    void applyShake();
};
