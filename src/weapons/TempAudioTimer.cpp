/*
 * Runs one timed switch-off per emitter: restartTimer swaps the old routine for a new one, which
 * waits and then deactivates the object taken in Awake.
 */
#include "weapons/TempAudioTimer.h"

void TempAudioTimer::Awake() {
    obj = gameObject();
}

engine::Routine TempAudioTimer::DeactivateTimer() {
    engine::AudioSource* source = aSource.get();
    if (!source || !source->clip()) co_return;
    co_await engine::WaitForSeconds(source->clip()->length());
    if (engine::GameObject* o = obj.get()) o->setActive(false);
}

void TempAudioTimer::restartTimer() {
    stopRoutine(pendingTimer);
    pendingTimer = startRoutine("DeactivateTimer", DeactivateTimer());
}
