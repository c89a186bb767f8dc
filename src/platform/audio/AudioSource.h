#pragma once
// A sound player on an object; an object may carry several (the first one is getComponent's). Playback is
// simulated by the AudioMixer module, which advances play heads with unscaled time and records every
// play, stop, pause and volume or pitch change.

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace engine {

enum class AudioRolloffMode { Logarithmic, Linear, Custom };
enum class AudioVelocityUpdateMode { Auto, Fixed, Dynamic };

class AudioSource : public Component {
  public:
    // ---- settings (editor values, with their defaults) ------------------------------------------
    AudioClip* clip() const { return clip_; }
    void setClip(AudioClip* clip);  // nullptr clears it; a playing clip keeps playing until stop
    float volume() const { return volume_; }
    void setVolume(float v);  // clamped to [0, 1]
    float pitch() const { return pitch_; }
    void setPitch(float p);  // clamped to [-3, 3]; 0 freezes the play head
    bool loop() const { return loop_; }
    void setLoop(bool v) { loop_ = v; }
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool v) { playOnAwake_ = v; }
    bool mute() const { return mute_; }
    void setMute(bool v) { mute_ = v; }
    float spatialBlend() const { return spatialBlend_; }
    void setSpatialBlend(float v);  // 0 flat, 1 fully positional; clamped to [0, 1]
    float minDistance() const { return minDistance_; }
    void setMinDistance(float v);  // >= 0
    float maxDistance() const { return maxDistance_; }
    void setMaxDistance(float v);  // >= minDistance
    AudioRolloffMode rolloffMode() const { return rolloffMode_; }
    void setRolloffMode(AudioRolloffMode m) { rolloffMode_ = m; }
    float dopplerLevel() const { return dopplerLevel_; }
    void setDopplerLevel(float v) { dopplerLevel_ = v < 0.0f ? 0.0f : (v > 5.0f ? 5.0f : v); }
    float panStereo() const { return panStereo_; }
    void setPanStereo(float v) { panStereo_ = v < -1.0f ? -1.0f : (v > 1.0f ? 1.0f : v); }
    int priority() const { return priority_; }
    void setPriority(int v) { priority_ = v < 0 ? 0 : (v > 256 ? 256 : v); }
    bool ignoreListenerPause() const { return ignoreListenerPause_; }
    void setIgnoreListenerPause(bool v) { ignoreListenerPause_ = v; }
    // Recorded only: the headless mixer has no effects chain.
    bool bypassEffects = false;
    bool bypassListenerEffects = false;
    bool bypassReverbZones = false;
    AudioVelocityUpdateMode velocityUpdateMode = AudioVelocityUpdateMode::Auto;

    // ---- playback ----------------------------------------------------------------------------------
    // Plays the clip from the start (a playing or paused clip restarts). Without a clip nothing plays.
    void play();
    // Plays after `delay` seconds of the audio clock.
    void playDelayed(float delay);
    // Plays when the audio clock reaches `dspTime`; a time already past plays at once.
    void playScheduled(double dspTime);
    // An extra voice of `clip` at volume × volumeScale that ends at the clip's end; it does not touch the
    // main clip, and stop() ends it too.
    void playOneShot(AudioClip* clip, float volumeScale = 1.0f);
    void stop();
    // Keeps the play head; unPause resumes from it.
    void pause();
    void unPause();

    // ---- state -------------------------------------------------------------------------------------
    // The main clip is playing or scheduled, or a one-shot still sounds (a paused source is not playing).
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    bool isScheduled() const { return scheduled_; }
    double scheduledTime() const { return scheduledAt_; }
    // Play head of the main clip in seconds.
    float time() const { return static_cast<float>(playHead_); }
    void setTime(float seconds);
    // One-shot voices still sounding on this source.
    int oneShotCount() const { return static_cast<int>(oneShots_.size()); }
    // Loudness at the listener right now: volume × distance attenuation (by spatial blend) × listener
    // volume; 0 when muted or not sounding.
    float heardVolume() const;
    // The same for an arbitrary base volume (one-shots).
    float attenuation() const;

  protected:
    void engineAwake() override;
    void engineEnable() override;
    void engineDisable() override;
    void engineDestroy() override;

  private:
    friend class AudioMixer;
    friend class AudioListener;
    struct OneShot {
        AudioClip* clip;
        float volumeScale;
        double playHead;
    };
    void startMain(double playHead);
    // Mixer: moves the play heads by dt seconds of unscaled time (the main one not in its starting frame).
    void advance(double dt, bool mainJustStarted);
    bool sounding() const;  // playing, not paused, active and enabled

    AudioClip* clip_ = nullptr;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool playOnAwake_ = true;
    bool mute_ = false;
    float spatialBlend_ = 0.0f;
    float minDistance_ = 1.0f;
    float maxDistance_ = 500.0f;
    AudioRolloffMode rolloffMode_ = AudioRolloffMode::Logarithmic;
    float dopplerLevel_ = 1.0f;
    float panStereo_ = 0.0f;
    int priority_ = 128;
    bool ignoreListenerPause_ = false;

    bool awake_ = false;                // editor values set before waking are not recorded as changes
    AudioClip* playingClip_ = nullptr;  // the clip the main voice plays (set at play time)
    bool playing_ = false;
    bool paused_ = false;
    bool scheduled_ = false;
    double scheduledAt_ = 0.0;
    double playHead_ = 0.0;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
