/*
 * Plays named clips, one state at a time: play and crossFade both go through start, which silences
 * the other states, and update then moves the running state's time, fires the events passed over
 * and writes the pose. State pointers handed out point into the states vector, so adding a clip
 * under a new name can invalidate them.
 */
#include "platform/animation/Animation.h"

#include "platform/animation/AnimationSystem.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"

namespace engine {

void Animation::addClip(AnimationClip* clip, std::string name) {
    if (!clip) return;
    if (name.empty()) name = clip->name();
    // A known name keeps its state, including time and speed, and swaps only the clip and wrap
    // mode.
    if (AnimationState* s = state(name)) {
        s->clip = clip;
        s->wrapMode = clip->wrapMode();
    } else {
        AnimationState st;
        st.name = std::move(name);
        st.clip = clip;
        st.wrapMode = clip->wrapMode();
        states_.push_back(std::move(st));
    }
    if (!defaultClip_) defaultClip_ = clip;
}

void Animation::setClip(AnimationClip* clip) {
    defaultClip_ = clip;
    if (!clip) return;
    // A clip already held under some name is not added again, so its state keeps its settings.
    for (const auto& s : states_) {
        if (s.clip == clip) return;
    }
    addClip(clip);
}

AnimationState* Animation::state(std::string_view name) {
    for (auto& s : states_) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

const AnimationState* Animation::state(std::string_view name) const {
    return const_cast<Animation*>(this)->state(name);
}

AnimationClip* Animation::getClip(std::string_view name) const {
    const AnimationState* s = state(name);
    return s ? s->clip : nullptr;
}

void Animation::start(AnimationState& s, bool rewind) {
    for (auto& o : states_) {
        if (&o != &s) {
            o.enabled = false;
            o.weight = 0.0f;
            o.time = 0.0;
        }
    }
    // Cross-fading to a state already at 1.2 s lets it run on from there, while play sends it back
    // to 0 and lets an event at 0 fire again.
    if (rewind || !s.enabled) {
        s.time = 0.0;
        s.fresh = true;
    }
    s.enabled = true;
    s.weight = 1.0f;
}

bool Animation::play() {
    if (!defaultClip_) return false;
    // The default is kept as a clip, not a name, so the first state holding it supplies the name
    // to play.
    for (auto& s : states_) {
        if (s.clip == defaultClip_) return play(s.name);
    }
    return false;
}

bool Animation::play(std::string_view name) {
    AnimationState* s = state(name);
    if (!s) {
        Log::warning("The animation state {0} could not be played on {1}: no such clip", std::string(name),
                     gameObject().name());
        return false;
    }
    // An inactive or disabled player refuses without a warning, and its states stay as they were.
    if (!isActiveAndEnabled()) return false;
    start(*s, true);
    return true;
}

void Animation::crossFade(std::string_view name, float /*fadeLength*/) {
    AnimationState* s = state(name);
    if (!s) {
        Log::warning("The animation state {0} could not be cross-faded on {1}: no such clip",
                     std::string(name), gameObject().name());
        return;
    }
    if (!isActiveAndEnabled()) return;
    start(*s, false);
}

void Animation::stop() {
    for (auto& s : states_) {
        s.enabled = false;
        s.weight = 0.0f;
        s.time = 0.0;
    }
}

void Animation::stop(std::string_view name) {
    if (AnimationState* s = state(name)) {
        s->enabled = false;
        s->weight = 0.0f;
        s->time = 0.0;
    }
}

bool Animation::isPlaying() const {
    for (const auto& s : states_) {
        if (s.enabled) return true;
    }
    return false;
}

bool Animation::isPlaying(std::string_view name) const {
    const AnimationState* s = state(name);
    return s && s->enabled;
}

void Animation::update(float dt) {
    // An event handler may destroy this component, so the handle is tested after the events and
    // before a member is touched again.
    const Ref<Animation> self(this);
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (!states_[i].enabled || !states_[i].clip) continue;
        AnimationClip* clip = states_[i].clip;
        const double from = states_[i].time;
        const double delta = static_cast<double>(dt) * states_[i].speed;
        states_[i].time += delta;
        // Standing still or running backwards fires no events, and fresh stays set until the first
        // forward step.
        if (delta > 0.0) {
            const bool first = states_[i].fresh;
            states_[i].fresh = false;
            clip->fireEvents(gameObject(), from, states_[i].time, first);
            if (!self || i >= states_.size() || !states_[i].enabled) return;
        }
        // Taken only after the events: a handler that adds a clip can move the vector's storage
        // and leave an earlier reference dangling.
        AnimationState& s = states_[i];
        const double len = clip->length();
        // In a 2 s clip at 1.95, a step of 0.1 gives 2.05 and ends it on the pose at 2; a negative
        // speed ends it below 0 on the pose at 0.
        const bool ended = (s.wrapMode == WrapMode::Once) && (s.time >= len || s.time < 0.0);
        if (ended) {
            // The last pose stays; the clip stops and rewinds.
            clip->sample(gameObject(), s.time < 0.0 ? 0.0f : static_cast<float>(len), 1.0f);
            s.enabled = false;
            s.weight = 0.0f;
            s.time = 0.0;
            continue;
        }
        const WrapMode saved = clip->wrapMode();
        const double t = s.time;
        float clipTime = 0.0f;
        if (s.wrapMode == saved) {
            clipTime = clip->wrapTime(t);
        } else {
            // The state's own wrap mode rules over the clip's.
            clip->setWrapMode(s.wrapMode);
            clipTime = clip->wrapTime(t);
            // Other players may hold the same clip, so its own mode is put back before anything
            // else reads it.
            clip->setWrapMode(saved);
        }
        clip->sample(gameObject(), clipTime, 1.0f);
    }
}

void Animation::engineAwake() {
    // Registered once and not removed on disable; the system skips disabled players and drops dead
    // handles.
    Engine::get().module<AnimationSystem>().add(*this);
}

void Animation::engineEnable() {
    if (playAutomatically && defaultClip_) play();
}

void Animation::engineDisable() {
    stop();
}

}  // namespace engine
