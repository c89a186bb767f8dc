#pragma once
// Ammunition (or grenades) for one weapon of the arsenal, up to the weapon's maximum.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class AudioClip;
class GameObject;
class Sprite;
class Transform;
}  // namespace engine
class PlayerWeapons;
class WeaponBehavior;

class AmmoPickup : public engine::Component {
  public:
    // ---- editor values ------------------------------------------------------------------------------
    int weaponNumber = 0;
    int ammoToAdd = 2;
    int objectPoolIndex = 0;  // 0: not pooled
    bool removeOnUse = true;
    engine::AudioClip* pickupSound = nullptr;
    engine::AudioClip* fullSound = nullptr;
    engine::Sprite* ammoPickupReticle = nullptr;

    // ---- links ---------------------------------------------------------------------------------------
    engine::Ref<engine::GameObject> weaponObj;
    engine::Ref<WeaponBehavior> WeaponBehaviorComponent;
    engine::Ref<PlayerWeapons> PlayerWeaponsComponent;
    engine::Transform* myTransform = nullptr;

    void Awake() override;
    void Start() override;

    void PickUpItem();
};
