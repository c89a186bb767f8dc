#pragma once
// An animation asset: a length, a wrap mode, events at clip times, and curves that write the animated
// object's transforms (itself or a child by path) and named fields of its components. Clips are created
// by content once and live for the whole process; identity is the pointer.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/animation/AnimationCurve.h"
#include "platform/math/Mathf.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace engine {

enum class WrapMode { Once, Loop, PingPong, ClampForever };

// At `time` seconds into the clip, the method or message `functionName` is called on every component of
// the animated object that answers it, with `parameter` as the message argument (empty: none).
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    MessageArg parameter;
};

class AnimationClip {
  public:
    static AnimationClip& create(std::string name, float length, WrapMode wrapMode = WrapMode::Once);
    static AnimationClip* find(std::string_view name);

    AnimationClip(const AnimationClip&) = delete;
    AnimationClip& operator=(const AnimationClip&) = delete;

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    void setLength(float seconds) { length_ = seconds > 0.0f ? seconds : 0.0f; }
    WrapMode wrapMode() const { return wrapMode_; }
    void setWrapMode(WrapMode m) { wrapMode_ = m; }
    bool isLooping() const { return wrapMode_ == WrapMode::Loop || wrapMode_ == WrapMode::PingPong; }
    float frameRate = 60.0f;

    // ---- events ---------------------------------------------------------------------------------------
    void addEvent(AnimationEvent e);
    void addEvent(float time, std::string functionName, MessageArg parameter = {});
    const std::vector<AnimationEvent>& events() const { return events_; }

    // ---- curves -----------------------------------------------------------------------------------------
    // `path` is "" for the animated object itself, else a child path ("Armature/Spine").
    void setLocalPositionCurve(std::string path, Vector3Curve curve);
    void setLocalEulerCurve(std::string path, Vector3Curve curve);
    void setLocalScaleCurve(std::string path, Vector3Curve curve);
    // A float or vector field of the first component of type C on the object at `path`. The field name is
    // for inspection; the member pointer does the writing.
    template <class C>
    void setFieldCurve(std::string path, std::string field, float C::*member, AnimationCurve curve) {
        addBinding(std::move(path), std::move(field), curve.duration(),
                   [member, curve = std::move(curve)](GameObject& go, float t, float w) {
                       if (C* c = go.getComponent<C>())
                           c->*member = Mathf::lerp(c->*member, curve.evaluate(t), w);
                   });
    }
    template <class C>
    void setFieldCurve(std::string path, std::string field, Vector3 C::*member, Vector3Curve curve) {
        addBinding(std::move(path), std::move(field), curve.duration(),
                   [member, curve = std::move(curve)](GameObject& go, float t, float w) {
                       if (C* c = go.getComponent<C>())
                           c->*member = Vector3::lerp(c->*member, curve.evaluate(t), w);
                   });
    }
    // Names of the animated properties, "path:property", in the order added.
    std::vector<std::string> bindings() const;
    bool hasCurves() const { return !bindings_.empty(); }

    // ---- playback helpers ---------------------------------------------------------------------------
    // The clip time that `time` seconds of playback shows, by the wrap mode.
    float wrapTime(double time) const;
    // Writes every curve at clip time `time` onto `root`, blended by `weight` in [0, 1].
    void sample(GameObject& root, float time, float weight = 1.0f) const;
    // Calls the events whose time lies in (from, to] of playback time, counting every pass of a looping
    // clip; `includeStart` makes an event at exactly `from` fire too (the first frame of a state).
    void fireEvents(GameObject& target, double from, double to, bool includeStart) const;

  private:
    struct Binding {
        std::string path;
        std::string property;
        float duration;
        std::function<void(GameObject&, float, float)> apply;
    };
    AnimationClip(std::string name, float length, WrapMode mode);
    friend struct AnimationClipStore;
    void addBinding(std::string path, std::string property, float duration,
                    std::function<void(GameObject&, float, float)> apply);
    void callEvent(GameObject& target, const AnimationEvent& e) const;

    std::string name_;
    float length_ = 0.0f;
    WrapMode wrapMode_ = WrapMode::Once;
    std::vector<AnimationEvent> events_;
    std::vector<Binding> bindings_;
};

}  // namespace engine
