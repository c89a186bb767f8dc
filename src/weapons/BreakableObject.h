#pragma once
// A prop that breaks when its hit points run out: a burst of pieces, its sound, and it is gone once the
// pieces have settled.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

class BreakableObject : public engine::Component {
  public:
    float hitPoints = 150.0f;
    engine::Ref<engine::ParticleSystem> breakParticles;

    bool broken = false;
    engine::Transform* myTransform = nullptr;

    void Awake() override;

    void ApplyDamage(float damage);

    engine::Routine DetectBroken();
};
