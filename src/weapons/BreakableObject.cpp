/*
 * Takes damage by message or direct call and breaks once, when the hit points reach zero.
 * ApplyDamage then hides the prop and switches its collider off, but leaves the object alive so
 * its pieces and sound can play out, while DetectBroken polls for the moment to remove it.
 */
#include "weapons/BreakableObject.h"

#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "player/PickupLinks.h"

void BreakableObject::Awake() {
    myTransform = &transform();
    answerMessage("ApplyDamage", [this](const engine::MessageArg& arg) {
        // The pointer form of any_cast gives null for any other payload type, so a message
        // carrying an int is ignored.
        if (const auto* damage = std::any_cast<float>(&arg)) ApplyDamage(*damage);
    });
}

void BreakableObject::ApplyDamage(float damage) {
    hitPoints -= damage;
    if (hitPoints > 0.0f || broken) return;
    if (breakParticles) breakParticles->emit(int(std::nearbyint(breakParticles->emissionRate)));
    if (auto* source = getComponent<engine::AudioSource>()) {
        // Pitch follows the time scale: at 0.5 it falls between 0.475 and 0.5.
        const float scale = engine::Time::timeScale();
        source->setPitch(engine::Random::range(0.95f * scale, scale));
        source->play();
    }
    if (auto* r = getComponent<engine::Renderer>()) r->setEnabled(false);
    if (auto* c = getComponent<engine::Collider>()) c->setEnabled(false);
    broken = true;
    startRoutine("DetectBroken", DetectBroken());
}

engine::Routine BreakableObject::DetectBroken() {
    while (true) {
        co_await engine::WaitForSeconds(0.1f);
        // Comes before the destroy, so pooled objects are released before their carrier goes.
        PickupLinks::FreePooledObjects(gameObject());
        // Without pieces it stays hidden where it is.
        if (breakParticles && breakParticles->particleCount() == 0) {
            engine::destroy(gameObject());
            co_return;
        }
    }
}
