#pragma once
// The older clip player: named clips played or cross-faded by name, each with a playback state (time,
// speed, wrap). Headless, a cross-fade switches at once. Clip curves and events apply as for Animator.

#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/scene/Component.h"

namespace engine {

struct AnimationState {
    std::string name;
    AnimationClip* clip = nullptr;
    float speed = 1.0f;
    double time = 0.0;     // seconds into the clip (unwrapped)
    bool enabled = false;  // playing
    float weight = 0.0f;
    WrapMode wrapMode = WrapMode::Once;
    bool fresh = true;  // started and not yet advanced: an event at 0 still fires

    float length() const { return clip ? clip->length() : 0.0f; }
    float normalizedTime() const { return length() > 0.0f ? static_cast<float>(time / length()) : 0.0f; }
    void setNormalizedTime(float t) { time = static_cast<double>(t) * length(); }
};

class Animation : public Component {
  public:
    // ---- editor values -----------------------------------------------------------------------------
    // Adds a clip under a name (the clip's own by default); its state takes the clip's wrap mode.
    void addClip(AnimationClip* clip, std::string name = {});
    AnimationClip* clip() const { return defaultClip_; }
    void setClip(AnimationClip* clip);  // the default clip (added too when new)
    bool playAutomatically = true;

    // ---- playback ---------------------------------------------------------------------------------
    // Plays the default clip or the named one from its start, stopping the others; false when unknown.
    bool play();
    bool play(std::string_view name);
    // Headless: the named clip becomes the only one playing (from its start unless it already plays).
    void crossFade(std::string_view name, float fadeLength = 0.3f);
    void stop();
    void stop(std::string_view name);

    // ---- state --------------------------------------------------------------------------------------
    bool isPlaying() const;
    bool isPlaying(std::string_view name) const;
    AnimationState* state(std::string_view name);
    const AnimationState* state(std::string_view name) const;
    AnimationClip* getClip(std::string_view name) const;
    int getClipCount() const { return static_cast<int>(states_.size()); }
    const std::vector<AnimationState>& states() const { return states_; }

    // Advances by dt seconds now (the module calls this each frame).
    void update(float dt);

  protected:
    void engineAwake() override;
    void engineEnable() override;
    void engineDisable() override;

  private:
    void start(AnimationState& s, bool rewind);

    std::vector<AnimationState> states_;
    AnimationClip* defaultClip_ = nullptr;
};

}  // namespace engine
