#pragma once
// On the weapon holder: turns a hit into visible and audible feedback. A particle burst and a random
// sound by the hit surface's tag, a pooled bullet mark that sticks to the hit object and fades, tracer
// particles along a shot, and the shared explosion effect. Weapons, explosives and enemy attacks call it.

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/math/Vector.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

class PlayerWeapons;
class FPSRigidBodyWalker;
class WeaponBehavior;

class WeaponEffects : public engine::Component {
  public:
    using ClipList = std::vector<engine::AudioClip*>;
    using PoolList = std::vector<int>;

    static constexpr int kParticleBuffer = 256;
    static constexpr float kMarkLift = 0.025f;  // marks sit this far off the surface

    // ---- surface impact objects (children carry the particle systems) --------------------------------
    engine::Ref<engine::GameObject> dirtImpact, metalImpact, woodImpact, waterImpact, glassImpact,
        fleshImpact, stoneImpact;
    engine::Ref<engine::GameObject> impactObj;  // the one chosen last
    engine::Ref<engine::GameObject> explosion;
    engine::Ref<engine::GameObject> explosionObj;
    engine::Ref<engine::GameObject> waterSplash, rippleEffect, bubblesEffect, splashTrail;
    int impactObjID = 0;

    // ---- tracers -------------------------------------------------------------------------------------
    engine::Ref<engine::ParticleSystem> npcTracerParticles;
    engine::Ref<engine::ParticleSystem> playerTracerParticles;
    engine::Ref<engine::ParticleSystem> bubbleParticles;
    engine::Ref<engine::ParticleSystem> tracerParticles;  // the one used last

    // ---- bullet mark pools by surface ----------------------------------------------------------------
    PoolList dirtMarksID, metalMarksID, woodMarksID, glassMarksID, stoneMarksID;
    PoolList dirtMarksMeleeID, metalMarksMeleeID, woodMarksMeleeID;
    int markObjID = 0;  // the pool chosen last

    // ---- impact sounds -------------------------------------------------------------------------------
    ClipList defaultImpactSounds, metalImpactSounds, woodImpactSounds, waterImpactSounds, glassImpactSounds,
        fleshImpactSounds, stoneImpactSounds;
    ClipList defaultImpactSoundsMelee, metalImpactSoundsMelee, woodImpactSoundsMelee, fleshImpactSoundsMelee,
        stoneImpactSoundsMelee;
    engine::AudioClip* hitSound = nullptr;  // the clip chosen last

    // ---- particle work -------------------------------------------------------------------------------
    std::vector<engine::Particle> activeParticles;  // made once when it starts
    int numParticlesAlive = 0;
    bool rotateParticle = false;
    float randvel = 0.0f;

    // ---- references ----------------------------------------------------------------------------------
    engine::Ref<engine::GameObject> weaponObj;
    engine::Ref<PlayerWeapons> PlayerWeaponsComponent;
    engine::Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    engine::Ref<WeaponBehavior> WeaponBehaviorComponent;

    // ---- effects -------------------------------------------------------------------------------------
    // The burst and the sound of a hit on hitcol, chosen by its tag. Always true.
    bool ImpactEffects(engine::Collider* hitcol, bool NpcAttack, bool meleeAttack, engine::Vector3 hitPoint,
                       engine::Vector3 rayNormal);
    // A pooled mark at the hit, stuck to the hit object.
    void BulletMarks(const engine::RaycastHit& hit, bool meleeAttack);
    void BulletTracers(engine::Vector3 direction, engine::Vector3 position, float tracerDist,
                       float tracerDistSwim, bool isPlayer);
    void ExplosionEffect(engine::Vector3 position);
    // Emits the system's emission rate in particles; with rotateParticle they fly along direction.
    void EmitRotatedParticle(engine::ParticleSystem& system, engine::Vector3 direction);

    // Every particle system under an effect object emits its emission rate at once (also used by the
    // water's splashes, ripples and trail).
    static void emitAll(engine::GameObject& effect);

    void Start() override;

  private:
    static engine::AudioClip* randomClip(const ClipList& clips);
};
