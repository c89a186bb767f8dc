#pragma once
// Steps every particle system enabled on an active object, in creation order, in the animation phase.

#include <vector>

#include "platform/scene/EngineModule.h"
#include "platform/scene/Ref.h"

namespace engine {

class ParticleSystem;

class ParticleSimulation : public EngineModule {
  public:
    void add(ParticleSystem& p);
    void animate(float dt) override;
    // Gravity the modifiers scale (m/s², y up).
    float gravity = -9.81f;

  private:
    std::vector<Ref<ParticleSystem>> systems_;
};

}  // namespace engine
