/*
 * Runs a routine that moves the object straight up and down, and hands shells that hit it back to
 * their pool. Start must record pointA before the routine begins, because the height there is the
 * upper turning point.
 */
#include "player/MovingElevator.h"

#include "platform/physics/Collision.h"
#include "platform/scene/Time.h"
#include "weapons/ShellEjection.h"
#include "weapons/TazmoObjectPool.h"

namespace {
constexpr int kPooledPropsLayer = 12;
}

void MovingElevator::Start() {
    myTransform = &transform();
    pointA = myTransform->position();
    startRoutine("Move", Move());
}

engine::Routine MovingElevator::Move() {
    while (true) {
        const float y = myTransform->position().y;
        // Between the two ends neither test holds and direction keeps its last value.
        if (y > pointA.y) direction = -1.0f;
        if (pointB && y < pointB->transform().position().y) direction = 1.0f;
        // The factor 60 makes speed a distance per frame at 60 fps: speed 1 moves 60 units a
        // second.
        myTransform->setPosition(
            myTransform->position() +
            engine::Vector3(0.0f, speed * direction * engine::Time::deltaTime() * 60.0f, 0.0f));
        co_await engine::NextFrame{};
    }
}

void MovingElevator::OnCollisionEnter(const engine::Collision& collision) {
    RecycleShell(collision);
}

void MovingElevator::RecycleShell(const engine::Collision& collision) {
    engine::GameObject* hit = collision.gameObject();
    if (!hit || hit->layer() != kPooledPropsLayer) return;
    auto* shell = hit->getComponent<ShellEjection>();
    TazmoObjectPool* pools = TazmoObjectPool::instance.get();
    if (shell && pools) pools->RecyclePooledObj(shell->RBPoolIndex, hit);
}
