#pragma once
// An elevator that carries the player: it travels between pointB below it and its start height; the
// walker rides it while standing on it.

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

class MovingElevator : public engine::Component {
  public:
    engine::Ref<engine::GameObject> pointB;
    engine::Vector3 pointA;  // its start position
    float speed = 1.0f;
    float direction = 1.0f;
    engine::Transform* myTransform = nullptr;

    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    engine::Routine Move();

    // A shell that lands on a moving platform or elevator goes back to its pool.
    static void RecycleShell(const engine::Collision& collision);
};
