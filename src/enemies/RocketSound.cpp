/*
 * Plays two clips by different routes: the launch needs an AudioSource beside this component,
 * while the blast builds its own and so does not depend on one.
 */
#include "enemies/RocketSound.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Engine.h"
#include "weapons/DestroyObject.h"

void RocketSound::RocketLaunchSoundPlay() {
    auto* source = getComponent<engine::AudioSource>();
    if (!source) return;
    source->setClip(RocketLaunchSound);
    source->play();
}

void RocketSound::RocketBlastSoundPlay() {
    if (!RocketBlastSound) return;
    engine::GameObject& go = engine::Engine::get().createObject("blastSound");
    auto& source = go.addComponent<engine::AudioSource>();
    // Zero blend makes the sound fully 2D, so the new object needs no position.
    source.setSpatialBlend(0.0f);
    source.setClip(RocketBlastSound);
    source.play();
    // The clip's length is the delay, which is why a null clip returns at the top.
    go.addComponent<DestroyObject>().DestroyAfter(RocketBlastSound->length());
}
