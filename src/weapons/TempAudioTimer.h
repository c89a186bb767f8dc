#pragma once
// On each one-shot sound object of pool 0: switches the object off once its clip has run.

#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

class TempAudioTimer : public engine::Component {
  public:
    // ---- editor-set ------------------------------------------------------------------------------------
    engine::Ref<engine::AudioSource> aSource;  // the source the sound plays on

    // ---- state ----------------------------------------------------------------------------------------
    engine::Ref<engine::GameObject> obj;  // its own object, taken when the component wakes
    engine::RoutineHandle pendingTimer;   // the running DeactivateTimer, if any

    void Awake() override;

    // Waits the clip's length in scaled time (the pitch is not taken into account), then switches the
    // object off. Without a clip there is nothing to wait for and the object stays on until its next turn.
    engine::Routine DeactivateTimer();
    // Starts DeactivateTimer, first stopping one still pending from the object's previous sound, so a
    // re-used emitter is never cut short by its earlier clip's timer.
    void restartTimer();
};
