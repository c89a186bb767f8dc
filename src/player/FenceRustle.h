#pragma once
// A fence that rustles when the player or a dinosaur brushes it, at most once a second.

#include <vector>

#include "platform/scene/Component.h"

namespace engine {
class AudioClip;
}

class FenceRustle : public engine::Component {
  public:
    std::vector<engine::AudioClip*> fenceRustles;
    float rustleVol = 1.0f;
    float lastRustleTime = -100.0f;

    void OnTriggerEnter(engine::Collider& other) override;
};
