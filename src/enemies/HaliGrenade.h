#pragma once
// The helicopter's bomb: it bursts (look and sound only) when it reaches the ground or the scenery.

#include "platform/scene/Component.h"

class HaliGrenade : public engine::Component {
  public:
    void OnTriggerEnter(engine::Collider& other) override;
};
