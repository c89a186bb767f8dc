/*
 * Animates the parts of an indicator panel over time and can switch a part off once its transition
 * has played out. Each public transition builds the matching Co routine and hands it to run, which
 * keeps one routine per object in running_ and stops the old one before starting the next. The
 * routines hold the target by Ref and test it again after every wait, because the object can be
 * destroyed between frames.
 */
#include "missions/IndicatorPanel.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Graphic.h"

namespace {

// Compared with a squared distance, so a slide or scale counts as arrived within 0.00001 units of
// its end.
constexpr float kReachedSqr = 1e-10f;
// The dot of two unit quaternions is the cosine of half the angle between them, so this accepts a
// turn about 0.16 degrees from its end.
constexpr float kReachedDot = 0.999999f;

// Hides pass true here, so the part stays active until its motion is over.
void finish(engine::Transform& target, bool disableOnFinish) {
    if (disableOnFinish) target.gameObject().setActive(false);
}

}  // namespace

// One missing part is allowed, since IndicatorTarget tests each before using it; the warning is
// for a panel with neither.
void IndicatorPanel::Start() {
    if (!OffScreen && !OnScreen)
        engine::Log::warning("IndicatorPanel's off-screen & on-screen gameobject is not assigned!");
}

void IndicatorPanel::run(engine::Transform& target, engine::Routine routine) {
    // Entries whose object is gone or whose routine has ended are dropped first, so the list
    // doesn't grow with every transition.
    std::erase_if(running_, [](const Running& r) { return !r.target || !r.routine.running(); });
    auto same = std::find_if(running_.begin(), running_.end(),
                             [&](const Running& r) { return r.target == &target.gameObject(); });
    if (same != running_.end()) {
        stopRoutine(same->routine);
        running_.erase(same);
    }
    engine::RoutineHandle handle = startRoutine(std::move(routine));
    if (handle.running()) running_.push_back({engine::Ref<engine::GameObject>(target.gameObject()), handle});
}

void IndicatorPanel::SlideTransition(engine::Transform& target, const engine::Vector3& start,
                                     const engine::Vector3& end, float duration, bool disableOnFinish) {
    run(target, CoSlideTransition(target.gameObject(), start, end, duration, disableOnFinish));
}

void IndicatorPanel::FadeTransition(engine::Transform& target, float alpha, float duration,
                                    bool disableOnFinish) {
    run(target, CoFadeTransition(target.gameObject(), alpha, duration, disableOnFinish));
}

void IndicatorPanel::ScaleTransition(engine::Transform& target, const engine::Vector3& start,
                                     const engine::Vector3& end, float duration, bool disableOnFinish) {
    run(target, CoScaleTransition(target.gameObject(), start, end, duration, disableOnFinish));
}

void IndicatorPanel::RotateTransition(engine::Transform& target, const engine::Quaternion& start,
                                      const engine::Quaternion& end, float duration, bool disableOnFinish) {
    run(target, CoRotateTransition(target.gameObject(), start, end, duration, disableOnFinish));
}

engine::Routine IndicatorPanel::CoSlideTransition(engine::Ref<engine::GameObject> target,
                                                  engine::Vector3 start, engine::Vector3 end, float duration,
                                                  bool disableOnFinish) {
    if (!target) co_return;
    target->transform().setLocalPosition(start);
    float ratio = 0.0f;
    // The ratio gains deltaTime / duration each frame: with 0.5 s and frames of 0.1 s it grows by
    // 0.2, so the end is due around the fifth frame. Arrival is judged by position, not by ratio,
    // so the loop relies on lerp stopping at end once the ratio passes 1.
    while ((target->transform().localPosition() - end).sqrMagnitude() > kReachedSqr) {
        co_await engine::NextFrame{};
        if (!target) co_return;
        ratio += engine::Time::deltaTime() / duration;
        target->transform().setLocalPosition(engine::Vector3::lerp(start, end, ratio));
    }
    finish(target->transform(), disableOnFinish);
}

engine::Routine IndicatorPanel::CoFadeTransition(engine::Ref<engine::GameObject> target, float alpha,
                                                 float duration, bool disableOnFinish) {
    if (!target) co_return;
    for (engine::Graphic* g : target->getComponentsInChildren<engine::Graphic>(true)) {
        // Each graphic is first set to the opposite extreme, so a fade to 1 starts from 0 whatever
        // the last fade left behind.
        g->setRendererAlpha(alpha > 0.5f ? 0.0f : 1.0f);
        g->crossFadeAlpha(alpha, duration, false);
    }
    // crossFadeAlpha does the fading; this wait of the same length just holds back the switch-off.
    co_await engine::WaitForSeconds(duration);
    if (target) finish(target->transform(), disableOnFinish);
}

engine::Routine IndicatorPanel::CoScaleTransition(engine::Ref<engine::GameObject> target,
                                                  engine::Vector3 start, engine::Vector3 end, float duration,
                                                  bool disableOnFinish) {
    if (!target) co_return;
    target->transform().setLocalScale(start);
    float ratio = 0.0f;
    while ((target->transform().localScale() - end).sqrMagnitude() > kReachedSqr) {
        co_await engine::NextFrame{};
        if (!target) co_return;
        ratio += engine::Time::deltaTime() / duration;
        target->transform().setLocalScale(engine::Vector3::lerp(start, end, ratio));
    }
    finish(target->transform(), disableOnFinish);
}

engine::Routine IndicatorPanel::CoRotateTransition(engine::Ref<engine::GameObject> target,
                                                   engine::Quaternion start, engine::Quaternion end,
                                                   float duration, bool disableOnFinish) {
    if (!target) co_return;
    target->transform().setLocalRotation(start);
    float ratio = 0.0f;
    while (engine::Quaternion::dot(target->transform().localRotation(), end) <= kReachedDot) {
        co_await engine::NextFrame{};
        if (!target) co_return;
        ratio += engine::Time::deltaTime() / duration;
        target->transform().setLocalRotation(engine::Quaternion::lerp(start, end, ratio));
    }
    finish(target->transform(), disableOnFinish);
}
