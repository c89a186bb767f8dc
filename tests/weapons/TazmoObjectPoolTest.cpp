/*
 * Checks a registry of pooled object copies from its start to its destruction. The tests build one
 * through makePools, where an entry's position in the list is the pool index later passed to
 * SpawnPooledObj and RecyclePooledObj. They compare the returned pointers with the registry's own
 * slots and turn counter, so they depend on objRegistry, pooledObjs and nextActive staying
 * readable. Tests that destroy something step the engine before they look at the result.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/physics/Physics.h"
#include "weapons/PoolFixture.h"

using namespace engine;

namespace {

// Counts the contacts its object makes with one collider.
class ContactCounter : public Component {
  public:
    // While this is null, a contact with a real collider is not counted, so a test sets it before
    // running the engine.
    const Collider* watched = nullptr;
    int contacts = 0;
    void OnCollisionEnter(const Collision& c) override {
        if (c.collider() == watched) ++contacts;
    }
};

class TazmoObjectPoolTest : public PoolFixture {
  protected:
    ObjectTemplate markTemplate{"FX/BulletMark", true,
                                [](GameObject& root) { root.addComponent<BoxCollider>(); }};
    // The last part of the path matters: the error expected for a foreign object calls this copy
    // "Shell".
    ObjectTemplate shellTemplate{"FX/Shell", true,
                                 [](GameObject& root) { root.addComponent<SphereCollider>(); }};

    // Looks a copy up by pool and slot without checking either index, so pass only a slot that has
    // been filled. The pointer is borrowed; the registry keeps its reference.
    GameObject* copy(const TazmoObjectPool& pools, int pool, int i) {
        return pools.objRegistry[static_cast<std::size_t>(pool)]
            .pooledObjs[static_cast<std::size_t>(i)]
            .get();
    }
};

}  // namespace

TEST_F(TazmoObjectPoolTest, StartFillsEveryEntryWithInactiveCopiesUnderThePoolObject) {
    // The entry without a template sits in the middle to show that it still takes up index 1,
    // leaving the shells at index 2. Its count of 5 yields no copies.
    auto& pools = makePools({entry(&markTemplate, 3), entry(nullptr, 5), entry(&shellTemplate, 2, true)});
    EXPECT_EQ(TazmoObjectPool::instance.get(), &pools);
    EXPECT_EQ(pools.FPSWalkerCapsule.get(), &capsule);
    ASSERT_EQ(pools.objRegistry[0].pooledObjs.size(), 3u);
    EXPECT_TRUE(pools.objRegistry[1].pooledObjs.empty());  // no template: stays empty
    ASSERT_EQ(pools.objRegistry[2].pooledObjs.size(), 2u);
    for (int pool : {0, 2}) {
        for (auto& ref : pools.objRegistry[static_cast<std::size_t>(pool)].pooledObjs) {
            ASSERT_TRUE(ref);
            EXPECT_FALSE(ref->activeSelf());
            EXPECT_EQ(ref->transform().parent(), &pools.transform());
            EXPECT_FLOAT_EQ(ref->transform().position().y, -50.0f);
        }
    }
}

TEST_F(TazmoObjectPoolTest, CopiesThatIgnoreThePlayerFallThroughItsBodyAndOthersLandOnIt) {
    // Both pools share this template, so the flag passed to entry is the only difference between
    // the two falling copies.
    ObjectTemplate fallingShell{"FX/FallingShell", true, [](GameObject& root) {
                                    root.addComponent<SphereCollider>().setRadius(0.1f);
                                    root.addComponent<Rigidbody>();
                                    root.addComponent<ContactCounter>();
                                }};
    capsule.setRadius(0.5f);
    capsule.setHeight(2.0f);
    auto& pools = makePools({entry(&fallingShell, 1, true), entry(&fallingShell, 1, false)});
    GameObject* passing = pools.SpawnPooledObj(0, {0.0f, 2.0f, 0.0f}, Quaternion::identity());
    GameObject* landing = pools.SpawnPooledObj(1, {0.0f, 2.0f, 0.0f}, Quaternion::identity());
    ASSERT_TRUE(passing && landing);
    for (GameObject* shell : {passing, landing}) {
        shell->transform().setParent(nullptr);
        // Both shells start at the same spot. Watching only the capsule keeps a touch between the
        // two out of the counts.
        shell->getComponent<ContactCounter>()->watched = &capsule;
    }
    engine.runFor(1.0);
    EXPECT_EQ(passing->getComponent<ContactCounter>()->contacts, 0);
    EXPECT_LT(passing->transform().position().y, -1.0f);  // fell straight through the body
    // At least one rather than exactly one, since a shell that bounces may enter contact again.
    EXPECT_GE(landing->getComponent<ContactCounter>()->contacts, 1);
}

TEST_F(TazmoObjectPoolTest, CopiesAreHandedOutStrictlyInTurnAndTheOldestIsTakenOverWhenAllAreOut) {
    auto& pools = makePools({entry(&markTemplate, 3)});
    std::vector<GameObject*> handed;
    // One request more than there are copies: requests 0 to 2 take slots 0 to 2, and request 3
    // wraps round to slot 0.
    for (int i = 0; i < 4; ++i) {
        handed.push_back(
            pools.SpawnPooledObj(0, {static_cast<float>(i), 1.0f, 0.0f}, Quaternion::euler(0, 90, 0)));
    }
    EXPECT_EQ(handed, (std::vector<GameObject*>{copy(pools, 0, 0), copy(pools, 0, 1), copy(pools, 0, 2),
                                                copy(pools, 0, 0)}));
    EXPECT_TRUE(handed[0]->activeSelf());
    // handed[0] and handed[3] are the same object, so it stands at the x of the last request, 3,
    // not at its first, 0.
    EXPECT_FLOAT_EQ(handed[0]->transform().position().x, 3.0f);  // moved on although still in use
    EXPECT_NEAR(handed[1]->transform().eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(handed[1]->transform().parent(), &pools.transform());
    // The slot the next request will take: after the wrap used slot 0, that is 1.
    EXPECT_EQ(pools.objRegistry[0].nextActive, 1);
}

TEST_F(TazmoObjectPoolTest, ReturningACopyDeactivatesItUnderThePoolWithoutChangingTheTurn) {
    auto& pools = makePools({entry(&markTemplate, 3)});
    pools.SpawnPooledObj(0, Vector3::zero(), Quaternion::identity());
    GameObject* second = pools.SpawnPooledObj(0, Vector3::zero(), Quaternion::identity());
    GameObject& wall = engine.createObject("Wall");
    // Moves the copy away from the pool object first; otherwise the parent check below would pass
    // even if recycling left the parent alone.
    second->transform().setParent(&wall.transform());

    EXPECT_EQ(pools.RecyclePooledObj(0, second), second);
    EXPECT_FALSE(second->activeSelf());
    EXPECT_EQ(second->transform().parent(), &pools.transform());
    // Slots 0 and 1 have been handed out, so slot 2 is next. Returning slot 1 does not put it at
    // the front.
    EXPECT_EQ(pools.SpawnPooledObj(0, Vector3::zero(), Quaternion::identity()), copy(pools, 0, 2));
}

TEST_F(TazmoObjectPoolTest, BadIndicesEmptyPoolsAndForeignObjectsFailWithAnErrorAndChangeNothing) {
    auto& pools = makePools({entry(&markTemplate, 2), entry(nullptr, 4), entry(&shellTemplate, 1)});
    GameObject& stranger = engine.createObject("Stranger");
    GameObject* shell = copy(pools, 2, 0);

    struct Case {
        const char* what;
        // Run later, inside the loop, so that the call happens while that case's log capture
        // exists. The lambdas capture by reference and rely on the locals above.
        std::function<GameObject*()> call;
        const char* line;
    };
    const Case cases[] = {
        {"negative index", [&] { return pools.SpawnPooledObj(-1, Vector3::zero(), Quaternion::identity()); },
         "TazmoObjectPool.SpawnPooledObj: pool index -1 is outside the registry (3 entries)"},
        {"index past the end",
         [&] { return pools.SpawnPooledObj(3, Vector3::zero(), Quaternion::identity()); },
         "TazmoObjectPool.SpawnPooledObj: pool index 3 is outside the registry (3 entries)"},
        {"empty pool", [&] { return pools.SpawnPooledObj(1, Vector3::zero(), Quaternion::identity()); },
         "TazmoObjectPool.SpawnPooledObj: pool 1 is empty"},
        {"object of no pool", [&] { return pools.RecyclePooledObj(0, &stranger); },
         "TazmoObjectPool.RecyclePooledObj: Stranger is not in pool 0"},
        {"object of another pool", [&] { return pools.RecyclePooledObj(0, shell); },
         "TazmoObjectPool.RecyclePooledObj: Shell is not in pool 0"},
        {"recycle outside the registry", [&] { return pools.RecyclePooledObj(7, shell); },
         "TazmoObjectPool.RecyclePooledObj: pool index 7 is outside the registry (3 entries)"},
    };
    for (const auto& c : cases) {
        // A new capture for each case, so a line logged by an earlier case cannot satisfy a later
        // one.
        LogCapture log;
        EXPECT_EQ(c.call(), nullptr) << c.what;
        EXPECT_TRUE(log.contains(LogLevel::Error, c.line)) << c.what;
    }
    // The refused calls must not use up a turn: pool 0 has handed out nothing, so it still begins
    // at slot 0.
    EXPECT_EQ(pools.objRegistry[0].nextActive, 0);
    EXPECT_TRUE(stranger.activeSelf());
    EXPECT_EQ(shell->transform().parent(), &pools.transform());
}

TEST_F(TazmoObjectPoolTest, WithoutACameraRigNoPoolIsFilled) {
    // The rig has to be gone before makePools runs, because the registry looks for it while
    // starting.
    engine.destroy(*camera.getComponent<CameraControl>());
    engine.step();
    LogCapture log;
    auto& pools = makePools({entry(&markTemplate, 3)});
    EXPECT_TRUE(log.contains(
        LogLevel::Error,
        "TazmoObjectPool: the main camera carries no camera rig with a walker; no pool is filled"));
    EXPECT_TRUE(pools.objRegistry[0].pooledObjs.empty());
    EXPECT_EQ(pools.SpawnPooledObj(0, Vector3::zero(), Quaternion::identity()), nullptr);
}

TEST_F(TazmoObjectPoolTest, ACopyDestroyedWithTheObjectItWasParentedToIsReplacedOnItsTurn) {
    auto& pools = makePools({entry(&markTemplate, 2)});
    GameObject* mark = pools.SpawnPooledObj(0, Vector3::zero(), Quaternion::identity());
    GameObject& crate = engine.createObject("Crate");
    // As a child of the crate, the mark is destroyed along with it, behind the registry's back.
    mark->transform().setParent(&crate.transform());
    engine.destroy(crate);
    engine.step();
    // The slot itself remains, but its reference now tests false.
    EXPECT_FALSE(pools.objRegistry[0].pooledObjs[0]);

    // Uses up slot 1, so that the turn comes back to the destroyed copy in slot 0.
    pools.SpawnPooledObj(0, Vector3::zero(), Quaternion::identity());
    LogCapture log;
    GameObject* fresh = pools.SpawnPooledObj(0, {5.0f, 0.0f, 0.0f}, Quaternion::identity());
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(
        log.contains(LogLevel::Warning,
                     "TazmoObjectPool.SpawnPooledObj: object 0 of pool 0 was destroyed; making a new copy"));
    // The new copy goes into the old slot instead of being appended, so the pool keeps its size
    // and order.
    EXPECT_EQ(pools.objRegistry[0].pooledObjs.size(), 2u);
    EXPECT_EQ(copy(pools, 0, 0), fresh);
    EXPECT_TRUE(fresh->activeSelf());
    EXPECT_EQ(fresh->transform().parent(), &pools.transform());
    EXPECT_FLOAT_EQ(fresh->transform().position().x, 5.0f);
}

TEST_F(TazmoObjectPoolTest, TheLastRegistryCreatedIsTheInstanceUntilItsObjectGoes) {
    // Empty registries are enough here, since only the instance reference is being checked.
    auto& first = makePools({});
    auto& second = makePools({});
    EXPECT_EQ(TazmoObjectPool::instance.get(), &second);
    engine.destroy(second.gameObject());
    engine.step();
    // The first registry lives on, but the instance does not fall back to it.
    EXPECT_FALSE(TazmoObjectPool::instance);
    EXPECT_FALSE(first.isDestroyed());
    EXPECT_TRUE(first.gameObject().activeInHierarchy());
}
