/*
 * Checks the two ways damage reaches the player here: straight through the hurt box, and from a
 * rocket that flies into it. Both end in the same hit points, which are set to 100 at the start
 * and then fall by 15 and by 10, giving 85 and 75.
 */
#include <gtest/gtest.h>

#include "enemies/LeanColliderDamage.h"
#include "enemies/RocketController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/ObjectTemplate.h"
#include "player/GamePlayFixture.h"

using namespace engine;

namespace {
class LeanColliderDamageTest : public GamePlayFixture {};
}  // namespace

TEST_F(LeanColliderDamageTest, TheHurtBoxPassesDamageToThePlayerAndARocketCostsTen) {
    settle();
    auto* hurtBox = engine.findObjectOfType<LeanColliderDamage>();
    ASSERT_NE(hurtBox, nullptr);
    state().hitPoints = 100.0f;
    hurtBox->ApplyDamage(15.0f);
    EXPECT_FLOAT_EQ(state().hitPoints, 85.0f);

    ObjectTemplate boom{"FX/TestBoom", true, [](GameObject&) {}};
    // The setup captures the blast template by reference and hands its address to the rocket, so
    // that template must outlive the rocket.
    ObjectTemplate rocket{"Weapons/TestRocket", true, [&boom](GameObject& root) {
                              root.addComponent<SphereCollider>().setRadius(0.2f);
                              auto& body = root.addComponent<Rigidbody>();
                              body.setUseGravity(false);
                              auto& c = root.addComponent<RocketController>();
                              c.rocketRigidbody = &body;
                              c.turn = 5.0f;
                              c.rocketVelocity = 15.0f;
                              c.Explositin = &boom;
                          }};
    // It starts 15 m ahead and is turned to face the player. At 15 m/s the flight takes about a
    // second, well inside the five allowed.
    const Vector3 from = player->position() + Vector3(0.0f, 1.0f, 15.0f);
    engine::instantiate(rocket, from, Quaternion::euler(0.0f, 180.0f, 0.0f));
    ASSERT_TRUE(engine.runUntil([&] { return engine.findObject("TestBoom") != nullptr; }, 5.0));
    EXPECT_FLOAT_EQ(state().hitPoints, 75.0f);
}
