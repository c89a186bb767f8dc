#pragma once
// A missile launcher: after a start delay it fires a homing rocket at the player every interval.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class GameObject;
struct ObjectTemplate;
}  // namespace engine

class MissileSystem : public engine::Component {
  public:
    // ---- editor values ------------------------------------------------------------------------------
    const engine::ObjectTemplate* rocket = nullptr;
    engine::Ref<engine::GameObject> rocketPosAndRot;
    float startTime = 0.0f;
    float intervalTime = 0.0f;

    // ---- state ---------------------------------------------------------------------------------------
    float waitTime = 0.0f;
    bool check = false;

    void Start() override;
    void Update() override;

    engine::Routine StartCorutine();
};
