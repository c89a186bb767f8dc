/*
 * Answers each sound request with one clip on a shared audio source. Awake publishes the eleven
 * requests under text names, and Start then looks up the source. Eight requests draw from their
 * own list through playRandom, while Call1 to Call3 take a fixed entry of callClips through
 * playEntry.
 */
#include "enemies/RaptorSoundEffects.h"

#include "platform/core/Log.h"
#include "platform/math/Random.h"

void RaptorSoundEffects::Awake() {
    exposeMethod("Growl", [this] { Growl(); });
    exposeMethod("Sniff", [this] { Sniff(); });
    exposeMethod("Yelp", [this] { Yelp(); });
    exposeMethod("Bark", [this] { Bark(); });
    exposeMethod("Roar", [this] { Roar(); });
    exposeMethod("Screech", [this] { Screech(); });
    exposeMethod("Call", [this] { Call(); });
    exposeMethod("Death", [this] { Death(); });
    exposeMethod("Call1", [this] { Call1(); });
    exposeMethod("Call2", [this] { Call2(); });
    exposeMethod("Call3", [this] { Call3(); });
}

void RaptorSoundEffects::Start() {
    // Replaces any source assigned beforehand; if the object has none, later requests return
    // without playing.
    audioSource = getComponent<engine::AudioSource>();
}

void RaptorSoundEffects::playRandom(const std::vector<engine::AudioClip*>& clips, const char* kind) {
    if (clips.empty() || !audioSource) {
        // Only an empty list is logged; a missing source alone returns silently, unlike in
        // playEntry.
        if (clips.empty())
            engine::Log::warning("RaptorSoundEffects: no {0} clips on '{1}'", kind, gameObject().name());
        return;
    }
    // The check above guarantees a clip to draw. Three clips give range(0, 3), which must leave
    // out 3 to stay inside the vector.
    audioSource->playOneShot(
        clips[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(clips.size())))]);
}

void RaptorSoundEffects::playEntry(std::size_t index) {
    // One warning covers both an index past the list and an absent source.
    if (index >= callClips.size() || !audioSource) {
        engine::Log::warning("RaptorSoundEffects: call clip {0} of {1} missing on '{2}'", index,
                             callClips.size(), gameObject().name());
        return;
    }
    audioSource->playOneShot(callClips[index]);
}

void RaptorSoundEffects::Growl() {
    playRandom(growlClips, "growl");
}
void RaptorSoundEffects::Sniff() {
    playRandom(sniffClips, "sniff");
}
void RaptorSoundEffects::Yelp() {
    playRandom(yelpClips, "yelp");
}
void RaptorSoundEffects::Bark() {
    playRandom(barkClips, "bark");
}
void RaptorSoundEffects::Roar() {
    playRandom(roarClips, "roar");
}
void RaptorSoundEffects::Screech() {
    playRandom(screechClips, "screech");
}
void RaptorSoundEffects::Call() {
    playRandom(callClips, "call");
}
void RaptorSoundEffects::Death() {
    playRandom(deathClips, "death");
}
void RaptorSoundEffects::Call1() {
    playEntry(0);
}
// Index 1 needs at least two entries in callClips.
void RaptorSoundEffects::Call2() {
    playEntry(1);
}
void RaptorSoundEffects::Call3() {
    playEntry(2);
}
