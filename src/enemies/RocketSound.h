#pragma once
// A missile launcher's sounds: the launch on the launcher's own source, the blast on a throw-away
// object of its own.

#include "platform/scene/Component.h"

namespace engine {
class AudioClip;
}

class RocketSound : public engine::Component {
  public:
    engine::AudioClip* RocketLaunchSound = nullptr;
    engine::AudioClip* RocketBlastSound = nullptr;

    void RocketLaunchSoundPlay();
    void RocketBlastSoundPlay();
};
