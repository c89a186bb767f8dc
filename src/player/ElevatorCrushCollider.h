#pragma once
// The volume under an elevator: a player caught in it is crushed, with one squish per crush.

#include "platform/scene/Component.h"

namespace engine {
class AudioClip;
}

class ElevatorCrushCollider : public engine::Component {
  public:
    engine::AudioClip* squishSnd = nullptr;
    bool fxPlayed = false;
    float crushTime = 0.0f;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
