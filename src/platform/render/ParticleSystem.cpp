/*
 * Runs a particle emitter as a small state machine over playing_, emitting_ and paused_. On awake
 * the system registers with ParticleSimulation, which then calls simulate() each frame; enabling
 * may start it and disabling wipes it. Rate emission and emit() both go through spawn(), which
 * enforces maxParticles. Stopping normally ends only the emission: playing_ stays set until the
 * last particle has died, and simulate() clears it then.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/render/ParticleSimulation.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace engine {

template <class F>
void ParticleSystem::forEachSystem(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* p : gameObject().getComponentsInChildren<ParticleSystem>(true)) f(*p);
}

void ParticleSystem::play(bool withChildren) {
    forEachSystem(withChildren, [](ParticleSystem& p) {
        // Resuming only lifts the pause: time_, the emission carry and emitting_ continue from
        // where they were.
        if (p.paused_) {
            p.paused_ = false;
            return;
        }
        // The clock and the carry restart only from a fully stopped state, so calling play() on a
        // running system does not rewind it.
        if (!p.playing_) {
            p.time_ = 0.0;
            p.emitCarry_ = 0.0;
        }
        p.playing_ = true;
        p.emitting_ = true;
    });
}

void ParticleSystem::stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    forEachSystem(withChildren, [behavior](ParticleSystem& p) {
        p.emitting_ = false;
        p.paused_ = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) p.particles_.clear();
        // With particles still alive playing_ stays true, and simulate() clears it once they are
        // gone.
        if (p.particles_.empty()) p.playing_ = false;
    });
}

void ParticleSystem::pause(bool withChildren) {
    forEachSystem(withChildren, [](ParticleSystem& p) {
        if (p.playing_) p.paused_ = true;
    });
}

void ParticleSystem::clear(bool withChildren) {
    forEachSystem(withChildren, [](ParticleSystem& p) { p.particles_.clear(); });
}

bool ParticleSystem::isPlaying() const {
    return playing_ && !paused_;
}

void ParticleSystem::spawn(int count) {
    // Room can be zero or negative, for instance after maxParticles was lowered or setParticles()
    // put in more than the limit; the check on n then returns without spawning.
    const int room = std::max(maxParticles, 0) - particleCount();
    const int n = std::min(count, room);
    if (n <= 0) return;
    const Vector3 pos = transform().position();
    const Vector3 dir = transform().forward();
    for (int i = 0; i < n; ++i) {
        Particle p;
        p.position = pos;
        p.velocity = dir * startSpeed;
        p.startLifetime = startLifetime;
        p.remainingLifetime = startLifetime;
        p.startSize = startSize;
        p.startColor = startColor;
        particles_.push_back(p);
    }
    emittedTotal_ += n;
}

void ParticleSystem::emit(int count) {
    spawn(count);
}

int ParticleSystem::getParticles(Particle* buffer, int capacity) const {
    if (!buffer || capacity <= 0) return 0;
    const int n = std::min(capacity, particleCount());
    // New particles are appended and dead ones removed without reordering, so the front of the
    // vector holds the oldest.
    std::copy_n(particles_.begin(), n, buffer);
    return n;
}

int ParticleSystem::getParticles(std::vector<Particle>& buffer) const {
    return getParticles(buffer.data(), static_cast<int>(buffer.size()));
}

void ParticleSystem::setParticles(const Particle* buffer, int count) {
    // A null buffer therefore leaves the system empty. maxParticles is not applied to what is
    // copied in; it only holds back later spawns.
    particles_.clear();
    if (!buffer) return;
    for (int i = 0; i < count; ++i) {
        if (buffer[i].remainingLifetime > 0.0f) particles_.push_back(buffer[i]);
    }
}

void ParticleSystem::setParticles(const std::vector<Particle>& buffer, int count) {
    // The count is cut to the vector's size so that the pointer overload cannot read past its end.
    setParticles(buffer.data(), std::min(count, static_cast<int>(buffer.size())));
}

void ParticleSystem::simulate(float dt) {
    if (!playing_ || paused_) {
        // A stopped system's emitted particles still live out their lifetime.
        if (paused_ || particles_.empty()) return;
    }
    const double step = static_cast<double>(dt) * simulationSpeed;
    if (step <= 0.0) return;
    const float g = Engine::get().module<ParticleSimulation>().gravity * gravityModifier;
    for (auto& p : particles_) {
        // Velocity changes before position, so this step's gravity already affects this step's
        // movement.
        p.velocity.y += g * static_cast<float>(step);
        p.position += p.velocity * static_cast<float>(step);
        p.remainingLifetime -= static_cast<float>(step);
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.remainingLifetime <= 0.0f; }),
                     particles_.end());
    // Emission comes after the movement and removal above, so new particles keep their spawn
    // position and full lifetime until the next step.
    if (playing_ && emitting_) {
        time_ += step;
        if (!loop && time_ >= duration) emitting_ = false;
        if (emissionEnabled && emissionRate > 0.0f) {
            // The carry saves fractions of a particle between steps. At rate 10 and a step of
            // 0.016 it grows by 0.16, so the seventh step reaches about 1.12, spawns one and keeps
            // about 0.12.
            emitCarry_ += step * emissionRate;
            // More than the system can hold is never spawned: an endless rate fills it and carries nothing.
            const double whole = std::floor(emitCarry_);
            // The comparison is done in double because converting a value too large for int would
            // be undefined.
            if (whole > static_cast<double>(std::max(maxParticles, 0))) {
                emitCarry_ = 0.0;
                spawn(maxParticles);
            } else {
                const int n = static_cast<int>(whole);
                // The whole part is taken off even if spawn() finds less room, so a full system
                // builds up no backlog.
                emitCarry_ -= n;
                spawn(n);
            }
        }
    }
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::engineAwake() {
    Engine::get().module<ParticleSimulation>().add(*this);
}

void ParticleSystem::engineEnable() {
    if (playOnAwake) play(false);
}

void ParticleSystem::engineDisable() {
    // Clearing the flags as well makes the next play() start from time zero.
    particles_.clear();
    playing_ = false;
    emitting_ = false;
    paused_ = false;
}

}  // namespace engine
