// Closest-hit rays and sphere casts against 50, 500 and 5,000 static boxes: through the engine layer
// (engine::Physics) and on bare Bullet, with the same boxes, the same rays and the same world settings.
// The engine benchmarks also report engine_over_bare: their time over bare Bullet's, side by side.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace {

using engine::Vector3;

// Times closest-hit rays and sphere sweeps against seeded static boxes, once through the engine's
// physics layer and once on a Bullet world built by hand. A plain data scene supplies the boxes
// and rays; each of the two wrappers turns the same boxes into its own kind of world. The pass
// functions then run the whole ray set and return the number of hits, which keeps the work
// observable and lets the two sides be compared. The engine benchmarks build a bare world after
// their timed loop and report the ratio of both.
constexpr int kRays = 1024;
constexpr float kRayLength = 50.0f;
constexpr float kSphereRadius = 0.25f;

// The state is advanced before it is used and wraps at 2^32, so the seed itself is never returned.
// Seed 7 steps to 1025555898, which gives about 0.239.
struct Lcg {
    std::uint32_t s;
    float next() {
        s = 1664525u * s + 1013904223u;
        return static_cast<float>(s / 4294967296.0);
    }
};

// Built from fixed seeds, so two scenes of the same size hold identical boxes and rays. A larger
// scene starts with the boxes of a smaller one.
struct Scene {
    struct Box {
        Vector3 center, half;
    };
    std::vector<Box> boxes;
    std::vector<std::pair<Vector3, Vector3>> rays;  // origin, unit direction

    explicit Scene(int n) {
        Lcg r{2024};
        for (int i = 0; i < n; ++i) {
            // Boxes are centred in a region 100 m square and 10 m high, with half sides from 0.25
            // to 1.25 m.
            const Vector3 c(-50 + 100 * r.next(), 10 * r.next(), -50 + 100 * r.next());
            const Vector3 h(0.25f + r.next(), 0.25f + r.next(), 0.25f + r.next());
            boxes.push_back({c, h});
        }
        // Rays draw from a generator of their own; sharing the one above would make them change
        // with the number of boxes.
        Lcg q{7};
        for (int i = 0; i < kRays; ++i) {
            const Vector3 o(-50 + 100 * q.next(), 10 * q.next(), -50 + 100 * q.next());
            const float th = 6.2831853f * q.next();
            // The slope stays between -0.2 and 0.2, about 11 degrees either way, so rays run
            // mostly along the layer of boxes. Normalising afterwards makes the ray length a true
            // distance in metres.
            const float up = -0.2f + 0.4f * q.next();
            rays.emplace_back(o, Vector3(std::cos(th), up, std::sin(th)).normalized());
        }
    }
};

struct EngineScene {
    std::unique_ptr<engine::Engine> e;
    Scene scene;
    explicit EngineScene(int n) : scene(n) {
        engine::Log::setConsoleEnabled(false);
        e = std::make_unique<engine::Engine>();
        for (const auto& b : scene.boxes) {
            engine::GameObject& g = e->createObject("box");
            g.transform().setPosition(b.center);
            // The collider takes full side lengths, while Bullet's box shape below takes half of
            // them.
            g.addComponent<engine::BoxCollider>().setSize(b.half * 2.0f);
        }
        e->step();
    }
};

struct BareScene {
    Scene scene;
    btDefaultCollisionConfiguration config;
    // Members are built in the order they are declared, so the configuration exists before the
    // dispatcher, and all four parts before the world that is given their addresses.
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    // Bullet keeps raw pointers to shapes and objects, so these vectors own them. Holding them by
    // unique_ptr keeps their addresses fixed when a vector grows.
    std::vector<std::unique_ptr<btBoxShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    explicit BareScene(int n) : scene(n) {
        // With this off, a step refreshes the bounds of active objects only, so the sleeping boxes
        // cost nothing there.
        world.setForceUpdateAllAabbs(false);
        for (const auto& b : scene.boxes) {
            auto shape = std::make_unique<btBoxShape>(btVector3(b.half.x, b.half.y, b.half.z));
            auto o = std::make_unique<btCollisionObject>();
            o->setCollisionShape(shape.get());
            o->setWorldTransform(
                btTransform(btQuaternion::getIdentity(), btVector3(b.center.x, b.center.y, b.center.z)));
            o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
            // Shape and transform must be set before this call, because it computes the bounds for
            // the broadphase from them. Group 1 and mask -1 match the default filter of the query
            // callbacks.
            world.addCollisionObject(o.get(), 1, -1);
            o->setActivationState(ISLAND_SLEEPING);
            shapes.push_back(std::move(shape));
            objects.push_back(std::move(o));
        }
        // Zero substeps selects Bullet's variable time step: one step of 0.02 s, with no
        // interpolation.
        world.stepSimulation(0.02f, 0, 0.02f);
    }
};

// One pass of the ray set (closest hits) and of the sphere-cast set, on each implementation.
int raysEngine(const Scene& scene) {
    int hits = 0;
    for (const auto& [o, d] : scene.rays) {
        engine::RaycastHit hit;
        hits += engine::Physics::raycast(o, d, hit, kRayLength, engine::Physics::AllLayers) ? 1 : 0;
    }
    return hits;
}

int raysBare(BareScene& s) {
    int hits = 0;
    for (const auto& [o, d] : s.scene.rays) {
        const btVector3 from(o.x, o.y, o.z);
        // Bullet takes two end points instead of a direction and a length, so the end is 50 m
        // along the unit direction.
        const btVector3 to = from + btVector3(d.x, d.y, d.z) * kRayLength;
        // A new callback for each ray is needed: it stores the closest fraction found so far, and
        // a reused one would cut the next ray short.
        btCollisionWorld::ClosestRayResultCallback cb(from, to);
        s.world.rayTest(from, to, cb);
        hits += cb.hasHit() ? 1 : 0;
    }
    return hits;
}

int spheresEngine(const Scene& scene) {
    int hits = 0;
    for (const auto& [o, d] : scene.rays) {
        engine::RaycastHit hit;
        hits += engine::Physics::sphereCast(o, kSphereRadius, d, hit, kRayLength, engine::Physics::AllLayers)
                    ? 1
                    : 0;
    }
    return hits;
}

int spheresBare(BareScene& s) {
    // One shape serves the whole pass, so building it is not part of the cost of each cast.
    btSphereShape sphere(kSphereRadius);
    int hits = 0;
    for (const auto& [o, d] : s.scene.rays) {
        const btVector3 from(o.x, o.y, o.z);
        const btVector3 to = from + btVector3(d.x, d.y, d.z) * kRayLength;
        btCollisionWorld::ClosestConvexResultCallback cb(from, to);
        s.world.convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), from),
                                btTransform(btQuaternion::getIdentity(), to), cb, 0);
        hits += cb.hasHit() ? 1 : 0;
    }
    return hits;
}

// The engine layer's time over the bare libraries' for the same set, side by side: the median of five
// alternating timed passes of each.
template <class E, class B>
double engineOverBare(E&& engineRun, B&& bareRun) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> ratios;
    for (int rep = 0; rep < 5; ++rep) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(engineRun());
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(bareRun());
        const auto t2 = Clock::now();
        // Each ratio comes from neighbouring passes, so a slow spell of the machine tends to
        // affect both halves. An engine pass of 1.2 ms against a bare pass of 1.0 ms gives 1.2.
        ratios.push_back(std::chrono::duration<double>(t1 - t0).count() /
                         std::chrono::duration<double>(t2 - t1).count());
    }
    std::sort(ratios.begin(), ratios.end());
    // The middle of five sorted ratios: from 1.0, 1.1, 1.2, 1.3 and 2.0 it picks 1.2, so one
    // disturbed pass does not move the result.
    return ratios[2];
}

void BM_RayEngine(benchmark::State& state) {
    EngineScene s(static_cast<int>(state.range(0)));
    int hits = 0;
    for (auto _ : state) hits += raysEngine(s.scene);
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * kRays);
    // The share of rays that hit something. The bare benchmark reports it too, so a difference at
    // the same size shows that the two sides did not find the same hits.
    state.counters["hit_frac"] = static_cast<double>(hits) / static_cast<double>(state.iterations() * kRays);
    // Built only after the timed loop, so neither this world nor the ratio passes count towards
    // the benchmark's own time.
    BareScene bare(static_cast<int>(state.range(0)));
    state.counters["engine_over_bare"] =
        engineOverBare([&] { return raysEngine(s.scene); }, [&] { return raysBare(bare); });
}

void BM_RayBare(benchmark::State& state) {
    BareScene s(static_cast<int>(state.range(0)));
    int hits = 0;
    for (auto _ : state) hits += raysBare(s);
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * kRays);
    state.counters["hit_frac"] = static_cast<double>(hits) / static_cast<double>(state.iterations() * kRays);
}

void BM_SphereCastEngine(benchmark::State& state) {
    EngineScene s(static_cast<int>(state.range(0)));
    int hits = 0;
    for (auto _ : state) hits += spheresEngine(s.scene);
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * kRays);
    BareScene bare(static_cast<int>(state.range(0)));
    state.counters["engine_over_bare"] =
        engineOverBare([&] { return spheresEngine(s.scene); }, [&] { return spheresBare(bare); });
}

void BM_SphereCastBare(benchmark::State& state) {
    BareScene s(static_cast<int>(state.range(0)));
    int hits = 0;
    for (auto _ : state) hits += spheresBare(s);
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * kRays);
}

}  // namespace

BENCHMARK(BM_RayEngine)->Arg(50)->Arg(500)->Arg(5000);
BENCHMARK(BM_RayBare)->Arg(50)->Arg(500)->Arg(5000);
BENCHMARK(BM_SphereCastEngine)->Arg(50)->Arg(500)->Arg(5000);
BENCHMARK(BM_SphereCastBare)->Arg(50)->Arg(500)->Arg(5000);
