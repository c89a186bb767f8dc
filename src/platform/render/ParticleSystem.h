#pragma once
// A particle emitter, simulated headless in the animation phase: particles are emitted at a constant rate
// (and by emit(n)) at the system's position, travel along its forward axis at the start speed, fall by
// the gravity modifier and die after their lifetime. Live particles can be read and written through a
// buffer. It plays when its object is activated (play on awake) and is cleared when deactivated.

#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace engine {

enum class ParticleSystemSimulationSpace { Local, World };
enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

struct Particle {
    Vector3 position;  // world space
    Vector3 velocity;
    float startLifetime = 5.0f;
    float remainingLifetime = 5.0f;
    float startSize = 1.0f;
    Color startColor = Color::white();
};

class ParticleSystem : public Component {
  public:
    // ---- editor values ------------------------------------------------------------------------------
    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor = Color::white();
    float gravityModifier = 0.0f;
    int maxParticles = 1000;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    float emissionRate = 10.0f;  // particles per second of the system's time while emitting
    bool emissionEnabled = true;
    float simulationSpeed = 1.0f;
    // The renderer's material (its tint is "_TintColor" or "_Color").
    MaterialPtr material;

    // ---- playback ------------------------------------------------------------------------------------
    // Starts emitting (and, by default, the systems of child objects too).
    void play(bool withChildren = true);
    void stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void pause(bool withChildren = true);
    void clear(bool withChildren = true);
    // Emits `count` particles at once, playing or not (capped by maxParticles).
    void emit(int count);

    // ---- state ---------------------------------------------------------------------------------------
    // Playing: emitting, or stopped emitting with particles still alive.
    bool isPlaying() const;
    bool isEmitting() const { return playing_ && !paused_ && emitting_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return static_cast<float>(time_); }
    // Particles emitted since creation (rate and emit together), for tests.
    long long emittedTotal() const { return emittedTotal_; }

    // ---- particle buffer -----------------------------------------------------------------------------
    // Copies up to `capacity` live particles (oldest first) into `buffer`; returns how many.
    int getParticles(Particle* buffer, int capacity) const;
    int getParticles(std::vector<Particle>& buffer) const;
    // Replaces the live particles with the first `count` of `buffer`; one with no lifetime left dies.
    void setParticles(const Particle* buffer, int count);
    void setParticles(const std::vector<Particle>& buffer, int count);

    // Advances by dt seconds now (the module calls this each frame with scaled frame time).
    void simulate(float dt);

  protected:
    void engineAwake() override;
    void engineEnable() override;
    void engineDisable() override;

  private:
    void spawn(int count);
    template <class F>
    void forEachSystem(bool withChildren, F&& f);

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    bool paused_ = false;
    double time_ = 0.0;
    double emitCarry_ = 0.0;
    long long emittedTotal_ = 0;
};

}  // namespace engine
