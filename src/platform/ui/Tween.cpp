/*
 * Moves values of objects and components over time. Each Tween function goes through start(),
 * which packs reading and writing the value into a TweenState and adds it to the TweenModule. The
 * module's list keeps the state alive, and animate() advances it each frame, while a TweenHandle
 * reaches it only weakly and does nothing once it is gone. Targets are held as raw pointers, so
 * their life token is checked before they are read or written. Cancelling only sets the finished
 * flag; animate() takes the entry off the list.
 */
#include "platform/ui/Tween.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/math/Mathf.h"
#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace engine {

// ---- easing ------------------------------------------------------------------------------------------

float evaluateEase(Ease ease, float t) {
    // Pins both ends, as not every curve lands there by itself: OutElastic would give about 1.0005
    // at 1.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    constexpr float kBack = 1.70158f;
    constexpr float kBackInOut = kBack * 1.525f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = t - 1.0f;
            return u * u * u + 1.0f;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4.0f * t * t * t;
            const float u = 2.0f * t - 2.0f;
            return 0.5f * u * u * u + 1.0f;
        }
        case Ease::InSine:
            return 1.0f - std::cos(t * Mathf::PI * 0.5f);
        case Ease::OutSine:
            return std::sin(t * Mathf::PI * 0.5f);
        case Ease::InOutSine:
            return -0.5f * (std::cos(Mathf::PI * t) - 1.0f);
        case Ease::InBack:
            // Dips below 0 before rising: at 0.5 the result is about -0.088, so the tweened value
            // first backs away from its target.
            return t * t * ((kBack + 1.0f) * t - kBack);
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return u * u * ((kBack + 1.0f) * u + kBack) + 1.0f;
        }
        case Ease::InOutBack: {
            float u = t * 2.0f;
            if (u < 1.0f) return 0.5f * (u * u * ((kBackInOut + 1.0f) * u - kBackInOut));
            u -= 2.0f;
            return 0.5f * (u * u * ((kBackInOut + 1.0f) * u + kBackInOut) + 2.0f);
        }
        case Ease::OutBounce: {
            // Four parabolas that meet at 1, since n is d squared: at t = 1 / d the first gives n
            // × t × t = 1. The later ones bottom out at 0.75, 0.9375 and 0.984375, each bounce
            // shallower.
            constexpr float n = 7.5625f;
            constexpr float d = 2.75f;
            if (t < 1.0f / d) return n * t * t;
            if (t < 2.0f / d) {
                const float u = t - 1.5f / d;
                return n * u * u + 0.75f;
            }
            if (t < 2.5f / d) {
                const float u = t - 2.25f / d;
                return n * u * u + 0.9375f;
            }
            const float u = t - 2.625f / d;
            return n * u * u + 0.984375f;
        }
        case Ease::OutElastic: {
            constexpr float period = 0.3f;
            // A sine that fades by the power of two; the quarter-period shift makes it start at
            // -1, so the curve leaves from 0.
            return std::pow(2.0f, -10.0f * t) * std::sin((t - period / 4.0f) * (2.0f * Mathf::PI) / period) +
                   1.0f;
        }
    }
    // An ease without a case above runs linearly.
    return t;
}

// ---- the record of one tween -------------------------------------------------------------------------

struct TweenState {
    std::weak_ptr<bool> target;          // life of the tweened object or component
    const GameObject* object = nullptr;  // compared only while the target lives
    std::function<void()> begin;         // reads the start value
    std::function<void(float, bool)>
        apply;  // writes the value at an eased progress; at the end the exact target
    float duration = 0.0f;
    float delay = 0.0f;
    float elapsed = 0.0f;  // since creation, delay included
    long long createdFrame = 0;
    Ease ease = Ease::Linear;
    bool realTime = false;
    std::function<void()> complete;
    std::weak_ptr<bool> completeOwner;
    bool completeOwned = false;
    bool begun = false;
    bool finished = false;

    bool targetAlive() const {
        // The target counts as dead when its token has expired or when the token still exists but
        // reads false.
        auto t = target.lock();
        return t && *t;
    }
    float progress() const {
        // Stays 0 during the delay. After it, a duration of 2 with a delay of 1 and 2 seconds
        // elapsed gives (2 - 1) / 2 = 0.5; a duration of 0 is complete at once, without a
        // division.
        if (!begun) return 0.0f;
        if (duration <= 0.0f) return 1.0f;
        const float p = (elapsed - delay) / duration;
        return p >= 1.0f ? 1.0f : (p < 0.0f ? 0.0f : p);
    }
    void runCompletion() {
        if (!complete) return;
        // A completion set without an owner runs unconditionally; one with an owner is dropped
        // once that owner is gone, as it may refer to it.
        if (completeOwned) {
            auto o = completeOwner.lock();
            if (!o || !*o) {
                Log::warning("Tween completion skipped: its owner is gone");
                return;
            }
        }
        complete();
    }
    // Writes through the raw target pointer, so callers check targetAlive() first.
    void finish() {
        // Reached without a begin when the tween is completed during its delay.
        if (!begun) {
            begun = true;
            if (begin) begin();
        }
        apply(1.0f, true);
        // Set before the completion runs, so a callback that cancels this tween or its object
        // finds it ended and does not complete it twice.
        finished = true;
        runCompletion();
    }
};

// ---- TweenHandle -------------------------------------------------------------------------------------

TweenHandle& TweenHandle::setEase(Ease ease) {
    // Read at each step, so a change in mid-run takes effect from the next one and can make the
    // value jump.
    if (auto s = state_.lock()) s->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::setDelay(float seconds) {
    // Fixed once the tween has begun, because progress() subtracts the delay from the elapsed
    // time. Negative or NaN delays become 0.
    if (auto s = state_.lock(); s && !s->begun) s->delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

TweenHandle& TweenHandle::setIgnoreTimeScale(bool ignore) {
    if (auto s = state_.lock()) s->realTime = ignore;
    return *this;
}

TweenHandle& TweenHandle::onComplete(std::function<void()> fn) {
    if (auto s = state_.lock()) {
        s->complete = std::move(fn);
        // Replaces any earlier completion. The owner must be cleared with it, or the death of the
        // previous owner would suppress the new callback.
        s->completeOwned = false;
        s->completeOwner.reset();
    }
    return *this;
}

TweenHandle& TweenHandle::onCompleteOwned(std::weak_ptr<bool> owner, std::function<void()> fn) {
    if (auto s = state_.lock()) {
        s->complete = std::move(fn);
        // The flag tells an owner that has died from no owner at all; the weak pointer alone looks
        // the same in both cases.
        s->completeOwned = true;
        s->completeOwner = std::move(owner);
    }
    return *this;
}

void TweenHandle::cancel(bool complete) {
    auto s = state_.lock();
    if (!s || s->finished) return;
    // With a dead target the tween just ends: no final value is written and no completion runs.
    if (complete && s->targetAlive()) {
        s->finish();
    } else {
        s->finished = true;
    }
}

bool TweenHandle::active() const {
    auto s = state_.lock();
    // True during the delay as well, before the first value is written.
    return s && !s->finished && s->targetAlive();
}

float TweenHandle::progress() const {
    auto s = state_.lock();
    return s ? s->progress() : 0.0f;
}

// ---- TweenModule -------------------------------------------------------------------------------------

TweenModule::TweenModule() = default;
TweenModule::~TweenModule() = default;

std::shared_ptr<TweenState> TweenModule::add(std::shared_ptr<TweenState> s) {
    // This reference keeps the tween running, so callers may discard the handle.
    tweens_.push_back(s);
    return s;
}

void TweenModule::animate(float dt) {
    const float unscaled = Time::unscaledDeltaTime();
    const long long frame = Engine::current() ? Engine::current()->clock().frame : 0;
    // Iterates over a copy, since the callbacks below may start tweens and so grow the list. It
    // also keeps each state alive while its own callback runs.
    const auto running = tweens_;
    for (const auto& s : running) {
        // Checked here because a callback earlier in the same pass may have cancelled this one.
        if (s->finished) continue;
        if (!s->targetAlive()) {
            s->finished = true;  // dropped silently with its target
            continue;
        }
        // A tween made during this frame starts counting in the next, so it ends `duration` after it began.
        if (s->createdFrame == frame) continue;
        // Time beyond the delay counts towards the tween: with steps of 0.2, a delay of 0.5 and a
        // duration of 1, it begins at 0.6 elapsed with progress 0.1.
        s->elapsed += s->realTime ? unscaled : dt;
        if (s->elapsed < s->delay) continue;
        // The start value is read when the delay has passed, not at creation, so a tween delayed
        // to follow another sets off from where that one left the object.
        if (!s->begun) {
            s->begun = true;
            if (s->begin) s->begin();
        }
        // Must follow the begin step, as progress() reports 0 until then.
        const float p = s->progress();
        if (p >= 1.0f) {
            s->finish();
        } else {
            s->apply(evaluateEase(s->ease, p), false);
        }
    }
    // Removal waits until the pass is over, and also clears entries that cancel calls only marked.
    std::erase_if(tweens_, [](const std::shared_ptr<TweenState>& s) { return s->finished; });
}

// Returns how many tweens it ended. Without `complete` the object keeps its current value and no
// completion runs.
int TweenModule::cancel(const GameObject& object, bool complete) {
    int n = 0;
    // A copy again, because finish() runs completions. Tweens they start are not in it and so
    // survive this cancel.
    const auto running = tweens_;
    for (const auto& s : running) {
        // The life check comes before the address comparison, since a new object could occupy the
        // address of a destroyed one.
        if (s->finished || !s->targetAlive() || s->object != &object) continue;
        ++n;
        if (complete) {
            s->finish();
        } else {
            s->finished = true;
        }
    }
    return n;
}

bool TweenModule::isTweening(const GameObject& object) const {
    for (const auto& s : tweens_) {
        // Ended tweens may stay in the list until the next animate(), so the flag has to be
        // checked.
        if (!s->finished && s->targetAlive() && s->object == &object) return true;
    }
    return false;
}

int TweenModule::activeCount() const {
    int n = 0;
    for (const auto& s : tweens_) n += (!s->finished && s->targetAlive()) ? 1 : 0;
    return n;
}

// ---- Tween -------------------------------------------------------------------------------------------

namespace {

// Unclamped, so overshooting eases overshoot; the end writes the target itself, free of rounding.
template <class T>
T lerpExact(const T& from, const T& to, float t, bool end) {
    return end ? to : from + (to - from) * t;
}

Color lerpExact(const Color& from, const Color& to, float t, bool end) {
    return end ? to : Color::lerpUnclamped(from, to, t);
}

// A tween on `life` (the target's token) of `object`, reading its start with `read` and writing with `write`.
template <class V, class Read, class Write>
TweenHandle start(LifeToken& life, const GameObject& object, const V& to, float duration, Read read,
                  Write write) {
    auto s = std::make_shared<TweenState>();
    s->target = life.watch();
    s->object = &object;
    s->duration = duration;
    Engine& e = Engine::get();
    s->createdFrame = e.clock().frame;
    // Shared by the two closures below: begin fills it in and apply reads it at each step.
    auto from = std::make_shared<V>();
    s->begin = [from, read] { *from = read(); };
    s->apply = [from, to, write](float t, bool end) { write(lerpExact(*from, to, t, end)); };
    return TweenHandle(e.module<TweenModule>().add(std::move(s)));
}

}  // namespace

TweenHandle Tween::moveLocal(Transform& target, const Vector3& to, float duration) {
    Transform* t = &target;
    // Uses the object's life token, which guards the raw transform pointer held by the closures.
    return start(
        target.gameObject().lifeToken(), target.gameObject(), to, duration,
        [t] { return t->localPosition(); }, [t](const Vector3& v) { t->setLocalPosition(v); });
}

TweenHandle Tween::move(Transform& target, const Vector3& to, float duration) {
    Transform* t = &target;
    return start(
        target.gameObject().lifeToken(), target.gameObject(), to, duration, [t] { return t->position(); },
        [t](const Vector3& v) { t->setPosition(v); });
}

TweenHandle Tween::moveAnchored(RectTransform& target, const Vector2& to, float duration) {
    RectTransform* t = &target;
    // Tied to the component's own token. Each write goes through the current anchor reference, so
    // a parent resized in mid-tween is followed.
    return start(
        target.lifeToken(), target.gameObject(), to, duration, [t] { return t->anchoredPosition(); },
        [t](const Vector2& v) { t->setAnchoredPosition(v); });
}

TweenHandle Tween::scale(Transform& target, const Vector3& to, float duration) {
    Transform* t = &target;
    return start(
        target.gameObject().lifeToken(), target.gameObject(), to, duration, [t] { return t->localScale(); },
        [t](const Vector3& v) { t->setLocalScale(v); });
}

TweenHandle Tween::rotateLocal(Transform& target, const Vector3& eulerTo, float duration) {
    Transform* t = &target;
    // Each angle is blended as a plain number, without taking the shorter way round: from 350 to
    // 10 it turns back by 340 degrees.
    return start(
        target.gameObject().lifeToken(), target.gameObject(), eulerTo, duration,
        [t] { return t->localEulerAngles(); }, [t](const Vector3& v) { t->setLocalEulerAngles(v); });
}

TweenHandle Tween::fade(Graphic& target, float alpha, float duration) {
    Graphic* g = &target;
    // The colour is read again at each write and only its alpha replaced, so a colour change made
    // meanwhile survives.
    return start(
        target.lifeToken(), target.gameObject(), alpha, duration, [g] { return g->color().a; },
        [g](float a) { g->setColor(g->color().withAlpha(a)); });
}

TweenHandle Tween::fade(CanvasGroup& target, float alpha, float duration) {
    CanvasGroup* g = &target;
    return start(
        target.lifeToken(), target.gameObject(), alpha, duration, [g] { return g->alpha(); },
        [g](float a) { g->setAlpha(a); });
}

TweenHandle Tween::color(Graphic& target, const Color& to, float duration) {
    Graphic* g = &target;
    // Writes all channels, alpha included, so alongside a fade on the same graphic the tween later
    // in the list wins each frame.
    return start(
        target.lifeToken(), target.gameObject(), to, duration, [g] { return g->color(); },
        [g](const Color& c) { g->setColor(c); });
}

TweenHandle Tween::value(Component& owner, float from, float to, float duration,
                         std::function<void(float)> onUpdate) {
    // Held by shared pointer so that copies of the closure call the same function and share
    // whatever state it keeps.
    auto fn = std::make_shared<std::function<void(float)>>(std::move(onUpdate));
    // Follows the life of `owner`, and cancelling by its object reaches this tween too. The last
    // call receives exactly `to`.
    return start(
        owner.lifeToken(), owner.gameObject(), to, duration, [from] { return from; },
        [fn](float v) {
            if (*fn) (*fn)(v);
        });
}

int Tween::cancel(GameObject& object, bool complete) {
    Engine* e = Engine::current();
    // Only looks the module up; without an engine or module there is nothing to cancel and the
    // count is 0.
    TweenModule* m = e ? e->findModule<TweenModule>() : nullptr;
    return m ? m->cancel(object, complete) : 0;
}

bool Tween::isTweening(const GameObject& object) {
    Engine* e = Engine::current();
    TweenModule* m = e ? e->findModule<TweenModule>() : nullptr;
    return m && m->isTweening(object);
}

int Tween::activeCount() {
    Engine* e = Engine::current();
    TweenModule* m = e ? e->findModule<TweenModule>() : nullptr;
    return m ? m->activeCount() : 0;
}

}  // namespace engine
