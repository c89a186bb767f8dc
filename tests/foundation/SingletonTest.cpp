/*
 * Tests the Singleton base through its static Instance accessor. The accessor adopts an instance
 * found in the scene or, if there is none, creates an object that outlives scene loads. Destroying
 * an instance sets applicationIsQuitting, after which the accessor returns null until a new engine
 * starts. That flag is static and so outlives a single engine, which is why the fixture registers
 * the foundation resets.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/FoundationResets.h"
#include "foundation/Singleton.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace singleton_test {

class Store : public Singleton<Store> {};

// Asks for its own instance while it wakes, which happens inside the accessor's creation step.
class SelfAsking : public Singleton<SelfAsking> {
  public:
    // Instance is called here before the outer Instance call has returned. It must hand back the
    // object being built, and neither wait for the outer call nor create a second object.
    void Awake() override { seenInAwake = Instance(); }
    SelfAsking* seenInAwake = nullptr;
};

}  // namespace singleton_test

using singleton_test::SelfAsking;
using singleton_test::Store;

namespace {

const char* kEmptyScene = "Test/SingletonEmpty";

class SingletonTest : public ::testing::Test {
  protected:
    SingletonTest() {
        registerFoundationResets();
        engine::SceneManager::addScene(kEmptyScene, [] {});
    }
    engine::Engine engine;
    // GoogleTest builds a new fixture for each test, so the log counts cover one test's messages
    // only.
    engine::LogCapture log;
};

}  // namespace

TEST_F(SingletonTest, FirstAccessCreatesAKeptObjectNamedAfterTheFullType) {
    Store* store = Store::Instance();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->name(), "~singleton_test::Store");
    EXPECT_TRUE(store->gameObject().isPersistent());
    EXPECT_EQ(log.count(engine::LogLevel::Info), 1);

    engine.loadSceneNow(kEmptyScene);
    engine.step();
    EXPECT_EQ(Store::Instance(), store) << "kept across a scene load, and the same one handed out";
    EXPECT_EQ(engine.findObjectsOfType<Store>().size(), 1u);
}

TEST_F(SingletonTest, FirstAccessUsesTheOneInTheScene) {
    engine::GameObject& placed = engine.createObject("Placed Store");
    Store& existing = placed.addComponent<Store>();
    EXPECT_EQ(Store::Instance(), &existing);
    EXPECT_TRUE(log.contains("[Singleton] Using instance already created: Placed Store"));
    // Only an object made by the accessor is kept across scenes; one that was placed in the scene
    // and then adopted keeps its normal lifetime.
    EXPECT_FALSE(placed.isPersistent());
}

TEST_F(SingletonTest, TwoInTheSceneReportTheErrorAndHandOutTheFirst) {
    Store& first = engine.createObject("A").addComponent<Store>();
    engine.createObject("B").addComponent<Store>();
    // With two candidates the accessor still returns an instance, the one created first, and
    // reports the conflict in the log only.
    EXPECT_EQ(Store::Instance(), &first);
    EXPECT_TRUE(
        log.contains("[Singleton] Something went really wrong  - there should never be more than 1 "
                     "singleton! Reopenning the "
                     "scene might fix it."));
}

// A store placed in a scene (not kept) goes with its scene; from then on nothing more is handed out.
TEST_F(SingletonTest, DestroyingAnInstanceEndsAccessForTheRun) {
    // Loading a scene first makes the placed store belong to it, so that the second load below
    // removes the store together with that scene.
    engine.loadSceneNow(kEmptyScene);
    engine.createObject("Placed").addComponent<Store>();
    ASSERT_NE(Store::Instance(), nullptr);

    engine.loadSceneNow(kEmptyScene);
    engine.step();
    log.clear();
    EXPECT_EQ(Store::Instance(), nullptr);
    // The second call checks that the refusal lasts and that no instance is created on a later
    // attempt.
    EXPECT_EQ(Store::Instance(), nullptr);
    EXPECT_TRUE(
        log.contains("[Singleton] Instance 'singleton_test::Store' already destroyed on application quit. "
                     "Won't create again - "
                     "returning null."));
    EXPECT_TRUE(engine.findObjectsOfType<Store>().empty()) << "no fresh instance is created";
}

TEST_F(SingletonTest, AWakeThatAsksForTheInstanceDoesNotDeadlock) {
    SelfAsking* created = SelfAsking::Instance();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->seenInAwake, created);
    // A count of one shows that the nested request did not create a second object.
    EXPECT_EQ(engine.findObjectsOfType<SelfAsking>().size(), 1u);
}

// The end of a run destroys every instance, which bars the accessor; the next run in the process may use
// it again.
TEST(SingletonRunTest, ANewApplicationStartLiftsTheQuittingFlag) {
    {
        // The inner block destroys the first engine before the second is built, so the flag can be
        // checked between the two runs.
        engine::Engine first;
        ASSERT_NE(Store::Instance(), nullptr);
    }
    EXPECT_TRUE(Store::applicationIsQuitting);
    engine::Engine second;
    EXPECT_FALSE(Store::applicationIsQuitting);
    EXPECT_NE(Store::Instance(), nullptr);
}
