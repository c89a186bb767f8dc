#pragma once
// Positional one-shot sounds on the emitters of pool 0.

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/Vector.h"
#include "platform/scene/GameObject.h"

class PlayAudioAtPos {
  public:
    // Hands out the next sound object at pos, plays clip on its source with these settings and switches
    // the object off after the clip's length. Returns the source (callers may change it further), or null
    // with an error line when there is no registry or the emitter lacks its timer or source.
    static engine::AudioSource* PlayClipAt(engine::AudioClip* clip, engine::Vector3 pos, float vol,
                                           float blend, float pitch, float minDist, float maxDist);
    // A flat (non-positional) source added to an object, not playing on start: the player's own sounds.
    static engine::AudioSource& AddFlatSource(engine::GameObject& object);
};
