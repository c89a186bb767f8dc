#include "foundation/TimeScaleController.h"

#include "platform/Time.h"

void TimeScaleController::SlowDownTime() {
    engine::Time::setTimeScale(slowTimeScale);
}

void TimeScaleController::SpeedUpTime() {
    engine::Time::setTimeScale(1.0f);
}
