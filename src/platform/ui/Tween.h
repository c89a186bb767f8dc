#pragma once
// Tweens: move, scale, rotate and fade interface nodes and objects to a target over a duration, with an
// optional delay, easing and a completion call, on scaled time (default) or real time.
//
//   Tween::moveLocal(rt.transform(), {120, 120, 0}, 0.5f).setEase(Ease::OutQuad)
//       .onComplete(*this, [this] { gameObject().setActive(false); });
//
// A tween reads its start value when it begins (after its delay) and writes the exact target at its end,
// then calls its completion. It advances in the animation phase of the frame. A tween whose target
// (object or component) is destroyed is dropped silently and never calls back; a completion bound to an
// owner is skipped, with a warning, once that owner is gone.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector.h"
#include "platform/scene/EngineModule.h"

namespace engine {

class CanvasGroup;
class Component;
class GameObject;
class Graphic;
class RectTransform;
class Transform;

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
    OutElastic,
};

// The eased progress for a linear progress t in [0, 1] (0 gives 0 and 1 gives 1 for every ease).
float evaluateEase(Ease ease, float t);

struct TweenState;

// A weak handle to a started tween; reads inactive once it completed, was cancelled or lost its target.
class TweenHandle {
  public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<TweenState> s) : state_(std::move(s)) {}

    TweenHandle& setEase(Ease ease);
    TweenHandle& setDelay(float seconds);
    // Real (unscaled) time instead of scaled time.
    TweenHandle& setIgnoreTimeScale(bool ignore = true);
    TweenHandle& onComplete(std::function<void()> fn);
    // A completion that runs only while `owner` (anything with a lifeToken()) lives.
    template <class Owner>
    TweenHandle& onComplete(Owner& owner, std::function<void()> fn) {
        return onCompleteOwned(owner.lifeToken().watch(), std::move(fn));
    }

    // Stops it where it is; with `complete`, jumps to the end and calls the completion first.
    void cancel(bool complete = false);
    bool active() const;
    // Linear progress 0..1 of the running part (0 during the delay).
    float progress() const;

  private:
    TweenHandle& onCompleteOwned(std::weak_ptr<bool> owner, std::function<void()> fn);
    std::weak_ptr<TweenState> state_;
};

class Tween {
  public:
    // ---- transforms ---------------------------------------------------------------------------------
    static TweenHandle moveLocal(Transform& target, const Vector3& to, float duration);
    static TweenHandle move(Transform& target, const Vector3& to, float duration);  // world position
    static TweenHandle moveAnchored(RectTransform& target, const Vector2& to, float duration);
    static TweenHandle scale(Transform& target, const Vector3& to, float duration);  // local scale
    // Local Euler angles, interpolated per axis (so 0 to 360 is a full turn).
    static TweenHandle rotateLocal(Transform& target, const Vector3& eulerTo, float duration);

    // ---- graphics and groups ------------------------------------------------------------------------
    static TweenHandle fade(Graphic& target, float alpha, float duration);  // the colour's alpha
    static TweenHandle fade(CanvasGroup& target, float alpha, float duration);
    static TweenHandle color(Graphic& target, const Color& to, float duration);

    // ---- any value ----------------------------------------------------------------------------------
    // Calls onUpdate with the eased value from `from` to `to` each frame while `owner` lives.
    static TweenHandle value(Component& owner, float from, float to, float duration,
                             std::function<void(float)> onUpdate);

    // ---- by object ----------------------------------------------------------------------------------
    // Cancels every tween whose target is on this object (with `complete`, finishing them first).
    static int cancel(GameObject& object, bool complete = false);
    static bool isTweening(const GameObject& object);
    static int activeCount();
};

// The running tweens of the engine; created on first use.
class TweenModule : public EngineModule {
  public:
    TweenModule();
    ~TweenModule() override;
    void animate(float dt) override;

    std::shared_ptr<TweenState> add(std::shared_ptr<TweenState> s);
    int cancel(const GameObject& object, bool complete);
    bool isTweening(const GameObject& object) const;
    int activeCount() const;

  private:
    std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace engine
