#pragma once
// A decoration that turns steadily about its local axes.

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

class AutoRotate : public engine::Component {
  public:
    engine::Vector3 rotationSpeed{0.0f, 30.0f, 0.0f};  // degrees per second, local axes

    void Update() override;
};
