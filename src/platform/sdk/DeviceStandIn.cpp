/*
 * Simulates the device: state changes and requests are recorded in the call log and written to the
 * log, and pause and quit are passed on to the engine. Reachability changes either at once through
 * setReachability or from a timeline sorted by time, which beginFrame drains through that same
 * method. openUrl checks an address and records it as opened or refused.
 */
#include "platform/sdk/DeviceStandIn.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"

namespace engine {

std::string_view reachabilityName(NetworkReachability r) {
    switch (r) {
        case NetworkReachability::NotReachable:
            return "not reachable";
        case NetworkReachability::ReachableViaCarrierDataNetwork:
            return "carrier data";
        case NetworkReachability::ReachableViaLocalAreaNetwork:
            return "local network";
    }
    // Reached only for a value that is none of the enumerators.
    return "unknown";
}

DeviceServices& DeviceServices::get() {
    return Engine::get().module<DeviceStandIn>();
}

void DeviceStandIn::setReachability(NetworkReachability r) {
    // Setting the current state again leaves no entry in the call log.
    if (r == reachability_) return;
    reachability_ = r;
    calls_.add("reachability", std::string(reachabilityName(r)));
    Log::info("[Device] network: {0}", std::string(reachabilityName(r)));
}

void DeviceStandIn::scheduleReachability(double atSeconds, NetworkReachability r) {
    timeline_.push_back({atSeconds, r});
    // The stable sort keeps insertion order for equal times, so of two changes at the same second
    // the one scheduled later is applied last and wins.
    std::stable_sort(timeline_.begin(), timeline_.end(),
                     [](const Change& a, const Change& b) { return a.at < b.at; });
}

void DeviceStandIn::beginFrame() {
    const double now = sdkNow();
    // Applies every change that is due, in order: with entries at 2.0 and 3.0, a frame at 3.5
    // applies both and ends in the second state. The small tolerance lets a clock at
    // 0.7999999999999999 count as having reached 0.8.
    while (!timeline_.empty() && timeline_.front().at <= now + 1e-9) {
        setReachability(timeline_.front().state);
        timeline_.erase(timeline_.begin());
    }
}

void DeviceStandIn::setKeepScreenAwake(bool awake) {
    keepAwake_ = awake;
    calls_.add("keepScreenAwake", awake ? "true" : "false");
    Log::info("[Device] keep screen awake: {0}", awake);
}

void DeviceStandIn::vibrate() {
    ++vibrations_;
    calls_.add("vibrate");
    Log::info("[Device] vibrate");
}

bool DeviceStandIn::openUrl(std::string_view url) {
    std::string lower(url.substr(0, 8));
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    const std::size_t scheme = lower.rfind("https://", 0) == 0 ? 8 : lower.rfind("http://", 0) == 0 ? 7 : 0;
    // Refuses spaces, control characters and DEL anywhere in the address; bytes from 0x80 up pass.
    const bool clean =
        std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
    if (scheme == 0 || !clean || url.size() <= scheme) {
        calls_.add("openUrlRejected", std::string(url));
        Log::warning("[Device] refused to open an address that is not a plain http(s) link: {0}",
                     std::string(url));
        return false;
    }
    openedUrls_.emplace_back(url);
    calls_.add("openUrl", std::string(url));
    Log::info("[Device] open address {0}", std::string(url));
    return true;
}

void DeviceStandIn::sendToBackground() {
    // Recorded before the engine is told, so this entry precedes any device call made in response
    // to the pause.
    calls_.add("background");
    Log::info("[Device] application to background");
    Engine::get().setApplicationPaused(true);
}

void DeviceStandIn::bringToForeground() {
    calls_.add("foreground");
    Log::info("[Device] application to foreground");
    Engine::get().setApplicationPaused(false);
}

void DeviceStandIn::quit() {
    calls_.add("quit");
    Log::info("[Device] quit");
    Engine::get().quit();
}

}  // namespace engine
