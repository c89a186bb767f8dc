#pragma once
// The ear of the scene, on the main camera. Positional sources are attenuated by their distance to the
// first enabled listener. The global volume and pause apply to every source.

#include "platform/scene/Component.h"

namespace engine {

class AudioListener : public Component {
  public:
    // Global listener volume in [0, 1] (multiplies every heard volume); process-wide like the device's.
    static float volume();
    static void setVolume(float v);
    // Pausing the listener pauses every source that does not ignore it (play heads stop).
    static bool pause();
    static void setPause(bool paused);
    // The listener positional sources are heard from: the first enabled one on an active object.
    static AudioListener* current();
};

}  // namespace engine
