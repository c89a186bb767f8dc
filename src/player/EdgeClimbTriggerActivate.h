#pragma once
// Re-arms a climbable edge whenever anything enters this volume.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class BoxCollider;
}

class EdgeClimbTriggerActivate : public engine::Component {
  public:
    engine::Ref<engine::BoxCollider> triggerToActivate;

    void OnTriggerEnter(engine::Collider& other) override;
};
