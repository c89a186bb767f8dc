#pragma once
// Foliage that rustles when the player or a dinosaur walks into it, with the player's rustle sounds.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class AudioSource;
}
class Footsteps;

class FoliageRustle : public engine::Component {
  public:
    engine::Ref<engine::AudioSource> rustleFx;
    engine::Ref<Footsteps> FootstepsComponent;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
};
