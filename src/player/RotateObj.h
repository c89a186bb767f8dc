#pragma once
// A decoration that turns about one of its local axes.

#include "platform/scene/Component.h"

class RotateObj : public engine::Component {
  public:
    enum class RotateDirection { RotateX, RotateY, RotateZ };

    float Speed = 20.0f;  // degrees per second
    RotateDirection rotateDirection = RotateDirection::RotateX;

    void Update() override;
};
