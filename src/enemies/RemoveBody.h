#pragma once
// Removes a dead enemy or its corpse bodyStayTime seconds after it was first switched on (a death
// switches it on). A gun pickup and stuck arrows are left behind.

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

class RemoveBody : public engine::Component {
  public:
    float startTime = 0.0f;
    float bodyStayTime = 15.0f;
    engine::Ref<engine::GameObject> GunPickup;
    bool IsFriend = false;  // read by the player's automatic fire

    void Start() override;
    void FixedUpdate() override;
};
