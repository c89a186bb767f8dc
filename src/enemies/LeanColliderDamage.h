#pragma once
// The player's hurt box (on the lean collider): the one way by which rockets and DamageToPlayer damage
// the player. It passes the amount on to FPSPlayer::ApplyDamage with no attacker.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class FPSPlayer;

class LeanColliderDamage : public engine::Component {
  public:
    engine::Ref<FPSPlayer> FPSPlayerComponent;  // found through the main camera's rig when it starts

    void Start() override;

    void ApplyDamage(float damage);
};
