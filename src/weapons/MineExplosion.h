#pragma once
// A land mine: the mine body and, on a child trigger sphere, its detector. Stepped on, it beeps and
// blasts a moment later; set off by damage, it shows its explosion at once and deals the blast a moment
// later. Everything in range with a clear line to the mine takes the full damage.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class AudioClip;
class SphereCollider;
class Transform;
}  // namespace engine
class WeaponEffects;

class MineExplosion : public engine::Component {
  public:
    // ---- editor values ------------------------------------------------------------------------------
    float explosionDamage = 200.0f;
    float damageDelay = 0.2f;
    float blastForce = 15.0f;
    engine::AudioClip* explosionFX = nullptr;
    engine::AudioClip* beepFx = nullptr;
    bool isRadiusCollider = false;  // true on the child trigger sphere
    int blastMask = 0;
    int initPosMask = 0;

    // ---- state ---------------------------------------------------------------------------------------
    engine::Ref<WeaponEffects> WeaponEffectsComponent;
    float radius = 0.0f;  // the trigger sphere's radius
    engine::Transform* myTransform = nullptr;
    bool audioPlayed = false;
    bool triggered = false;
    bool detonated = false;

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void ApplyDamage(float damage);
    void AlignToGround();

    engine::Routine Detonate();
    engine::Routine DetectDestroyed();

  private:
    void Blast();
    engine::SphereCollider* triggerSphere() const;
};
