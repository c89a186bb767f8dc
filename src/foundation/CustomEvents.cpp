/*
 * Forwards engine callbacks to call lists and runs the timed ones as routines. OnEnable starts its
 * timer on each enabling, whereas Start launches the delayed event and the other switch-off timer.
 * Both switch-off timers share DisableAfter, so the shorter remaining delay wins.
 */
#include "foundation/CustomEvents.h"

#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

void CustomEvents::Awake() {
    WakeEvent.invoke();
}

void CustomEvents::OnEnable() {
    EnabledEvent.invoke();
    // With the default times the object goes off at 2 s, before the 5 s delay of EventAfterTime
    // has run out.
    if (DisableAfterEnable) startRoutine("DisableAfterEnable", DisableAfter(DisableAfterEnableTime));
}

void CustomEvents::Start() {
    StartedEvent.invoke();
    startRoutine("EventAfterTime", FireEventAfterTime());
    if (DisableOrNot) startRoutine("DisableOrNot", DisableAfter(TimeToDisable));
}

void CustomEvents::OnDisable() {
    DisabledEvent.invoke();
}

void CustomEvents::OnDestroy() {
    DestroyedEvent.invoke();
}

bool CustomEvents::matches(engine::Collider& other) const {
    // Compares the tag of the collider's own object, so a tag on its parent does not count.
    return other.gameObject().tag() == TriggerTagToDetect;
}

void CustomEvents::OnTriggerEnter(engine::Collider& other) {
    if (matches(other)) TriggerEnteredEvent.invoke();
}

void CustomEvents::OnTriggerExit(engine::Collider& other) {
    if (matches(other)) TriggerExitedEvent.invoke();
}

void CustomEvents::AnimationEndEventCall() {
    AnimationEndEvent.invoke();
}

engine::Routine CustomEvents::DisableAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    gameObject().setActive(false);
}

engine::Routine CustomEvents::FireEventAfterTime() {
    co_await engine::WaitForSeconds(DelayEventTime);
    EventAfterTime.invoke();
}
