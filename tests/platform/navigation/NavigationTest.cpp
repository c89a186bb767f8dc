// Navigation mesh baking, path queries and agents on small known levels.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

using namespace engine;

namespace {

BoxCollider& navBox(Engine& e, const std::string& name, const Vector3& center, const Vector3& size) {
    GameObject& g = e.createObject(name);
    g.transform().setPosition(center);
    auto& b = g.addComponent<BoxCollider>();
    b.setSize(size);
    b.navigationStatic = true;
    return b;
}

// A 20 x 20 floor with a wall across the middle (x = 0, z from -6 to 6), and a separate 4 x 4 island
// at x = 40 that no path reaches.
struct Level : ::testing::Test {
    Engine e{EngineOptions::atFrameTime(0.02)};
    NavigationWorld& nav = NavigationWorld::get();

    void SetUp() override {
        navBox(e, "floor", {0, -0.5f, 0}, {20, 1, 20});
        navBox(e, "wall", {0, 1, 0}, {1, 2, 12});
        navBox(e, "island", {40, -0.5f, 0}, {4, 1, 4});
        ASSERT_TRUE(nav.bake());
    }

    NavMeshAgent& agent(const Vector3& at) {
        GameObject& g = e.createObject("agent");
        g.transform().setPosition(at);
        auto& a = g.addComponent<NavMeshAgent>();
        a.speed = 4.0f;
        a.acceleration = 20.0f;
        a.angularSpeed = 720.0f;
        return a;
    }
};

}  // namespace

TEST_F(Level, PathsGoAroundTheWallAndReportPartialOrMissingEnds) {
    EXPECT_EQ(nav.tileCount(), 1);
    EXPECT_GT(nav.polygonCount(), 2);
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::calculatePath({-5, 0, 0}, {5, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_NEAR(path.corners.front().x, -5.0f, 0.05f);
    EXPECT_NEAR(path.corners.back().x, 5.0f, 0.05f);
    float widest = 0;
    for (const Vector3& c : path.corners) widest = std::max(widest, std::fabs(c.z));
    EXPECT_GT(widest, 6.0f);  // around an end of the wall
    EXPECT_GT(path.length(), 2 * std::sqrt(5.0f * 5.0f + 6.0f * 6.0f) - 0.5f);

    // The island is on the mesh but cut off: a partial path to the nearest reachable point.
    ASSERT_TRUE(NavMesh::calculatePath({-5, 0, 0}, {40, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    EXPECT_LT(path.corners.back().x, 10.0f);
    // Nowhere near the mesh: no path at all.
    EXPECT_FALSE(NavMesh::calculatePath({-5, 0, 0}, {100, 0, 100}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(path.corners.empty());
    EXPECT_FALSE(NavMesh::calculatePath({-5, 50, 0}, {5, 0, 0}, NavMesh::AllAreas, path));
}

TEST_F(Level, SamplePositionFindsTheNearestPointWithinReach) {
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::samplePosition({3, 1.5f, 3}, hit, 2.0f));
    EXPECT_NEAR(hit.position.x, 3.0f, 0.05f);
    EXPECT_NEAR(hit.position.y, 0.0f, 0.25f);
    EXPECT_NEAR(hit.position.z, 3.0f, 0.05f);
    EXPECT_NEAR(hit.distance, 1.5f, 0.25f);
    EXPECT_FALSE(NavMesh::samplePosition({3, 5, 3}, hit, 2.0f));
    EXPECT_FALSE(hit.hit);
    // Inside the wall the nearest mesh point lies beside it, at least the agent radius from the wall.
    ASSERT_TRUE(NavMesh::samplePosition({0, 0, 0}, hit, 3.0f));
    EXPECT_GE(std::fabs(hit.position.x), 0.95f);
}

TEST_F(Level, AgentReachesADestinationAroundTheWall) {
    NavMeshAgent& a = agent({-5, 0, 0});
    ASSERT_TRUE(a.isOnNavMesh());
    ASSERT_TRUE(a.setDestination({5, 0, 0}));
    EXPECT_TRUE(a.pathPending());  // until the frame's navigation update
    float widest = 0;
    bool crossed = false;
    for (int i = 0; i < 400 && !crossed; ++i) {
        e.step();
        const Vector3 p = a.transform().position();
        widest = std::max(widest, std::fabs(p.z));
        ASSERT_FALSE(std::fabs(p.x) < 0.5f && std::fabs(p.z) < 6.0f) << "walked through the wall at " << p.z;
        crossed = Vector3::distance(p, {5, 0, 0}) < 0.2f;
    }
    EXPECT_TRUE(crossed);
    EXPECT_GT(widest, 6.0f);
    EXPECT_FALSE(a.pathPending());
    EXPECT_EQ(a.pathStatus(), NavMeshPathStatus::PathComplete);
    EXPECT_LT(a.remainingDistance(), 0.2f);
    e.runFor(1.0);
    EXPECT_LT(a.velocity().magnitude(), 0.1f);
    // It faces the way it walked last (toward +x, up the final stretch toward the goal).
    EXPECT_GT(a.transform().forward().x, 0.0f);
}

TEST_F(Level, AgentStopsWithinItsStoppingDistance) {
    NavMeshAgent& a = agent({-8, 0, -8});
    a.stoppingDistance = 2.0f;
    ASSERT_TRUE(a.setDestination({-8, 0, 8}));
    e.runFor(8.0);
    const float d = Vector3::distance(a.transform().position(), {-8, 0, 8});
    EXPECT_LE(d, 2.05f);
    EXPECT_GT(d, 1.5f);
    EXPECT_LT(a.velocity().magnitude(), 0.05f);
    EXPECT_TRUE(a.hasPath());
    EXPECT_LE(a.remainingDistance(), 2.05f);
}

// A pack converging on one point: the agents in front stand within their stopping distance, the others
// crowd in behind them without walking through each other, in the open and in the thick of the pack
// alike (where each agent samples fewer avoidance velocities).
TEST_F(Level, APackConvergingOnOnePointSurroundsItWithoutOverlapping) {
    const Vector3 goal(5, 0, 0);
    std::vector<NavMeshAgent*> pack;
    for (int i = 0; i < 24; ++i) {
        NavMeshAgent& a =
            agent({7.5f + static_cast<float>(i % 3), 0, -9.0f + static_cast<float>(i / 3) * 2.5f});
        a.radius = 0.4f;
        a.stoppingDistance = 1.5f;
        ASSERT_TRUE(a.setDestination(goal));
        pack.push_back(&a);
    }
    e.runFor(12.0);
    int standing = 0;
    float farthest = 0;
    for (std::size_t i = 0; i < pack.size(); ++i) {
        const Vector3 p = pack[i]->transform().position();
        const float d = Vector3::distance(p, goal);
        farthest = std::max(farthest, d);
        if (d <= 1.6f && pack[i]->velocity().magnitude() < 0.05f) ++standing;
        for (std::size_t j = i + 1; j < pack.size(); ++j)
            EXPECT_GT(Vector3::distance(p, pack[j]->transform().position()), 0.6f) << i << " and " << j;
    }
    // About 11 agents fit on the ring at the stopping distance and the rest on the next two behind it.
    EXPECT_GE(standing, 6);
    EXPECT_LT(farthest, 5.0f);
}

TEST_F(Level, UnreachableDestinations) {
    NavMeshAgent& a = agent({-5, 0, 0});
    // Cut off: the agent goes as far as it can and says the path is partial.
    ASSERT_TRUE(a.setDestination({40, 0, 0}));
    e.runFor(0.1);
    EXPECT_EQ(a.pathStatus(), NavMeshPathStatus::PathPartial);
    // Off the mesh entirely: no path.
    EXPECT_FALSE(a.setDestination({300, 0, 300}));
    EXPECT_FALSE(a.hasPath());
    EXPECT_EQ(a.pathStatus(), NavMeshPathStatus::PathInvalid);
    // An agent that is not on the mesh cannot travel, and says so.
    GameObject& lost = e.createObject("lost");
    lost.transform().setPosition({200, 0, 0});
    auto& l = lost.addComponent<NavMeshAgent>();
    EXPECT_FALSE(l.isOnNavMesh());
    LogCapture logs;
    EXPECT_FALSE(l.setDestination({0, 0, 0}));
    EXPECT_EQ(logs.count(LogLevel::Error), 1);
}

TEST_F(Level, StopKeepsThePathAndDirectMovesAreFollowed) {
    NavMeshAgent& a = agent({-8, 0, 8});
    ASSERT_TRUE(a.setDestination({-8, 0, -8}));
    e.runFor(1.0);
    const Vector3 before = a.transform().position();
    a.stop();
    e.runFor(1.0);
    const Vector3 stopped = a.transform().position();
    EXPECT_LT(Vector3::distance(before, stopped), 0.6f);  // braking only
    e.runFor(0.5);
    EXPECT_LT(Vector3::distance(stopped, a.transform().position()), 0.01f);
    EXPECT_TRUE(a.hasPath());
    // A side-step made by code: the agent carries on from there.
    a.transform().setPosition(stopped + Vector3(1.5f, 0, 0));
    e.step();
    EXPECT_NEAR(a.transform().position().x, stopped.x + 1.5f, 0.05f);
    a.resume();
    e.runFor(6.0);
    EXPECT_LT(Vector3::distance(a.transform().position(), {-8, 0, -8}), 0.3f);
    // Warping puts it down elsewhere without a path.
    EXPECT_TRUE(a.warp({6, 0, 6}));
    EXPECT_NEAR(a.transform().position().x, 6.0f, 0.05f);
    EXPECT_FALSE(a.hasPath());
    EXPECT_FALSE(a.warp({6, 0, 300}));
}

TEST(Navigation, LargeLevelsAreBakedInTilesThatConnect) {
    Engine e(EngineOptions::atFrameTime(0.02));
    navBox(e, "floor", {0, -0.5f, 0}, {60, 1, 20});
    auto& nav = NavigationWorld::get();
    nav.buildSettings.cellSize = 0.25f;
    nav.buildSettings.tileSize = 32;  // 8 m tiles
    ASSERT_TRUE(nav.bake());
    EXPECT_GT(nav.tileCount(), 8);
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::calculatePath({-28, 0, 0}, {28, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    EXPECT_NEAR(path.length(), 56.0f, 0.5f);
}

TEST(Navigation, PolygonMeshesConnectAlongSharedEdges) {
    Engine e(EngineOptions::atFrameTime(0.02));
    auto& nav = NavigationWorld::get();
    // Two unit squares side by side and a third one apart.
    const std::vector<Vector3> v = {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}, {2, 0, 1},
                                    {2, 0, 0}, {5, 0, 0}, {5, 0, 1}, {6, 0, 1}, {6, 0, 0}};
    ASSERT_TRUE(nav.buildFromPolygons(v, {{0, 1, 2, 3}, {3, 2, 4, 5}, {6, 7, 8, 9}}, 1.0f, 0.1f));
    EXPECT_EQ(nav.polygonCount(), 3);
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::calculatePath({0.5f, 0, 0.5f}, {1.5f, 0, 0.5f}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    ASSERT_TRUE(NavMesh::calculatePath({0.5f, 0, 0.5f}, {5.5f, 0, 0.5f}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    LogCapture logs;
    EXPECT_FALSE(nav.buildFromPolygons(v, {{0, 1, 99}}, 1.0f, 0.1f));
    EXPECT_GE(logs.count(LogLevel::Warning), 1);
}

TEST(Navigation, LoadingALevelBakesItsMeshAndPlacesItsAgents) {
    SceneManager::addScene("NavigationTestLevel", [] {
        Engine& e = Engine::get();
        navBox(e, "floor", {0, -0.5f, 0}, {10, 1, 10});
        GameObject& g = e.createObject("walker");
        g.transform().setPosition({1, 0, 1});
        g.addComponent<NavMeshAgent>();
    });
    Engine e(EngineOptions::atFrameTime(0.02));
    e.loadSceneNow("NavigationTestLevel");
    EXPECT_TRUE(NavigationWorld::get().hasNavMesh());
    auto* walker = e.findObject("walker")->getComponent<NavMeshAgent>();
    ASSERT_NE(walker, nullptr);
    EXPECT_TRUE(walker->isOnNavMesh());
    EXPECT_TRUE(walker->setDestination({-3, 0, -3}));
    e.runFor(5.0);
    EXPECT_LT(Vector3::distance(walker->transform().position(), {-3, 0, -3}), 0.3f);
}
