/*
 * Checks that a rocket prop copies its speed and torque settings into its constant force on the
 * first frame.
 */
#include <gtest/gtest.h>

#include "platform/core/LogCapture.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Engine.h"
#include "player/RPGScript.h"

using namespace engine;

TEST(RPGScriptTest, TheFirstFrameSetsTheForwardPushAndTheSpin) {
    // A step of 1/64 s has an exact binary value.
    Engine engine{EngineOptions::atFrameTime(1.0 / 64.0)};
    GameObject& rocket = engine.createObject("RocketProp");
    rocket.addComponent<Rigidbody>().setUseGravity(false);
    auto& force = rocket.addComponent<ConstantForce>();
    auto& rpg = rocket.addComponent<RPGScript>();
    rpg.speed = 40.0f;
    rpg.torqueSpeed = 3.0f;
    engine.step();
    // A cleared launch flag means the push has been set.
    EXPECT_FALSE(rpg.launch);
    EXPECT_FLOAT_EQ(force.relativeForce.z, 40.0f);
    EXPECT_FLOAT_EQ(force.relativeTorque.z, 3.0f);

    LogCapture log;
    GameObject& bare = engine.createObject("Bare");
    // Without a force component the script has to log the problem.
    bare.addComponent<RPGScript>();
    engine.step();
    EXPECT_TRUE(log.containsSubstring("no ConstantForce"));
}
