/*
 * Looks the receivers up anew on each call and weakens stress with the square of distance: 22.5
 * away with Range 45 and MaximumStress 0.6 gives 0.45.
 */
#include "player/TraumaInducer.h"

#include "platform/math/Mathf.h"
#include "platform/scene/Engine.h"
#include "player/StressReceiver.h"

void TraumaInducer::applyShake() {
    const engine::Vector3 here = transform().position();
    for (StressReceiver* receiver : engine::Engine::get().findObjectsOfType<StressReceiver>()) {
        const float d = engine::Vector3::distance(here, receiver->transform().position());
        if (d > Range) continue;
        const float f = engine::Mathf::clamp01(d / Range);
        receiver->InduceStress((1.0f - f * f) * MaximumStress);
    }
}
