#pragma once
// Keeps the player near the world origin: once they stray past the threshold horizontally, every root
// object (but the kept-apart layer) moves back by the player's horizontal offset.

#include <vector>

#include "platform/render/ParticleSystem.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class GameObject;
}

class WorldRecenter : public engine::Component {
  public:
    // ---- editor values ------------------------------------------------------------------------------
    float threshold = 700.0f;
    bool refreshTerrain = false;

    // ---- state ---------------------------------------------------------------------------------------
    float worldRecenterTime = 0.0f;
    std::vector<engine::Ref<engine::GameObject>> objects;  // the roots moved last time
    std::vector<engine::Particle> emitterParticles = std::vector<engine::Particle>(1);
    int numParticlesAlive = 0;

    void LateUpdate() override;
};
