#pragma once
// Positional one-shot sounds on the emitters of pool 0.

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/Vector.h"

class PlayAudioAtPos {
  public:
    // Hands out the next sound object at pos, plays clip on its source with these settings and switches
    // the object off after the clip's length. Returns the source (callers may change it further), or null
    // with an error line when there is no registry or the emitter lacks its timer or source.
    static engine::AudioSource* PlayClipAt(engine::AudioClip* clip, engine::Vector3 pos, float vol,
                                           float blend, float pitch, float minDist, float maxDist);
};
