/*
 * Drops the prop by switching on its body's gravity; collisions, "ApplyDamage" messages and direct
 * calls meet in Fall.
 */
#include "player/AppleFall.h"

#include "platform/audio/AudioSource.h"
#include "platform/math/Random.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

void AppleFall::Awake() {
    myTransform = &transform();
    answerMessage("ApplyDamage", [this](const engine::MessageArg&) { Fall(); });
}

void AppleFall::OnCollisionEnter(const engine::Collision& /*collision*/) {
    Fall();
}

void AppleFall::ApplyDamage(float /*damage*/) {
    Fall();
}

void AppleFall::Fall() {
    auto* body = getComponent<engine::Rigidbody>();
    // Gravity doubles as the "already fallen" flag, so later hits stop here.
    if (!body || body->useGravity()) return;
    if (auto* source = getComponent<engine::AudioSource>()) {
        const float scale = engine::Time::timeScale();
        // Pitch follows the time scale: at 0.5 it lies between 0.375 and 0.5.
        source->setPitch(engine::Random::range(0.75f * scale, scale));
        source->play();
    }
    body->setUseGravity(true);
}
