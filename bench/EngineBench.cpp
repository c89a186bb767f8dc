// Per-frame cost of the object model: N components, each with an Update and a running routine; N components
// with no per-frame hook (colliders, texts and most components); and the look-up of a component by type.

#include <benchmark/benchmark.h>

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"

namespace {

class Spinner : public engine::Component {
  public:
    float angle = 0.0f;
    int ticks = 0;
    void Start() override { startRoutine(Tick()); }
    void Update() override { angle += 1.0f; }
    engine::Routine Tick() {
        for (;;) {
            ++ticks;
            co_await engine::NextFrame{};
        }
    }
};

class TimedWaiter : public engine::Component {
  public:
    int wakes = 0;
    void Start() override { startRoutine(Wait()); }
    engine::Routine Wait() {
        for (;;) {
            co_await engine::WaitForSeconds(0.5f);
            ++wakes;
        }
    }
};

// A component with no per-frame hook: its cost per frame should be nothing.
class Idle : public engine::Component {
  public:
    int woke = 0;
    void Awake() override { ++woke; }
};

// The one component the look-up searches for, created after all the others.
class Target : public engine::Component {};

template <class T>
void runFrames(benchmark::State& state) {
    engine::Log::setConsoleEnabled(false);
    engine::Engine e;
    const auto n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) e.createObject("obj").addComponent<T>();
    e.step();  // starts
    for (auto _ : state) e.step();
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["components"] = n;
}

void BM_FrameUpdateAndNextFrameRoutine(benchmark::State& state) {
    runFrames<Spinner>(state);
}
void BM_FrameUpdateAndTimedRoutine(benchmark::State& state) {
    runFrames<TimedWaiter>(state);
}

void BM_FrameIdleComponents(benchmark::State& state) {
    runFrames<Idle>(state);
}

// findObjectOfType of a type that only the last of N objects carries.
void BM_FindObjectOfType(benchmark::State& state) {
    engine::Log::setConsoleEnabled(false);
    engine::Engine e;
    const auto n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) e.createObject("obj").addComponent<Idle>();
    e.createObject("target").addComponent<Target>();
    e.step();
    for (auto _ : state) benchmark::DoNotOptimize(e.findObjectOfType<Target>());
    state.counters["components"] = n;
}

}  // namespace

BENCHMARK(BM_FrameIdleComponents)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindObjectOfType)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameUpdateAndNextFrameRoutine)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameUpdateAndTimedRoutine)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
