#pragma once
// Beside a weapon record: twice a second it casts a ray along the weapon's aim and presses fire on the
// input record when the ray meets a living target ("Flesh").

#include "platform/physics/Collision.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class WeaponBehavior;
class InputControl;

class AutoFireControl : public engine::Component {
  public:
    static constexpr float kProbeInterval = 0.5f;
    static constexpr float kProbeRange = 1000.0f;

    engine::Ref<WeaponBehavior> weaponBehavior;  // on the same object, found when it starts
    engine::Ref<InputControl> inputControl;      // editor
    float waitTime = 0.0f;
    engine::RaycastHit hit;

    void Start() override;
    void Update() override;
};
