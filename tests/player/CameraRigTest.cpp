/*
 * Drives the camera rig in the gameplay scene with simulated axes, buttons and time scales, and
 * reads back the view, its roll, its shake and the gun's dip. Most tests first call settle, so
 * that the player is at rest before anything is measured. Inputs stay set until a test changes
 * them, so the order of setting, running and releasing decides what each measurement includes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/scene/Time.h"
#include "player/GamePlayFixture.h"
#include "player/StressReceiver.h"
#include "player/TraumaInducer.h"
#include "weapons/Ironsights.h"

using engine::Input;

class CameraRigTest : public GamePlayFixture {};

TEST_F(CameraRigTest, TheCameraFollowsThePlayersEyeAndTheBodyTurnsWithTheLook) {
    settle();
    engine::Transform& cam = rig->transform();
    // The eye follows the body's position raised by the walker's midPos, within 5 cm.
    EXPECT_NEAR(cam.position().y, player->position().y + walker().midPos, 0.05f);
    Input::setAxis("Mouse X", 0.5f);  // 2 degrees a frame
    engine.runFor(0.5);
    Input::setAxis("Mouse X", 0.0f);
    // Run on with the axis at rest, so the view and the body can catch up with the input. The turn
    // is 32 frames x 2 degrees = 64.
    engine.runFor(0.5);
    EXPECT_NEAR(look().rotationX, 64.0f, 2.5f);
    EXPECT_NEAR(player->eulerAngles().y, look().rotationX, 1.0f);
}

TEST_F(CameraRigTest, ThePitchStaysWithinItsLimitsLessThePendingRecoil) {
    Input::setAxis("Mouse Y", 1.0f);
    engine.runFor(1.0);
    EXPECT_NEAR(look().rotationY, 85.0f, 1e-3f);
    // Set by hand in place of a shot, so the amount is known: the upper limit drops from 85 to 85
    // - 3 = 82, while inputY stays at 85.
    look().recoilY = 3.0f;
    Input::setAxis("Mouse Y", 0.0f);
    engine.step();
    // 85 - 0 is not below 3: the recoil stays pending and the pitch gives it headroom.
    EXPECT_NEAR(look().rotationY, 82.0f, 1e-3f);
    EXPECT_NEAR(look().inputY, 85.0f, 1e-3f);
    Input::setAxis("Mouse Y", -1.0f);
    engine.runFor(2.0);
    // The recoil moves the lower limit the same way: -85 - 3 = -88.
    EXPECT_NEAR(look().rotationY, -88.0f, 1e-3f);
}

TEST_F(CameraRigTest, TheLookRollFollowsBulletTimeAndSprint) {
    settle();
    state().allowBulletTime = false;  // hold the time scale where the test puts it
    // Read from the component, so the expected rolls follow its setting and not a copied number.
    const float btLookRoll = player->gameObject().getComponent<Ironsights>()->btLookRoll;
    engine::Time::setTimeScale(0.5f);
    engine.step();
    EXPECT_NEAR(rig->lookRollAmt, -250.0f * btLookRoll, 1e-3f);
    Input::setButton("Forward", true);
    Input::setButton("Sprint", true);
    engine.runFor(1.0);
    // Sprinting doubles the bullet-time factor from 250 to 500. Asserted first, so that a player
    // who could not run shows up here and not as a wrong roll.
    ASSERT_TRUE(walker().canRun);
    EXPECT_NEAR(rig->lookRollAmt, -500.0f * btLookRoll, 1e-3f);
    engine::Time::setTimeScale(1.0f);
    Input::setButton("Sprint", false);
    engine.runFor(0.5);
    // Back at normal speed the roll is a plain -100, and btLookRoll no longer enters into it.
    EXPECT_NEAR(rig->lookRollAmt, -100.0f, 1e-3f);
}

TEST_F(CameraRigTest, AtTimeScaleZeroTheCameraHoldsAndTheCursorIsFreed) {
    settle();
    const engine::Vector3 before = rig->transform().position();
    engine::Time::setTimeScale(0.0f);
    state().allowBulletTime = false;
    // The mouse keeps moving while time stands still, so the camera holds in spite of input and
    // not for lack of it.
    Input::setAxis("Mouse X", 1.0f);
    engine.runFor(0.5);
    EXPECT_EQ(rig->transform().position(), before);
    EXPECT_EQ(Input::cursorLockMode(), engine::CursorLockMode::None);
    EXPECT_TRUE(Input::cursorVisible());
}

TEST_F(CameraRigTest, AShotStressesReceiversInRangeAndTheShakeDecays) {
    auto& inducer = *rig->gameObject().getComponent<TraumaInducer>();
    auto& near = *rig->gameObject().getComponentInChildren<StressReceiver>();
    engine::GameObject& far = engine.createObject("FarReceiver");
    // Placed just out of range, so its trauma must stay exactly 0, while the receiver under the
    // rig takes the full 0.05.
    far.transform().setPosition(rig->transform().position() + engine::Vector3(45.01f, 0.0f, 0.0f));
    auto& farReceiver = far.addComponent<StressReceiver>();
    inducer.MaximumStress = 0.05f;
    inducer.applyShake();
    EXPECT_NEAR(near._trauma, 0.05f, 1e-4f);
    EXPECT_EQ(farReceiver._trauma, 0.0f);
    // Thirty more shots would add up to 1.55; the trauma is capped at exactly 1.
    for (int i = 0; i < 30; ++i) inducer.applyShake();
    EXPECT_EQ(near._trauma, 1.0f);
    engine.step();
    EXPECT_GT(near.transform().localPosition().magnitude(), 0.0f);  // the node moved
    // Long enough for the full trauma of 1 to run out, and it must end at exactly 0, not merely
    // near it.
    engine.runFor(1.1);
    EXPECT_EQ(near._trauma, 0.0f);
    EXPECT_LT(near.transform().localPosition().magnitude(), 1e-4f);  // and came back
}

TEST_F(CameraRigTest, ALandingDipsTheGunForItsLengthAndAShortStepDownDoesNot) {
    settle();
    teleport({-20.0f, 0.45f + 3.0f, -40.0f});
    auto& sights = *player->gameObject().getComponent<Ironsights>();
    float lowest = 0.0f;
    // -1 marks a time not yet taken, as the clock does not go below zero.
    float dipStart = -1.0f;
    float dipEnd = -1.0f;
    // 128 frames are two seconds, enough for both the fall and the dip after it.
    for (int i = 0; i < 128; ++i) {
        engine.step();
        // The first frame below zero starts the dip and the first return to exactly zero ends it.
        // Later frames cannot overwrite either time.
        if (sights.jumpAmt < 0.0f && dipStart < 0.0f) dipStart = engine::Time::time();
        if (dipStart >= 0.0f && dipEnd < 0.0f && sights.jumpAmt == 0.0f) dipEnd = engine::Time::time();
        lowest = std::min(lowest, sights.jumpAmt);
    }
    EXPECT_LT(lowest, -0.02f);
    EXPECT_NEAR(dipEnd - dipStart, 0.35f, 0.05f);
}

TEST_F(CameraRigTest, WalkingBobsTheViewUpAndDownAndRollsItAndStandingStillKeepsItSteady) {
    settle();
    // The eye's height over the feet and the view's roll over one second.
    auto swing = [&] {
        float low = 1e9f, high = -1e9f, roll = 0.0f;
        for (int i = 0; i < 64; ++i) {
            engine.step();
            // Measured from the player's own position, so a change in the height of the ground
            // does not count as bobbing.
            const float h = rig->transform().position().y - player->position().y;
            low = std::min(low, h);
            high = std::max(high, h);
            // Euler angles can read a small negative roll as nearly 360. Taking the shortest
            // difference from 0 turns 359 into -1, so its size is 1.
            roll = std::max(roll,
                            std::abs(engine::Mathf::deltaAngle(0.0f, rig->transform().localEulerAngles().z)));
        }
        return std::pair{high - low, roll};
    };
    const auto still = swing();
    Input::setButton("Forward", true);
    // Lets the walk get going, so the start from rest is left out of the measured second.
    engine.runFor(0.5);
    const auto walking = swing();
    Input::setButton("Forward", false);
    // Standing still may move the eye by under 5 mm. Walking must move it by 2 to 10 cm, so the
    // bob is visible but not violent.
    EXPECT_LT(still.first, 0.005f);
    EXPECT_GT(walking.first, 0.02f);
    EXPECT_LT(walking.first, 0.1f);
    EXPECT_GT(walking.second, 0.1f);
    EXPECT_LT(walking.second, 3.0f);
}
