// Navigation agents: on the mesh from the moment their object wakes, and path state from the frame a
// destination is set.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectTemplate.h"

using namespace engine;

namespace {

// What a brain sees of its object's engine parts when it wakes and is enabled.
struct Brain : Component {
    bool onMeshAtAwake = false;
    bool onMeshAtEnable = false;
    bool bodyAtEnable = false;
    bool colliderAtEnable = false;
    void Awake() override {
        const auto* agent = getComponent<NavMeshAgent>();
        onMeshAtAwake = agent && agent->isOnNavMesh();
    }
    void OnEnable() override {
        const auto* agent = getComponent<NavMeshAgent>();
        onMeshAtEnable = agent && agent->isOnNavMesh();
        const auto* collider = getComponent<CapsuleCollider>();
        colliderAtEnable = collider && collider->inWorld();
        const auto* body = getComponent<Rigidbody>();
        bodyAtEnable = body && collider && collider->attachedRigidbody() == body;
    }
};

// A 30 x 30 floor with the mesh baked from it.
struct Floor : ::testing::Test {
    Engine e{EngineOptions::atFrameTime(0.02)};
    NavigationWorld& nav = NavigationWorld::get();

    void SetUp() override {
        Log::setConsoleEnabled(false);
        GameObject& g = e.createObject("floor");
        g.transform().setPosition({0, -0.5f, 0});
        auto& b = g.addComponent<BoxCollider>();
        b.setSize({30, 1, 30});
        b.navigationStatic = true;
        ASSERT_TRUE(nav.bake());
    }
};

}  // namespace

TEST_F(Floor, EnginePartsJoinTheirWorldsBeforeTheGameComponentsOfTheirObjectWake) {
    // The brain is authored before the agent, the body and the collider.
    const ObjectTemplate& enemy = Resources::add({"Tests/BrainFirst", true, [](GameObject& root) {
                                                      root.addComponent<Brain>();
                                                      root.addComponent<NavMeshAgent>();
                                                      root.addComponent<Rigidbody>().setIsKinematic(true);
                                                      root.addComponent<CapsuleCollider>();
                                                  }});
    GameObject* spawned = e.instantiate(enemy, {3, 0, 4}, Quaternion::identity());
    ASSERT_NE(spawned, nullptr);
    const Brain* brain = spawned->getComponent<Brain>();
    EXPECT_TRUE(brain->onMeshAtAwake);
    EXPECT_TRUE(brain->onMeshAtEnable);
    EXPECT_TRUE(brain->colliderAtEnable);
    EXPECT_TRUE(brain->bodyAtEnable);

    // The same when an object built inactive is activated, and off the mesh it stays false.
    for (const auto& [at, onMesh] :
         std::vector<std::pair<Vector3, bool>>{{{-2, 0, 1}, true}, {{80, 0, 80}, false}}) {
        GameObject& g = e.createObject("late");
        g.setActive(false);
        g.transform().setPosition(at);
        auto& b = g.addComponent<Brain>();
        g.addComponent<NavMeshAgent>();
        g.setActive(true);
        EXPECT_EQ(b.onMeshAtEnable, onMesh) << at.x;
    }
}

namespace {

// A 60 x 60 floor crossed by 18 walls, open at alternate ends, so that a path from one side to the other
// zigzags through some forty corners.
struct Comb : ::testing::Test {
    Engine e{EngineOptions::atFrameTime(0.02)};
    NavigationWorld& nav = NavigationWorld::get();

    void box(const Vector3& centre, const Vector3& size) {
        GameObject& g = e.createObject("box");
        g.transform().setPosition(centre);
        auto& b = g.addComponent<BoxCollider>();
        b.setSize(size);
        b.navigationStatic = true;
    }

    void SetUp() override {
        Log::setConsoleEnabled(false);
        box({0, -0.5f, 0}, {60, 1, 60});
        for (int k = 0; k < 18; ++k) {
            const float x = -25.5f + 3.0f * static_cast<float>(k);
            box({x, 1, k % 2 == 0 ? 3.0f : -3.0f}, {0.5f, 2, 54});
        }
        ASSERT_TRUE(nav.bake());
    }
};

}  // namespace

TEST_F(Comb, PathStateHoldsFromTheFrameTheDestinationIsSet) {
    GameObject& g = e.createObject("walker");
    g.transform().setPosition({-28, 0, 0});
    auto& agent = g.addComponent<NavMeshAgent>();
    agent.speed = 5.0f;
    agent.acceleration = 500.0f;
    ASSERT_TRUE(agent.isOnNavMesh());
    NavMeshPath expected;
    ASSERT_TRUE(NavMesh::calculatePath({-28, 0, 0}, {28, 0, 0}, NavMesh::AllAreas, expected));
    ASSERT_GT(expected.corners.size(), 32u);

    // Set in a component's update, as game code does: pending until the frame's navigation update.
    struct Chaser : Component {
        NavMeshAgent* agent = nullptr;
        bool asked = false, pendingInUpdate = false, pathInLateUpdate = false;
        float distanceInLateUpdate = 0.0f;
        std::size_t cornersInLateUpdate = 0;
        void Update() override {
            if (asked) return;
            asked = agent->setDestination({28, 0, 0});
            pendingInUpdate = agent->pathPending() && !agent->hasPath();
        }
        void LateUpdate() override {
            if (cornersInLateUpdate > 0) return;  // the first frame's
            pathInLateUpdate = agent->hasPath() && !agent->pathPending() &&
                               agent->pathStatus() == NavMeshPathStatus::PathComplete;
            distanceInLateUpdate = agent->remainingDistance();
            cornersInLateUpdate = agent->path().corners.size();
        }
    };
    auto& chaser = g.addComponent<Chaser>();
    chaser.agent = &agent;
    e.step();
    EXPECT_TRUE(chaser.pendingInUpdate);
    // The same frame's late update: planned, complete and measured, the first step taken along it.
    EXPECT_TRUE(chaser.pathInLateUpdate);
    EXPECT_GT(chaser.cornersInLateUpdate, 32u);
    EXPECT_LT(chaser.distanceInLateUpdate, expected.length());
    EXPECT_GT(chaser.distanceInLateUpdate, expected.length() - 0.5f);
    EXPECT_NE(agent.steeringTarget(), agent.nextPosition());

    // A frame later it is still finite and shorter.
    e.step();
    EXPECT_TRUE(agent.hasPath());
    EXPECT_LT(agent.remainingDistance(), chaser.distanceInLateUpdate);
    EXPECT_GT(agent.remainingDistance(), chaser.distanceInLateUpdate - 1.0f);
}
