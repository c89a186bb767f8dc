// The seeded agents workload (see AgentsWorkload.h), on the engine layer and on the bare libraries.

#include "AgentsWorkload.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "platform/core/Log.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/navigation/NavigationWorldImpl.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace agents {

namespace {

using engine::Vector3;
using Clock = std::chrono::steady_clock;

// The 120 warm-up frames run the full load but are not recorded. An agent re-plans once every 60
// frames, so each has planned at least twice more before the 1200 measured frames begin.
constexpr int kBoxes = 150;
constexpr int kWarmup = 120;
constexpr int kMeasured = 1200;
constexpr int kPathPairs = 500;
constexpr int kRays = 100000;
constexpr int kRepetitions = 5;
// One step is used for the engine's frame time, its fixed step and both physics worlds, so a frame
// of the workload is exactly one physics step.
constexpr float kDt = 1.0f / 60.0f;
constexpr int kLevelLayer = 1;
constexpr int kAgentLayer = 2;
// Half extents searched for the nearest polygon at both ends of a path query (identical in both
// implementations): wide enough that a target inside a cluster of boxes still finds the mesh.
const Vector3 kSearchExtents(5.0f, 4.0f, 5.0f);
// Caps both the polygons of a path and the corners of the straightened path in the bare planner,
// and sizes its static buffers.
constexpr int kMaxPath = 1024;

// ---- the load's definition -------------------------------------------------------------------------------

struct Lcg {
    // The whole generator state. Unsigned 32-bit arithmetic wraps, which is the modulus the
    // sequence relies on; another width would change every box, spawn and ray.
    std::uint32_t s;
    explicit Lcg(std::uint32_t seed) : s(seed) {}
    // Advances the state and scales it into [0, 1). Seed 12345 gives state 87628868, so the first
    // value is about 0.0204.
    double next() {
        s = 1664525u * s + 1013904223u;
        return static_cast<double>(s) / 4294967296.0;
    }
    // Consumes one step of the sequence, like next(). Narrowing to float can round a value just
    // below 1 up to exactly 1.0f, so callers must accept the upper end of their range.
    float nextf() { return static_cast<float>(next()); }
};

// A box given by its centre on the ground plane and its full sizes. It has no centre height
// because both implementations stand it on y = 0 by placing its centre at sy / 2.
struct Box {
    float cx, cz, sx, sy, sz;
};

// All input data of the workload, generated once and then read by both implementations, so that
// they face identical boxes, spawns, queries and rays.
struct Level {
    std::vector<Box> boxes;
    std::vector<bool> walkable;  // 100 x 100 cells, iz * 100 + ix
    int walkableCount = 0;
    std::vector<Vector3> spawns;  // 200
    std::vector<std::pair<Vector3, Vector3>> pathPairs;
    struct Ray {
        Vector3 from, to;
    };
    std::vector<Ray> rays;

    // Maps a position to its 1 m cell and reads the mask. The point (12.3, -7.9) falls in ix 62,
    // iz 42, so index 4262. Positions outside the 100 m square count as not walkable, which also
    // keeps the index in range.
    bool isWalkable(float x, float z) const {
        const int ix = static_cast<int>(std::floor(x + 50.0f));
        const int iz = static_cast<int>(std::floor(z + 50.0f));
        if (ix < 0 || iz < 0 || ix >= 100 || iz >= 100) return false;
        return walkable[static_cast<std::size_t>(iz * 100 + ix)];
    }
    // Draws points until one lands on a walkable cell. Each attempt uses two numbers, x first, so
    // the points depend on the mask as well as on the seed. It would not return if no cell were
    // walkable.
    Vector3 drawWalkable(Lcg& r) const {
        for (;;) {
            const float x = -48.0f + 96.0f * r.nextf();
            const float z = -48.0f + 96.0f * r.nextf();
            if (isWalkable(x, z)) return {x, 0.0f, z};
        }
    }
};

const Level& level() {
    // Built on the first call and shared from then on. Later calls only return the reference, so
    // the timed loops do not pay for the generation.
    static const Level L = [] {
        Level l;
        Lcg r(12345);
        for (int k = 0; k < kBoxes; ++k) {
            Box b;
            // The order of the five draws is part of the definition: swapping two lines changes
            // every box. With box 0 the first draw, 0.0204, gives cx = -45 + 90 * 0.0204, about
            // -43.16.
            b.cx = static_cast<float>(-45.0 + 90.0 * r.next());
            b.cz = static_cast<float>(-45.0 + 90.0 * r.next());
            b.sx = static_cast<float>(1.0 + 2.0 * r.next());
            b.sy = static_cast<float>(1.0 + 2.0 * r.next());
            b.sz = static_cast<float>(1.0 + 2.0 * r.next());
            l.boxes.push_back(b);
        }
        l.walkable.assign(100 * 100, true);
        const float rad = 0.5f;
        for (int iz = 0; iz < 100; ++iz) {
            for (int ix = 0; ix < 100; ++ix) {
                const float x0 = -50.0f + static_cast<float>(ix), x1 = x0 + 1.0f;
                const float z0 = -50.0f + static_cast<float>(iz), z1 = z0 + 1.0f;
                // A cell is blocked when it overlaps a box footprint grown by 0.5 m on each side.
                // A box with cx = 0 and sx = 2 covers -1.5 to 1.5, which blocks the columns
                // starting at x = -2, -1, 0 and 1 where the z ranges overlap too. The comparisons
                // are strict, so a cell that merely touches the edge stays walkable.
                for (const Box& b : l.boxes) {
                    if (x0 < b.cx + b.sx / 2 + rad && x1 > b.cx - b.sx / 2 - rad &&
                        z0 < b.cz + b.sz / 2 + rad && z1 > b.cz - b.sz / 2 - rad) {
                        l.walkable[static_cast<std::size_t>(iz * 100 + ix)] = false;
                        break;
                    }
                }
            }
        }
        l.walkableCount = static_cast<int>(std::count(l.walkable.begin(), l.walkable.end(), true));
        // Spawns, path pairs and rays each have their own generator, so changing how many of one
        // are drawn leaves the others as they were. The mask must be finished before this point,
        // because drawWalkable reads it.
        Lcg ar(777);
        for (int i = 0; i < 200; ++i) l.spawns.push_back(l.drawWalkable(ar));
        Lcg pr(4242);
        for (int k = 0; k < kPathPairs; ++k) {
            const Vector3 a = l.drawWalkable(pr);
            const Vector3 b = l.drawWalkable(pr);
            l.pathPairs.emplace_back(a, b);
        }
        Lcg rr(9001);
        l.rays.reserve(kRays);
        for (int k = 0; k < kRays; ++k) {
            // Horizontal rays of 40 m in a random direction, at heights from 0.5 to 2.5 m. Boxes
            // are 1 to 3 m high, so a ray can pass over the lower ones. The end point may lie
            // outside the level.
            const float x = -50.0f + 100.0f * rr.nextf();
            const float z = -50.0f + 100.0f * rr.nextf();
            const float y = 0.5f + 2.0f * rr.nextf();
            const float th = static_cast<float>(2.0 * 3.14159265358979323846 * rr.next());
            l.rays.push_back({{x, y, z}, {x + 40.0f * std::cos(th), y, z + 40.0f * std::sin(th)}});
        }
        return l;
    }();
    return L;
}

Vector3 player(int frame) {
    const double t = frame / 60.0;
    const double th = t * 5.0 / 30.0;
    return {static_cast<float>(30.0 * std::cos(th)), 0.0f, static_cast<float>(30.0 * std::sin(th))};
}

// ---- path following shared by both implementations ---------------------------------------------------

struct Walker {
    Vector3 pos;
    std::vector<Vector3> path;
    // Index of the first corner not yet reached. It must go back to 0 whenever the path is
    // replaced; when it equals the path's size the walker stands still.
    std::size_t next = 0;

    // Spends one frame's distance along the path, passing several corners if they are close. With
    // corners 0.04 m and then 1 m further, it takes the first, has 0.06 m left and goes 6% of the
    // way to the second.
    void move() {
        float budget = 0.1f;  // 6 m/s at 60 frames per second
        while (budget > 0.0f && next < path.size()) {
            Vector3 w = path[next];
            // Corner heights are dropped, so walkers stay on the y = 0 plane and distances are
            // measured there whatever height the mesh reports.
            w.y = 0.0f;
            const float d = Vector3::distance(w, pos);
            // A corner at zero distance, such as the path's start, is taken here at no cost. The
            // division below therefore only happens with d greater than a positive budget.
            if (d <= budget) {
                pos = w;
                budget -= d;
                ++next;
            } else {
                pos += (w - pos) * (budget / d);
                budget = 0.0f;
            }
        }
    }
};

// The two sight rays of one agent; returns whether a ray within 40 m hit nothing. `cast` answers
// "did the ray from a to b hit the level".
template <class Cast>
bool sightRays(const Vector3& pos, const Vector3& p, Cast&& cast) {
    const Vector3 eye = pos + Vector3(0, 1.6f, 0);
    bool sees = false;
    // Aims at two heights of the target, 1.6 m and 1 m. Both rays are cast even if the first
    // already saw it, so an agent costs two casts per frame wherever it stands.
    for (float h : {1.6f, 1.0f}) {
        const Vector3 target = p + Vector3(0, h, 0);
        const float len = Vector3::distance(target, eye);
        // A target out of range still costs a cast, shortened to 40 m: at 50 m the ray ends 0.8 of
        // the way there. Such a ray cannot count as a sighting, even if it hits nothing.
        const Vector3 end = len <= 40.0f ? target : eye + (target - eye) * (40.0f / len);
        const bool hit = cast(eye, end);
        if (len <= 40.0f && !hit) sees = true;
    }
    return sees;
}

// Nearest-rank percentile without interpolation: with 1200 samples the 0.50 quantile has rank 600,
// so index 599 of the sorted list. The list is taken by value, which leaves the caller's order
// untouched, and must not be empty.
double percentile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    const auto rank = static_cast<std::size_t>(std::ceil(q * static_cast<double>(v.size())));
    return v[std::min(v.size() - 1, rank == 0 ? 0 : rank - 1)];
}

FramesResult summarise(const std::vector<double>& ms, long long sightings) {
    FramesResult r;
    r.frames = static_cast<int>(ms.size());
    double sum = 0;
    for (double x : ms) sum += x;
    r.meanMs = sum / static_cast<double>(ms.size());
    r.p50Ms = percentile(ms, 0.50);
    r.p99Ms = percentile(ms, 0.99);
    r.maxMs = *std::max_element(ms.begin(), ms.end());
    r.sightings = sightings;
    return r;
}

// Middle element after sorting: index 2 of the five repetitions, so a single slow or fast
// repetition does not move the result. An even count would give the upper of the two middle
// values.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// ---- the engine layer ----------------------------------------------------------------------------------

struct EngineLevel {
    std::unique_ptr<engine::Engine> e;
    std::vector<engine::GameObject*> agents;

    explicit EngineLevel(Nav nav) {
        engine::Log::setConsoleEnabled(false);
        engine::EngineOptions o;
        o.frameTime = kDt;
        o.fixedStep = kDt;
        e = std::make_unique<engine::Engine>(o);
        auto addBox = [&](const Vector3& c, const Vector3& size) {
            engine::GameObject& g = e->createObject("box");
            g.setLayer(kLevelLayer);
            g.transform().setPosition(c);
            auto& b = g.addComponent<engine::BoxCollider>();
            // The engine's box takes full sizes, whereas Bullet's box shape in BareLevel takes
            // halves of the same numbers.
            b.setSize(size);
            b.navigationStatic = true;
        };
        // A floor slab 1 m thick whose top face is at y = 0, the height on which boxes and agents
        // stand.
        addBox({0, -0.5f, 0}, {100, 1, 100});
        for (const Box& b : level().boxes) addBox({b.cx, b.sy / 2, b.cz}, {b.sx, b.sy, b.sz});
        // Agents pair with the level only.
        for (int l = 0; l < 32; ++l) {
            // The agent layer itself is among those ignored, so agents standing close together
            // create no pairs with each other. The bare world gets the same effect from its filter
            // groups.
            if (l != kLevelLayer) engine::Physics::ignoreLayerCollision(kAgentLayer, l);
        }
        auto& nav3 = engine::NavigationWorld::get();
        // The settings and extents have to be in place before the mesh is baked or queried, and
        // the bare planner passes the same extents itself.
        nav3.searchExtents = kSearchExtents;
        if (nav == Nav::Recast) {
            auto& s = nav3.buildSettings;
            s.cellSize = 0.25f;
            s.cellHeight = 0.2f;
            s.agentHeight = 1.8f;
            s.agentRadius = 0.5f;
            s.agentMaxClimb = 0.4f;
            s.agentMaxSlope = 45.0f;
            s.regionMinSize = 10;
            s.regionMergeSize = 20;
            s.edgeMaxLength = 12.0f;
            s.edgeMaxError = 1.3f;
            s.vertsPerPoly = 6;
            s.detailSampleDistance = 6.0f;
            s.detailSampleMaxError = 1.0f;
            s.tileSize = 0;
            s.filterLowHangingObstacles = false;
            s.filterLedgeSpans = false;
            s.filterWalkableLowHeightSpans = false;
            nav3.bake();
        } else {
            // The grid mesh skips baking: it has 101 x 101 shared vertices and one square for each
            // walkable cell. The 0.5 m clearance is already in the mask.
            std::vector<Vector3> verts;
            for (int j = 0; j <= 100; ++j)
                for (int i = 0; i <= 100; ++i)
                    verts.emplace_back(-50.0f + static_cast<float>(i), 0.0f, -50.0f + static_cast<float>(j));
            // Indexed i + 101 j: the loop above runs j outer, i inner.
            std::vector<std::vector<int>> polys;
            // Neighbouring squares use the same vertex indices along their common edge. Cell ix 2,
            // iz 1 becomes 103, 204, 205, 104; this winding makes the normal point up.
            for (int iz = 0; iz < 100; ++iz) {
                for (int ix = 0; ix < 100; ++ix) {
                    if (!level().walkable[static_cast<std::size_t>(iz * 100 + ix)]) continue;
                    polys.push_back(
                        {ix + 101 * iz, ix + 101 * (iz + 1), ix + 1 + 101 * (iz + 1), ix + 1 + 101 * iz});
                }
            }
            nav3.buildFromPolygons(verts, polys, 1.0f, 0.1f);
        }
    }

    // Takes the first n spawns, so n can be at most 200. The capsule's centre is raised by half
    // its height, which puts the object's position at the feet, as Walker keeps it.
    void addAgents(int n) {
        for (int i = 0; i < n; ++i) {
            engine::GameObject& g = e->createObject("agent");
            g.setLayer(kAgentLayer);
            g.transform().setPosition(level().spawns[static_cast<std::size_t>(i)]);
            auto& rb = g.addComponent<engine::Rigidbody>();
            rb.setIsKinematic(true);
            auto& cap = g.addComponent<engine::CapsuleCollider>();
            cap.setRadius(0.4f);
            cap.setHeight(1.8f);
            cap.setCenter({0, 0.9f, 0});
            agents.push_back(&g);
        }
    }

    // On failure out is left as it was, so an agent whose query fails goes on along its previous
    // path.
    static bool plan(const Vector3& from, const Vector3& to, std::vector<Vector3>& out) {
        engine::NavMeshPath path;
        if (!engine::NavMesh::calculatePath(from, to, engine::NavMesh::AllAreas, path)) return false;
        out = std::move(path.corners);
        return true;
    }
    static bool ray(const Vector3& a, const Vector3& b) {
        // Only the level layer is tested, so neither the agent's own capsule nor another agent
        // blocks the view.
        return engine::Physics::linecast(a, b, engine::LayerMask::layer(kLevelLayer));
    }
};

// Sets up level, agents and first paths outside the clock, then times each frame's planning,
// walking, sight rays and physics step together.
FramesResult framesEngine(Nav nav, int n) {
    EngineLevel L(nav);
    L.addAgents(n);
    std::vector<Walker> walkers(static_cast<std::size_t>(n));
    const Vector3 p0 = player(0);
    for (int i = 0; i < n; ++i) {
        Walker& w = walkers[static_cast<std::size_t>(i)];
        w.pos = level().spawns[static_cast<std::size_t>(i)];
        // The result is not checked: a walker without a first path has no corners and stands still
        // until a later query succeeds.
        EngineLevel::plan(w.pos, p0, w.path);
    }
    engine::PhysicsWorld& physics = engine::PhysicsWorld::get();
    std::vector<double> ms;
    ms.reserve(kMeasured);
    long long sightings = 0;
    for (int f = 0; f < kWarmup + kMeasured; ++f) {
        const Vector3 p = player(f);
        const auto t0 = Clock::now();
        for (int i = 0; i < n; ++i) {
            Walker& w = walkers[static_cast<std::size_t>(i)];
            // Spreads the re-planning so that each agent plans once in 60 frames: agent 61 plans
            // in frames 1, 61, 121. With 200 agents a frame has 3 or 4 queries instead of 200 at
            // once.
            if (i % 60 == f % 60) {
                if (EngineLevel::plan(w.pos, p, w.path)) w.next = 0;
            }
            w.move();
            L.agents[static_cast<std::size_t>(i)]->transform().setPosition(w.pos);
            // The rays are cast in warm-up frames too, but those sightings are not counted, so the
            // checksum covers the same frames as the times.
            if (sightRays(w.pos, p, EngineLevel::ray) && f >= kWarmup) ++sightings;
        }
        physics.physicsStep(kDt);
        const auto t1 = Clock::now();
        if (f >= kWarmup) ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    return summarise(ms, sightings);
}

// Runs the same queries and rays five times and reports median rates. Failed path queries count as
// queries as well.
MicroResult microEngine(Nav nav) {
    EngineLevel L(nav);
    MicroResult r;
    r.pathQueries = kPathPairs;
    r.rays = kRays;
    std::vector<double> qps, rps;
    std::vector<Vector3> out;
    int hits = 0;
    for (int rep = 0; rep < kRepetitions; ++rep) {
        const auto t0 = Clock::now();
        for (const auto& [a, b] : level().pathPairs) EngineLevel::plan(a, b, out);
        const auto t1 = Clock::now();
        qps.push_back(kPathPairs / std::chrono::duration<double>(t1 - t0).count());
        // Reset for each repetition, so the fraction refers to a single pass over the 100000 rays.
        hits = 0;
        const auto t2 = Clock::now();
        for (const auto& ray : level().rays) hits += EngineLevel::ray(ray.from, ray.to) ? 1 : 0;
        const auto t3 = Clock::now();
        rps.push_back(kRays / std::chrono::duration<double>(t3 - t2).count());
    }
    r.pathQps = median(qps);
    r.raysPerSecond = median(rps);
    r.hitFraction = static_cast<double>(hits) / kRays;
    return r;
}

// ---- the bare libraries ---------------------------------------------------------------------------------
// Bullet and Detour used directly, with the same settings as the engine layer (sleeping statics, bounds
// refreshed only for moving objects, the engine-baked navigation mesh, the same search extents).

struct BareLevel {
    EngineLevel meshSource;  // only to bake the identical navigation mesh; not stepped or queried
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // The world keeps pointers to the four objects declared above it. Members are constructed in
    // declaration order, so these must stay ahead of it.
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> statics;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    // Bullet's capsule height is the part between the two caps: 1.0 + 2 * 0.4 gives the 1.8 m of
    // the engine's capsule. All agent bodies share this one shape.
    btCapsuleShape capsule{0.4f, 1.0f};
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    dtQueryFilter filter;

    explicit BareLevel(Nav nav) : meshSource(nav) {
        world.setGravity(btVector3(0, -9.81f, 0));
        // Bounds are then refreshed for active objects only. The static boxes are put to sleep
        // below so that a step does not go over their bounds again.
        world.setForceUpdateAllAabbs(false);
        auto addBox = [&](const btVector3& c, const btVector3& half) {
            auto shape = std::make_unique<btBoxShape>(half);
            auto obj = std::make_unique<btCollisionObject>();
            obj->setCollisionShape(shape.get());
            // The transform has to be set before the object is added, because the broadphase takes
            // its bounds at that moment.
            obj->setWorldTransform(btTransform(btQuaternion::getIdentity(), c));
            obj->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
            // Filter groups are tested both ways: the level's mask must include the agents' group.
            world.addCollisionObject(obj.get(), 1, 1 | 2);
            obj->setActivationState(ISLAND_SLEEPING);
            // Bullet does not take ownership of shapes or objects, so these lists keep them alive
            // for the world, which holds plain pointers.
            shapes.push_back(std::move(shape));
            statics.push_back(std::move(obj));
        };
        addBox({0, -0.5f, 0}, {50, 0.5f, 50});
        for (const Box& b : level().boxes) addBox({b.cx, b.sy / 2, b.cz}, {b.sx / 2, b.sy / 2, b.sz / 2});
        // Uses the mesh meshSource has just built, so both implementations search the same
        // polygons. 8192 is the size of the query's node pool, which bounds how far a search can
        // spread.
        const dtNavMesh* mesh = engine::NavigationWorld::Impl::of(&engine::NavigationWorld::get())->mesh;
        query->init(const_cast<dtNavMesh*>(mesh), 8192);
        filter.setIncludeFlags(0xffff);
        filter.setExcludeFlags(0);
    }
    ~BareLevel() { dtFreeNavMeshQuery(query); }

    void addAgents(int n) {
        for (int i = 0; i < n; ++i) {
            btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, &capsule);
            auto body = std::make_unique<btRigidBody>(info);
            body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            // The bodies are moved from outside, not by the simulation. Keeping them from going to
            // sleep is what gets their bounds refreshed in every step.
            body->setActivationState(DISABLE_DEACTIVATION);
            const Vector3 s = level().spawns[static_cast<std::size_t>(i)];
            body->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(s.x, 0.9f, s.z)));
            // Group 2 with mask 1 pairs an agent with the level and not with other agents, as the
            // layers do in the engine.
            world.addRigidBody(body.get(), 2, 1);
            bodies.push_back(std::move(body));
        }
    }

    // Finds the polygons nearest to both ends, then a corridor of polygons, then its corners. Both
    // ends are raised by the lift before the search and the corners lowered by it afterwards, so
    // the path comes back at the caller's heights. The early returns leave out unchanged.
    bool plan(const Vector3& from, const Vector3& to, std::vector<Vector3>& out) const {
        const float lift = engine::NavigationWorld::get().surfaceLift();
        const float ext[3] = {kSearchExtents.x, kSearchExtents.y, kSearchExtents.z};
        const float a[3] = {from.x, from.y + lift, from.z};
        const float b[3] = {to.x, to.y + lift, to.z};
        dtPolyRef sa = 0, sb = 0;
        float pa[3], pb[3];
        // Finding nothing within the extents is not an error status in Detour; it shows as a zero
        // reference, hence the second test.
        if (dtStatusFailed(query->findNearestPoly(a, ext, &filter, &sa, pa)) || !sa) return false;
        if (dtStatusFailed(query->findNearestPoly(b, ext, &filter, &sb, pb)) || !sb) return false;
        // Static, so that calls do not need the space on the stack. All calls share the buffers,
        // so queries must not run at the same time.
        static dtPolyRef polys[kMaxPath];
        int np = 0;
        if (dtStatusFailed(query->findPath(sa, sb, pa, pb, &filter, polys, &np, kMaxPath)) || np == 0)
            return false;
        // Detour returns a partial corridor when the goal cannot be reached. The end point is then
        // moved to the nearest point of the last polygon reached, so that the straight path ends
        // inside the corridor.
        if (polys[np - 1] != sb) query->closestPointOnPoly(polys[np - 1], pb, pb, nullptr);
        static float straight[kMaxPath * 3];
        int ns = 0;
        query->findStraightPath(pa, pb, polys, np, straight, nullptr, nullptr, &ns, kMaxPath, 0);
        out.clear();
        for (int i = 0; i < ns; ++i)
            out.emplace_back(straight[i * 3], straight[i * 3 + 1] - lift, straight[i * 3 + 2]);
        return true;
    }

    bool ray(const Vector3& a, const Vector3& b) {
        const btVector3 from(a.x, a.y, a.z), to(b.x, b.y, b.z);
        btCollisionWorld::ClosestRayResultCallback cb(from, to);
        // As group 1 with mask 1 the ray meets the level, while agents in group 2 are filtered
        // out, like the layer mask of the engine's linecast.
        cb.m_collisionFilterGroup = 1;
        cb.m_collisionFilterMask = 1;
        cb.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
        world.rayTest(from, to, cb);
        return cb.hasHit();
    }
};

// Follows framesEngine step by step with the same timed section, so the two results differ only by
// the layer being measured.
FramesResult framesBare(Nav nav, int n) {
    BareLevel L(nav);
    L.addAgents(n);
    std::vector<Walker> walkers(static_cast<std::size_t>(n));
    const Vector3 p0 = player(0);
    for (int i = 0; i < n; ++i) {
        Walker& w = walkers[static_cast<std::size_t>(i)];
        w.pos = level().spawns[static_cast<std::size_t>(i)];
        L.plan(w.pos, p0, w.path);
    }
    std::vector<double> ms;
    ms.reserve(kMeasured);
    long long sightings = 0;
    auto ray = [&L](const Vector3& a, const Vector3& b) { return L.ray(a, b); };
    for (int f = 0; f < kWarmup + kMeasured; ++f) {
        const Vector3 p = player(f);
        const auto t0 = Clock::now();
        for (int i = 0; i < n; ++i) {
            Walker& w = walkers[static_cast<std::size_t>(i)];
            if (i % 60 == f % 60) {
                if (L.plan(w.pos, p, w.path)) w.next = 0;
            }
            w.move();
            // The capsule is centred on the body's origin, so the body sits 0.9 m above the
            // walker's feet.
            L.bodies[static_cast<std::size_t>(i)]->setWorldTransform(
                btTransform(btQuaternion::getIdentity(), btVector3(w.pos.x, w.pos.y + 0.9f, w.pos.z)));
            if (sightRays(w.pos, p, ray) && f >= kWarmup) ++sightings;
        }
        // Zero substeps makes Bullet take one step of exactly the time given, without carrying a
        // remainder over to the next frame.
        L.world.stepSimulation(kDt, 0, kDt);
        const auto t1 = Clock::now();
        if (f >= kWarmup) ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    return summarise(ms, sightings);
}

// The same measurement as microEngine with the same inputs, so rates and hit fraction can be
// compared directly.
MicroResult microBare(Nav nav) {
    BareLevel L(nav);
    MicroResult r;
    r.pathQueries = kPathPairs;
    r.rays = kRays;
    std::vector<double> qps, rps;
    std::vector<Vector3> out;
    int hits = 0;
    for (int rep = 0; rep < kRepetitions; ++rep) {
        const auto t0 = Clock::now();
        for (const auto& [a, b] : level().pathPairs) L.plan(a, b, out);
        const auto t1 = Clock::now();
        qps.push_back(kPathPairs / std::chrono::duration<double>(t1 - t0).count());
        hits = 0;
        const auto t2 = Clock::now();
        for (const auto& ray : level().rays) hits += L.ray(ray.from, ray.to) ? 1 : 0;
        const auto t3 = Clock::now();
        rps.push_back(kRays / std::chrono::duration<double>(t3 - t2).count());
    }
    r.pathQps = median(qps);
    r.raysPerSecond = median(rps);
    r.hitFraction = static_cast<double>(hits) / kRays;
    return r;
}

}  // namespace

const char* navName(Nav nav) {
    return nav == Nav::Grid ? "grid" : "recast";
}

std::vector<std::string> checkLines() {
    std::vector<std::string> out;
    Lcg r(12345);
    // Each comma expression advances the generator and then reads its raw state, and the three
    // initialisers run from left to right. The first value printed for this seed is 87628868.
    const std::uint32_t s1 = (r.next(), r.s), s2 = (r.next(), r.s), s3 = (r.next(), r.s);
    char buf[256];
    std::snprintf(buf, sizeof buf, "CHECK lcg seed=12345 s=%u,%u,%u", s1, s2, s3);
    out.emplace_back(buf);
    const Level& l = level();
    // The last box is included because it comes after 745 earlier draws, so a slip anywhere in the
    // sequence shows up there. The spawns are sampled the same way.
    for (int k : {0, 1, 149}) {
        const Box& b = l.boxes[static_cast<std::size_t>(k)];
        std::snprintf(buf, sizeof buf, "CHECK box%d=(%.9f,%.9f,%.9f,%.9f,%.9f)", k, b.cx, b.cz, b.sx, b.sy,
                      b.sz);
        out.emplace_back(buf);
    }
    std::snprintf(buf, sizeof buf, "CHECK walkable_cells=%d", l.walkableCount);
    out.emplace_back(buf);
    for (int i : {0, 1, 199}) {
        const Vector3& s = l.spawns[static_cast<std::size_t>(i)];
        std::snprintf(buf, sizeof buf, "CHECK agent%d=(%.6f,%.6f)", i, s.x, s.z);
        out.emplace_back(buf);
    }
    const auto& [a, b] = l.pathPairs[0];
    std::snprintf(buf, sizeof buf, "CHECK path0=(%.6f,%.6f)->(%.6f,%.6f)", a.x, a.z, b.x, b.z);
    out.emplace_back(buf);
    const auto& ray = l.rays[0];
    std::snprintf(buf, sizeof buf,
                  "CHECK ray0=(%.6f,%.6f,%.6f)->(%.6f,%.6f,%.6f) search_extents=(%.0f,%.0f,%.0f)", ray.from.x,
                  ray.from.y, ray.from.z, ray.to.x, ray.to.y, ray.to.z, kSearchExtents.x, kSearchExtents.y,
                  kSearchExtents.z);
    out.emplace_back(buf);
    return out;
}

FramesResult runFrames(Nav nav, int n, Impl impl) {
    return impl == Impl::Engine ? framesEngine(nav, n) : framesBare(nav, n);
}

MicroResult runMicro(Nav nav, Impl impl) {
    return impl == Impl::Engine ? microEngine(nav) : microBare(nav);
}

}  // namespace agents

// A short form for the benchmark suite: the per-frame cost of the engine-layer workload.
static void BM_AgentsWorkloadFrames(benchmark::State& state) {
    const auto nav = state.range(1) == 0 ? agents::Nav::Grid : agents::Nav::Recast;
    // Each iteration builds a new level and runs all 1320 frames, so the time the library reports
    // includes set-up and warm-up. The per-frame figures are in the two counters.
    for (auto _ : state) {
        const agents::FramesResult r =
            agents::runFrames(nav, static_cast<int>(state.range(0)), agents::Impl::Engine);
        state.counters["logic_mean_ms"] = r.meanMs;
        state.counters["logic_p99_ms"] = r.p99Ms;
    }
}
// Runs 50 agents on the grid mesh and on the baked one. A single iteration is enough, since it
// already averages over 1200 measured frames.
BENCHMARK(BM_AgentsWorkloadFrames)
    ->Args({50, 0})
    ->Args({50, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
