/*
 * Runs three kinds of rotating component side by side for one second, then at half time scale, and
 * measures how far each has turned. Rotations are compared as the angle between quaternions, so
 * whole turns drop out.
 */
#include <gtest/gtest.h>

#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "player/AutoRotate.h"
#include "player/RotateObj.h"
#include "player/Rotation.h"

using namespace engine;

// The three rotating decorations: by frame time on local axes, by frame count about z, and about a
// chosen axis.
TEST(RotatingDecorationsTest, TurnByTimeOrByFrame) {
    // A fixed 64 frames a second makes the turn per frame predictable: the wheel's 10 degrees a
    // frame come to 640 in one second.
    Engine engine{EngineOptions::atFrameTime(1.0 / 64.0)};
    GameObject& spinner = engine.createObject("Spinner");
    spinner.addComponent<AutoRotate>();
    GameObject& wheel = engine.createObject("Wheel");
    wheel.addComponent<Rotation>();
    GameObject& fan = engine.createObject("Fan");
    fan.addComponent<RotateObj>().rotateDirection = RotateObj::RotateDirection::RotateZ;
    GameObject& sign = engine.createObject("Sign");
    sign.addComponent<RotateObj>().rotateDirection = RotateObj::RotateDirection::RotateY;

    engine.runFor(1.0);
    EXPECT_NEAR(Quaternion::angle(spinner.transform().rotation(), Quaternion::euler(0.0f, 30.0f, 0.0f)), 0.0f,
                0.05f);
    EXPECT_NEAR(Quaternion::angle(wheel.transform().rotation(), Quaternion::euler(0.0f, 0.0f, 640.0f)), 0.0f,
                0.05f);
    EXPECT_NEAR(Quaternion::angle(fan.transform().rotation(), Quaternion::euler(0.0f, 0.0f, 20.0f)), 0.0f,
                0.05f);
    EXPECT_NEAR(Quaternion::angle(sign.transform().rotation(), Quaternion::euler(0.0f, 20.0f, 0.0f)), 0.0f,
                0.05f);

    // Slow motion slows the timed ones only.
    const Quaternion spinnerBefore = spinner.transform().rotation();
    const Quaternion wheelBefore = wheel.transform().rotation();
    Time::setTimeScale(0.5f);
    engine.runFor(1.0);
    Time::setTimeScale(1.0f);
    // Half the time scale gives half the turn: 30 degrees a second x 0.5 = 15. The wheel counts
    // frames, so it still gets its full 640.
    EXPECT_NEAR(Quaternion::angle(spinnerBefore, spinner.transform().rotation()), 15.0f, 0.05f);
    EXPECT_NEAR(Quaternion::angle(wheelBefore, wheel.transform().rotation()), 80.0f,
                0.05f);  // 64 frames of 10 degrees: 640, that is 280 or -80
}
