// Per-frame cost of the object model: N components, each with an Update and a running routine.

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

}  // namespace

BENCHMARK(BM_FrameUpdateAndNextFrameRoutine)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameUpdateAndTimedRoutine)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
