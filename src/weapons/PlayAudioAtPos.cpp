/*
 * Plays one-shot sounds on reusable emitters: it takes an object from the sound pool, sets up the
 * source its TempAudioTimer refers to, starts it and then restarts that timer. A separate helper
 * adds a plain flat source to an object for sounds that need no place in the world.
 */
#include "weapons/PlayAudioAtPos.h"

#include "platform/core/Log.h"
#include "weapons/TazmoObjectPool.h"
#include "weapons/TempAudioTimer.h"

engine::AudioSource* PlayAudioAtPos::PlayClipAt(engine::AudioClip* clip, engine::Vector3 pos, float vol,
                                                float blend, float pitch, float minDist, float maxDist) {
    TazmoObjectPool* pools = TazmoObjectPool::instance.get();
    if (!pools) {
        engine::Log::error(
            "PlayAudioAtPos.PlayClipAt: there is no TazmoObjectPool to take a sound object from");
        return nullptr;
    }
    engine::GameObject* emitter =
        pools->SpawnPooledObj(TazmoObjectPool::kSoundPool, pos, engine::Quaternion::identity());
    if (!emitter) return nullptr;
    auto* timer = emitter->getComponent<TempAudioTimer>();
    engine::AudioSource* source = timer ? timer->aSource.get() : nullptr;
    if (!source) {
        engine::Log::error("PlayAudioAtPos.PlayClipAt: sound object {0} has no TempAudioTimer with a source",
                           emitter->name());
        return nullptr;
    }
    // A missing clip plays nothing but the emitter still takes its turn.
    source->setClip(clip);
    // Emitters are reused, so each setting is written on each call; one left out would keep its
    // value from an earlier sound.
    source->setSpatialBlend(blend);
    source->setMinDistance(minDist);
    source->setMaxDistance(maxDist);
    source->setVolume(vol);
    source->setPitch(pitch);
    source->play();
    // Restarted once the new clip is set, because the emitter stays on for that clip's length.
    timer->restartTimer();
    return source;
}

engine::AudioSource& PlayAudioAtPos::AddFlatSource(engine::GameObject& object) {
    engine::AudioSource& source = object.addComponent<engine::AudioSource>();
    source.setSpatialBlend(0.0f);
    source.setPlayOnAwake(false);
    return source;
}
