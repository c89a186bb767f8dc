#include "menu/WorldClockBuilder.h"

#include <memory>
#include <utility>

#include "platform/core/Log.h"
#include "platform/net/Http.h"
#include "platform/scene/Engine.h"
#include "platform/time/DeviceClock.h"

namespace Mirelo {

namespace {

// The fetch runs as a routine of the reward system that started it, so it ends early when that system's
// scene goes (the player leaves the menu while the answer is on its way). Then nobody would ever finish
// it: the state goes back to "not initialised" and the next reward system asks again.
struct AbandonedFetchGuard {
    AbandonedFetchGuard() = default;
    AbandonedFetchGuard(const AbandonedFetchGuard&) = delete;
    AbandonedFetchGuard& operator=(const AbandonedFetchGuard&) = delete;
    ~AbandonedFetchGuard() {
        if (WorldClockBuilder::currentState != WorldClockBuilder::State::Initializing) return;
        WorldClockBuilder::currentState = WorldClockBuilder::State::NotInitialized;
        // At the application's end there is no next reward system to speak of.
        const engine::Engine* e = engine::Engine::current();
        if (e && !e->quitRequested()) {
            engine::Log::info(
                "World Clock fetch stopped before its answer; the next reward system asks again");
        }
    }
};

}  // namespace

std::string WorldClockBuilder::errorMessage;
int WorldClockBuilder::connectrionRetries = 0;
WorldClock WorldClockBuilder::instance;
engine::DateTime WorldClockBuilder::worldClockDate;
WorldClockBuilder::State WorldClockBuilder::currentState = WorldClockBuilder::State::NotInitialized;
double WorldClockBuilder::fetchedAtMonotonic_ = 0.0;

engine::Routine WorldClockBuilder::InitializeWorldClock(std::string worldClockUrl, int maxRetries,
                                                        std::string worldClockFMT) {
    currentState = State::Initializing;
    const AbandonedFetchGuard guard;
    std::string answer;
    while (connectrionRetries < maxRetries) {
        const std::shared_ptr<engine::HttpRequest> request = engine::Http::get(worldClockUrl);
        const engine::HttpRequest* polled = request.get();
        const engine::WaitUntil done([polled] { return polled->done; });
        co_await done;
        if (request->error.empty()) {
            answer = request->body;
            break;
        }
        ++connectrionRetries;
        engine::Log::error("Error Loading World Clock. Retrying connection {0}", connectrionRetries);
        errorMessage = request->error;
    }

    if (answer.empty()) {
        if (errorMessage.empty()) errorMessage = "the time service gave an empty answer";
        engine::Log::error("Error Loading World Clock:{0}", errorMessage);
        currentState = State::FailedToInitialize;
        co_return;
    }

    // Only an answer that is the record and whose time matches the format exactly is taken.
    std::string reason;
    auto clock = WorldClock::fromJson(answer, &reason);
    std::optional<engine::DateTime> fetched;
    if (clock) {
        fetched = engine::DateTime::parseExact(clock->currentDateTime, worldClockFMT);
        if (!fetched)
            reason = "currentDateTime \"" + clock->currentDateTime + "\" does not match " + worldClockFMT;
    }
    if (!fetched) {
        errorMessage = reason;
        engine::Log::error("Error Loading World Clock:{0}", errorMessage);
        currentState = State::FailedToInitialize;
        co_return;
    }

    instance = std::move(*clock);
    // The service has minute precision: the device's seconds of the minute complete it.
    const engine::DateTime local = engine::DeviceClock::toLocal(*fetched);
    worldClockDate = local + engine::TimeSpan::fromSeconds(engine::DeviceClock::now().second());
    fetchedAtMonotonic_ = engine::DeviceClock::monotonicSeconds();
    engine::Log::info("World Clock Time: {0:D4}/{1:D2}/{2:D2} {3:D2}:{4:D2}:{5:D2}", worldClockDate.year(),
                      worldClockDate.month(), worldClockDate.day(), worldClockDate.hour(),
                      worldClockDate.minute(), worldClockDate.second());
    currentState = State::Initialized;
}

engine::DateTime WorldClockBuilder::now() {
    const double elapsed = engine::DeviceClock::monotonicSeconds() - fetchedAtMonotonic_;
    return engine::DeviceClock::toLocal(worldClockDate + engine::TimeSpan::fromSeconds(elapsed));
}

void WorldClockBuilder::Reset() {
    errorMessage.clear();
    connectrionRetries = 0;
    instance = {};
    worldClockDate = {};
    currentState = State::NotInitialized;
    fetchedAtMonotonic_ = 0.0;
}

}  // namespace Mirelo
