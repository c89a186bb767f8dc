#pragma once
// Slow motion for interface bindings.

#include "platform/scene/Component.h"

class TimeScaleController : public engine::Component {
  public:
    float slowTimeScale = 0.0f;  // editor-set; 0 freezes scaled time until SpeedUpTime

    void SlowDownTime();  // time scale = slowTimeScale
    void SpeedUpTime();   // time scale = 1
};
