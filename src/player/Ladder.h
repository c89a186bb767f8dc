#pragma once
// A ladder: while the player stands in its volume the walker climbs.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class GameObject;
}
class InputControl;

class Ladder : public engine::Component {
  public:
    bool playClimbingAudio = true;
    engine::Ref<engine::GameObject> playerObj;
    engine::Ref<InputControl> InputComponent;

    void Start() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
