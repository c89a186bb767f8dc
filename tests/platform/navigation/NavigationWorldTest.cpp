// The navigation mesh kept in step with the walkable static geometry: built before the first use, and
// rebuilt, only where it changed, when colliders join, move or leave.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Log.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

using namespace engine;

namespace {

GameObject& walkable(Engine& e, const Vector3& centre, const Vector3& size) {
    GameObject& g = e.createObject("box");
    g.transform().setPosition(centre);
    auto& b = g.addComponent<BoxCollider>();
    b.setSize(size);
    b.navigationStatic = true;
    return g;
}

// Whether the straight way from (x, -8) to (x, 8) is open: a path no longer than the straight line.
bool straightWayOpen(float x) {
    NavMeshPath path;
    if (!NavMesh::calculatePath({x, 0, -8}, {x, 0, 8}, NavMesh::AllAreas, path)) return false;
    return path.status == NavMeshPathStatus::PathComplete && path.length() < 16.2f;
}

}  // namespace

TEST(NavigationWorld, GeometryThatJoinedIsOnTheMeshBeforeTheNextAgentOrQuery) {
    Engine e{EngineOptions::atFrameTime(0.02)};
    Log::setConsoleEnabled(false);
    // Nobody bakes: the floor joins, and the agent made next (as a template being built would) finds it.
    walkable(e, {0, -0.5f, 0}, {20, 1, 20});
    GameObject& g = e.createObject("enemy");
    g.transform().setPosition({2, 0, 3});
    auto& agent = g.addComponent<NavMeshAgent>();
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_TRUE(NavMesh::available());
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::samplePosition({-5, 0.5f, -5}, hit, 1.0f));

    // A second floor joins further on: paths reach it without a bake.
    walkable(e, {20, -0.5f, 0}, {20, 1, 20});
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::calculatePath({0, 0, 0}, {25, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
}

TEST(NavigationWorld, AMovedOrRemovedWallRebuildsOnlyTheTilesItTouched) {
    Engine e{EngineOptions::atFrameTime(0.02)};
    Log::setConsoleEnabled(false);
    auto& nav = NavigationWorld::get();
    nav.buildSettings.tileSize = 40;  // 8 m tiles: 8 x 8 of them over the floor
    walkable(e, {0, -0.5f, 0}, {64, 1, 64});
    GameObject& wall = walkable(e, {-20, 1, 0}, {6, 2, 1});
    ASSERT_TRUE(nav.hasNavMesh());
    const int tiles = nav.tileCount();
    EXPECT_EQ(tiles, 64);
    EXPECT_FALSE(straightWayOpen(-20));
    EXPECT_TRUE(straightWayOpen(20));

    // The wall moves across the level: the tiles it left and the ones it entered are rebuilt.
    wall.transform().setPosition({20, 1, 0});
    e.step();  // a moved static reaches the physics world in the next step
    EXPECT_TRUE(straightWayOpen(-20));
    EXPECT_FALSE(straightWayOpen(20));
    EXPECT_EQ(nav.tileCount(), tiles);
    EXPECT_GT(nav.lastRebuiltTileCount(), 0);
    EXPECT_LE(nav.lastRebuiltTileCount(), 12);

    // It leaves the world: open again.
    wall.setActive(false);
    EXPECT_TRUE(straightWayOpen(20));
    EXPECT_LE(nav.lastRebuiltTileCount(), 6);
}
