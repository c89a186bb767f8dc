#pragma once
// A weapon lying in the level (placed, or thrown down by the player or a dead dinosaur). Taking it gives
// the weapon, or a clip of ammunition when the player already has it; a full arsenal gives up a weapon for
// it. A dropped weapon can be set to vanish after a while.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace engine {
class AudioClip;
class GameObject;
class Sprite;
class Transform;
}  // namespace engine
class WeaponBehavior;

class WeaponPickup : public engine::Component {
  public:
    // ---- editor values ------------------------------------------------------------------------------
    int weaponNumber = 0;  // the weaponNumber of a weapon in the arsenal's weaponOrder
    int weaponToDrop = 0;
    bool removeOnUse = true;
    engine::AudioClip* pickupSound = nullptr;
    engine::AudioClip* fullSound = nullptr;
    engine::Sprite* weaponPickupReticle = nullptr;  // the crosshair shows it while the pickup is aimed at

    // ---- state ---------------------------------------------------------------------------------------
    engine::Ref<engine::GameObject> weaponObj;  // the arsenal's weapon, found when the pickup starts
    float removeTime = 0.0f;
    float startTime = 0.0f;
    engine::Transform* myTransform = nullptr;

    // ---- handlers ------------------------------------------------------------------------------------
    void PickUpItem();
    // Removes the pickup waitTime seconds from now (a gun dropped by a dead dinosaur).
    engine::Routine DestroyWeapon(float waitTime);

    // ---- read by the player's crosshair --------------------------------------------------------------
    // Taking it now would do nothing (no such weapon, or it is owned and full).
    bool cannotBeTaken() const;
    // Taking it now would give up a weapon to make room (the one given up, else null).
    WeaponBehavior* weaponItReplaces() const;
    // ... the weapon in hand.
    bool replacesCurrent() const;

    void Awake() override;
    void Start() override;

  private:
    WeaponBehavior* weapon() const;
    void RemovePickup();
    bool missingLogged_ = false;
};
