#pragma once
// Analytics stand-in: every event is recorded, logged, and appended to <data dir>/analytics.jsonl (one
// JSON object a line) when the engine has a data folder. Tests and the play-through printout read the
// record.

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/EngineModule.h"
#include "platform/sdk/AnalyticsSdk.h"

namespace engine {

struct AnalyticsEvent {
    double time = 0.0;
    std::string name;
    std::vector<AnalyticsParam> params;
};

class AnalyticsStandIn : public AnalyticsSdk, public EngineModule {
  public:
    AnalyticsStandIn();
    using AnalyticsSdk::logEvent;
    void logEvent(std::string name, std::vector<AnalyticsParam> params) override;

    // ---- record -----------------------------------------------------------------------------------
    const std::vector<AnalyticsEvent>& events() const { return events_; }
    int count(std::string_view name) const;
    const AnalyticsEvent* last(std::string_view name) const;
    std::vector<std::string> names() const;
    void clear() { events_.clear(); }
    // Where the trace goes (empty: no file). Set from the engine's data folder at creation.
    void setTraceFile(std::optional<std::filesystem::path> path);
    const std::optional<std::filesystem::path>& traceFile() const { return tracePath_; }

  private:
    bool openTrace();
    void appendTrace(const AnalyticsEvent& e);

    std::vector<AnalyticsEvent> events_;
    std::optional<std::filesystem::path> tracePath_;
    std::ofstream trace_;
    bool traceFailed_ = false;
};

}  // namespace engine
