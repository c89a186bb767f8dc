/*
 * Sets off a mine by damage, by a step into its detector sphere and by a barrel's blast, and
 * checks what happens in which order. Each test builds its scene with mine() and crate() and steps
 * the engine before acting, because the mine settles on the ground and has its radius after that
 * frame. The blast hurts crates only after a delay, so the tests run the engine in stretches that
 * end before and after it.
 */
#include <gtest/gtest.h>

#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Engine.h"
#include "weapons/BreakableObject.h"
#include "weapons/ExplosiveObject.h"
#include "weapons/MineExplosion.h"

using namespace engine;

namespace {

// A mine on flat ground (a body collider and a child detector sphere of 1 m) and crates around it.
class MineExplosionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Layer 10 is the one mine() puts in initPosMask, so this is the ground a mine is set down
        // on. The box is 1 m thick around y = -0.5, which puts its top at y = 0.
        ground.setLayer(10);
        ground.transform().setPosition({0.0f, -0.5f, 0.0f});
        ground.addComponent<BoxCollider>().setSize({40.0f, 1.0f, 40.0f});
    }
    MineExplosion& mine(Vector3 at) {
        Engine::BuildScope scope(engine);
        GameObject& go = engine.createObject("Mine");
        go.transform().setPosition(at);
        go.addComponent<BoxCollider>().setSize({0.4f, 0.1f, 0.4f});
        go.addComponent<Renderer>();
        auto& body = go.addComponent<MineExplosion>();
        body.blastMask = LayerMask::fromLayers({0});
        body.initPosMask = LayerMask::fromLayers({10});
        GameObject& detector = engine.createObject("Detector", &go.transform());
        detector.setLayer(2);
        auto& sphere = detector.addComponent<SphereCollider>();
        sphere.setRadius(1.0f);
        sphere.setIsTrigger(true);
        detector.addComponent<MineExplosion>().isRadiusCollider = true;
        return body;
    }
    BreakableObject& crate(Vector3 at, bool twoColliders = false) {
        GameObject& go = engine.createObject("Crate");
        go.transform().setPosition(at);
        go.addComponent<BoxCollider>().setSize({0.3f, 0.3f, 0.3f});
        if (twoColliders) go.addComponent<SphereCollider>().setRadius(0.1f);
        return go.addComponent<BreakableObject>();
    }
    Engine engine{EngineOptions::atFrameTime(1.0 / 64.0)};
    GameObject& ground = engine.createObject("Ground");
};

}  // namespace

TEST_F(MineExplosionTest, DamageSetsItOffAndItHitsWithFullDamageWithinOneAndAHalfRadii) {
    MineExplosion& m = mine({0.0f, 0.3f, 0.0f});
    // Crates are 0.3 m wide, so the near one's closest face is at 1.4 - 0.15 = 1.25 m and the far
    // one's at 1.55 m, on either side of the 1.5 m reach that a radius of 1 gives.
    BreakableObject& near = crate({1.4f, 0.15f, 0.0f});
    BreakableObject& far = crate({1.7f, 0.15f, 0.0f});
    Ref<GameObject> go = &m.gameObject();
    engine.step();
    EXPECT_NEAR(m.transform().position().y, 0.0f, 1e-3f);  // set down on the ground
    EXPECT_FLOAT_EQ(m.radius, 1.0f);
    m.ApplyDamage(1.0f);
    EXPECT_FALSE(m.getComponentInChildren<SphereCollider>(true)->enabled());  // the detector, not the body
    EXPECT_TRUE(m.getComponent<BoxCollider>()->enabled());
    engine.step();
    EXPECT_FALSE(m.getComponent<Renderer>()->enabled());  // the explosion shows at once
    EXPECT_FLOAT_EQ(near.hitPoints, 150.0f);
    engine.runFor(0.25);
    EXPECT_FLOAT_EQ(near.hitPoints, -50.0f);  // full damage, no falloff
    EXPECT_FLOAT_EQ(far.hitPoints, 150.0f);
    engine.runFor(0.6);
    EXPECT_FALSE(go);
}

TEST_F(MineExplosionTest, SteppingOnItBlastsAMomentLater) {
    MineExplosion& m = mine({0.0f, 0.0f, 0.0f});
    BreakableObject& near = crate({1.0f, 0.15f, 0.5f});
    engine.step();
    GameObject& walker = engine.createObject("Walker");
    walker.setLayer(11);
    walker.transform().setPosition({0.0f, 0.5f, 5.0f});
    walker.addComponent<CapsuleCollider>();
    walker.addComponent<Rigidbody>().setIsKinematic(true);
    engine.step();
    // From 5 m away the walker jumps to sqrt(0.5² + 0.5²) = 0.71 m from the mine, inside the 1 m
    // detector sphere, so it enters the trigger between two frames.
    walker.transform().setPosition({0.0f, 0.5f, 0.5f});
    engine.runFor(0.05);
    EXPECT_TRUE(m.triggered);
    EXPECT_TRUE(m.getComponent<Renderer>()->enabled());  // the beep first
    Ref<GameObject> go = &m.gameObject();
    engine.runFor(0.25);
    EXPECT_FALSE(go);  // blasted and cleared away
    EXPECT_LT(near.hitPoints, 0.0f);
}

TEST_F(MineExplosionTest, ABarrelsBlastSetsItOffAndItHitsAPropWithTwoCollidersOnce) {
    MineExplosion& m = mine({0.0f, 0.3f, 0.0f});
    BreakableObject& near = crate({-1.0f, 0.15f, 0.0f}, true);
    Ref<GameObject> go = &m.gameObject();
    GameObject& barrel = engine.createObject("Barrel");
    barrel.transform().setPosition({3.0f, 0.3f, 0.0f});
    barrel.addComponent<SphereCollider>().setRadius(0.3f);
    auto& e = barrel.addComponent<ExplosiveObject>();
    e.blastMask = LayerMask::fromLayers({0});
    // The barrel's blast ends at x = 3 - 3.5 = -0.5, beyond the mine at 0 but short of the crate's
    // face at -0.85. The crate's loss is therefore the mine's doing: 150 - 200 = -50, where a hit
    // per collider would give -250.
    e.radius = 3.5f;  // reaches the mine, not the crate
    engine.step();
    e.ApplyDamage(e.hitPoints);
    engine.runFor(0.25);  // the barrel's delay: its blast reaches the mine
    EXPECT_TRUE(m.detonated);
    engine.runFor(0.3);                       // the mine's delay
    EXPECT_FLOAT_EQ(near.hitPoints, -50.0f);  // one full hit, not one per collider
    engine.runFor(0.6);
    EXPECT_FALSE(go);
}
