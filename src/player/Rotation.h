#pragma once
// A decoration that turns a fixed angle about its z axis every frame, whatever the frame time.

#include "platform/scene/Component.h"

class Rotation : public engine::Component {
  public:
    float speed = 10.0f;  // degrees per frame

    void Update() override;
};
