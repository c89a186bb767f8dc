#pragma once
// Shared pieces of the SDK stand-ins: event lists that handlers may leave during dispatch, tasks that
// complete on the main thread, a timed delivery queue on real time, a call record, and id masking.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/EngineModule.h"

namespace engine {

// Hides all but the last four characters of a key or id, for log lines.
std::string maskSecret(std::string_view value);
// Keys and ids the stand-ins must never write in full (registered when the SDK settings are read).
void addSecret(std::string value);
void clearSecrets();
// The text with every registered secret in it replaced by its masked form.
std::string redactSecrets(std::string_view text);

// One call a stand-in received, with the unscaled time it arrived at.
struct SdkCall {
    double time = 0.0;
    std::string name;    // "loadInterstitial", "logEvent", ...
    std::string detail;  // the arguments in text (ids in full: this record never reaches the log)
};

class SdkCallLog {
  public:
    void add(std::string name, std::string detail = {});
    const std::vector<SdkCall>& calls() const { return calls_; }
    // Number of calls of that name (and, when given, with exactly that detail).
    int count(std::string_view name) const;
    int count(std::string_view name, std::string_view detail) const;
    const SdkCall* last(std::string_view name) const;
    void clear() { calls_.clear(); }

  private:
    std::vector<SdkCall> calls_;
};

// An SDK event: handlers are added with an owner (a component or object) and are skipped once the owner
// is gone. A handler may add or remove handlers (itself included) while the event is being dispatched.
template <class... Args>
class SdkEvent {
  public:
    using Fn = std::function<void(Args...)>;
    using Id = std::uint64_t;

    template <class Owner>
    Id add(Owner& owner, Fn fn) {
        return push(std::move(fn), owner.lifeToken().watch(), true);
    }
    // A handler that lives as long as the stand-in (tests, the headless printout).
    Id addUnowned(Fn fn) { return push(std::move(fn), {}, false); }
    void remove(Id id) {
        for (auto& e : entries_) {
            if (e.id == id) e.removed = true;
        }
    }
    void clear() { entries_.clear(); }
    std::size_t size() const {
        std::size_t n = 0;
        for (auto& e : entries_) n += e.removed ? 0 : 1;
        return n;
    }

    void dispatch(Args... args) {
        // Walk a copy so additions during dispatch wait for the next event; removals take effect at once.
        auto snapshot = entries_;
        for (auto& e : snapshot) {
            if (!live(e.id)) continue;
            if (e.owned) {
                auto alive = e.owner.lock();
                if (!alive || !*alive) continue;
            }
            if (e.fn) e.fn(args...);
        }
        std::erase_if(entries_, [](const Entry& e) { return e.removed; });
    }

  private:
    struct Entry {
        Id id;
        Fn fn;
        std::weak_ptr<bool> owner;
        bool owned;
        bool removed = false;
    };
    Id push(Fn fn, std::weak_ptr<bool> owner, bool owned) {
        entries_.push_back({++nextId_, std::move(fn), std::move(owner), owned});
        return nextId_;
    }
    bool live(Id id) const {
        for (auto& e : entries_) {
            if (e.id == id) return !e.removed;
        }
        return false;
    }
    std::vector<Entry> entries_;
    Id nextId_ = 0;
};

// The result of an asynchronous stand-in call; filled on the main thread. A routine waits for it with
// `co_await WaitUntil([t] { return t->done; })`.
template <class T>
struct SdkTask {
    bool done = false;
    T result{};
};

// Delivers stand-in answers through the engine's main-thread queue after a delay of real (unscaled)
// time; a delay of zero or less reaches the queue at once, so the answer comes in the next frame at the
// earliest and never inside the requesting call.
class SdkDispatcher : public EngineModule {
  public:
    void after(double seconds, std::function<void()> fn);
    void beginFrame() override;
    int moduleOrder() const override { return -100; }
    std::size_t pendingCount() const { return pending_.size(); }

  private:
    struct Pending {
        double due;
        std::uint64_t seq;
        std::function<void()> fn;
    };
    std::vector<Pending> pending_;
    std::uint64_t seq_ = 0;
};

// The stand-ins' shared time: unscaled seconds of the running engine (0 without one).
double sdkNow();

}  // namespace engine
