/*
 * Pauses the sources that are playing and remembers them, so that switching back on resumes those
 * and leaves silent ones alone.
 */
#include "missions/PausePanelSoundHandler.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/Engine.h"

void PausePanelSoundHandler::TurnSoundOnOff(bool state) {
    if (!state) {
        // EnabledAudioSources is not cleared here, so a repeated false keeps the sources paused
        // earlier.
        AllAudioSources.clear();
        for (engine::AudioSource* source : engine::Engine::get().findObjectsOfType<engine::AudioSource>()) {
            AllAudioSources.emplace_back(source);
            if (source->isActiveAndEnabled() && source->isPlaying()) {
                EnabledAudioSources.emplace_back(source);
                ++enabled;
                source->pause();
            }
        }
        return;
    }
    for (const auto& ref : EnabledAudioSources) {
        if (engine::AudioSource* source = ref.get()) source->unPause();
    }
    AllAudioSources.clear();
    EnabledAudioSources.clear();
    enabled = 0;
}
