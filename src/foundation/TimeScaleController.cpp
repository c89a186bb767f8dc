/*
 * Switches the engine-wide time scale between slowTimeScale and normal speed.
 */
#include "foundation/TimeScaleController.h"

#include "platform/scene/Time.h"

void TimeScaleController::SlowDownTime() {
    engine::Time::setTimeScale(slowTimeScale);
}

void TimeScaleController::SpeedUpTime() {
    engine::Time::setTimeScale(1.0f);
}
