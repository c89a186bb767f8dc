#pragma once
// A sound asset: a name and a length in seconds. Clips are created by content and live for the whole
// process, so a clip pointer kept in a field never dangles; identity is the pointer.

#include <string>
#include <string_view>

namespace engine {

class AudioClip {
  public:
    // A new clip (a fresh identity even when the name repeats). Lengths below 0 read as 0.
    static AudioClip& create(std::string name, float lengthSeconds, int frequency = 44100, int channels = 2);
    // The most recently created clip of that name, or nullptr.
    static AudioClip* find(std::string_view name);

    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    int samples() const { return static_cast<int>(static_cast<double>(length_) * frequency_); }

  private:
    AudioClip(std::string name, float length, int frequency, int channels);
    friend struct AudioClipStore;

    std::string name_;
    float length_ = 0.0f;
    int frequency_ = 44100;
    int channels_ = 2;
};

}  // namespace engine
