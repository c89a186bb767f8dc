#pragma once
// A platform that carries the player: it shuttles along the world diagonal (-1, 0, 1) between its two
// points; the walker rides it while standing on it.

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

class MovingPlatform : public engine::Component {
  public:
    engine::Ref<engine::GameObject> pointA;
    engine::Ref<engine::GameObject> pointB;
    float speed = 1.0f;
    float direction = 1.0f;
    engine::Transform* myTransform = nullptr;

    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    engine::Routine Move();
};
