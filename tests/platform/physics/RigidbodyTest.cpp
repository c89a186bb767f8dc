// Bodies carried by the bodies they are parented under.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

using namespace engine;

namespace {

// Moves its object by a fixed velocity each physics step, as a moving platform's script does.
struct Mover : Component {
    Vector3 velocity;
    void FixedUpdate() override {
        transform().setPosition(transform().position() + velocity * Time::fixedDeltaTime());
    }
};

// A kinematic platform with a dynamic box resting on it as its child.
struct Ride {
    Engine e{EngineOptions::atFrameTime(0.02)};
    GameObject& platform = e.createObject("platform");
    GameObject& rider = e.createObject("rider");
    Mover& mover = platform.addComponent<Mover>();

    Ride() {
        Log::setConsoleEnabled(false);
        platform.addComponent<Rigidbody>().setIsKinematic(true);
        platform.addComponent<BoxCollider>().setSize({6, 0.5f, 6});
        rider.transform().setParent(&platform.transform(), false);
        rider.transform().setLocalPosition({0, 0.75f, 0});
        rider.addComponent<Rigidbody>();
        rider.addComponent<BoxCollider>();
        e.runFor(0.5);  // settle
    }
};

}  // namespace

TEST(RigidbodyRiding, ADynamicBodyUnderAKinematicOneMovesWithItExactlyOnce) {
    struct Case {
        const char* label;
        Vector3 velocity;
    } cases[] = {{"sideways", {2, 0, 0}}, {"elevator up", {0, 1, 0}}, {"elevator down", {0, -0.5f, 0}}};
    for (const Case& c : cases) {
        Ride ride;
        const Vector3 platformStart = ride.platform.transform().position();
        const Vector3 riderStart = ride.rider.transform().position();
        ride.mover.velocity = c.velocity;
        float worstLift = 0.0f;
        for (int i = 0; i < 100; ++i) {
            ride.e.step();
            worstLift = std::max(worstLift, std::fabs(ride.rider.transform().localPosition().y - 0.75f));
        }
        const Vector3 platformTravel = ride.platform.transform().position() - platformStart;
        const Vector3 riderTravel = ride.rider.transform().position() - riderStart;
        EXPECT_NEAR(platformTravel.magnitude(), c.velocity.magnitude() * 2.0f, 0.05f) << c.label;
        EXPECT_NEAR(riderTravel.x, platformTravel.x, 0.05f) << c.label;
        EXPECT_NEAR(riderTravel.y, platformTravel.y, 0.05f) << c.label;
        EXPECT_NEAR(riderTravel.z, platformTravel.z, 0.05f) << c.label;
        EXPECT_LT(worstLift, 0.05f) << c.label << ": the rider bounced";
    }
}
