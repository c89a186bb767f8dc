/*
 * Turns each event into a log line, a JSON line in the trace file when a path is set, and an entry
 * in the in-memory record that the look-ups read. logEvent drives the sequence, and appendTrace
 * opens the file on demand through openTrace. Event names and string values pass through
 * redactSecrets for the log and the file. The record keeps them as given, so count and last must
 * be asked for the unredacted name.
 */
#include "platform/sdk/AnalyticsStandIn.h"

#include <algorithm>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/sdk/SdkCore.h"

namespace engine {

AnalyticsSdk& AnalyticsSdk::get() {
    return Engine::get().module<AnalyticsStandIn>();
}

AnalyticsStandIn::AnalyticsStandIn() {
    // With no current engine or no data folder the path stays empty, and events are only logged
    // and kept in memory.
    if (Engine* e = Engine::current(); e && e->options().dataDir) {
        tracePath_ = *e->options().dataDir / "analytics.jsonl";
        openTrace();
    }
}

bool AnalyticsStandIn::openTrace() {
    if (trace_.is_open()) return true;
    // traceFailed_ latches after a failed open, so the error is logged once and not for every
    // event. setTraceFile clears it.
    if (!tracePath_ || traceFailed_) return false;
    std::error_code ec;
    // The error_code overload does not throw; a folder that could not be made shows up as a failed
    // open below.
    std::filesystem::create_directories(tracePath_->parent_path(), ec);
    trace_.open(*tracePath_, std::ios::app);
    if (!trace_) {
        traceFailed_ = true;
        Log::error("[Analytics] cannot append to {0}; events are only kept in memory", tracePath_->string());
        return false;
    }
    return true;
}

void AnalyticsStandIn::setTraceFile(std::optional<std::filesystem::path> path) {
    // openTrace returns early for an open stream, so without this close new lines would still go
    // to the old file.
    if (trace_.is_open()) trace_.close();
    tracePath_ = std::move(path);
    traceFailed_ = false;
}

void AnalyticsStandIn::logEvent(std::string name, std::vector<AnalyticsParam> params) {
    AnalyticsEvent e{sdkNow(), std::move(name), std::move(params)};
    if (e.params.empty()) {
        Log::info("[Analytics] event {0}", redactSecrets(e.name));
    } else {
        std::string text;
        for (const auto& p : e.params) {
            if (!text.empty()) text += ", ";
            text += p.name + "=";
            if (const auto* s = std::get_if<std::string>(&p.value)) {
                text += redactSecrets(*s);
            } else {
                text += format("{0}", std::get<double>(p.value));
            }
        }
        Log::info("[Analytics] event {0} ({1})", redactSecrets(e.name), text);
    }
    // The trace is written first because e is moved from on the next line.
    appendTrace(e);
    events_.push_back(std::move(e));
}

void AnalyticsStandIn::appendTrace(const AnalyticsEvent& e) {
    if (!openTrace()) return;
    OrderedJson line;
    line["t"] = e.time;
    line["event"] = redactSecrets(e.name);
    if (!e.params.empty()) {
        OrderedJson params = OrderedJson::object();
        for (const auto& p : e.params) {
            if (const auto* s = std::get_if<std::string>(&p.value)) {
                // A repeated parameter name keeps its last value here: a=1 then a=2 is logged as
                // "a=1, a=2" but stored as 2.
                params[p.name] = redactSecrets(*s);
            } else {
                params[p.name] = std::get<double>(p.value);
            }
        }
        line["params"] = std::move(params);
    }
    trace_ << dumpCompact(line) << '\n';
    trace_.flush();
}

int AnalyticsStandIn::count(std::string_view name) const {
    return static_cast<int>(std::count_if(events_.begin(), events_.end(),
                                          [&](const AnalyticsEvent& e) { return e.name == name; }));
}

// Searches from the newest event back. The pointer refers into events_, so a later logEvent or
// clear can invalidate it.
const AnalyticsEvent* AnalyticsStandIn::last(std::string_view name) const {
    for (auto it = events_.rbegin(); it != events_.rend(); ++it) {
        if (it->name == name) return &*it;
    }
    return nullptr;
}

std::vector<std::string> AnalyticsStandIn::names() const {
    std::vector<std::string> out;
    for (const auto& e : events_) out.push_back(e.name);
    return out;
}

}  // namespace engine
