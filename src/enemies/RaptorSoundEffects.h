/*
 * Holds one clip list per kind of sound and a single source that plays them. The lists carry plain
 * pointers that this class does not free.
 */
#pragma once
// Plays a random clip of a named kind on request (animation events call these).

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class RaptorSoundEffects : public engine::Component {
  public:
    // Start fills this in from the component's own object.
    engine::Ref<engine::AudioSource> audioSource;
    std::vector<engine::AudioClip*> growlClips;
    std::vector<engine::AudioClip*> sniffClips;
    std::vector<engine::AudioClip*> yelpClips;
    std::vector<engine::AudioClip*> barkClips;
    std::vector<engine::AudioClip*> roarClips;
    std::vector<engine::AudioClip*> screechClips;
    // Order matters here: Call draws from the whole list, but Call1, Call2 and Call3 take entries
    // 0, 1 and 2.
    std::vector<engine::AudioClip*> callClips;
    std::vector<engine::AudioClip*> deathClips;

    void Growl();
    void Sniff();
    void Yelp();
    void Bark();
    void Roar();
    void Screech();
    void Call();
    void Death();
    void Call1();
    void Call2();
    void Call3();

    void Awake() override;
    void Start() override;

  private:
    // The kind text only words the warning for an empty list.
    void playRandom(const std::vector<engine::AudioClip*>& clips, const char* kind);
    void playEntry(std::size_t index);
};
