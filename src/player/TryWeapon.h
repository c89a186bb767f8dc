#pragma once
// The free trial weapon: each use hands out the next weapon of a fixed list, once per stored sequence
// ("CurrentTryGun"), or a clip of ammunition when the player already has that weapon. It never goes away.

#include <vector>

#include "platform/scene/Component.h"

namespace engine {
class AudioClip;
}  // namespace engine
class WeaponBehavior;

class TryWeapon : public engine::Component {
  public:
    // ---- editor values ------------------------------------------------------------------------------
    std::vector<int> GunsToShow{8, 10, 11, 12, 5};  // arsenal slots handed out in this order
    int weaponNumber = 0;
    int weaponToDrop = 0;
    bool removeOnUse = false;
    float removeTime = 0.0f;
    float startTime = 0.0f;
    engine::AudioClip* pickupSound = nullptr;  // the trial pickup plays neither sound
    engine::AudioClip* fullSound = nullptr;

    // ---- handlers ------------------------------------------------------------------------------------
    void PickUpItem();
    // Gives the weapon (giving up another when the arsenal is full) and selects it.
    void GiveWeapon(WeaponBehavior& weapon);
    // Moves the stored index on to the next trial weapon.
    void increasePlayerPref();

    void Awake() override;

  private:
    bool missingLogged_ = false;
};
