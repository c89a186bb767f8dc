#pragma once
// An explosive: it takes damage until its hit points run out (or, as a contact explosive, until anything
// touches it), waits a short delay and blasts. Everything of the blast layers in range that it can see
// takes damage falling off with distance, and loose bodies are thrown. Pooled explosives go back to
// their pool afterwards; scene explosives are removed.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
class Collider;
class Renderer;
class Rigidbody;
class Transform;
struct ObjectTemplate;
}  // namespace engine
class WeaponEffects;

class ExplosiveObject : public engine::Component {
  public:
    static constexpr int kContactPool = 19;

    // ---- editor values ------------------------------------------------------------------------------
    float hitPoints = 100.0f;
    float explosionDamage = 200.0f;
    float damageDelay = 0.2f;
    float blastForce = 15.0f;
    float radius = 7.0f;
    int blastMask = 0;
    int obstructionMask = 0;  // kept; the line-of-sight test uses the default layers
    int objectPoolIndex = 0;  // 0: a scene object; 19: a contact explosive
    const engine::ObjectTemplate* ExplosionTemplate = nullptr;
    engine::AudioClip* blastSound = nullptr;

    // ---- state ---------------------------------------------------------------------------------------
    engine::Ref<WeaponEffects> WeaponEffectsComponent;
    float initialHitPoints = 100.0f;
    float explosionDamageAmt = 0.0f;
    engine::Transform* myTransform = nullptr;
    bool detonated = false;
    bool audioPlayed = false;
    engine::Ref<engine::AudioSource> aSource;
    engine::Ref<engine::Collider> hitCollider;
    engine::Ref<engine::Rigidbody> hitRigidbody;
    engine::Ref<engine::Renderer> meshRenderer;

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // ---- entry points -------------------------------------------------------------------------------
    void ApplyDamage(float damage);
    // The explosion's look and sound only (the helicopter's bombs): no damage, no recycling.
    void callExplosionFunction();
    void ResetExplosiveObject();

    // ---- timed routines ------------------------------------------------------------------------------
    engine::Routine Detonate();
    engine::Routine DetectDestroyed();

    // Damage at distance d from the centre: full at the centre, nothing at the radius.
    float DamageAt(float distance) const;

  private:
    void Blast();
};
