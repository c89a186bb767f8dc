#pragma once
// A climbable edge: while the player is in it they are pulled up and over; once they leave, the edge
// switches itself off until its activator is entered.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class GameObject;
}

class EdgeClimbTrigger : public engine::Component {
  public:
    float upwardPullForce = 0.3f;
    engine::Ref<engine::GameObject> playerObj;

    void Start() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
