/*
 * Forwards the global volume and pause to the AudioMixer module, which holds both values, and
 * searches the scene's listeners anew whenever the current one is asked for.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioMixer.h"
#include "platform/scene/Engine.h"

namespace engine {

float AudioListener::volume() {
    return Engine::get().module<AudioMixer>().listenerVolume();
}
void AudioListener::setVolume(float v) {
    Engine::get().module<AudioMixer>().setListenerVolume(v);
}
bool AudioListener::pause() {
    return Engine::get().module<AudioMixer>().listenerPaused();
}
void AudioListener::setPause(bool paused) {
    Engine::get().module<AudioMixer>().setListenerPaused(paused);
}

// Null when no listener is enabled; AudioSource::attenuation then applies no distance loss.
AudioListener* AudioListener::current() {
    for (AudioListener* l : Engine::get().findObjectsOfType<AudioListener>()) {
        if (l->enabled()) return l;
    }
    return nullptr;
}

}  // namespace engine
