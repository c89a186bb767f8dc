#pragma once
// The player's hurt box (on the lean collider): the one way by which rockets and DamageToPlayer damage
// the player. It passes the amount on to FPSPlayer::ApplyDamage with no attacker.

#include "platform/scene/Component.h"

class LeanColliderDamage : public engine::Component {
  public:
    void ApplyDamage(float damage);
};
