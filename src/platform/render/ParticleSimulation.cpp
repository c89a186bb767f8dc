/*
 * Keeps weak-style references to the registered particle systems, drops the dead ones and steps
 * the rest each frame.
 */
#include "platform/render/ParticleSimulation.h"

#include <algorithm>

#include "platform/render/ParticleSystem.h"

namespace engine {

void ParticleSimulation::add(ParticleSystem& p) {
    systems_.emplace_back(p);
}

void ParticleSimulation::animate(float dt) {
    systems_.erase(
        std::remove_if(systems_.begin(), systems_.end(), [](const Ref<ParticleSystem>& r) { return !r; }),
        systems_.end());
    // Walking a copy keeps the iteration valid if add() grows systems_ during a step.
    const auto snapshot = systems_;
    for (const auto& r : snapshot) {
        ParticleSystem* p = r.get();
        if (p && !p->isDestroyed() && p->isActiveAndEnabled()) p->simulate(dt);
    }
}

}  // namespace engine
