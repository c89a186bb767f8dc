/*
 * Moves the play heads of the registered sources once per frame and logs their playback events.
 * Sources join the list through add when they wake and leave through remove when they are
 * destroyed. In between, beginFrame starts scheduled clips that are due and calls advance on each
 * source, which reports clip ends back through record. All times come from the engine's unscaled
 * clock.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace engine {

double AudioSettings::dspTime() {
    return Engine::get().clock().unscaledTime;
}

double AudioMixer::dspTime() const {
    return AudioSettings::dspTime();
}

std::vector<AudioRecord> AudioMixer::records(AudioAction action) const {
    std::vector<AudioRecord> out;
    for (const auto& r : records_) {
        if (r.action == action) out.push_back(r);
    }
    return out;
}

int AudioMixer::count(AudioAction action, std::string_view clip) const {
    return static_cast<int>(std::count_if(records_.begin(), records_.end(), [&](const AudioRecord& r) {
        return r.action == action && (clip.empty() || r.clip == clip);
    }));
}

const AudioRecord* AudioMixer::last(AudioAction action) const {
    for (auto it = records_.rbegin(); it != records_.rend(); ++it) {
        if (it->action == action) return &*it;
    }
    return nullptr;
}

std::vector<AudioMixer::Voice> AudioMixer::voices() const {
    std::vector<Voice> out;
    for (const auto& ref : sources_) {
        AudioSource* s = ref.get();
        // sounding() does not tell whether a voice exists, so the main clip and the one-shots are
        // tested separately below.
        if (!s || !s->sounding()) continue;
        const float att = s->attenuation();
        if (s->playing_ && s->playingClip_) {
            out.push_back({s, s->playingClip_, s->playHead_, s->volume_ * att, false});
        }
        for (const auto& o : s->oneShots_) {
            out.push_back({s, o.clip, o.playHead, s->volume_ * o.volumeScale * att, true});
        }
    }
    return out;
}

// A source already in the list is left alone; a second entry would advance its play heads twice
// per frame.
void AudioMixer::add(AudioSource& s) {
    for (const auto& r : sources_) {
        if (r.get() == &s) return;
    }
    sources_.emplace_back(s);
}

void AudioMixer::remove(AudioSource& s) {
    sources_.erase(std::remove_if(sources_.begin(), sources_.end(),
                                  [&](const Ref<AudioSource>& r) { return !r || r.get() == &s; }),
                   sources_.end());
}

void AudioMixer::record(AudioAction action, AudioSource& s, const AudioClip* clip, float volume,
                        double scheduledTime) {
    AudioRecord r;
    r.time = dspTime();
    r.action = action;
    r.source.reset(&s);
    r.object = s.gameObject().name();
    r.clip = clip ? clip->name() : std::string();
    r.volume = volume;
    r.pitch = s.pitch();
    r.scheduledTime = scheduledTime;
    // Events that silence a source log 0. Others log the loudness at that moment: volume 0.5 with
    // attenuation 0.5 gives 0.25.
    r.heard = (action == AudioAction::Stop || action == AudioAction::Pause || action == AudioAction::End)
                  ? 0.0f
                  : volume * s.attenuation();
    // At 65536 records the oldest 32768 go in one erase, so the shifting cost is rare. Pointers
    // obtained from last() do not survive it.
    if (records_.size() >= kMaxRecords) {
        records_.erase(records_.begin(), records_.begin() + static_cast<std::ptrdiff_t>(kMaxRecords / 2));
    }
    records_.push_back(std::move(r));
}

void AudioMixer::beginFrame() {
    const double now = dspTime();
    const double dt = Engine::get().clock().unscaledDeltaTime;
    sources_.erase(
        std::remove_if(sources_.begin(), sources_.end(), [](const Ref<AudioSource>& r) { return !r; }),
        sources_.end());
    // Iterating over a copy keeps the loop valid if sources_ changes while it runs.
    const auto snapshot = sources_;
    for (const auto& ref : snapshot) {
        AudioSource* s = ref.get();
        if (!s) continue;
        bool started = false;
        if (s->scheduled_ && now >= s->scheduledAt_) {
            // A scheduled clip starts on its exact audio-clock time, part-way into the last frame.
            s->scheduled_ = false;
            s->playing_ = true;
            // Due at 10.00 and seen at 10.02 with pitch 1, the head starts at 0.02. The started
            // flag stops advance from adding the whole frame on top.
            s->playHead_ = (now - s->scheduledAt_) * s->pitch_;
            started = true;
        }
        s->advance(dt, started);
    }
}

}  // namespace engine
