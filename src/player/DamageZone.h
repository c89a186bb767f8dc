#pragma once
// A volume that hurts whoever stands in it (the player, or a dinosaur's body): a set damage every few
// seconds, one shared clock for all.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class FPSPlayer;

class DamageZone : public engine::Component {
  public:
    // ---- editor values ------------------------------------------------------------------------------
    float damage = 1.0f;
    float delay = 1.75f;

    // ---- state ---------------------------------------------------------------------------------------
    float damageTime = 0.0f;  // next time damage may be dealt
    engine::Ref<FPSPlayer> FPSPlayerComponent;

    void Start() override;
    void OnTriggerStay(engine::Collider& other) override;

    // The player state of the main camera's rig, or null.
    static FPSPlayer* rigPlayer();
};
