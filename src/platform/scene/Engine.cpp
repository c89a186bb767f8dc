// The engine's construction, the frame and its phases, and the modules. Objects and templates, their
// lifecycle, look-ups, scene loading and application events have files of their own (Engine*.cpp).

#include "platform/scene/Engine.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/math/Random.h"
#include "platform/scene/EngineDetail.h"
#include "platform/store/SettingsStore.h"

namespace engine {

namespace {
// Set by the constructor and cleared by the destructor, so it is null whenever no engine exists.
Engine* g_current = nullptr;

// Being local to the function, the list is built at the first call, so hooks can be added from
// static initialisers in other source files whatever order those run in.
std::vector<std::function<void()>>& startHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

}  // namespace

// ---- construction ---------------------------------------------------------------------------------

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
    // Throws before g_current is touched. A constructor that throws does not lead to its
    // destructor running, so the first engine stays current.
    if (g_current) throw std::logic_error("only one Engine may exist at a time");
    g_current = this;
    clock_.fixedDeltaTime = options_.fixedStep;
    wallStart_ = lastWall_ = std::chrono::steady_clock::now();
    // The function captures this, so the destructor has to replace it before the engine is gone.
    Log::setTimeSource([this] { return clock_.unscaledTime; });
    if (options_.dataDir) {
        store_ = SettingsStore::open(*options_.dataDir / "settings.db");
    } else {
        store_ = SettingsStore::inMemory();
    }
    SettingsStore::setCurrent(store_.get());
    Random::initState(options_.seed);
    // Hooks come last, when Engine::get(), the clock, the store and the random state are ready.
    // The list is not emptied, so every later engine runs them again.
    for (auto& hook : startHooks()) hook();
}

Engine::~Engine() {
    // Everything goes, kept objects included; the modules outlive the objects that use them.
    for (int round = 0; round < 8 && !objects_.empty(); ++round) {
        // Only root objects not yet marked are queued here. The rounds repeat because a destroy
        // hook may create objects; after eight rounds the loop ends even if some remain.
        for (auto& o : objects_) {
            if (!o->transform().parent() && !o->destroyRequested_) {
                markDestroyed(*o);
                destroyQueue_.push_back(o.get());
            }
        }
        pendingScene_.reset();
        runDestruction();
    }
    if (store_) store_->commitPending();
    routines_.clear();
    invokes_.clear();
    // The order list holds plain pointers to modules that modules_ owns, so it is emptied first.
    moduleOrder_.clear();
    moduleSerial_ = nextSerial();  // modules torn down below are looked up afresh
    modules_.clear();
    SettingsStore::setCurrent(nullptr);
    Log::setTimeSource({});
    g_current = nullptr;
}

Engine* Engine::current() {
    return g_current;
}

Engine& Engine::get() {
    if (!g_current) throw std::logic_error("no Engine is running");
    return *g_current;
}

void Engine::addStartHook(std::function<void()> hook) {
    startHooks().push_back(std::move(hook));
}

SettingsStore& Engine::store() {
    return *store_;
}

void Engine::reportHookException(Component& c, const char* hook, const char* what) {
    Log::error("Exception in {0}.{1} on {2}: {3}", c.typeName(), hook, c.name(), what);
}

// ---- the frame --------------------------------------------------------------------------------------

void Engine::step() {
    advanceClock();

    // 1. input sampling and the main-thread queue
    mergeNewComponents();
    {
        // Loops over a copy, because a module may cause another to be added, and addModule grows
        // and sorts moduleOrder_. The newcomer joins from the next such loop.
        auto modules = moduleOrder_;
        for (EngineModule* m : modules) m->beginFrame();
    }
    if (!queue_.empty()) {
        std::vector<std::function<void()>> batch;
        // Taking the whole queue at once means that a callback posted by another callback waits
        // for the next frame, so callbacks that repost themselves cannot hold up this one.
        batch.swap(queue_);
        for (auto& fn : batch) {
            // Caught for each callback, so one that throws does not stop the rest of the batch.
            try {
                fn();
            } catch (const std::exception& ex) {
                Log::error("Exception in a main-thread callback: {0}", ex.what());
            }
        }
    }

    // 2. pending starts
    runStarts();

    // 3. physics steps
    runFixedSteps();

    // 4. updates
    mergeNewComponents();
    runUpdates();

    // 5. routines and delayed calls
    runRoutines(WaitKind::NextFrame);
    runInvokes();

    // 6. animation
    {
        auto modules = moduleOrder_;
        for (EngineModule* m : modules) m->animate(clock_.deltaTime);
    }

    // 7. late updates
    runLateUpdates();

    // 8. rendering
    {
        auto modules = moduleOrder_;
        for (EngineModule* m : modules) m->render();
    }

    // 9. end-of-frame waits
    runRoutines(WaitKind::EndOfFrame);

    // 10. deferred destruction, then a pending scene load
    runDestruction();
    applySceneLoad();
    sweepRoutines();
    if (store_) store_->commitPending();
    {
        auto modules = moduleOrder_;
        for (EngineModule* m : modules) m->endFrame();
    }
}

void Engine::runFrames(long long frames) {
    // Runs the full count even after a quit request, unlike runFor and runUntil.
    for (long long i = 0; i < frames; ++i) step();
}

void Engine::runFor(double seconds) {
    // The target is in unscaled time, so the loop also ends while the game is paused at time scale
    // 0. With a frame time of 0.02, one second from the start takes 50 steps.
    const double target = clock_.unscaledTime + seconds;
    while (clock_.unscaledTime + detail::kTimeEpsilon < target && !quitRequested_) step();
}

bool Engine::runUntil(const std::function<bool()>& condition, double maxSeconds) {
    const double limit = clock_.unscaledTime + maxSeconds;
    // The condition is tested before the limit: if it already holds no frame is run, and if the
    // last allowed frame fulfils it the result is true.
    while (!condition()) {
        if (clock_.unscaledTime + detail::kTimeEpsilon >= limit || quitRequested_) return false;
        step();
    }
    return true;
}

void Engine::advanceClock() {
    double dt = options_.frameTime;
    const auto now = std::chrono::steady_clock::now();
    if (options_.realtime) {
        dt = std::chrono::duration<double>(now - lastWall_).count();
        // A stall of 2 s counts as a third of a second, and unscaledTime advances by that much
        // too, so it can fall behind the wall clock.
        dt = std::clamp(dt, 0.0, 1.0 / 3.0);  // a stall does not become one huge step
    }
    lastWall_ = now;
    ++clock_.frame;
    clock_.unscaledDeltaTime = static_cast<float>(dt);
    if (options_.realtime) {
        clock_.unscaledTime += dt;
    } else {
        // Counted in whole frames so a long run does not drift.
        clock_.unscaledTime = static_cast<double>(clock_.frame) * options_.frameTime;
    }
    // Time scale 0.5 turns a frame of 0.02 into a deltaTime of 0.01; at scale 0 scaledTime stands
    // still while frames go on.
    const double scaled = dt * static_cast<double>(clock_.timeScale);
    clock_.deltaTime = static_cast<float>(scaled);
    clock_.scaledTime += scaled;
    // The unscaled frame time is smoothed and then scaled, so a change of time scale shows at once.
    const float unscaled = clock_.unscaledDeltaTime;
    float& smooth = clock_.smoothUnscaledDeltaTime;
    // The first frame has no history and takes its own value. Later ones move a fifth of the way:
    // from 0.020, a frame of 0.030 gives 0.016 + 0.006 = 0.022.
    smooth = clock_.frame == 1 ? unscaled : smooth * 0.8f + unscaled * 0.2f;
    // Ends the slow approach, so that with a steady frame time the smoothed value becomes exactly
    // equal to it.
    if (std::abs(smooth - unscaled) < 1e-7f) smooth = unscaled;
    clock_.smoothDeltaTime = smooth * clock_.timeScale;
}

namespace {
// Phase order: type priority (executionOrder), then creation order.
bool runsBefore(const Component* a, const Component* b, unsigned long long seqA, unsigned long long seqB) {
    // A component of order -10 runs before one of order 0 even if it was created later.
    const int oa = a->executionOrder(), ob = b->executionOrder();
    return oa != ob ? oa < ob : seqA < seqB;
}
}  // namespace

void Engine::mergeNewComponents() {
    if (newComponents_.empty()) return;
    struct Phase {
        std::vector<Component*>& list;
        std::uint8_t hook;
        bool needSort = false;
    };
    Phase phases[] = {{updaters_, detail::kUpdateHook},
                      {lateUpdaters_, detail::kLateUpdateHook},
                      {fixedUpdaters_, detail::kFixedUpdateHook}};
    for (Component* c : newComponents_) {
        if (c->destroyRequested_) continue;
        for (Phase& p : phases) {
            // A component enters only the lists whose bit is set in frameHooks_, so the phases do
            // not visit types that lack the hook.
            if (!(c->frameHooks_ & p.hook)) continue;
            // Appending keeps the order unless the newcomer ranks below the list's last entry.
            // After an entry of order 0, a 5 needs no sort, but a -10 does. Once set, the flag
            // stays set for the rest of the batch.
            if (!p.list.empty() && c->executionOrder() < p.list.back()->executionOrder()) p.needSort = true;
            p.list.push_back(c);
        }
    }
    newComponents_.clear();
    for (Phase& p : phases) {
        if (!p.needSort) continue;
        std::stable_sort(p.list.begin(), p.list.end(), [](const Component* a, const Component* b) {
            return runsBefore(a, b, a->creationSeq_, b->creationSeq_);
        });
    }
}

void Engine::runStarts() {
    if (pendingStart_.empty()) return;
    std::vector<Ref<Component>> batch;
    batch.swap(pendingStart_);
    // Same order as the other phases: type priority, then creation order.
    std::erase_if(batch, [](const Ref<Component>& r) { return !r; });
    std::stable_sort(batch.begin(), batch.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
        return runsBefore(a.get(), b.get(), a->creationSeq_, b->creationSeq_);
    });
    for (auto& r : batch) {
        // Read again here because an earlier Start in this batch may have destroyed the component.
        Component* c = r.get();
        if (!c) continue;
        // Cleared before the checks below, so a component skipped now can be queued again.
        c->startQueued_ = false;
        if (c->destroyRequested_ || c->started_) continue;
        // Disabled again before its start: it queues once more when it is next enabled.
        if (!c->enabledCalled_) continue;
        // Set before the call, so code running inside Start already sees the component as started.
        c->started_ = true;
        call(*c, "Start", [c] { c->Start(); });
    }
    // Components enabled during these starts were queued meanwhile; they start next frame.
}

void Engine::runFixedSteps() {
    const float step = clock_.fixedDeltaTime;
    // A step of zero or less would never use up the accumulator, so it turns the physics phase
    // off.
    if (step <= 0.0f) return;
    clock_.fixedAccumulator += clock_.deltaTime;
    int steps = 0;
    // With a step of 0.02 and a deltaTime of 0.05, two steps run and 0.01 is carried to the next
    // frame. The epsilon lets a sum that rounding left just short of a step still count.
    while (clock_.fixedAccumulator + detail::kTimeEpsilon >= step && steps < options_.maxStepsPerFrame) {
        clock_.inFixedStep = true;
        // Goes by index and reads the size on each turn, so the loop stays valid if the list grows
        // during a call. runUpdates and runLateUpdates do the same.
        for (std::size_t i = 0; i < fixedUpdaters_.size(); ++i) {
            Component* c = fixedUpdaters_[i];
            if (c->started_ && c->enabledCalled_ && !c->destroyRequested_) {
                call(*c, "FixedUpdate", [c] { c->FixedUpdate(); });
            }
        }
        auto modules = moduleOrder_;
        // Modules step after the FixedUpdate hooks, so what the hooks set takes part in this same
        // step.
        for (EngineModule* m : modules) m->physicsStep(step);
        clock_.inFixedStep = false;
        clock_.fixedTime += step;
        clock_.fixedAccumulator -= step;
        ++steps;
        // Runs once per step, after inFixedStep is cleared, so these routines may resume several
        // times in a frame or not at all.
        runRoutines(WaitKind::FixedStep);
    }
    // Drops the backlog when the cap is reached with more than a step still owed; otherwise slow
    // frames would pile up ever more steps. With a cap of 5 and a step of 0.02, a deltaTime of 0.2
    // uses 0.1 and drops the other 0.1.
    if (steps == options_.maxStepsPerFrame && clock_.fixedAccumulator > step) clock_.fixedAccumulator = 0.0;
}

void Engine::runUpdates() {
    for (std::size_t i = 0; i < updaters_.size(); ++i) {
        Component* c = updaters_[i];
        // A component enabled after this frame's starts has not started yet, so its first Update
        // waits until Start has run.
        if (c->started_ && c->enabledCalled_ && !c->destroyRequested_)
            call(*c, "Update", [c] { c->Update(); });
    }
}

void Engine::runLateUpdates() {
    for (std::size_t i = 0; i < lateUpdaters_.size(); ++i) {
        Component* c = lateUpdaters_[i];
        if (c->started_ && c->enabledCalled_ && !c->destroyRequested_) {
            call(*c, "LateUpdate", [c] { c->LateUpdate(); });
        }
    }
}

// ---- modules and the queue ------------------------------------------------------------------------

unsigned long long Engine::nextSerial() {
    // One counter serves the whole process, so engines created one after another never share a
    // serial. The first value is 1.
    static std::atomic<unsigned long long> serials{0};
    return ++serials;
}

void Engine::addModule(std::type_index type, std::unique_ptr<EngineModule> m) {
    // Taken before the move empties m: modules_ owns the module, and the order list only points to
    // it.
    EngineModule* raw = m.get();
    modules_.emplace(type, std::move(m));
    moduleOrder_.push_back(raw);
    // The sort is stable, so modules of equal order run in the order they were added.
    std::stable_sort(
        moduleOrder_.begin(), moduleOrder_.end(),
        [](const EngineModule* a, const EngineModule* b) { return a->moduleOrder() < b->moduleOrder(); });
}

void Engine::post(std::function<void()> fn) {
    // step() empties this queue after the modules' beginFrame, so a function posted from an Update
    // runs in the next frame.
    queue_.push_back(std::move(fn));
}

}  // namespace engine
