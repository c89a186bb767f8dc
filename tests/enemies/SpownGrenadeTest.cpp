/*
 * Checks that a helicopter passing through a bomb point drops exactly one pooled bomb there, and
 * that a wreck removes itself after six seconds. The fixture fills the pools so that the bombs sit
 * at the index the dropping code uses, and they must exist before anything flies. A flier is moved
 * into the trigger by setting its position, the following frames deliver the contact, and the
 * result is read from the log and from the number of active bombs in the pool.
 */
#include <gtest/gtest.h>

#include "enemies/DestroyHaliParts.h"
#include "enemies/SpownGrenade.h"
#include "platform/core/LogCapture.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "weapons/PoolFixture.h"

using namespace engine;

namespace {

// Pools 0 to 20 with a bomb in pool 20, a bomb trigger on the route, and a helicopter flying through it.
class SpownGrenadeTest : public PoolFixture {
  protected:
    // The bomb as the game has it: a body with a trigger sphere.
    ObjectTemplate bomb{"Weapons/HaliBomb", true, [](GameObject& root) {
                            auto& sphere = root.addComponent<SphereCollider>();
                            sphere.setRadius(0.12f);
                            sphere.setIsTrigger(true);
                            // With gravity off, the dropped bomb stays where it appeared, so its
                            // position can be compared closely some frames later.
                            root.addComponent<Rigidbody>().setUseGravity(false);
                        }};
    ObjectTemplate other{"FX/Other", true, [](GameObject&) {}};

    TazmoObjectPool& bombPools() {
        std::vector<MultiDimensionalPool> registry;
        // The pool is found by its position in the list, so fillers take every index below
        // kBombPool and the bombs land exactly on it. The two bombs are both used by the end of
        // the first test.
        for (int i = 0; i < TazmoObjectPool::kBombPool; ++i) registry.push_back(entry(&other, 1));
        registry.push_back(entry(&bomb, 2));
        return makePools(std::move(registry));
    }

    GameObject& flier(const std::string& tag, const Vector3& from) {
        GameObject& go = engine.createObject("Helicopter");
        go.setTag(tag);
        go.transform().setPosition(from);
        go.addComponent<BoxCollider>().setSize({2.0f, 1.0f, 4.0f});
        // A kinematic body is moved only by the position the test sets; physics does not push it
        // away, but trigger contacts are still reported.
        go.addComponent<Rigidbody>().setIsKinematic(true);
        return go;
    }
    int bombsOut(TazmoObjectPool& pools) const {
        int n = 0;
        // activeSelf adds 1 for each bomb in use and 0 for each one waiting in the pool.
        for (const auto& b : pools.objRegistry[TazmoObjectPool::kBombPool].pooledObjs) n += b->activeSelf();
        return n;
    }
};

}  // namespace

TEST_F(SpownGrenadeTest, TheHelicopterThroughATriggerDropsOneBombThere) {
    TazmoObjectPool& pools = bombPools();
    GameObject& point = engine.createObject("BombPoint");
    point.transform().setPosition({10.0f, 20.0f, 0.0f});
    point.addComponent<SphereCollider>().setIsTrigger(true);
    point.addComponent<SpownGrenade>();
    GameObject& heli = flier("Hali", {10.0f, 20.0f, -10.0f});
    // One frame with the helicopter 10 m away, so that the later move is an entry and not an
    // overlap from the start.
    engine.step();

    LogCapture log;
    heli.transform().setPosition({10.0f, 20.0f, 0.0f});
    engine.runFrames(3);
    // One pass, one contact: the bomb that appears inside the point is not reported as another one.
    EXPECT_EQ(log.count(LogLevel::Error), 1);
    EXPECT_TRUE(log.contains(LogLevel::Error, "SpownGrenade"));
    EXPECT_TRUE(log.contains(LogLevel::Info, "Hali"));
    // The Info line carries the tag of what entered. The bomb has a collider and a body and
    // appears inside the point, so without a filter it would be logged here under its default tag.
    EXPECT_FALSE(log.contains(LogLevel::Info, "Untagged"));
    ASSERT_EQ(bombsOut(pools), 1);
    GameObject& dropped = *pools.objRegistry[TazmoObjectPool::kBombPool].pooledObjs[0];
    EXPECT_NEAR(Vector3::distance(dropped.transform().position(), {10.0f, 20.0f, 0.0f}), 0.0f, 1e-4f);

    // Anything else passing drops nothing.
    heli.transform().setPosition({10.0f, 20.0f, -10.0f});
    engine.runFrames(2);
    // Same size and path as the helicopter; only the tag differs.
    GameObject& bird = flier("Untagged", {10.0f, 20.0f, -10.0f});
    engine.step();
    bird.transform().setPosition({10.0f, 20.0f, 0.0f});
    engine.runFrames(3);
    EXPECT_EQ(bombsOut(pools), 1);

    // Called directly, spawnBomb does not look at the tag: even the bird gets a bomb, the second
    // and last of the pool.
    point.getComponent<SpownGrenade>()->spawnBomb(bird.transform());
    EXPECT_TRUE(log.contains(LogLevel::Error, "SpownGrenade 2"));
    EXPECT_EQ(bombsOut(pools), 2);
}

TEST_F(SpownGrenadeTest, TheWreckClearsAwayAfterSixSeconds) {
    GameObject& wreck = engine.createObject("HeliDest");
    wreck.addComponent<DestroyHaliParts>();
    // The Ref turns false once the wreck is destroyed. It is checked at 5.9 s and 6.1 s, on both
    // sides of the limit.
    Ref<GameObject> alive = &wreck;
    engine.runFor(5.9);
    EXPECT_TRUE(alive);
    engine.runFor(0.2);
    EXPECT_FALSE(alive);
}
