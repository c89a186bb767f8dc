/*
 * Turns trauma collected by InduceStress into noisy offsets of position and angles. Update
 * remembers the offsets it applied last, so each frame replaces them instead of piling new ones on
 * top.
 */
#include "player/StressReceiver.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/scene/Time.h"

using engine::Mathf;
using engine::Vector3;

void StressReceiver::InduceStress(float stress) {
    _trauma = Mathf::clamp01(_trauma + stress);
}

void StressReceiver::Update() {
    // An exponent above 1 softens small shakes: trauma 0.5 with exponent 2 gives 0.25.
    const float shake = std::pow(_trauma, TraumaExponent);
    engine::Transform& t = transform();
    if (shake > 0.0f) {
        const float time = engine::Time::time() * 25.0f;
        // Maps noise from 0..1 to -1..1; a different k gives each axis its own track.
        auto noise = [time](int k) { return 2.0f * Mathf::perlinNoise(static_cast<float>(k), time) - 1.0f; };
        const Vector3 position(MaximumTranslationShake.x * noise(0) * shake,
                               MaximumTranslationShake.y * noise(1) * shake,
                               MaximumTranslationShake.z * noise(2) * shake);
        const Vector3 rotation(MaximumAngularShake.x * noise(3) * shake,
                               MaximumAngularShake.y * noise(4) * shake,
                               MaximumAngularShake.z * noise(5) * shake);
        // Only the change is added: a last offset of 0.2 and a new one of 0.3 move the object by
        // 0.1.
        t.setLocalPosition(t.localPosition() + (position - _lastPosition));
        t.setLocalEulerAngles(t.localEulerAngles() + (rotation - _lastRotation));
        _lastPosition = position;
        _lastRotation = rotation;
        _trauma = Mathf::clamp01(_trauma - engine::Time::deltaTime());
    } else if (_lastPosition.sqrMagnitude() >= 1e-10f || _lastRotation.sqrMagnitude() >= 1e-10f) {
        t.setLocalPosition(t.localPosition() - _lastPosition);
        t.setLocalEulerAngles(t.localEulerAngles() - _lastRotation);
        _lastPosition = Vector3::zero();
        _lastRotation = Vector3::zero();
    }
}
