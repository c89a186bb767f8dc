/*
 * Moves the object to and fro in a per-frame routine and shares the elevator's shell recycling.
 * Only z decides when to turn; x follows through the diagonal.
 */
#include "player/MovingPlatform.h"

#include "platform/scene/Time.h"
#include "player/MovingElevator.h"

void MovingPlatform::Start() {
    myTransform = &transform();
    startRoutine("Move", Move());
}

engine::Routine MovingPlatform::Move() {
    const engine::Vector3 diagonal{-1.0f, 0.0f, 1.0f};
    while (true) {
        const float z = myTransform->position().z;
        if (pointA && z < pointA->transform().position().z) direction = 1.0f;
        if (pointB && z > pointB->transform().position().z) direction = -1.0f;
        // The diagonal is not unit length (about 1.41), so speed 1 covers about 85 units a second,
        // 60 of them along z.
        myTransform->setPosition(myTransform->position() +
                                 diagonal * (speed * direction * engine::Time::deltaTime() * 60.0f));
        co_await engine::NextFrame{};
    }
}

void MovingPlatform::OnCollisionEnter(const engine::Collision& collision) {
    MovingElevator::RecycleShell(collision);
}
