/*
 * Steers a rigidbody toward the object tagged Player until its first collision. Start resolves the
 * body and the target once. Each physics step sets the velocity from the current rotation before
 * asking for a turn, so a turn affects the flight direction from the next step on. A collision
 * sets burst_, which ends both steering and further hits.
 */
#include "enemies/RocketController.h"

#include "enemies/LeanColliderDamage.h"
#include "enemies/RocketSound.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Engine.h"
#include "platform/scene/ObjectTemplate.h"

namespace {
constexpr float kRocketDamage = 10.0f;
}

void RocketController::Start() {
    if (!rocketRigidbody) rocketRigidbody = getComponent<engine::Rigidbody>();
    rocketTraget = engine::Engine::get().findObjectWithTag("Player");
}

void RocketController::FixedUpdate() {
    if (!rocketRigidbody || burst_) return;
    engine::Rigidbody& body = *rocketRigidbody;
    const engine::Quaternion rotation = body.rotation();
    body.setVelocity(rotation * engine::Vector3::forward() * rocketVelocity);
    // Without a target the rocket keeps flying straight.
    if (!rocketTraget) return;
    const engine::Vector3 toTarget = rocketTraget->transform().position() - body.position();
    // A zero offset would give lookRotation no direction to face.
    if (toTarget.sqrMagnitude() <= 0.0f) return;
    body.moveRotation(
        engine::Quaternion::rotateTowards(rotation, engine::Quaternion::lookRotation(toTarget), turn));
}

void RocketController::OnCollisionEnter(const engine::Collision& collision) {
    if (burst_) return;
    burst_ = true;
    if (Sound) Sound->RocketBlastSoundPlay();
    engine::GameObject* hit = collision.gameObject();
    // The damage goes through a LeanColliderDamage searched for by type, not one looked up on the
    // object hit.
    if (hit && hit->compareTag("Player"))
        if (auto* hurtBox = engine::findObjectOfType<LeanColliderDamage>())
            hurtBox->ApplyDamage(kRocketDamage);
    if (Explositin) engine::instantiate(*Explositin, transform().position(), engine::Quaternion::identity());
    engine::destroy(gameObject());
}
