#pragma once
// A health pack, the healing injection, or a gem, taken by looking at it and pressing use.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class AudioClip;
class GameObject;
class Sprite;
class Transform;
}  // namespace engine
class FPSPlayer;

class HealthPickup : public engine::Component {
  public:
    // ---- editor values ------------------------------------------------------------------------------
    float healthToAdd = 25.0f;
    bool removeOnUse = true;
    bool isgem = false;
    bool isInjection = false;
    engine::AudioClip* pickupSound = nullptr;
    engine::AudioClip* injectionSound = nullptr;
    engine::AudioClip* fullSound = nullptr;
    engine::Sprite* healthPickupReticle = nullptr;
    engine::Ref<engine::GameObject> HealthEffect;

    // ---- links ---------------------------------------------------------------------------------------
    engine::Ref<FPSPlayer> FPSPlayerComponent;
    engine::Transform* myTransform = nullptr;

    void Awake() override;
    void Start() override;

    void PickUpItem(engine::GameObject* user);

  private:
    void remove();
};
