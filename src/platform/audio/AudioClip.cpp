/*
 * Creates clip records from a name, length, frequency and channel count, keeps them in one shared
 * store and looks them up by name.
 */
#include "platform/audio/AudioClip.h"

#include <deque>
#include <memory>

namespace engine {

// Clips live for the process: a deque of owners keeps every pointer handed out valid.
struct AudioClipStore {
    static std::deque<std::unique_ptr<AudioClip>>& clips() {
        static std::deque<std::unique_ptr<AudioClip>> store;
        return store;
    }
    static AudioClip& make(std::string name, float length, int frequency, int channels) {
        clips().push_back(
            std::unique_ptr<AudioClip>(new AudioClip(std::move(name), length, frequency, channels)));
        return *clips().back();
    }
};

// Values that are not positive are replaced: a length of -2 becomes 0, a frequency of 0 becomes
// 44100 and 0 channels become 1.
AudioClip::AudioClip(std::string name, float length, int frequency, int channels)
    : name_(std::move(name)),
      length_(length > 0.0f ? length : 0.0f),
      frequency_(frequency > 0 ? frequency : 44100),
      channels_(channels > 0 ? channels : 1) {}

AudioClip& AudioClip::create(std::string name, float lengthSeconds, int frequency, int channels) {
    return AudioClipStore::make(std::move(name), lengthSeconds, frequency, channels);
}

// Searches from the newest clip back, so when a name was used twice the later clip is returned;
// nullptr when none matches.
AudioClip* AudioClip::find(std::string_view name) {
    auto& all = AudioClipStore::clips();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if ((*it)->name() == name) return it->get();
    }
    return nullptr;
}

}  // namespace engine
