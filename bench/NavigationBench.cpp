// A crowd of 50 and 200 agents chasing a moving target: the per-frame cost through the engine layer
// (NavMeshAgent components, one engine frame) and of the bare Detour crowd on the same mesh with the same
// agent settings and the same re-targeting.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "platform/core/Log.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/navigation/NavigationWorldImpl.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace {

using engine::Vector3;

// Measures two things on baked navigation meshes: how long one crowd frame takes, and how long a
// full bake, a repeated bake and a partial rebuild take. Both crowd benchmarks build the same
// seeded level, spawn agents at its sampled points, run warm-up frames untimed and then time one
// frame per iteration. One drives agents through engine components, the other drives a Detour
// crowd directly on the engine's mesh. The mesh lives in the NavigationWorld singleton, so the
// level or environment object has to stay alive for as long as a benchmark uses it.
constexpr int kWarmupFrames = 120;
// Agent i is due when i % 30 equals frame % 30. With 50 agents, frame 5 serves agents 5 and 35,
// while frame 25 serves agent 25 alone. The 120 warm-up frames give each agent four targets before
// timing starts.
constexpr int kRetargetEvery = 30;  // each agent re-targets every 30 frames, staggered
constexpr float kDt = 1.0f / 60.0f;

// A linear congruential generator whose 32-bit state wraps on overflow, so a seed fixes the whole
// sequence. Seed 99 steps to 1178692198, which divided by 2^32 gives about 0.274. The narrowing to
// float can round the largest states up to 1.0.
struct Lcg {
    std::uint32_t s;
    float next() {
        s = 1664525u * s + 1013904223u;
        return static_cast<float>(s / 4294967296.0);
    }
};

// The target circles the origin at a radius of 20 m and 0.25 rad/s, which is 5 m/s and faster than
// the bare agents' 3.5 m/s limit, so they keep moving. At frame 120 the angle is 0.5 rad and the
// point is about (17.6, 0, 9.6).
Vector3 target(long long frame) {
    const float th = static_cast<float>(frame) / 60.0f * 0.25f;
    return {20.0f * std::cos(th), 0.0f, 20.0f * std::sin(th)};
}

// A 60 x 60 m floor with 40 crates, baked with the default settings.
struct Level {
    std::unique_ptr<engine::Engine> e;
    std::vector<Vector3> spawns;
    explicit Level(int agents) {
        engine::Log::setConsoleEnabled(false);
        engine::EngineOptions o;
        // The engine frame gets the same step that the bare benchmark passes to its crowd update.
        o.frameTime = kDt;
        o.fixedStep = 0.02f;
        e = std::make_unique<engine::Engine>(o);
        auto add = [&](const Vector3& c, const Vector3& size) {
            engine::GameObject& g = e->createObject("box");
            g.transform().setPosition(c);
            auto& b = g.addComponent<engine::BoxCollider>();
            b.setSize(size);
            b.navigationStatic = true;
        };
        // The floor is 1 m thick and centred at y = -0.5, which puts its top at y = 0. The crates
        // are 2 m high and centred at y = 1, so they stand on it.
        add({0, -0.5f, 0}, {60, 1, 60});
        Lcg r{99};
        // Centres stay within 27 m of the origin on each axis and sides are at most 3 m, so the
        // furthest crate edge is at 28.5 m, inside the 30 m half-width of the floor.
        for (int i = 0; i < 40; ++i)
            add({-27 + 54 * r.next(), 1, -27 + 54 * r.next()}, {1 + 2 * r.next(), 2, 1 + 2 * r.next()});
        // The bake has to follow the last box and precede the sampling below, which needs a mesh
        // to hit.
        engine::NavigationWorld::get().bake();
        // Random points with no mesh within 0.5 m are dropped and drawn again, so the loop ends
        // with exactly the requested number of spawns.
        while (static_cast<int>(spawns.size()) < agents) {
            engine::NavMeshHit hit;
            if (engine::NavMesh::samplePosition({-28 + 56 * r.next(), 0, -28 + 56 * r.next()}, hit, 0.5f)) {
                spawns.push_back(hit.position);
            }
        }
    }
};

void BM_CrowdEngine(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Level level(n);
    std::vector<engine::NavMeshAgent*> agents;
    for (const Vector3& s : level.spawns) {
        engine::GameObject& g = level.e->createObject("agent");
        g.transform().setPosition(s);
        agents.push_back(&g.addComponent<engine::NavMeshAgent>());
    }
    long long frame = 0;
    auto frameOnce = [&] {
        const Vector3 t = target(frame);
        for (int i = 0; i < n; ++i) {
            if (i % kRetargetEvery == frame % kRetargetEvery)
                agents[static_cast<std::size_t>(i)]->setDestination(t);
        }
        level.e->step();
        ++frame;
    };
    for (int i = 0; i < kWarmupFrames; ++i) frameOnce();
    for (auto _ : state) frameOnce();
    // One item is one frame of the whole crowd, not one agent.
    state.SetItemsProcessed(state.iterations());
}

void BM_CrowdBare(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Level level(n);
    // The crowd works on the engine's own mesh, so level must outlive it; it is freed at the end
    // of this function, before level is destroyed.
    auto* mesh = engine::NavigationWorld::Impl::of(&engine::NavigationWorld::get())->mesh;
    // Added to the height of each spawn and target before Detour sees it.
    const float lift = engine::NavigationWorld::get().surfaceLift();
    dtCrowd* crowd = dtAllocCrowd();
    crowd->init(n, 2.0f, mesh);
    // The getter returns a const pointer, so set 0 is copied, edited and stored back; fields not
    // named here keep Detour's defaults.
    dtObstacleAvoidanceParams avoid = *crowd->getObstacleAvoidanceParams(0);
    avoid.velBias = 0.5f;
    avoid.adaptiveDivs = 7;
    avoid.adaptiveRings = 3;
    avoid.adaptiveDepth = 3;
    crowd->setObstacleAvoidanceParams(0, &avoid);
    // Zeroing also selects avoidance set 0, the one edited above, and query filter 0, the one used
    // for the target look-up.
    dtCrowdAgentParams p{};
    p.radius = 0.5f;
    p.height = 2.0f;
    p.maxAcceleration = 8.0f;
    p.maxSpeed = 3.5f;
    // 0.5 * 12 gives 6 m here, and 0.5 * 30 gives 15 m for path optimisation.
    p.collisionQueryRange = p.radius * 12.0f;
    p.pathOptimizationRange = p.radius * 30.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    p.separationWeight = 2.0f;
    for (const Vector3& s : level.spawns) {
        const float pos[3] = {s.x, s.y + lift, s.z};
        // The returned index is not kept: a fresh crowd fills its slots in order, so agent i is
        // spawn i, which the re-targeting loop relies on.
        crowd->addAgent(pos, &p);
    }
    const dtNavMeshQuery* query = crowd->getNavMeshQuery();
    const float ext[3] = {2.0f, 4.0f, 2.0f};
    long long frame = 0;
    auto frameOnce = [&] {
        const Vector3 t = target(frame);
        const float tp[3] = {t.x, t.y + lift, t.z};
        for (int i = 0; i < n; ++i) {
            if (i % kRetargetEvery != frame % kRetargetEvery) continue;
            dtPolyRef ref = 0;
            float at[3];
            query->findNearestPoly(tp, ext, crowd->getFilter(0), &ref, at);
            // A zero reference means no polygon lay within the search box, and the agent then
            // keeps its earlier target.
            if (ref) crowd->requestMoveTarget(i, ref, at);
        }
        crowd->update(kDt, nullptr);
        ++frame;
    };
    for (int i = 0; i < kWarmupFrames; ++i) frameOnce();
    for (auto _ : state) frameOnce();
    state.SetItemsProcessed(state.iterations());
    dtFreeCrowd(crowd);
}

// An environment of 240 x 240 m (ground, 400 crates and walls), baked with the default settings: the full
// bake, and the rebuild after one crate moved (only the tiles it left and entered).
struct Environment {
    std::unique_ptr<engine::Engine> e;
    // Overwritten on each pass of the loop below, so it ends up pointing to the last crate; the
    // engine owns the object.
    engine::GameObject* crate = nullptr;
    Environment() {
        engine::Log::setConsoleEnabled(false);
        e = std::make_unique<engine::Engine>();
        auto add = [&](const Vector3& c, const Vector3& size) {
            engine::GameObject& g = e->createObject("box");
            g.transform().setPosition(c);
            auto& b = g.addComponent<engine::BoxCollider>();
            b.setSize(size);
            b.navigationStatic = true;
            return &g;
        };
        add({0, -0.5f, 0}, {240, 1, 240});
        Lcg r{7};
        for (int i = 0; i < 400; ++i)
            crate = add({-115 + 230 * r.next(), 1, -115 + 230 * r.next()},
                        {1 + 4 * r.next(), 2, 1 + 4 * r.next()});
    }
};

void BM_Bake240(benchmark::State& state) {
    Environment env;
    engine::NavigationWorld::get().reuseBakes = false;  // the bake itself, every time
    for (auto _ : state) {
        engine::NavigationWorld::get().clear();
        benchmark::DoNotOptimize(engine::NavigationWorld::get().bake());
    }
    state.counters["tiles"] = engine::NavigationWorld::get().tileCount();
    state.counters["polygons"] = engine::NavigationWorld::get().polygonCount();
}

// The same level loaded again: its mesh is taken from the bakes kept in memory.
void BM_Bake240Again(benchmark::State& state) {
    Environment env;
    // This untimed first bake fills the store that the timed ones draw from.
    engine::NavigationWorld::get().bake();
    for (auto _ : state) {
        engine::NavigationWorld::get().clear();
        benchmark::DoNotOptimize(engine::NavigationWorld::get().bake());
    }
    state.counters["tiles"] = engine::NavigationWorld::get().tileCount();
}

void BM_Rebuild240AfterACrateMoved(benchmark::State& state) {
    Environment env;
    auto& nav = engine::NavigationWorld::get();
    nav.bake();
    float x = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Moves the crate 7.5 m per iteration: 7.5, 15 and so on up to 105, then back to -100. The
        // 20 registered iterations end at -62.5.
        x = x > 100 ? -100 : x + 7.5f;
        env.crate->transform().setPosition({x, 1, 33});
        engine::PhysicsWorld::get().syncTransforms();  // the move reaches the physics world
        state.ResumeTiming();
        benchmark::DoNotOptimize(nav.hasNavMesh());  // rebuilds before use
    }
    // Holds the count from the last iteration only, not a sum or an average.
    state.counters["tiles_rebuilt"] = nav.lastRebuiltTileCount();
}

}  // namespace

BENCHMARK(BM_Bake240)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bake240Again)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rebuild240AfterACrateMoved)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_CrowdEngine)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CrowdBare)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);
