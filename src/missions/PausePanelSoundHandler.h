#pragma once
// The pause panel's sound switch: pauses every playing source of the scene and resumes exactly those.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class AudioSource;
}

class PausePanelSoundHandler : public engine::Component {
  public:
    std::vector<engine::Ref<engine::AudioSource>> AllAudioSources;
    std::vector<engine::Ref<engine::AudioSource>> EnabledAudioSources;
    int enabled = 0;  // how many sources the switch paused

    // false: pause every playing source; true: resume the paused ones that still exist.
    void TurnSoundOnOff(bool state);
};
