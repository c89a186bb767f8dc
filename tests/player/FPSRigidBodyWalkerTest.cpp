/*
 * Moves the player's body through the real gameplay scene and checks its speed, stamina, falls,
 * swimming, breath and riding on platforms. A test places the player, presses buttons or writes
 * walker fields directly, advances the virtual clock, then reads positions, walker fields, hit
 * points or the mixer's record of sounds. The times passed to runFor are part of the expectations.
 * A pressed button stays pressed until it is released, so phases that need it up must release it
 * first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/environments/DinoIsland.h"
#include "platform/audio/AudioMixer.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Time.h"
#include "player/GamePlayFixture.h"
#include "player/MovingPlatform.h"

using engine::Input;
using engine::Vector3;

class FPSRigidBodyWalkerTest : public GamePlayFixture {
  protected:
    // Horizontal speed over one second of steady input.
    float measuredSpeed() {
        // The run lasts exactly one second, so the net distance in metres is also the speed in
        // m/s. Height is left out, and a curved path would read too low.
        const Vector3 a = player->position();
        engine.runFor(1.0);
        const Vector3 b = player->position();
        return std::hypot(b.x - a.x, b.z - a.z);
    }
    // Drops the player from `height` above the flat ground (feet) and returns the damage of the landing.
    float dropFrom(float height) {
        settle();
        state().hitPoints = 100.0f;
        // Positions refer to the lower sphere's centre, 0.45 m above the feet: a drop from 8.5 m
        // starts at y = 8.95.
        teleport({-20.0f, 0.45f + height, -40.0f});
        engine.runFor(3.0);
        return 100.0f - state().hitPoints;
    }
};

TEST_F(FPSRigidBodyWalkerTest, WalkingSprintingBackingAndDiagonalSpeeds) {
    settle();
    Input::setButton("Forward", true);
    engine.runFor(1.0);
    EXPECT_NEAR(measuredSpeed(), 4.0f, 0.1f);

    Input::setButton("Sprint", true);
    engine.runFor(1.0);
    EXPECT_NEAR(measuredSpeed(), 9.0f, 0.2f);
    EXPECT_TRUE(walker().canRun);
    Input::setButton("Sprint", false);
    Input::setButton("Forward", false);

    Input::setButton("Back", true);
    engine.runFor(1.5);
    EXPECT_NEAR(measuredSpeed(), 4.0f * 0.6f, 0.15f);
    Input::setButton("Back", false);

    // Diagonally each axis moves at 0.7071 of the straight speed, so the speed over ground stays 4.
    teleport(kDinoIslandStart + Vector3(-20.0f, 0.45f, 0.0f));
    Input::setButton("Forward", true);
    Input::setButton("Right", true);
    engine.runFor(1.5);
    // The axes are read separately because measuredSpeed would hide an uneven split: 2.83 m/s
    // along both x and z combine to 4 m/s.
    const Vector3 a = player->position();
    engine.runFor(1.0);
    EXPECT_NEAR(player->position().x - a.x, 4.0f * 0.7071f, 0.1f);
    EXPECT_NEAR(player->position().z - a.z, 4.0f * 0.7071f, 0.1f);
}

TEST_F(FPSRigidBodyWalkerTest, StaminaLastsFiveSecondsAndReturnsWholeThreeSecondsAfterRunningOut) {
    teleport({-35.0f, 0.45f, -45.0f});  // a clear lane north along the west side
    settle();
    Input::setButton("Forward", true);
    Input::setButton("Sprint", true);
    // The two runs bracket the limit: after 4.8 s of sprinting the player may still run, after 5.2
    // s no longer.
    engine.runFor(4.8);
    EXPECT_TRUE(walker().canRun);
    engine.runFor(0.4);
    EXPECT_FALSE(walker().canRun);
    EXPECT_TRUE(walker().staminaDepleted);
    EXPECT_EQ(engine.module<engine::AudioMixer>().count(engine::AudioAction::Play, "pl/catch_breath"), 1);
    Input::setButton("Sprint", false);
    Input::setButton("Forward", false);
    // Counted from the start of the sprint this ends at 8.0 s, with nothing returned yet. By 8.4 s
    // the whole 5.0 is back, so stamina returns in one jump and not gradually.
    engine.runFor(2.8);
    EXPECT_EQ(walker().staminaForSprintAmt, 0.0f);
    engine.runFor(0.4);
    EXPECT_EQ(walker().staminaForSprintAmt, 5.0f);
}

TEST_F(FPSRigidBodyWalkerTest, FallDamageByHeight) {
    // The walker measures the fall from where it left the ground to where its ground test finds ground
    // again; the damage is twice that fall above 5.5 m.
    EXPECT_EQ(dropFrom(1.5f), 0.0f);
    EXPECT_EQ(dropFrom(5.5f), 0.0f);
    // The full 8.5 m would cost 17 points. The ground test finds ground slightly before the feet
    // touch, so the measured fall is shorter and the damage stays just below that.
    const float damage = dropFrom(8.5f);
    EXPECT_GT(damage, 15.0f);
    EXPECT_LT(damage, 17.0f);
    walker().fallDamageMultiplier = 0.0f;
    EXPECT_EQ(dropFrom(8.5f), 0.0f);
}

TEST_F(FPSRigidBodyWalkerTest, FallingDealsTheTableDamageAndOnlyLongFallsSound) {
    state().hitPoints = 100.0f;
    // Called directly, without a real landing, the damage is exact: 2 × 8 = 16 points.
    walker().CalculateFallingDamage(8.0f);
    EXPECT_EQ(state().hitPoints, 84.0f);

    auto& mixer = engine.module<engine::AudioMixer>();
    // Counts the times CamLand was set to 1 and skips writes of other values. The log keeps
    // earlier landings, so the numbers expected below are running totals.
    auto camLands = [this] {
        int n = 0;
        for (const auto& change : rig->AnimatorComponent->parameterLog())
            n += change.name == "CamLand" && change.value == 1.0f;
        return n;
    };
    dropFrom(1.5f);
    EXPECT_EQ(mixer.count(engine::AudioAction::Play, "land/dirt"), 0);
    EXPECT_EQ(camLands(), 0);
    dropFrom(3.0f);
    EXPECT_EQ(mixer.count(engine::AudioAction::Play, "land/dirt"), 1);
    EXPECT_EQ(camLands(), 1);
    // Every long fall lands with its sound, not only the first one.
    dropFrom(3.0f);
    EXPECT_EQ(mixer.count(engine::AudioAction::Play, "land/dirt"), 2);
    EXPECT_EQ(camLands(), 2);
}

TEST_F(FPSRigidBodyWalkerTest, AnAirbornePlayerFallsWithTwiceTheWorldGravity) {
    settle();
    teleport({-20.0f, 40.0f, -40.0f});
    engine.runFor(0.25);
    const float v0 = player->gameObject().getComponent<engine::Rigidbody>()->velocity().y;
    engine.runFor(0.5);
    const float v1 = player->gameObject().getComponent<engine::Rigidbody>()->velocity().y;
    // The change of velocity over half a second gives the acceleration, whatever speed the fall
    // had reached before the first reading.
    EXPECT_NEAR((v1 - v0) / 0.5f, 2.0f * engine::Physics::gravity().y, 0.5f);
    EXPECT_FALSE(walker().grounded);
}

TEST_F(FPSRigidBodyWalkerTest, ThePlayerClimbsTheStepAndTheRampAndIsCarriedOffTheLedge) {
    settle();
    // East toward the 0.4 m step at x = 8..12.
    teleport({5.0f, 0.45f, -35.0f});
    look().rotationX = 90.0f;
    engine.runFor(0.5);
    Input::setButton("Forward", true);
    float softest = 0.0f;  // the camera follows a step up more softly for a moment
    // The softer smoothing is brief, so it has to be sampled after each step. 96 steps are 1.5 s,
    // at most 6 m of walking, so from x = 5 the player stops before the step's far edge at x = 12.
    for (int i = 0; i < 96; ++i) {
        engine.step();
        softest = std::max(softest, rig->camSmoothSpeed);
    }
    Input::setButton("Forward", false);
    engine.runFor(0.5);
    EXPECT_GT(player->position().x, 8.5f);
    EXPECT_NEAR(player->position().y, 0.85f, 0.08f);
    EXPECT_TRUE(walker().grounded);
    EXPECT_FLOAT_EQ(softest, 0.12f);
    EXPECT_FLOAT_EQ(rig->camSmoothSpeed, 0.075f);
}

TEST_F(FPSRigidBodyWalkerTest, ADeadPlayerDoesNotMoveFromInputButStillLooks) {
    settle();
    // Exactly 1 hit point already counts as dead for movement, while turning the view still works.
    state().hitPoints = 1.0f;
    const Vector3 start = player->position();
    Input::setButton("Forward", true);
    Input::setAxis("Mouse X", 0.5f);
    engine.runFor(1.0);
    EXPECT_LT((player->position() - start).magnitude(), 0.05f);
    EXPECT_GT(look().rotationX, 10.0f);
    // Below 1 hit point the look stops too.
    state().hitPoints = 0.5f;
    engine.runFor(0.1);
    EXPECT_FALSE(look().enabled());
}

TEST_F(FPSRigidBodyWalkerTest, SwimmingClimbsByTheViewAndSwitchesTheBodysGravityOff) {
    settle();
    teleport({-20.0f, 20.0f, -40.0f});
    walker().swimming = true;
    walker().belowWater = true;
    walker().swimStartTime = engine::Time::time();
    Input::setButton("Forward", true);
    struct Case {
        bool below;
        float pitch;
        float vertical;
    };
    // Under water a level view still rises at 1, and looking up raises that to 5. With belowWater
    // off, looking down dives but looking up gives no climb.
    const Case cases[] = {
        {true, 0.0f, 1.0f}, {true, 48.0f, 5.0f}, {false, -60.0f, -4.0f}, {false, 10.0f, 0.0f}};
    for (const Case& c : cases) {
        walker().belowWater = c.below;
        look().rotationY = c.pitch;
        engine.runFor(0.1);
        EXPECT_NEAR(walker().verticalSpeedAmt, c.vertical, 1e-3f) << c.pitch;
        EXPECT_FALSE(player->gameObject().getComponent<engine::Rigidbody>()->useGravity());
    }
}

TEST_F(FPSRigidBodyWalkerTest, HoldingBreathTooLongDrownsAndBreathingAgainGasps) {
    settle();
    walker().holdingBreath = true;
    walker().diveStartTime = engine::Time::time();
    // Drowning has begun by 10.2 s without costing anything yet. The first 7 points are gone by
    // 15.2 s and the next 7 by 17.0 s.
    engine.runFor(10.2);
    EXPECT_TRUE(walker().drowning);
    EXPECT_EQ(state().hitPoints, 100.0f);
    engine.runFor(5.0);
    EXPECT_EQ(state().hitPoints, 93.0f);
    engine.runFor(1.8);
    EXPECT_EQ(state().hitPoints, 86.0f);
    walker().holdingBreath = false;
    engine.step();
    EXPECT_FALSE(walker().drowning);
    EXPECT_EQ(engine.module<engine::AudioMixer>().count(engine::AudioAction::Play, "pl/gasp"), 1);
}

TEST_F(FPSRigidBodyWalkerTest, StandingOnAMovingPlatformCarriesThePlayerAndSteppingOffRestoresItsParent) {
    engine::GameObject& platform = engine.createObject("Platform");
    platform.transform().setPosition({-30.0f, 0.25f, -30.0f});
    platform.addComponent<engine::BoxCollider>().setSize({4.0f, 0.5f, 4.0f});
    platform.addComponent<engine::Rigidbody>().setIsKinematic(true);
    platform.addComponent<MovingPlatform>().speed = 0.0f;  // held still: the test moves it by hand
    // The platform's top is at 0.25 + 0.5 / 2 = 0.5; adding 0.45 down to the feet and a gap of
    // 0.05 gives y = 1.0.
    teleport({-30.0f, 0.5f + 0.45f + 0.05f, -30.0f});
    engine.runFor(0.5);
    ASSERT_TRUE(walker().playerParented);
    EXPECT_EQ(player->parent(), &platform.transform());
    const Vector3 before = player->position();
    for (int i = 0; i < 64; ++i) {  // 1 m along the world diagonal in a second
        platform.transform().setPosition(platform.transform().position() +
                                         Vector3(-1.0f, 0.0f, 1.0f) * (1.0f / 64.0f));
        engine.step();
    }
    EXPECT_NEAR(player->position().x - before.x, -1.0f, 0.25f);
    EXPECT_NEAR(player->position().z - before.z, 1.0f, 0.25f);

    // The edge is 2 m from the platform's centre and 1.5 s of walking covers up to 6 m, so the
    // player is well clear before the parent is checked.
    look().rotationX = 90.0f;  // walk off to the east
    Input::setButton("Forward", true);
    engine.runFor(1.5);
    Input::setButton("Forward", false);
    engine.runFor(0.5);
    EXPECT_FALSE(walker().playerParented);
    EXPECT_EQ(player->parent(), nullptr);
}
