#pragma once
// A helicopter the player can shoot down: after enough hits it blows up, leaves its wreck and goes.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
struct ObjectTemplate;
}  // namespace engine
class TraumaInducer;
class WeaponEffects;

class HaliDestroyed : public engine::Component {
  public:
    // ---- editor values ------------------------------------------------------------------------------
    float health = 50.0f;
    engine::Ref<engine::GameObject> hali;  // the helicopter object to remove
    const engine::ObjectTemplate* BlastObject = nullptr;
    engine::AudioClip* blastSound = nullptr;

    // ---- links ---------------------------------------------------------------------------------------
    engine::Ref<WeaponEffects> WeaponEffectsComponent;
    engine::Ref<TraumaInducer> traumaInducer;  // kept
    engine::Ref<engine::AudioSource> aSource;

    void Start() override;

    // A hit of the player's bullets.
    void applyDemage(float demage);
    void BlastHali();

  private:
    bool blasted_ = false;
};
