// Queries against small known geometry, and rigid-body motion.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Terrain.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

using namespace engine;

namespace {

constexpr float kStep = 0.02f;

BoxCollider& box(Engine& e, const std::string& name, const Vector3& pos, const Vector3& size, int layer = 0,
                 bool trigger = false) {
    GameObject& g = e.createObject(name);
    g.setLayer(layer);
    g.transform().setPosition(pos);
    auto& c = g.addComponent<BoxCollider>();
    c.setSize(size);
    c.setIsTrigger(trigger);
    return c;
}

// Three boxes in front of the origin along +z, made far to near so sorting is not creation order:
// a layer-8 box (faces at z 6.5), a solid wall on layer 0 (4.5) and a trigger on layer 3 (2.5).
struct Corridor : ::testing::Test {
    Engine e{EngineOptions::atFrameTime(kStep)};
    BoxCollider& far = box(e, "far", {0, 0, 7}, {1, 1, 1}, 8);
    BoxCollider& wall = box(e, "wall", {0, 0, 5}, {1, 1, 1}, 0);
    BoxCollider& trigger = box(e, "trigger", {0, 0, 3}, {1, 1, 1}, 3, true);
};

const char* nameOf(const RaycastHit& h) {
    return h.gameObject() ? h.gameObject()->name().c_str() : "none";
}

}  // namespace

// ---- queries -------------------------------------------------------------------------------------------

TEST_F(Corridor, FirstHitRespectsMaskAndTriggerPolicy) {
    using Q = QueryTriggerInteraction;
    struct Case {
        const char* label;
        int mask;
        Q triggers;
        const char* expected;  // nullptr: no hit
        float distance;
    } cases[] = {
        {"default hits triggers", Physics::AllLayers, Q::UseGlobal, "trigger", 2.5f},
        {"collide", Physics::AllLayers, Q::Collide, "trigger", 2.5f},
        {"ignore triggers", Physics::AllLayers, Q::Ignore, "wall", 4.5f},
        {"trigger layer masked out", ~LayerMask::layer(3), Q::Collide, "wall", 4.5f},
        {"only layer 8", LayerMask::layer(8), Q::UseGlobal, "far", 6.5f},
        {"no layer", 0, Q::UseGlobal, nullptr, 0},
        {"unrelated layers", LayerMask::fromLayers({1, 2, 9}), Q::UseGlobal, nullptr, 0},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        const bool got = Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, c.mask, c.triggers);
        ASSERT_EQ(got, c.expected != nullptr) << c.label;
        if (!got) continue;
        EXPECT_STREQ(nameOf(hit), c.expected) << c.label;
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.label;
        EXPECT_NEAR(hit.point.z, c.distance, 1e-3f) << c.label;
        EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f) << c.label;
    }
}

TEST_F(Corridor, GlobalTriggerSettingDecidesUseGlobal) {
    Physics::setQueriesHitTriggers(false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, Physics::AllLayers));
    EXPECT_STREQ(nameOf(hit), "wall");
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, Physics::AllLayers,
                                 QueryTriggerInteraction::Collide));
    EXPECT_STREQ(nameOf(hit), "trigger");
}

TEST_F(Corridor, AllHitsComeNearestFirstOncePerCollider) {
    auto hits = Physics::raycastAll({0, 0, 0}, {0, 0, 1}, 100.0f, Physics::AllLayers);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_STREQ(nameOf(hits[0]), "trigger");
    EXPECT_STREQ(nameOf(hits[1]), "wall");
    EXPECT_STREQ(nameOf(hits[2]), "far");
    EXPECT_NEAR(hits[0].distance, 2.5f, 1e-3f);
    EXPECT_NEAR(hits[1].distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hits[2].distance, 6.5f, 1e-3f);

    hits =
        Physics::raycastAll({0, 0, 0}, {0, 0, 1}, 5.0f, Physics::AllLayers, QueryTriggerInteraction::Ignore);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_STREQ(nameOf(hits[0]), "wall");
    EXPECT_TRUE(Physics::raycastAll({0, 0, 0}, {0, 0, 1}, 2.0f, Physics::AllLayers).empty());
}

TEST_F(Corridor, RayRules) {
    RaycastHit hit;
    // A ray starting inside the wall does not hit it, only what lies beyond.
    ASSERT_TRUE(Physics::raycast({0, 0, 5}, {0, 0, 1}, hit, 100.0f));
    EXPECT_STREQ(nameOf(hit), "far");
    auto all = Physics::raycastAll({0, 0, 5}, {0, 0, -1}, 100.0f);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_STREQ(nameOf(all[0]), "trigger");
    // Zero direction: nothing; a long direction is normalised.
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 0}, hit, 100.0f));
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 40}, hit, 100.0f, Physics::AllLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    // Disabled colliders and colliders of inactive objects are not there.
    trigger.setEnabled(false);
    wall.gameObject().setActive(false);
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f));
    EXPECT_STREQ(nameOf(hit), "far");
    wall.gameObject().setActive(true);
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f));
    EXPECT_STREQ(nameOf(hit), "wall");
    // Line casts end at their end point.
    EXPECT_FALSE(Physics::linecast({0, 0, 0}, {0, 0, 4.4f}));
    ASSERT_TRUE(Physics::linecast({0, 0, 0}, {0, 0, 4.6f}, hit));
    EXPECT_STREQ(nameOf(hit), "wall");
}

TEST_F(Corridor, SweepsReportTravelAndSkipWhatTheyStartIn) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::sphereCast({0, 0, 0}, 0.25f, {0, 0, 1}, hit, 100.0f, Physics::AllLayers,
                                    QueryTriggerInteraction::Ignore));
    EXPECT_STREQ(nameOf(hit), "wall");
    EXPECT_NEAR(hit.distance, 4.25f, 2e-3f);
    EXPECT_NEAR(hit.point.z, 4.5f, 2e-3f);
    // Passing beside the boxes misses; a wider sphere catches the edge.
    EXPECT_FALSE(Physics::sphereCast({0.8f, 0, 0}, 0.25f, {0, 0, 1}, 100.0f));
    EXPECT_TRUE(Physics::sphereCast({0.8f, 0, 0}, 0.35f, {0, 0, 1}, 100.0f));
    // A sphere starting inside the trigger box sees the wall, not the trigger.
    ASSERT_TRUE(Physics::sphereCast({0, 0, 3}, 0.2f, {0, 0, 1}, hit, 100.0f, Physics::AllLayers));
    EXPECT_STREQ(nameOf(hit), "wall");
    // A lying capsule (caps at x = -1 and 1) swept along z hits the wall with its middle.
    ASSERT_TRUE(Physics::capsuleCast({-1, 0, 0}, {1, 0, 0}, 0.3f, {0, 0, 1}, hit, 100.0f, Physics::AllLayers,
                                     QueryTriggerInteraction::Ignore));
    EXPECT_STREQ(nameOf(hit), "wall");
    EXPECT_NEAR(hit.distance, 4.2f, 2e-3f);
    EXPECT_FALSE(Physics::capsuleCast({-1, 0, 0}, {1, 0, 0}, 0.3f, {0, 0, 1}, 100.0f, LayerMask::layer(5)));
}

TEST(PhysicsQueries, SweepsTouchBoxEdgesAndCornersExactly) {
    // A 2 m cube at the origin, turned a quarter around y (the same box): spheres and capsules swept along
    // +x from x = -5 meet its faces, edges and corners where the geometry says, and a sweep passing just
    // clear of an edge misses.
    Engine e(EngineOptions::atFrameTime(kStep));
    BoxCollider& cube = box(e, "cube", {0, 0, 0}, {2, 2, 2});
    cube.transform().setRotation(Quaternion::euler(0, 90, 0));
    struct Case {
        const char* what;
        Vector3 a, b;  // cap centres (a sphere when equal)
        float radius;
        bool hits;
        float distance;
        Vector3 point;
    };
    const float edge = std::sqrt(0.25f - 0.04f), corner = std::sqrt(0.25f - 0.08f);
    const Case cases[] = {
        {"sphere on the face", {-5, 0.3f, 0.2f}, {-5, 0.3f, 0.2f}, 0.5f, true, 3.5f, {-1, 0.3f, 0.2f}},
        {"sphere on the top edge", {-5, 1.2f, 0}, {-5, 1.2f, 0}, 0.5f, true, 4 - edge, {-1, 1, 0}},
        {"sphere on a corner", {-5, 1.2f, 1.2f}, {-5, 1.2f, 1.2f}, 0.5f, true, 4 - corner, {-1, 1, 1}},
        {"sphere grazing the edge",
         {-5, 1.49f, 0},
         {-5, 1.49f, 0},
         0.5f,
         true,
         4 - std::sqrt(0.25f - 0.2401f),
         {-1, 1, 0}},
        {"sphere passing over", {-5, 1.51f, 0}, {-5, 1.51f, 0}, 0.5f, false, 0, {}},
        // Touching along a line: any point of it (on the face x = -1).
        {"lying capsule on the top edge", {-5, 1.2f, -0.5f}, {-5, 1.2f, 0.5f}, 0.5f, true, 4 - edge, {}},
        {"standing capsule on the face", {-5, -0.5f, 0}, {-5, 0.5f, 0}, 0.5f, true, 3.5f, {}},
        {"capsule's cap on a corner", {-5, 1.2f, 1.2f}, {-5, 2.2f, 2.2f}, 0.5f, true, 4 - corner, {-1, 1, 1}},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        const bool found = c.a == c.b ? Physics::sphereCast(c.a, c.radius, {1, 0, 0}, hit, 10.0f)
                                      : Physics::capsuleCast(c.a, c.b, c.radius, {1, 0, 0}, hit, 10.0f);
        ASSERT_EQ(found, c.hits) << c.what;
        if (!found) continue;
        EXPECT_EQ(hit.collider(), &cube) << c.what;
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.what;
        EXPECT_NEAR(hit.point.x, -1.0f, 1e-4f) << c.what;
        if (c.point != Vector3::zero()) {
            EXPECT_NEAR(Vector3::distance(hit.point, c.point), 0.0f, 1e-4f) << c.what;
        }
    }
}

TEST_F(Corridor, OverlapsAndChecks) {
    auto names = [](const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        for (Collider* c : cs) out.push_back(c->gameObject().name());
        return out;
    };
    // Bounds of wall (4.5..5.5) and trigger (2.5..3.5) both touch a sphere of radius 1 at z 4.
    EXPECT_EQ(names(Physics::overlapSphere({0, 0, 4}, 1.0f)), (std::vector<std::string>{"wall", "trigger"}));
    EXPECT_EQ(
        names(Physics::overlapSphere({0, 0, 4}, 1.0f, Physics::AllLayers, QueryTriggerInteraction::Ignore)),
        (std::vector<std::string>{"wall"}));
    EXPECT_EQ(names(Physics::overlapSphere({0, 0, 4}, 1.0f, LayerMask::layer(3))),
              (std::vector<std::string>{"trigger"}));
    EXPECT_TRUE(Physics::overlapSphere({0, 0, 4}, 0.4f).empty());

    EXPECT_TRUE(Physics::checkSphere({0, 0, 4.2f}, 0.4f));
    EXPECT_FALSE(Physics::checkSphere({0, 0, 4.2f}, 0.25f));
    EXPECT_FALSE(Physics::checkSphere({0, 0, 4.2f}, 0.4f, LayerMask::layer(8)));
    EXPECT_TRUE(Physics::checkSphere({0, 0, 3}, 0.1f, Physics::AllLayers));
    EXPECT_FALSE(Physics::checkSphere({0, 0, 3}, 0.1f, Physics::AllLayers, QueryTriggerInteraction::Ignore));
    EXPECT_TRUE(Physics::checkCapsule({0, -2, 5}, {0, 2, 5}, 0.1f));
    EXPECT_FALSE(Physics::checkCapsule({2, -2, 5}, {2, 2, 5}, 0.1f));
}

TEST_F(Corridor, QueriesSeeTransformsMovedByCode) {
    // A static collider moved between steps is in place after the next step...
    wall.transform().setPosition({0, 0, 1.5f});
    e.step();
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, Physics::AllLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_STREQ(nameOf(hit), "wall");
    EXPECT_NEAR(hit.distance, 1.0f, 1e-3f);
    // ...and from then on it is synced before every query, like bodies are.
    wall.transform().setPosition({0, 0, 9});
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, Physics::AllLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_STREQ(nameOf(hit), "far");
    // Size changes apply before the next query.
    far.setSize({1, 1, 3});
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, Physics::AllLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_NEAR(hit.distance, 5.5f, 1e-3f);
    EXPECT_NEAR(far.bounds().size().z, 3.0f, 1e-4f);
    // Bodies are synced before queries from the start.
    GameObject& mover = e.createObject("mover");
    mover.addComponent<Rigidbody>().setIsKinematic(true);
    mover.addComponent<SphereCollider>();
    mover.transform().setPosition({0, 0, 2});
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, Physics::AllLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_STREQ(nameOf(hit), "mover");
    EXPECT_NEAR(hit.distance, 1.5f, 1e-3f);
}

// Queries find bodies in the broadphase's trees, and sync only the layers they ask for since the last
// move: a query on one layer must not leave a body on another stale for the next query, and a crowd of
// bodies moved between queries is found where it is now.
TEST(PhysicsQueries, BodiesMovedBetweenQueriesOnOtherLayersAreFoundWhereTheyAre) {
    Engine e{EngineOptions::atFrameTime(kStep)};
    std::vector<GameObject*> crowd;
    for (int i = 0; i < 40; ++i) {
        GameObject& g = e.createObject("body" + std::to_string(i));
        g.setLayer(8 + i % 2);
        g.addComponent<Rigidbody>().setIsKinematic(true);
        g.addComponent<SphereCollider>().setRadius(0.4f);
        g.transform().setPosition(
            {static_cast<float>(i % 8) * 3.0f - 10.0f, 0, 20.0f + static_cast<float>(i)});
        crowd.push_back(&g);
    }
    e.step();
    const Vector3 ahead(0, 0, 1);
    const int layer8 = LayerMask::layer(8), layer9 = LayerMask::layer(9);
    RaycastHit hit;
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, ahead, hit, 15.0f, Physics::AllLayers));
    // Body 1 (layer 9) moves in front; a query on layer 8 comes first, then one on layer 9.
    crowd[1]->transform().setPosition({0, 0, 5});
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, ahead, hit, 15.0f, layer8));
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, ahead, hit, 15.0f, layer9));
    EXPECT_STREQ(nameOf(hit), "body1");
    EXPECT_NEAR(hit.distance, 4.6f, 1e-3f);
    // Nothing moved: the same answers again, on every query kind.
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, ahead, hit, 15.0f, Physics::AllLayers));
    EXPECT_STREQ(nameOf(hit), "body1");
    ASSERT_TRUE(Physics::sphereCast({0, 0, 0}, 0.5f, ahead, hit, 15.0f, layer9));
    EXPECT_NEAR(hit.distance, 4.1f, 1e-3f);
    EXPECT_EQ(Physics::overlapSphere({0, 0, 5.5f}, 0.2f, layer9).size(), 1u);
    EXPECT_TRUE(Physics::overlapSphere({0, 0, 5.5f}, 0.2f, layer8).empty());
    // Body 0 (layer 8) moves nearer between two queries on layer 8, then body 1 leaves the ray.
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, ahead, hit, 15.0f, layer8));
    crowd[0]->transform().setPosition({0, 0, 3});
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, ahead, hit, 15.0f, layer8));
    EXPECT_STREQ(nameOf(hit), "body0");
    crowd[0]->transform().setPosition({30, 0, 3});
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, ahead, hit, 15.0f, Physics::AllLayers));
    EXPECT_STREQ(nameOf(hit), "body1");
    const auto all = Physics::raycastAll({-10, 0, 20}, ahead, 100.0f, Physics::AllLayers);
    ASSERT_EQ(all.size(), 4u);  // bodies 8, 16, 24 and 32 on the line x = -10 (body 0 moved away)
    EXPECT_STREQ(nameOf(all.front()), "body8");
}

TEST(PhysicsQueries, MeshesAreSingleSidedAndScaled) {
    Engine e(EngineOptions::atFrameTime(kStep));
    GameObject& g = e.createObject("quad");
    g.transform().setPosition({0, 0, 2});
    g.transform().setLocalScale({2, 2, 2});
    auto mesh = std::make_shared<CollisionMesh>();
    // A unit quad in the z = 0 plane whose front faces -z: clockwise seen from z < 0.
    mesh->vertices = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    g.addComponent<MeshCollider>().setSharedMesh(mesh);

    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({0.9f, 0, 0}, {0, 0, 1}, hit, 10.0f));  // inside the doubled quad
    EXPECT_NEAR(hit.distance, 2.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
    EXPECT_GE(hit.triangleIndex, 0);
    EXPECT_FALSE(Physics::raycast({0, 0, 4}, {0, 0, -1}, 10.0f));    // from behind
    EXPECT_FALSE(Physics::raycast({1.1f, 0, 0}, {0, 0, 1}, 10.0f));  // beside it
}

TEST(PhysicsQueries, TerrainHeightsAndStrongestTexture) {
    Engine e(EngineOptions::atFrameTime(kStep));
    auto data = std::make_shared<TerrainData>();
    data->setHeightmapResolution(3);
    data->setSize({20, 10, 20});
    // A ridge along x at the middle row: 0.5 * 10 = 5 m high.
    data->setHeights(0, 1, {{0.5f, 0.5f, 0.5f}});
    data->setAlphamapResolution(2, 2, 3);
    data->setAlpha(1, 1, 0, 0.2f);
    data->setAlpha(1, 1, 2, 0.8f);
    GameObject& g = e.createObject("terrain");
    g.transform().setPosition({-10, 0, -10});
    auto& t = g.addComponent<Terrain>();
    t.terrainData = data;
    g.addComponent<TerrainCollider>().setTerrainData(data);

    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({0, 20, 0}, {0, -1, 0}, hit, 50.0f));
    EXPECT_NEAR(hit.point.y, 5.0f, 1e-3f);
    EXPECT_EQ(hit.gameObject(), &g);
    ASSERT_TRUE(Physics::raycast({0, 20, -10}, {0, -1, 0}, hit, 50.0f));
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
    EXPECT_FALSE(Physics::raycast({0, -5, 0}, {0, 1, 0}, 50.0f));  // single-sided from below
    EXPECT_NEAR(t.sampleHeight({0, 0, -5}), 2.5f, 1e-4f);

    EXPECT_EQ(Terrain::activeTerrain(), &t);
    EXPECT_EQ(t.strongestTextureAt({5, 0, 5}), 2);      // cell (1, 1)
    EXPECT_EQ(t.strongestTextureAt({-5, 0, -5}), 0);    // untouched cells are all layer 0
    EXPECT_EQ(t.strongestTextureAt({500, 0, 500}), 2);  // clamped to the edge cell

    // New heights reach the collider before the next query.
    data->setHeights(1, 1, {{0.0f}});
    e.step();
    ASSERT_TRUE(Physics::raycast({0, 20, 0}, {0, -1, 0}, hit, 50.0f));
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
}

TEST(PhysicsQueries, SweepsMeetTerrainAndMeshTrianglesExactly) {
    // A terrain with a 5 m ridge along x at z = 0 (planar slopes of 1 in 2 either side, normal
    // (0, 2, -1) / sqrt 5 on the near one) and a 2 m quad facing -z at z = 2, x and y in [-1, 1], above it.
    Engine e(EngineOptions::atFrameTime(kStep));
    auto data = std::make_shared<TerrainData>();
    data->setHeightmapResolution(3);
    data->setSize({20, 10, 20});
    data->setHeights(0, 1, {{0.5f, 0.5f, 0.5f}});
    GameObject& ground = e.createObject("terrain");
    ground.transform().setPosition({-10, 0, -10});
    ground.addComponent<TerrainCollider>().setTerrainData(data);
    GameObject& quad = e.createObject("quad");
    quad.transform().setPosition({0, 30, 2});
    quad.transform().setLocalScale({2, 2, 2});
    auto mesh = std::make_shared<CollisionMesh>();
    mesh->vertices = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    quad.addComponent<MeshCollider>().setSharedMesh(mesh);

    const float sqrt5 = std::sqrt(5.0f);
    const Vector3 slope(0, 2 / sqrt5, -1 / sqrt5);
    // Above the slope at z = -5 (height 2.5) a 0.5 m sphere rests 0.5 / cos = 0.25 * sqrt 5 higher.
    const float rest = 2.5f + 0.25f * sqrt5;
    struct Case {
        const char* what;
        Vector3 a, b;  // cap centres (a sphere when equal)
        Vector3 dir;
        bool hits;
        float distance;
        Vector3 point, normal;
    };
    const float edge = std::sqrt(0.25f - 0.09f);
    const Case cases[] = {
        {"sphere onto the slope",
         {0, 20, -5},
         {0, 20, -5},
         {0, -1, 0},
         true,
         20 - rest,
         Vector3(0, rest, -5) - slope * 0.5f,
         slope},
        {"standing capsule onto the slope",
         {3, 20, -5},
         {3, 21, -5},
         {0, -1, 0},
         true,
         20 - rest,
         Vector3(3, rest, -5) - slope * 0.5f,
         slope},
        {"sphere onto the ridge", {0, 20, 0}, {0, 20, 0}, {0, -1, 0}, true, 14.5f, {0, 5, 0}, {0, 1, 0}},
        {"sphere starting on the slope passes it",
         {0, rest - 0.01f, -5},
         {0, rest - 0.01f, -5},
         {0, -1, 0},
         false,
         0,
         {},
         {}},
        {"sphere beside the terrain", {10.6f, 20, -5}, {10.6f, 20, -5}, {0, -1, 0}, false, 0, {}, {}},
        {"sphere onto the quad", {0, 30, 0}, {0, 30, 0}, {0, 0, 1}, true, 1.5f, {0, 30, 2}, {0, 0, -1}},
        {"sphere on the quad's edge",
         {1.3f, 30, 0},
         {1.3f, 30, 0},
         {0, 0, 1},
         true,
         2 - edge,
         {1, 30, 2},
         Vector3(0.3f, 0, -edge) / 0.5f},
        {"lying capsule across the quad",
         {-3, 30.5f, 0},
         {3, 30.5f, 0},
         {0, 0, 1},
         true,
         1.5f,
         {},
         {0, 0, -1}},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        const bool found = c.a == c.b ? Physics::sphereCast(c.a, 0.5f, c.dir, hit, 40.0f)
                                      : Physics::capsuleCast(c.a, c.b, 0.5f, c.dir, hit, 40.0f);
        ASSERT_EQ(found, c.hits) << c.what;
        if (!found) continue;
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.what;
        EXPECT_NEAR(Vector3::distance(hit.normal, c.normal), 0.0f, 1e-4f) << c.what;
        if (c.point != Vector3::zero()) {
            EXPECT_NEAR(Vector3::distance(hit.point, c.point), 0.0f, 1e-4f) << c.what;
        }
    }
}

TEST(PhysicsQueries, BodyPartsAreReportedAsTheirOwnColliders) {
    Engine e(EngineOptions::atFrameTime(kStep));
    GameObject& root = e.createObject("enemy");
    root.setLayer(13);
    auto& body = root.addComponent<Rigidbody>();
    body.setIsKinematic(true);
    auto& torso = root.addComponent<BoxCollider>();
    GameObject& head = e.createObject("head", &root.transform());
    head.setLayer(10);
    head.transform().setLocalPosition({0, 1, 0});
    auto& headBox = head.addComponent<SphereCollider>();
    headBox.setRadius(0.3f);
    root.transform().setPosition({0, 0, 5});

    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({0, 1, 0}, {0, 0, 1}, hit, 20.0f));
    EXPECT_EQ(hit.collider(), &headBox);
    EXPECT_EQ(hit.rigidbody(), &body);
    EXPECT_EQ(hit.transform(), &root.transform());
    EXPECT_NEAR(hit.distance, 4.7f, 1e-3f);
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, 20.0f));
    EXPECT_EQ(hit.collider(), &torso);
    EXPECT_FALSE(Physics::raycast({0, 1, 0}, {0, 0, 1}, 20.0f, LayerMask::layer(13)));
    EXPECT_EQ(headBox.attachedRigidbody(), &body);
    EXPECT_EQ(body.attachedColliders().size(), 2u);

    // Without the body the parts become static colliders of their own.
    body.setEnabled(false);
    root.removeComponent(body);
    e.step();
    EXPECT_EQ(headBox.attachedRigidbody(), nullptr);
    ASSERT_TRUE(Physics::raycast({0, 1, 0}, {0, 0, 1}, hit, 20.0f));
    EXPECT_EQ(hit.collider(), &headBox);
    EXPECT_EQ(hit.rigidbody(), nullptr);
}

TEST(PhysicsQueries, ABodyOfOneColliderIsFoundWhereverItsCollidersCentreMoves) {
    // One centred collider, then off-centre, then with a second collider, then centred and alone again:
    // rays, sweeps and contacts find the body's collider where it is each time.
    Engine e(EngineOptions::atFrameTime(kStep));
    GameObject& g = e.createObject("crate");
    g.transform().setPosition({0, 0, 5});
    auto& body = g.addComponent<Rigidbody>();
    body.setIsKinematic(true);
    auto& crate = g.addComponent<BoxCollider>();
    RaycastHit hit;
    auto rayDistance = [&](float y) {
        return Physics::raycast({0, y, 0}, {0, 0, 1}, hit, 20.0f) && hit.collider() == &crate ? hit.distance
                                                                                              : -1.0f;
    };
    EXPECT_NEAR(rayDistance(0), 4.5f, 1e-4f);
    ASSERT_TRUE(Physics::sphereCast({0, 0, 0}, 0.25f, {0, 0, 1}, hit, 20.0f));
    EXPECT_EQ(hit.collider(), &crate);

    crate.setCenter({0, 2, 1});
    e.step();
    EXPECT_LT(rayDistance(0), 0.0f);
    EXPECT_NEAR(rayDistance(2), 5.5f, 1e-4f);

    GameObject& lid = e.createObject("lid", &g.transform());
    lid.transform().setLocalPosition({0, 4, 0});
    auto& lidBox = lid.addComponent<BoxCollider>();
    e.step();
    ASSERT_TRUE(Physics::raycast({0, 4, 0}, {0, 0, 1}, hit, 20.0f));
    EXPECT_EQ(hit.collider(), &lidBox);

    e.destroy(lid);
    crate.setCenter({0, 0, 0});
    e.step();
    EXPECT_NEAR(rayDistance(0), 4.5f, 1e-4f);
    EXPECT_EQ(body.attachedColliders().size(), 1u);
    // A ball dropped on it lands on it.
    GameObject& ball = e.createObject("ball");
    ball.transform().setPosition({0, 1.2f, 5});
    ball.addComponent<Rigidbody>();
    ball.addComponent<SphereCollider>().setRadius(0.5f);
    e.runFrames(40);
    EXPECT_NEAR(ball.transform().position().y, 1.0f, 0.05f);
}

TEST(PhysicsQueries, HitRecordsReadEmptyOnceTheirColliderIsGone) {
    Engine e(EngineOptions::atFrameTime(kStep));
    BoxCollider& b = box(e, "target", {0, 0, 3}, {1, 1, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider(), &b);
    e.destroy(b.gameObject());
    e.step();
    EXPECT_EQ(hit.collider(), nullptr);
    EXPECT_EQ(hit.gameObject(), nullptr);
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 1}));
}

// ---- bodies ------------------------------------------------------------------------------------------

TEST(Rigidbodies, ForceModesGiveTheExpectedVelocities) {
    struct Case {
        ForceMode mode;
        float expected;  // velocity after one 0.02 s step, pushing 10 on a 2 kg body
    } cases[] = {
        {ForceMode::Force, 10.0f / 2.0f * kStep},
        {ForceMode::Acceleration, 10.0f * kStep},
        {ForceMode::Impulse, 10.0f / 2.0f},
        {ForceMode::VelocityChange, 10.0f},
    };
    for (const Case& c : cases) {
        Engine e(EngineOptions::atFrameTime(kStep));
        GameObject& g = e.createObject("body");
        auto& rb = g.addComponent<Rigidbody>();
        rb.setMass(2.0f);
        rb.setUseGravity(false);
        g.addComponent<SphereCollider>();
        rb.addForce({10, 0, 0}, c.mode);
        e.step();
        EXPECT_NEAR(rb.velocity().x, c.expected, 1e-4f) << static_cast<int>(c.mode);
        EXPECT_NEAR(g.transform().position().x, c.expected * kStep, 1e-4f) << static_cast<int>(c.mode);
        // Continuous forces last one step only.
        e.step();
        EXPECT_NEAR(rb.velocity().x, c.expected, 1e-4f) << static_cast<int>(c.mode);
    }
}

TEST(Rigidbodies, GravityDragAndFrozenAxes) {
    Engine e(EngineOptions::atFrameTime(kStep));
    GameObject& g = e.createObject("falling");
    auto& rb = g.addComponent<Rigidbody>();
    g.addComponent<SphereCollider>();
    e.runFrames(50);  // one second
    EXPECT_NEAR(rb.velocity().y, -9.81f, 1e-3f);
    EXPECT_NEAR(Physics::gravity().y, -9.81f, 1e-6f);

    rb.setUseGravity(false);
    rb.setVelocity({0, 0, 0});
    rb.setDrag(5.0f);
    rb.setVelocity({10, 0, 0});
    e.step();
    EXPECT_NEAR(rb.velocity().x, 10.0f * (1.0f - 5.0f * kStep), 1e-3f);

    rb.setDrag(0);
    rb.setFreezeRotation(true);
    rb.addTorque({0, 100, 0}, ForceMode::Impulse);
    rb.addForce({0, 0, 5}, ForceMode::VelocityChange);
    e.step();
    EXPECT_NEAR(rb.angularVelocity().magnitude(), 0.0f, 1e-6f);
    rb.setConstraints(FreezePositionZ);
    rb.addForce({0, 0, 5}, ForceMode::VelocityChange);
    EXPECT_NEAR(rb.velocity().z, 0.0f, 1e-6f);

    rb.setConstraints(RigidbodyConstraintsNone);
    rb.setAngularVelocity({0, 100, 0});
    EXPECT_NEAR(rb.angularVelocity().y, 7.0f, 1e-4f);  // the default maximum
}

TEST(Rigidbodies, ExplosionFallsOffAndLiftsWithTheModifier) {
    Engine e(EngineOptions::atFrameTime(kStep));
    GameObject& g = e.createObject("crate");
    g.transform().setPosition({3, 0, 0});
    auto& rb = g.addComponent<Rigidbody>();
    rb.setUseGravity(false);
    g.addComponent<BoxCollider>();
    rb.addExplosionForce(10.0f, {0, 0, 0}, 6.0f, 0.0f);
    EXPECT_NEAR(rb.velocity().x, 10.0f * 0.5f, 1e-4f);  // half strength at half the radius, unit mass
    EXPECT_NEAR(rb.velocity().y, 0.0f, 1e-4f);
    rb.setVelocity({0, 0, 0});
    rb.addExplosionForce(10.0f, {0, 0, 0}, 6.0f, 3.0f);  // from (0, -3, 0): 45 degrees upward
    EXPECT_NEAR(rb.velocity().x, rb.velocity().y, 1e-4f);
    EXPECT_GT(rb.velocity().y, 0.0f);
    rb.setVelocity({0, 0, 0});
    rb.addExplosionForce(10.0f, {0, 0, 0}, 2.0f, 0.0f);  // out of reach
    EXPECT_EQ(rb.velocity(), Vector3::zero());
}

TEST(Rigidbodies, DynamicBodyLandsAndRests) {
    Engine e(EngineOptions::atFrameTime(kStep));
    box(e, "ground", {0, -0.5f, 0}, {20, 1, 20});
    GameObject& g = e.createObject("ball");
    g.transform().setPosition({0, 3, 0});
    auto& rb = g.addComponent<Rigidbody>();
    g.addComponent<SphereCollider>().setRadius(0.5f);
    e.runFor(3.0);
    EXPECT_NEAR(g.transform().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(rb.velocity().magnitude(), 0.0f, 0.05f);
    // Teleporting through the transform keeps it simulated from there.
    g.transform().setPosition({5, 2, 0});
    e.runFor(2.0);
    EXPECT_NEAR(g.transform().position().x, 5.0f, 0.05f);
    EXPECT_NEAR(g.transform().position().y, 0.5f, 0.02f);
}

TEST(Rigidbodies, KinematicChildFollowsItsMovingParentAndPushes) {
    Engine e(EngineOptions::atFrameTime(kStep));
    box(e, "ground", {0, -0.5f, 0}, {40, 1, 40});
    GameObject& platform = e.createObject("platform");
    GameObject& pusher = e.createObject("pusher", &platform.transform());
    pusher.transform().setLocalPosition({0, 0.5f, 0});
    auto& kin = pusher.addComponent<Rigidbody>();
    kin.setIsKinematic(true);
    pusher.addComponent<BoxCollider>().setSize({1, 1, 3});

    GameObject& crate = e.createObject("crate");
    crate.transform().setPosition({1.6f, 0.5f, 0});
    auto& crateBody = crate.addComponent<Rigidbody>();
    crate.addComponent<BoxCollider>();
    e.runFrames(10);

    // The parent moves 2 m/s along +x: the child body follows and shoves the crate.
    for (int i = 0; i < 50; ++i) {
        platform.transform().translate({2.0f * kStep, 0, 0});
        e.step();
    }
    EXPECT_NEAR(pusher.transform().position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(kin.velocity().x, 2.0f, 1e-3f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({-5, 0.5f, 0}, {1, 0, 0}, hit, 20.0f));
    EXPECT_EQ(hit.collider()->gameObject().name(), "pusher");
    EXPECT_NEAR(hit.point.x, 1.5f, 1e-3f);
    EXPECT_GT(crate.transform().position().x, 2.9f);  // at least the pusher's front face plus its half size
    EXPECT_GT(crateBody.velocity().x, 0.5f);
}

TEST(Rigidbodies, ConstantForceAndSpringJoint) {
    Engine e(EngineOptions::atFrameTime(kStep));
    GameObject& rocket = e.createObject("rocket");
    auto& rb = rocket.addComponent<Rigidbody>();
    rb.setUseGravity(false);
    rocket.addComponent<SphereCollider>();
    rocket.addComponent<ConstantForce>().force = {0, 0, 1};
    e.runFrames(50);
    EXPECT_NEAR(rb.velocity().z, 1.0f, 1e-3f);

    // A hanging weight on a spring to a fixed point 1 m above it settles where spring and gravity balance.
    GameObject& weight = e.createObject("weight");
    weight.transform().setPosition({10, 0, 0});
    auto& wb = weight.addComponent<Rigidbody>();
    weight.addComponent<SphereCollider>().setRadius(0.1f);
    auto& spring = weight.addComponent<SpringJoint>();
    spring.autoConfigureConnectedAnchor = false;
    spring.connectedAnchor = {10, 1, 0};
    spring.spring = 100.0f;
    spring.damper = 5.0f;
    spring.maxDistance = 0.5f;
    e.runFor(10.0);
    // 100 * (d - 0.5) = 9.81  ->  d = 0.5981
    EXPECT_NEAR(weight.transform().position().y, 1.0f - 0.5981f, 0.01f);
    EXPECT_NEAR(wb.velocity().magnitude(), 0.0f, 0.01f);
    // Clearing the joint releases the weight.
    spring.setEnabled(false);
    e.runFrames(10);
    EXPECT_LT(wb.velocity().y, -1.0f);
}

TEST(Rigidbodies, FrictionCombineSwitchesAtRunTime) {
    Engine e(EngineOptions::atFrameTime(kStep));
    BoxCollider& ground = box(e, "ground", {0, -0.5f, 0}, {100, 1, 100});
    ground.material().dynamicFriction = 1.0f;
    GameObject& slider = e.createObject("slider");
    slider.transform().setPosition({0, 0.5f, 0});
    auto& rb = slider.addComponent<Rigidbody>();
    auto& col = slider.addComponent<BoxCollider>();
    col.material().dynamicFriction = 0.01f;
    col.material().frictionCombine = PhysicMaterialCombine::Minimum;
    e.runFrames(10);
    rb.setVelocity({5, 0, 0});
    e.runFrames(25);
    const float slippery = rb.velocity().x;
    EXPECT_GT(slippery, 4.5f);

    col.material().frictionCombine = PhysicMaterialCombine::Maximum;
    e.runFrames(35);
    EXPECT_LT(rb.velocity().x, 1.0f) << slippery;  // friction 1 nearly stops it in 0.7 s
}

TEST(PhysicsQueries, CollidersJoiningAndLeavingBetweenQueriesAreSeenByTheNext) {
    Engine e{EngineOptions::atFrameTime(kStep)};
    box(e, "floor", {0, -0.5f, 0}, {200, 1, 200});
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({0, 5, 0}, {0, -1, 0}, hit, 10.0f));
    // Posts appearing one by one along x (more of them than are kept outside the query tree), each hit by
    // the next ray, until some leave again.
    std::vector<BoxCollider*> posts;
    for (int i = 0; i < 100; ++i) {
        posts.push_back(
            &box(e, "post" + std::to_string(i), {static_cast<float>(i) * 2.0f, 1, 10}, {1, 2, 1}));
        ASSERT_TRUE(Physics::raycast({static_cast<float>(i) * 2.0f, 1, 0}, {0, 0, 1}, hit, 20.0f)) << i;
        EXPECT_STREQ(nameOf(hit), ("post" + std::to_string(i)).c_str());
    }
    for (int i = 0; i < 100; i += 3) posts[static_cast<std::size_t>(i)]->gameObject().setActive(false);
    for (int i = 0; i < 100; ++i) {
        const bool there = i % 3 != 0;
        EXPECT_EQ(Physics::raycast({static_cast<float>(i) * 2.0f, 1, 0}, {0, 0, 1}, hit, 20.0f), there) << i;
        EXPECT_EQ(Physics::overlapSphere({static_cast<float>(i) * 2.0f, 1, 10}, 0.3f).size(),
                  there ? 1u : 0u);
    }
}
