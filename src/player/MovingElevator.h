#pragma once
// An elevator that carries the player: the walker rides it while standing on it.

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
};
