/*
 * Checks that TimeScaleController changes the engine's time scale and that a waiting routine feels
 * the effect. Waiter serves as the probe: its flag turns true only after one second of scaled
 * time.
 */
#include <gtest/gtest.h>

#include "foundation/FoundationResets.h"
#include "foundation/TimeScaleController.h"
#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Time.h"

namespace {

class Waiter : public engine::Component {
  public:
    bool done = false;
    void Start() override { startRoutine(WaitOne()); }
    engine::Routine WaitOne() {
        co_await engine::WaitForSeconds(1.0f);
        done = true;
    }
};

}  // namespace

TEST(TimeScaleControllerTest, SlowDownAtZeroFreezesScaledTimeUntilSpeedUp) {
    registerFoundationResets();
    engine::Engine engine;
    TimeScaleController& controller = engine.createObject("Controls").addComponent<TimeScaleController>();
    Waiter& waiter = engine.createObject("Waiter").addComponent<Waiter>();
    // This frame runs Waiter's Start, so the wait is already under way when time is frozen.
    engine.step();

    controller.SlowDownTime();  // slowTimeScale left at 0
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // Five seconds of frames add nothing to scaled time while the scale is 0, so the one-second
    // wait cannot end.
    engine.runFor(5.0);
    EXPECT_FALSE(waiter.done);

    controller.SpeedUpTime();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    engine.runFor(1.1);
    EXPECT_TRUE(waiter.done);

    controller.slowTimeScale = 0.25f;
    controller.SlowDownTime();
    EXPECT_EQ(engine::Time::timeScale(), 0.25f);
}
