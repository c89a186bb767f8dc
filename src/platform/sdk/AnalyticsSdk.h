#pragma once
// Mobile analytics as the game calls it: named events with an optional ordered list of typed
// parameters. The running implementation is the stand-in (AnalyticsStandIn.h); a build with a real SDK
// defines get() with its own implementation instead.

#include <string>
#include <variant>
#include <vector>

namespace engine {

struct AnalyticsParam {
    std::string name;
    std::variant<std::string, double> value;
};

class AnalyticsSdk {
  public:
    virtual ~AnalyticsSdk() = default;
    // The analytics SDK of the running engine.
    static AnalyticsSdk& get();

    // Names are taken exactly as given.
    virtual void logEvent(std::string name, std::vector<AnalyticsParam> params) = 0;
    void logEvent(std::string name) { logEvent(std::move(name), {}); }
};

}  // namespace engine
