/*
 * Holds the clip assets and applies them to an animated object. One process-wide store owns each
 * clip that create makes and does not drop any while the program runs, so plain clip pointers stay
 * usable. Events are delivered as messages for a span of playback time; curves are stored as
 * bindings, each a child path with a function that blends one property. A player turns its
 * playback seconds into clip seconds with wrapTime and passes the result to sample.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>

#include "platform/core/Log.h"
#include "platform/scene/Transform.h"

namespace engine {

struct AnimationClipStore {
    static std::deque<std::unique_ptr<AnimationClip>>& clips() {
        // A function-local static is built on first use, so clips created while other globals are
        // being initialised find the store ready.
        static std::deque<std::unique_ptr<AnimationClip>> store;
        return store;
    }
};

AnimationClip::AnimationClip(std::string name, float length, WrapMode mode)
    : name_(std::move(name)), length_(length > 0.0f ? length : 0.0f), wrapMode_(mode) {}

AnimationClip& AnimationClip::create(std::string name, float length, WrapMode wrapMode) {
    auto& all = AnimationClipStore::clips();
    // The constructor is private, so make_unique could not call it; this static member can.
    all.push_back(std::unique_ptr<AnimationClip>(new AnimationClip(std::move(name), length, wrapMode)));
    return *all.back();
}

AnimationClip* AnimationClip::find(std::string_view name) {
    auto& all = AnimationClipStore::clips();
    // Searched from the newest back, so a later clip hides an earlier one of the same name.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if ((*it)->name() == name) return it->get();
    }
    return nullptr;
}

// ---- events ------------------------------------------------------------------------------------------

void AnimationClip::addEvent(AnimationEvent e) {
    // An equal time goes in after those already there, so simultaneous events fire in the order
    // added.
    auto it = std::upper_bound(events_.begin(), events_.end(), e.time,
                               [](float t, const AnimationEvent& x) { return t < x.time; });
    events_.insert(it, std::move(e));
}

void AnimationClip::addEvent(float time, std::string functionName, MessageArg parameter) {
    addEvent(AnimationEvent{time, std::move(functionName), std::move(parameter)});
}

void AnimationClip::callEvent(GameObject& target, const AnimationEvent& e) const {
    // A handler may add or remove components: work on handles taken before the first call.
    std::vector<Ref<Component>> receivers;
    for (const auto& c : target.components()) receivers.emplace_back(c.get());
    bool answered = false;
    for (const auto& r : receivers) {
        // The call stands to the left of the "or", so later components still get the message once
        // one has answered.
        if (Component* c = r.get(); c && !c->isDestroyed())
            answered = c->receiveMessage(e.functionName, e.parameter) || answered;
    }
    if (!answered) {
        Log::warning("Animation event '{0}' of clip {1} has no receiver on {2}", e.functionName, name_,
                     target.name());
    }
}

void AnimationClip::fireEvents(GameObject& target, double from, double to, bool includeStart) const {
    if (events_.empty() || to < from) return;
    const Ref<GameObject> alive(target);
    // The start is normally left out because the span before ended on it; an event on the border
    // of two frames thus fires once.
    auto inWindow = [&](double t) { return (includeStart ? t >= from : t > from) && t <= to; };
    const double len = length_;
    // A zero length also takes this path, which keeps the division by length below from dividing
    // by zero.
    if (!isLooping() || len <= 0.0) {
        for (const auto& e : events_) {
            if (!alive) return;
            if (inWindow(e.time)) callEvent(target, e);
        }
        return;
    }
    // Every pass of a looping clip fires its events again; a runaway frame is capped.
    const long long first = static_cast<long long>(std::floor(from / len));
    const long long last = std::min(static_cast<long long>(std::floor(to / len)), first + 1000);
    for (long long pass = first; pass <= last; ++pass) {
        for (const auto& e : events_) {
            // Any handler may have destroyed the target, so this is asked before each event.
            if (!alive) return;
            if (inWindow(static_cast<double>(pass) * len + e.time)) callEvent(target, e);
        }
    }
}

// ---- curves ------------------------------------------------------------------------------------------

void AnimationClip::addBinding(std::string path, std::string property, float duration,
                               std::function<void(GameObject&, float, float)> apply) {
    bindings_.push_back({std::move(path), std::move(property), duration, std::move(apply)});
}

void AnimationClip::setLocalPositionCurve(std::string path, Vector3Curve curve) {
    addBinding(std::move(path), "localPosition", curve.duration(),
               [curve = std::move(curve)](GameObject& go, float t, float w) {
                   Transform& tr = go.transform();
                   // Blends from the transform's current value, so a weight below 1 depends on
                   // what was written before it.
                   tr.setLocalPosition(Vector3::lerp(tr.localPosition(), curve.evaluate(t), w));
               });
}

void AnimationClip::setLocalEulerCurve(std::string path, Vector3Curve curve) {
    addBinding(std::move(path), "localEulerAngles", curve.duration(),
               [curve = std::move(curve)](GameObject& go, float t, float w) {
                   Transform& tr = go.transform();
                   tr.setLocalRotation(
                       Quaternion::slerp(tr.localRotation(), Quaternion::euler(curve.evaluate(t)), w));
               });
}

void AnimationClip::setLocalScaleCurve(std::string path, Vector3Curve curve) {
    addBinding(std::move(path), "localScale", curve.duration(),
               [curve = std::move(curve)](GameObject& go, float t, float w) {
                   Transform& tr = go.transform();
                   tr.setLocalScale(Vector3::lerp(tr.localScale(), curve.evaluate(t), w));
               });
}

std::vector<std::string> AnimationClip::bindings() const {
    std::vector<std::string> out;
    for (const auto& b : bindings_) out.push_back(b.path + ":" + b.property);
    return out;
}

float AnimationClip::wrapTime(double time) const {
    const double len = length_;
    if (len <= 0.0) return 0.0f;
    switch (wrapMode_) {
        case WrapMode::Loop: {
            // fmod keeps the sign: in a 2 s clip, -0.5 stays -0.5 and becomes 1.5 here. Exactly 2
            // gives 0, the start pose.
            double t = std::fmod(time, len);
            if (t < 0.0) t += len;
            return static_cast<float>(t);
        }
        case WrapMode::PingPong: {
            // One cycle is there and back: in a 2 s clip, time 3 lies on the way back and gives 4
            // - 3 = 1.
            double t = std::fmod(time, 2.0 * len);
            if (t < 0.0) t += 2.0 * len;
            return static_cast<float>(t <= len ? t : 2.0 * len - t);
        }
        // Both modes clamp alike; ending a finished Once state is up to Animation::update.
        case WrapMode::Once:
        case WrapMode::ClampForever:
            break;
    }
    return static_cast<float>(std::clamp(time, 0.0, len));
}

void AnimationClip::sample(GameObject& root, float time, float weight) const {
    const float w = Mathf::clamp01(weight);
    if (w <= 0.0f) return;
    // Bindings run in the order added, so at full weight the later of two on the same property
    // wins.
    for (const auto& b : bindings_) {
        GameObject* target = &root;
        if (!b.path.empty()) {
            Transform* t = root.transform().find(b.path);
            if (!t) continue;  // a missing child leaves that curve unbound
            target = &t->gameObject();
        }
        b.apply(*target, time, w);
    }
}

}  // namespace engine
