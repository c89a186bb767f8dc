#pragma once
// A run's printed account of the player, for runs started in the gameplay scene (`dinohunt --scene`): the
// position, hit points and grounded state once a second, each landing with its fall and damage, and each
// footstep with its surface; the weapon in hand, each hit on a character with its damage, the clip
// and reserve after each reload, the grenade count shown, and the time scale while the injection plays.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class FPSPlayer;
class FPSRigidBodyWalker;
class SmoothMouseLook;
class PlayerWeapons;
class WeaponBehavior;
class CharacterDamage;

class PlayerRunReport : public engine::Component {
  public:
    // Set before the scene loads: the gameplay scene then adds the report.
    static bool enabled;

    float interval = 1.0f;

    void Start() override;
    void Update() override;

  private:
    engine::Ref<FPSPlayer> player_;
    engine::Ref<FPSRigidBodyWalker> walker_;
    engine::Ref<SmoothMouseLook> look_;
    float nextReport_ = 0.0f;
    bool wasFalling_ = false;
    float fallStart_ = 0.0f;
    float hitPointsBeforeLanding_ = 0.0f;
    std::size_t recordsSeen_ = 0;
    engine::Ref<PlayerWeapons> weapons_;
    engine::Ref<WeaponBehavior> weapon_;
    int clipSeen_ = -1;
    std::vector<std::pair<engine::Ref<CharacterDamage>, float>> targets_;

    std::string grenadesShown_;
    bool injecting_ = false;

    void reportWeapon();
    void reportGrenadesAndInjection();
    void reportHits();
};
