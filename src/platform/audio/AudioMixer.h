#pragma once
// The headless mixer: a module that advances every source's play heads with unscaled time at the start
// of each frame, ends one-shots and non-looping clips at their end, and keeps a record of what played,
// when (audio clock) and how loud, for tests and the play-through's report.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/scene/EngineModule.h"
#include "platform/scene/Ref.h"

namespace engine {

class AudioSource;

enum class AudioAction { Play, PlayScheduled, PlayOneShot, Stop, Pause, Resume, End, Volume, Pitch };

// One recorded event of a source.
struct AudioRecord {
    double time = 0.0;  // audio clock when it happened
    AudioAction action = AudioAction::Play;
    Ref<AudioSource> source;  // empty once the source is gone
    std::string object;       // the source's object name, kept for after it is gone
    std::string clip;         // clip name ("" when none)
    float volume = 0.0f;      // the source volume (× volume scale for one-shots)
    float pitch = 1.0f;
    double scheduledTime = 0.0;  // for PlayScheduled: when it is to start
    float heard = 0.0f;          // loudness at the listener when it happened
};

// The audio clock (seconds as a double, advancing with unscaled time; read-only).
class AudioSettings {
  public:
    static double dspTime();
    static int outputSampleRate() { return 48000; }
};

class AudioMixer : public EngineModule {
  public:
    // ---- the record ----------------------------------------------------------------------------------
    // The record keeps the latest kMaxRecords events; past that the older half is dropped, so a long
    // headless run stays bounded.
    static constexpr std::size_t kMaxRecords = 1 << 16;
    const std::vector<AudioRecord>& records() const { return records_; }
    std::vector<AudioRecord> records(AudioAction action) const;
    // Number of records of that action (and clip name, when given).
    int count(AudioAction action, std::string_view clip = {}) const;
    const AudioRecord* last(AudioAction action) const;
    void clearRecords() { records_.clear(); }

    // ---- what is sounding now --------------------------------------------------------------------
    struct Voice {
        AudioSource* source;
        const AudioClip* clip;
        double playHead;
        float heard;
        bool oneShot;
    };
    std::vector<Voice> voices() const;
    double dspTime() const;

    // ---- the listener's global settings (read through AudioListener) -------------------------------
    float listenerVolume() const { return listenerVolume_; }
    void setListenerVolume(float v) { listenerVolume_ = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
    bool listenerPaused() const { return listenerPaused_; }
    void setListenerPaused(bool p) { listenerPaused_ = p; }

    // ---- used by AudioSource -------------------------------------------------------------------------
    void add(AudioSource& s);
    void remove(AudioSource& s);
    void record(AudioAction action, AudioSource& s, const AudioClip* clip, float volume,
                double scheduledTime = 0.0);

    void beginFrame() override;
    int moduleOrder() const override { return 50; }

  private:
    std::vector<Ref<AudioSource>> sources_;  // creation order; emptied handles are pruned
    float listenerVolume_ = 1.0f;
    bool listenerPaused_ = false;
    std::vector<AudioRecord> records_;
};

}  // namespace engine
