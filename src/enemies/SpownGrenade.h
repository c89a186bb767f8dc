#pragma once
// A point on the helicopter's route: when the helicopter flies through it, a bomb drops from here.

#include "platform/scene/Component.h"

namespace engine {
class Transform;
}

class SpownGrenade : public engine::Component {
  public:
    void OnTriggerEnter(engine::Collider& other) override;

    // Drops a bomb at trans (for editor bindings).
    void spawnBomb(engine::Transform& trans);
};
