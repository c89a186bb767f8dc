/*
 * Sets up, in turn, the device clock, the culture and, if a file is given, a scripted client for
 * the time service. The clock comes from the system once and then follows engine time; the
 * scripted answer reads that same clock, so the menu and the service agree.
 */
#include "content/menu/RewardServices.h"

#include <memory>
#include <utility>

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/net/FakeHttpClient.h"
#include "platform/net/Http.h"
#include "platform/scene/Engine.h"
#include "platform/time/Culture.h"
#include "platform/time/DeviceClock.h"
#include "services/AddIds.h"

namespace {

// The engine's unscaled time; after the engine has gone, the last value it had.
double engineSeconds() {
    // Static, so the last value outlives the engine; before there has been an engine it is 0.
    static double last = 0.0;
    if (const engine::Engine* e = engine::Engine::current()) last = e->clock().unscaledTime;
    return last;
}

std::string replaceAll(std::string text, std::string_view what, std::string_view with) {
    // The search resumes behind the inserted text, so a replacement containing the searched text
    // is not replaced again. The searched text must not be empty, or the loop would never end.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
    return text;
}

}  // namespace

void configureRewardServices(const RewardServicesOptions& options) {
    engine::SystemClock system;
    const engine::DateTime start = engine::DateTime::fromUtcTicks(system.utcTicks());
    // The offset is taken for the same instant as the start time.
    auto clock = std::make_shared<engine::ManualClock>(start, system.offsetMinutesAt(start.utcTicks()));
    clock->follow(&engineSeconds);
    engine::DeviceClock::setSource(std::move(clock));
    engine::DeviceClock::setOffsetSeconds(options.clockOffsetSeconds);

    if (const engine::Culture* culture = engine::Culture::find(options.culture)) {
        engine::Culture::setCurrent(*culture);
    } else {
        engine::Log::error("Unknown culture {0}; the invariant culture is used", options.culture);
        engine::Culture::setCurrent(engine::Culture::invariant());
    }

    // The address comes with the other deployment settings (read once, by the services' configuration).
    const std::string& url = AddIds::TimeServiceUrl;
    if (url.empty()) engine::Log::warning("No time service address in the deployment settings");

    // Without a file the current HTTP client stays in place.
    if (options.timeServiceFile.empty()) return;
    auto fake = std::make_unique<engine::FakeHttpClient>();
    engine::FakeHttpAnswer answer;
    if (auto text = engine::Files::readAll(options.timeServiceFile)) {
        // The body is copied into the function, since text ends with this block while requests
        // come later.
        answer.produce = [body = *text] {
            const std::string now = engine::DeviceClock::now().format("yyyy-MM-dd'T'HH:mmzzz");
            return replaceAll(body, "{now}", now);
        };
    } else {
        engine::Log::error("Time service file {0} cannot be read; the time service fails",
                           options.timeServiceFile);
        // The scripted client is still installed, so requests fail instead of reaching the
        // network.
        answer = engine::FakeHttpAnswer::failure("Cannot read " + options.timeServiceFile);
    }
    fake->script(url, {std::move(answer)});
    engine::Engine::get().module<engine::Http>().setClient(std::move(fake));
}
