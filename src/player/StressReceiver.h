#pragma once
// Trauma-based shake of the object it sits on: trauma raises the shake, which decays by one per second.
// It moves its object's local pose by the change of its offsets, so it belongs on a node nothing else
// moves.

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

class StressReceiver : public engine::Component {
  public:
    float _trauma = 0.0f;  // 0..1
    engine::Vector3 _lastPosition;
    engine::Vector3 _lastRotation;
    float TraumaExponent = 1.0f;
    engine::Vector3 MaximumAngularShake{5.0f, 5.0f, 5.0f};
    engine::Vector3 MaximumTranslationShake{0.75f, 0.75f, 0.75f};

    void InduceStress(float stress);

    void Update() override;
};
