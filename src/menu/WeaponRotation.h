#pragma once
// Turns a weapon model of the menu about its own up axis, RotateSpeed degrees per second.

#include "platform/scene/Component.h"

class WeaponRotation : public engine::Component {
  public:
    int RotateSpeed = 10;

    void Update() override;
};
