/*
 * Checks that an elevator and a platform reach both ends of their path and turn round. Each test
 * uses a bare engine without the gameplay scene, sets the end points and speed before the first
 * step, and records the extreme positions while stepping.
 */
#include <gtest/gtest.h>

#include "platform/physics/Collider.h"
#include "platform/scene/Engine.h"
#include "player/MovingElevator.h"
#include "player/MovingPlatform.h"

using namespace engine;

TEST(MovingPlatformTest, AnElevatorTravelsDownToItsLowPointAndBackToItsStart) {
    Engine engine{EngineOptions::atFrameTime(1.0 / 64.0)};
    GameObject& low = engine.createObject("PointB");
    low.transform().setPosition({0.0f, 0.0f, 0.0f});
    GameObject& go = engine.createObject("Elevator");
    go.transform().setPosition({0.0f, 5.0f, 0.0f});
    auto& lift = go.addComponent<MovingElevator>();
    lift.pointB = &low;
    lift.speed = 0.05f;  // 3 m/s
    lift.direction = -1.0f;
    // The starting values lie outside the path, so the first sample replaces both.
    float lowest = 10.0f, highest = -10.0f;
    // At 3 m/s the 5 m down and back take about 3.3 s, so five seconds cover a full round trip.
    for (int i = 0; i < 64 * 5; ++i) {
        engine.step();
        lowest = std::min(lowest, go.transform().position().y);
        highest = std::max(highest, go.transform().position().y);
    }
    EXPECT_NEAR(lowest, 0.0f, 0.1f);
    EXPECT_NEAR(highest, 5.0f, 0.1f);
    // pointA is not set by the test: the lift takes it from its starting place and must not change
    // it while moving.
    EXPECT_FLOAT_EQ(lift.pointA.y, 5.0f);
}

TEST(MovingPlatformTest, APlatformShuttlesAlongTheDiagonalBetweenItsPoints) {
    Engine engine{EngineOptions::atFrameTime(1.0 / 64.0)};
    GameObject& a = engine.createObject("PointA");
    a.transform().setPosition({2.0f, 0.0f, -2.0f});
    GameObject& b = engine.createObject("PointB");
    b.transform().setPosition({-2.0f, 0.0f, 2.0f});
    GameObject& go = engine.createObject("Platform");
    auto& platform = go.addComponent<MovingPlatform>();
    platform.pointA = &a;
    platform.pointB = &b;
    platform.speed = 0.02f;
    float minZ = 10.0f, maxZ = -10.0f;
    for (int i = 0; i < 64 * 8; ++i) {
        engine.step();
        const Vector3 p = go.transform().position();
        // The end points mirror each other, (2, -2) and (-2, 2), so x = -z holds all along the
        // line between them.
        EXPECT_NEAR(p.x, -p.z, 1e-3f);  // on the diagonal
        minZ = std::min(minZ, p.z);
        maxZ = std::max(maxZ, p.z);
    }
    EXPECT_NEAR(minZ, -2.0f, 0.1f);
    EXPECT_NEAR(maxZ, 2.0f, 0.1f);
}
