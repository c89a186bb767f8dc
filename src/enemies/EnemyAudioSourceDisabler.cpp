/*
 * Rebuilds the enemy list on each call, so enemies spawned since the last one are included, and
 * sets the mute flag of the AudioSource on each AI's own object.
 */
#include "enemies/EnemyAudioSourceDisabler.h"

#include "enemies/AI.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Engine.h"

void EnemyAudioSourceDisabler::Awake() {
    // The argument is part of the exposed name, one name for each fixed value.
    exposeMethod("TurnEnemiesAudioSourcesOnOff(true)", [this] { TurnEnemiesAudioSourcesOnOff(true); });
    exposeMethod("TurnEnemiesAudioSourcesOnOff(false)", [this] { TurnEnemiesAudioSourcesOnOff(false); });
}

void EnemyAudioSourceDisabler::TurnEnemiesAudioSourcesOnOff(bool state) {
    Enemies.clear();
    for (AI* ai : engine::findObjectsOfType<AI>()) Enemies.emplace_back(ai);
    for (const auto& entry : Enemies) {
        if (AI* ai = entry.get()) {
            // state means sound on, hence the negation: true unmutes.
            if (auto* source = ai->getComponent<engine::AudioSource>()) source->setMute(!state);
        }
    }
}
