#pragma once
// The volume under a level: the player falling in dies, a dinosaur or its body is killed so its wave can
// clear, and any other loose body is switched off.

#include "platform/scene/Component.h"

class InstantDeathCollider : public engine::Component {
  public:
    bool killInvulnerable = true;

    void OnTriggerEnter(engine::Collider& other) override;
};
