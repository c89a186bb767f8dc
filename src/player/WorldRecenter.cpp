/*
 * Shifts the world back under the player after the frame's updates, once their horizontal distance
 * from the origin exceeds the threshold. The offset is taken once, before anything moves, and then
 * applied to the root objects and in the particle pass.
 */
#include "player/WorldRecenter.h"

#include <cmath>

#include "platform/physics/Terrain.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"

namespace {
constexpr int kUnmovedLayer = 14;
}

void WorldRecenter::LateUpdate() {
    const engine::Vector3 p = transform().position();
    if (std::sqrt(p.x * p.x + p.z * p.z) <= threshold || engine::Time::timeScale() <= 0.0f) return;
    worldRecenterTime = engine::Time::time();
    // Height is kept: a player at (600, 5, 400) is about 721 units out, past 700, so the shift is
    // (-600, 0, -400).
    const engine::Vector3 shift{-p.x, 0.0f, -p.z};

    objects.clear();
    for (engine::GameObject* root : engine::Engine::get().rootObjects()) {
        if (root->layer() == kUnmovedLayer) continue;
        objects.emplace_back(root);
        // Only roots are moved, since children follow their parent; shifting them as well would
        // move them twice.
        root->transform().setPosition(root->transform().position() + shift);
    }
    for (engine::ParticleSystem* ps : engine::findObjectsOfType<engine::ParticleSystem>()) {
        numParticlesAlive = ps->getParticles(emitterParticles.data(), int(emitterParticles.size()));
        if (numParticlesAlive <= 0) continue;
        emitterParticles[0].position = emitterParticles[0].position + shift;
        ps->setParticles(emitterParticles.data(), numParticlesAlive);
    }
    if (refreshTerrain)
        if (engine::Terrain* terrain = engine::Terrain::activeTerrain()) terrain->flush();
}
