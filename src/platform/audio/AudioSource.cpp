/*
 * Keeps the playback state of one source: a main voice that can be playing, scheduled or paused,
 * and a list of one-shot voices beside it. The play calls only set this state and log an event;
 * the heads then move in advance, which AudioMixer calls at the start of each frame. Loudness is
 * worked out on demand from volume, distance, mute and the listener's volume. A source must have
 * registered with the mixer on waking to be advanced.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace engine {

namespace {
AudioMixer& mixer() {
    return Engine::get().module<AudioMixer>();
}
float clampf(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
}  // namespace

// ---- settings ------------------------------------------------------------------------------------------

void AudioSource::setClip(AudioClip* clip) {
    clip_ = clip;
}

void AudioSource::setVolume(float v) {
    const float nv = clampf(v, 0.0f, 1.0f);
    // Compared after clamping, so asking for 1.5 at full volume changes nothing and logs nothing.
    if (nv == volume_) return;
    volume_ = nv;
    if (awake_) mixer().record(AudioAction::Volume, *this, playingClip_ ? playingClip_ : clip_, volume_);
}

void AudioSource::setPitch(float p) {
    const float np = clampf(p, -3.0f, 3.0f);
    if (np == pitch_) return;
    pitch_ = np;
    if (awake_) mixer().record(AudioAction::Pitch, *this, playingClip_ ? playingClip_ : clip_, volume_);
}

void AudioSource::setSpatialBlend(float v) {
    spatialBlend_ = clampf(v, 0.0f, 1.0f);
}
void AudioSource::setMinDistance(float v) {
    minDistance_ = std::max(v, 0.0f);
    // Raising the minimum to 600 with the default maximum of 500 lifts the maximum to 600 too, so
    // the span used in attenuation cannot turn negative.
    maxDistance_ = std::max(maxDistance_, minDistance_);
}
void AudioSource::setMaxDistance(float v) {
    maxDistance_ = std::max(v, minDistance_);
}

// ---- playback ----------------------------------------------------------------------------------------

void AudioSource::startMain(double playHead) {
    // The clip is fixed here for the whole run of the main voice. Clearing scheduled_ below also
    // cancels a pending start, which would otherwise restart the clip later.
    playingClip_ = clip_;
    playing_ = true;
    paused_ = false;
    scheduled_ = false;
    playHead_ = playHead;
}

void AudioSource::play() {
    if (!clip_) return;
    if (!isActiveAndEnabled()) {
        Log::warning("Can not play a disabled audio source ({0})", gameObject().name());
        return;
    }
    // With a negative pitch the head runs backwards, so it has to start at the clip's end.
    startMain(pitch_ < 0.0f ? clip_->length() : 0.0);
    mixer().record(AudioAction::Play, *this, clip_, volume_);
}

void AudioSource::playDelayed(float delay) {
    playScheduled(AudioSettings::dspTime() + std::max(delay, 0.0f));
}

void AudioSource::playScheduled(double dspTime) {
    if (!clip_) return;
    if (!isActiveAndEnabled()) {
        Log::warning("Can not play a disabled audio source ({0})", gameObject().name());
        return;
    }
    const double now = AudioSettings::dspTime();
    // Logged before the time is checked, and no Play record follows, so a start through this
    // method counts only as PlayScheduled.
    mixer().record(AudioAction::PlayScheduled, *this, clip_, volume_, dspTime);
    if (dspTime <= now) {
        startMain(pitch_ < 0.0f ? clip_->length() : 0.0);
        return;
    }
    playingClip_ = clip_;
    // A main clip still running falls silent now, not at the scheduled time. One-shots carry on.
    playing_ = false;
    paused_ = false;
    scheduled_ = true;
    scheduledAt_ = dspTime;
    playHead_ = 0.0;
}

void AudioSource::playOneShot(AudioClip* clip, float volumeScale) {
    if (!clip) {
        Log::warning("A one-shot without a clip on {0}: nothing plays", gameObject().name());
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::warning("Can not play a disabled audio source ({0})", gameObject().name());
        return;
    }
    oneShots_.push_back({clip, volumeScale, 0.0});
    mixer().record(AudioAction::PlayOneShot, *this, clip, volume_ * volumeScale);
}

void AudioSource::stop() {
    // Read before the state is cleared. Stopping an idle source, as engineDisable may do, then
    // leaves no record.
    const bool any = playing_ || scheduled_ || paused_ || !oneShots_.empty();
    const AudioClip* c = playingClip_ ? playingClip_ : clip_;
    playing_ = false;
    paused_ = false;
    scheduled_ = false;
    playHead_ = 0.0;
    oneShots_.clear();
    if (any) mixer().record(AudioAction::Stop, *this, c, volume_);
}

void AudioSource::pause() {
    // One-shots alone are enough to pause, but a source that only waits for its scheduled start is
    // not paused.
    if (paused_ || (!playing_ && oneShots_.empty())) return;
    paused_ = true;
    mixer().record(AudioAction::Pause, *this, playingClip_, volume_);
}

void AudioSource::unPause() {
    if (!paused_) return;
    paused_ = false;
    mixer().record(AudioAction::Resume, *this, playingClip_, volume_);
}

// ---- state -------------------------------------------------------------------------------------------

bool AudioSource::isPlaying() const {
    if (paused_) return false;
    return playing_ || scheduled_ || !oneShots_.empty();
}

void AudioSource::setTime(float seconds) {
    const AudioClip* c = playingClip_ ? playingClip_ : clip_;
    // Without a clip the length is 0, so any requested time ends up as 0.
    const double len = c ? c->length() : 0.0;
    playHead_ = std::clamp(static_cast<double>(seconds), 0.0, len);
}

// Tells whether voices may move and be heard, not whether there are any; callers check for a voice
// themselves.
bool AudioSource::sounding() const {
    if (paused_ || !isActiveAndEnabled()) return false;
    if (AudioListener::pause() && !ignoreListenerPause_) return false;
    return true;
}

float AudioSource::attenuation() const {
    float distanceGain = 1.0f;
    if (spatialBlend_ > 0.0f) {
        if (AudioListener* l = AudioListener::current()) {
            const float d = Vector3::distance(l->transform().position(), transform().position());
            if (d > minDistance_) {
                if (rolloffMode_ == AudioRolloffMode::Logarithmic) {
                    // With the defaults 1 and 500, a source 4 away gets 1/4. Past the maximum the
                    // gain stops falling: at 800 it is still 1/500.
                    distanceGain = minDistance_ / std::min(d, maxDistance_);
                } else {
                    // Custom rolloff takes this linear branch as well. With minimum 10 and maximum
                    // 110, a distance of 35 gives 1 - 25/100 = 0.75. A zero span means silence
                    // past the minimum and avoids dividing by zero.
                    const float span = maxDistance_ - minDistance_;
                    distanceGain = span > 0.0f ? clampf(1.0f - (d - minDistance_) / span, 0.0f, 1.0f) : 0.0f;
                }
            }
        }
    }
    // Blends between full gain and the distance gain: 0.25 at blend 0.5 gives 1 - 0.75 * 0.5 =
    // 0.625.
    const float gain = 1.0f + (distanceGain - 1.0f) * spatialBlend_;
    return mute_ ? 0.0f : gain * AudioListener::volume();
}

float AudioSource::heardVolume() const {
    if (!playing_ || !sounding()) return 0.0f;
    return volume_ * attenuation();
}

void AudioSource::advance(double dt, bool mainJustStarted) {
    if (!sounding()) return;
    const double step = dt * pitch_;
    if (playing_ && playingClip_ && !mainJustStarted) {
        const double len = playingClip_->length();
        playHead_ += step;
        if (playHead_ >= len || playHead_ < 0.0) {
            if (loop_ && len > 0.0) {
                // Keeps the overshoot so loops stay in time. For a 2 second clip, 2.5 wraps to
                // 0.5, and -0.5 running backwards becomes 1.5. The len > 0 test above keeps fmod
                // from a zero divisor.
                playHead_ = std::fmod(playHead_, len);
                if (playHead_ < 0.0) playHead_ += len;
            } else {
                playing_ = false;
                playHead_ = 0.0;
                mixer().record(AudioAction::End, *this, playingClip_, volume_);
            }
        }
    }
    for (auto it = oneShots_.begin(); it != oneShots_.end();) {
        // One-shots move forward even under a negative pitch, so they still reach their end.
        it->playHead += std::abs(step);
        if (it->playHead >= it->clip->length()) {
            // Must come before the erase, which destroys the entry being read.
            mixer().record(AudioAction::End, *this, it->clip, volume_ * it->volumeScale);
            it = oneShots_.erase(it);
        } else {
            ++it;
        }
    }
}

// ---- engine hooks --------------------------------------------------------------------------------------

void AudioSource::engineAwake() {
    awake_ = true;
    mixer().add(*this);
}

void AudioSource::engineEnable() {
    // Runs on every enable, not just the first, so re-enabling a source starts its clip from the
    // beginning.
    if (playOnAwake_ && clip_) play();
}

void AudioSource::engineDisable() {
    stop();
}

void AudioSource::engineDestroy() {
    // The engine or its mixer may be absent at this point, so both are tested instead of going
    // through mixer().
    if (Engine::current()) {
        if (auto* m = Engine::current()->findModule<AudioMixer>()) m->remove(*this);
    }
}

}  // namespace engine
