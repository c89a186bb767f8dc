#pragma once
// Fires content-bound call lists at fixed moments of its object's life: wake, each enable, start, a
// delay after start, trigger contact by tag, disable, destroy and the end of an animation. It can also
// switch its own object off a while after it starts or after each enabling. All delays are scaled.
//
// Deactivating the object ends its pending timers, so a re-enabling starts the countdown afresh and an
// object switched off early never fires EventAfterTime.

#include <string>

#include "platform/core/CallList.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

class CustomEvents : public engine::Component {
  public:
    // ---- editor-set ----------------------------------------------------------------------------------
    bool DisableOrNot = false;        // switch the object off TimeToDisable s after it starts
    bool DisableAfterEnable = false;  // switch the object off DisableAfterEnableTime s after each enable
    float DisableAfterEnableTime = 2.0f;
    float TimeToDisable = 5.0f;
    float DelayEventTime = 5.0f;  // delay of EventAfterTime after the start
    std::string TriggerTagToDetect = "Player";

    engine::CallList<> WakeEvent;
    engine::CallList<> StartedEvent;
    engine::CallList<> EnabledEvent;
    engine::CallList<> DisabledEvent;
    engine::CallList<> DestroyedEvent;
    engine::CallList<> TriggerEnteredEvent;
    engine::CallList<> EventAfterTime;
    engine::CallList<> TriggerExitedEvent;
    engine::CallList<> AnimationEndEvent;

    // ---- lifecycle -----------------------------------------------------------------------------------
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // Bound to the end of an animation clip.
    void AnimationEndEventCall();

  private:
    engine::Routine DisableAfter(float seconds);
    engine::Routine FireEventAfterTime();
    bool matches(engine::Collider& other) const;
};
