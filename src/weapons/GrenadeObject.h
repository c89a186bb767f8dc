#pragma once
// A thrown grenade: its explosive goes off when the fuse set by the throwing weapon has burnt down.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class ExplosiveObject;
class WeaponBehavior;

class GrenadeObject : public engine::Component {
  public:
    float fuseTimeAmt = 0.0f;  // set by the weapon that throws it
    float startTime = 0.0f;
    engine::Ref<ExplosiveObject> ExplosiveObjectComponent;
    engine::Ref<WeaponBehavior> WeaponBehaviorComponent;  // kept

    void OnEnable() override;
    void Update() override;
};
