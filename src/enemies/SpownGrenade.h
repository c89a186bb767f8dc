#pragma once
// A point on the helicopter's route: when the helicopter flies through it, a bomb drops from here.

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

namespace engine {
class Transform;
}

class SpownGrenade : public engine::Component {
  public:
    void OnTriggerEnter(engine::Collider& other) override;

    // Drops a bomb at trans (for editor bindings).
    void spawnBomb(engine::Transform& trans);

  private:
    // Takes a bomb from its pool at `position`. The bomb appears inside this trigger, so it is kept from
    // touching it: otherwise the point would report the bomb itself as a new contact a frame later.
    void dropBomb(engine::Vector3 position);
};
