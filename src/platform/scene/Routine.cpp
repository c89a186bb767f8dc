/*
 * Runs coroutines and delayed calls on the engine's frame clock. A started routine gets a shared
 * state that names the innermost frame to resume; each wait goes through setWait, which records
 * there what must happen before that resume. runRoutines walks the states once per phase, asks due
 * about each live one and hands the ready ones to resumeRoutine. Stopping only marks a routine
 * that is executing, and finishRoutine destroys its frames once it has suspended. Ended entries
 * stay in the list until sweepRoutines, so list positions hold during a walk. Delayed calls follow
 * the same pattern of mark first, erase afterwards.
 */
#include "platform/scene/Routine.h"

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"

namespace engine {

// Hands control from a finished nested routine straight back to its parent, making the parent the
// frame to resume next. A top-level routine has no continuation, so the no-op handle returns
// control to resumeRoutine. The frame stays suspended at its end, which is why done() and the
// stored error can still be read there.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    if (p.continuation) {
        if (p.state) p.state->current = p.continuation;
        return p.continuation;
    }
    return std::noop_coroutine();
}

// The child shares the parent's state, so a wait inside it lands on the same record and the engine
// resumes the child, not the parent. Returning the child's handle starts it at once, since a
// routine is created suspended.
std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    auto& child = handle_.promise();
    child.state = parent.promise().state;
    child.continuation = parent;
    if (child.state) child.state->current = handle_;
    return handle_;
}

void Routine::await_resume() {
    // Rethrowing here carries a child's exception into the parent, which may catch it; otherwise
    // it climbs level by level to the top frame, where resumeRoutine logs it. The handle is tested
    // because awaiting an empty Routine skips suspension and comes directly here.
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

void RoutineHandle::await_suspend(Routine::Handle h) const {
    // The weak pointer is copied into the condition, so waiting doesn't keep the other routine's
    // state alive. An expired pointer means that state was already swept, which counts as ended.
    auto watched = state_;
    detail::setWait(h, WaitKind::Condition, 0.0, [watched] {
        auto s = watched.lock();
        return !s || s->done || s->cancelled;
    });
}

namespace detail {
void setWait(Routine::Handle h, WaitKind kind, double seconds, std::function<bool()> condition) {
    RoutineState* s = h.promise().state;
    Engine* e = Engine::current();
    if (!s || !e) return;
    const auto& clock = e->clock();
    s->wait = kind;
    // The frame number keeps due from resuming a frame-based wait in the frame that began it, even
    // with zero seconds or a condition that already holds.
    s->frameRegistered = clock.frame;
    s->condition = std::move(condition);
    switch (kind) {
        case WaitKind::ScaledSeconds:
            s->until = clock.scaledTime + seconds;
            break;
        case WaitKind::RealSeconds:
            s->until = clock.unscaledTime + seconds;
            break;
        case WaitKind::FixedStep:
            // Pass waits store the current pass count instead of a time. With fixedPass_ at 7 the
            // wait stores 7; the next fixed pass raises the count to 8, and 8 > 7 makes it due.
            s->until = static_cast<double>(e->fixedPass_);
            break;
        case WaitKind::EndOfFrame:
            s->until = static_cast<double>(e->endOfFramePass_);
            break;
        default:
            s->until = 0.0;
            break;
    }
}
}  // namespace detail

// ---- the engine's side --------------------------------------------------------------------------

RoutineHandle Engine::startRoutine(Component& host, std::string name, Routine routine) {
    // On the early returns the Routine parameter still owns the frame, so its destructor frees it
    // without having run any of the body.
    if (!routine.valid()) return {};
    if (host.destroyRequested_ || !host.gameObject().activeInHierarchy()) {
        Log::warning("Routine \"{0}\" couldn't be started because the game object \"{1}\" is inactive", name,
                     host.name());
        return {};
    }
    auto s = std::make_shared<RoutineState>();
    s->host = &host;
    s->name = std::move(name);
    // Ownership of the frame passes to the state here, and finishRoutine destroys it. The state
    // pointer must be in the promise before the first resume, because setWait finds the state
    // through it.
    s->top = routine.release();
    s->top.promise().state = s.get();
    s->current = s->top;
    // Listed before it first runs, so stop calls made from inside the routine can already find it.
    // It may also end during this first run, in which case the returned handle reads as not
    // running.
    routines_.push_back(s);
    resumeRoutine(*s);
    return RoutineHandle(s);
}

void Engine::resumeRoutine(RoutineState& s) {
    // While this flag is set the stop methods only mark the routine, because destroying a
    // coroutine that isn't suspended is undefined behavior.
    s.running = true;
    // The old wait and its condition are cleared before resuming, since the code that runs next
    // may record a new wait in the same fields.
    s.wait = WaitKind::None;
    if (s.condition) s.condition = nullptr;
    s.current.resume();
    s.running = false;
    if (s.top && s.top.done()) {
        if (auto err = s.top.promise().error) {
            try {
                std::rethrow_exception(err);
            } catch (const std::exception& ex) {
                Log::error("Exception in routine \"{0}\" of {1} on {2}: {3}", s.name, s.host->typeName(),
                           s.host->name(), ex.what());
            } catch (...) {
                Log::error("Exception in routine \"{0}\" on {1}", s.name, s.host->name());
            }
        }
        // A stop requested during the run takes effect here, after the frame has suspended.
        // Completion is checked first, so a routine that was both stopped and completed is
        // finished once.
        finishRoutine(s);
    } else if (s.cancelled) {
        finishRoutine(s);
    }
}

void Engine::finishRoutine(RoutineState& s) {
    // The done flag is set and the handle cleared before destroy(), because destructors of the
    // frame's locals may call back into the engine. A stop call from there then sees an ended
    // routine and leaves it alone.
    s.done = true;
    if (s.top) {
        auto top = s.top;
        s.top = {};
        top.destroy();
    }
    routinesDirty_ = true;
}

// Each wait kind belongs to one phase, and a state without a wait is never due. The 1e-9 tolerance
// absorbs rounding in summed times: a target of 11.5 is met at 11.4999999995.
bool Engine::due(const RoutineState& s, WaitKind phase) const {
    switch (s.wait) {
        case WaitKind::NextFrame:
            return phase == WaitKind::NextFrame && clock_.frame > s.frameRegistered;
        case WaitKind::ScaledSeconds:
            return phase == WaitKind::NextFrame && clock_.frame > s.frameRegistered &&
                   clock_.scaledTime + 1e-9 >= s.until;
        case WaitKind::RealSeconds:
            return phase == WaitKind::NextFrame && clock_.frame > s.frameRegistered &&
                   clock_.unscaledTime + 1e-9 >= s.until;
        case WaitKind::Condition:
            return phase == WaitKind::NextFrame && clock_.frame > s.frameRegistered && s.condition &&
                   s.condition();
        case WaitKind::FixedStep:
            return phase == WaitKind::FixedStep && static_cast<double>(fixedPass_) > s.until;
        case WaitKind::EndOfFrame:
            return phase == WaitKind::EndOfFrame && static_cast<double>(endOfFramePass_) > s.until;
        default:
            return false;
    }
}

void Engine::runRoutines(WaitKind phase) {
    // The counters rise before the walk, so waits from earlier passes become due now, while one
    // recorded during this pass stores the new count and holds until the next.
    if (phase == WaitKind::FixedStep) ++fixedPass_;
    if (phase == WaitKind::EndOfFrame) ++endOfFramePass_;
    // Routines started during this walk lie beyond n and aren't visited; they have already run to
    // their first wait.
    const std::size_t n = routines_.size();
    // The list only grows while it is walked (sweeps come after), so the states stay put.
    for (std::size_t i = 0; i < n && i < routines_.size(); ++i) {
        RoutineState* s = routines_[i].get();
        if (s->done || s->cancelled || s->running) continue;
        bool ready = false;
        try {
            ready = due(*s, phase);
        } catch (const std::exception& ex) {
            Log::error("Exception in the wait condition of routine \"{0}\" on {1}: {2}", s->name,
                       s->host->name(), ex.what());
            // A throwing condition ends only its own routine, and the walk goes on with the
            // others.
            s->cancelled = true;
            finishRoutine(*s);
            continue;
        }
        if (ready) resumeRoutine(*s);
    }
    if (phase == WaitKind::NextFrame) sweepRoutines();
}

void Engine::sweepRoutines() {
    if (!routinesDirty_) return;
    // Dropping the list's reference lets the weak handles expire once nobody else holds the state.
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [](const std::shared_ptr<RoutineState>& s) { return s->done; }),
                    routines_.end());
    routinesDirty_ = false;
}

void Engine::stopRoutine(const RoutineHandle& handle) {
    auto s = handle.lock();
    if (!s || s->done) return;
    s->cancelled = true;
    // A routine that stops itself runs on to its next suspension, where resumeRoutine finishes it.
    if (!s->running) finishRoutine(*s);
}

void Engine::stopRoutines(Component& host, std::string_view name) {
    // Walks by index because finishing a routine runs destructors, which could start another one
    // and reallocate the list.
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        RoutineState* s = routines_[i].get();
        // The name must match exactly, so an empty name picks the unnamed routines; in
        // cancelInvoke an empty name means all.
        if (s->host == &host && !s->done && s->name == name) {
            s->cancelled = true;
            if (!s->running) finishRoutine(*s);
        }
    }
}

void Engine::stopAllRoutines(Component& host) {
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        RoutineState* s = routines_[i].get();
        if (s->host == &host && !s->done) {
            s->cancelled = true;
            if (!s->running) finishRoutine(*s);
        }
    }
}

void Engine::killRoutinesOfObject(GameObject& object) {
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        RoutineState* s = routines_[i].get();
        // Compares game objects, so routines of different components on the object end together.
        // The done flag is tested first, so the host pointer of an ended entry isn't followed.
        if (!s->done && &s->host->gameObject() == &object) {
            s->cancelled = true;
            if (!s->running) finishRoutine(*s);
        }
    }
}

int Engine::routineCount(const Component& host) const {
    int n = 0;
    for (const auto& s : routines_) {
        if (s->host == &host && !s->done && !s->cancelled) ++n;
    }
    return n;
}

// ---- delayed calls ---------------------------------------------------------------------------------

void Engine::invoke(Component& host, std::string name, double delay, double period,
                    std::function<void()> fn) {
    if (host.destroyRequested_) return;
    // A negative delay counts as zero. The period chooses the mode in runInvokes: negative calls
    // once, zero calls in each later frame, positive repeats at that interval.
    invokes_.push_back({&host, std::move(name), clock_.scaledTime + std::max(0.0, delay), period,
                        clock_.frame, std::move(fn)});
}

void Engine::cancelInvoke(Component& host, std::string_view name) {
    for (auto& e : invokes_) {
        // Only marks the entry, as this may be called from inside a delayed call while runInvokes
        // is walking the list.
        if (e.host == &host && (name.empty() || e.name == name)) e.cancelled = true;
    }
}

bool Engine::isInvoking(const Component& host, std::string_view name) const {
    for (const auto& e : invokes_) {
        if (e.host == &host && !e.cancelled && (name.empty() || e.name == name)) return true;
    }
    return false;
}

void Engine::runInvokes() {
    const std::size_t n = invokes_.size();
    for (std::size_t i = 0; i < n && i < invokes_.size(); ++i) {
        InvokeEntry& e = invokes_[i];
        if (e.cancelled || e.host->destroyRequested_) continue;
        if (clock_.frame <= e.frameRegistered || clock_.scaledTime + 1e-9 < e.due) continue;
        auto fn = e.fn;
        Component* host = e.host;
        if (e.period < 0.0) {
            // Marked before the call, so isInvoking no longer reports this entry inside the
            // function, which can schedule itself anew.
            e.cancelled = true;
        } else {
            // The next time counts from the previous due time, so late frames add no drift. With
            // due 2.0, period 0.5 and the clock at 3.2 it becomes 2.5, and missed calls are made
            // up one per frame.
            e.due = e.period > 0.0 ? e.due + e.period : clock_.scaledTime;
            e.frameRegistered = clock_.frame;
        }
        // `e` may move if the call adds an invoke; nothing below touches it.
        call(*host, "invoke", [&fn] {
            if (fn) fn();
        });
    }
    invokes_.erase(
        std::remove_if(invokes_.begin(), invokes_.end(), [](const InvokeEntry& e) { return e.cancelled; }),
        invokes_.end());
}

}  // namespace engine
