#pragma once
// Timed routines: C++20 coroutines owned by a component.
//
//   Routine SplashScreen::Run() {
//       co_await WaitForSeconds(1.0f);
//       panel->setActive(true);
//   }
//   startRoutine(Run());
//
// Starting a routine runs it synchronously up to its first wait. The engine resumes waiting routines once
// per frame, after the per-frame updates. Awaiting another Routine runs it as a nested step and resumes
// when it ends.
//
// g++ 12 destroys aggregate temporaries of a co_await expression twice, closures included. So a lambda
// written inside a co_await must capture only references, pointers or plain values; one that captures a
// string or a shared_ptr by value goes into a named local first:
//   const WaitUntil ready([p] { return p->done; });
//   co_await ready;
// The awaitables below all have constructors or trivial members, so they are safe as temporaries.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace engine {

class Component;
struct RoutineState;

class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;         // the top-level routine this frame runs under
        std::coroutine_handle<> continuation;  // the routine awaiting this one, if nested
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { destroy(); }

    bool valid() const { return static_cast<bool>(handle_); }
    Handle release() { return std::exchange(handle_, {}); }

    // Awaiting a routine from a routine: the child starts at once and the parent resumes when it ends.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume();

  private:
    void destroy() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }
    Handle handle_;
};

// What a suspended routine is waiting for.
enum class WaitKind { None, NextFrame, ScaledSeconds, RealSeconds, FixedStep, EndOfFrame, Condition, Child };

struct RoutineState {
    Component* host = nullptr;        // owner; routines end with their host's object
    std::string name;                 // empty for unnamed routines
    Routine::Handle top;              // the outermost coroutine frame (owned)
    std::coroutine_handle<> current;  // the innermost frame to resume
    WaitKind wait = WaitKind::None;
    double until = 0.0;               // target time for timed waits
    long long frameRegistered = 0;    // frame in which the current wait began
    std::function<bool()> condition;  // for WaitUntil / WaitWhile
    bool running = false;             // inside resume(); destruction is deferred until it returns
    bool cancelled = false;
    bool done = false;
};

// A weak handle to a started routine; reads empty once the routine has ended or was stopped.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool running() const {
        auto s = state_.lock();
        return s && !s->done && !s->cancelled;
    }
    explicit operator bool() const { return running(); }
    std::shared_ptr<RoutineState> lock() const { return state_.lock(); }
    bool operator==(const RoutineHandle& o) const {
        return !state_.owner_before(o.state_) && !o.state_.owner_before(state_);
    }

    // Awaiting a handle waits until that routine has ended.
    bool await_ready() const noexcept { return !running(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}

  private:
    std::weak_ptr<RoutineState> state_;
};

// ---- waits --------------------------------------------------------------------------------------

namespace detail {
void setWait(Routine::Handle h, WaitKind kind, double seconds, std::function<bool()> condition = {});
}

// Resumes in the first frame whose scaled time reaches now + seconds; frozen at time scale 0.
// Zero or less resumes next frame whatever the time scale.
struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::setWait(h, WaitKind::ScaledSeconds, seconds); }
    void await_resume() const noexcept {}
};

// Counts unscaled time: runs on at time scale 0 and in bullet time.
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::setWait(h, WaitKind::RealSeconds, seconds); }
    void await_resume() const noexcept {}
};

// Resumes next frame (also at time scale 0).
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::setWait(h, WaitKind::NextFrame, 0.0); }
    void await_resume() const noexcept {}
};

// Resumes after the next physics step.
struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::setWait(h, WaitKind::FixedStep, 0.0); }
    void await_resume() const noexcept {}
};

// Resumes after this frame's rendering.
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::setWait(h, WaitKind::EndOfFrame, 0.0); }
    void await_resume() const noexcept {}
};

// Resumes in the first frame (from the next one on) in which the condition holds.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::setWait(h, WaitKind::Condition, 0.0, condition); }
    void await_resume() const noexcept {}
};

struct WaitWhile {
    explicit WaitWhile(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        auto c = condition;
        detail::setWait(h, WaitKind::Condition, 0.0, [c] { return !c(); });
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
