#pragma once
// Mobile analytics stand-in: named events with an optional ordered list of typed parameters. Every event
// is recorded, logged, and appended to <data dir>/analytics.jsonl (one JSON object a line) when the
// engine has a data folder.

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/scene/EngineModule.h"

namespace engine {

struct AnalyticsParam {
    std::string name;
    std::variant<std::string, double> value;
};

struct AnalyticsEvent {
    double time = 0.0;
    std::string name;
    std::vector<AnalyticsParam> params;
};

class AnalyticsSdk : public EngineModule {
  public:
    AnalyticsSdk();
    // Names are taken exactly as given.
    void logEvent(std::string name, std::vector<AnalyticsParam> params = {});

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
