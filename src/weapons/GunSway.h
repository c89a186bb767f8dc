#pragma once
// On the weapon holder: turns the holder with the view and feeds the sideways and vertical sway offsets
// of the gun position.

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

class GunSway : public engine::Component {
  public:
    engine::Ref<engine::GameObject> cameraObj;  // editor: the look pivot
    float dampSpeed = 0.001f;
    float localSide = 0.0f;
    float localRaise = 0.0f;
    float swingAmt = 0.035f;
    float swingSpeed = 9.0f;
    float swayAmount = 0.0f;
    bool dzAiming = false;

    // Keeps the holder at the look pivot's pose.
    void LateUpdate() override;
};
