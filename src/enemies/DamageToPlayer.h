#pragma once
// Forwards a damage amount to the player's hurt box (for scene bindings and animation events).

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class LeanColliderDamage;

class DamageToPlayer : public engine::Component {
  public:
    engine::Ref<LeanColliderDamage> lenaCollderDamade;  // found in the scene when empty

    void ApplyDamage(float damgAmt);
    void Start() override;
};
