// The console sink: level filter, time column, level prefix and markup-free text on standard output, and
// the hand-off of every line to the live captures.

#include "platform/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <cctype>

#include "platform/core/LogSink.h"
#include "platform/core/RichText.h"

namespace engine {

namespace detail {

// The first call builds the state, and the language makes that initialisation thread-safe. The
// logger prints the bare message and lets every level through, because filtering and prefixes are
// done in Log::write. It flushes after each line.
LogState& logState() {
    static auto* s = [] {
        auto* st = new LogState();
        auto sink = std::make_shared<spdlog::sinks::stdout_sink_mt>();
        st->console = std::make_shared<spdlog::logger>("console", std::move(sink));
        st->console->set_pattern("%v");
        st->console->set_level(spdlog::level::trace);
        st->console->flush_on(spdlog::level::trace);
        return st;
    }();
    return *s;
}

}  // namespace detail

namespace {

using detail::LogState;
using detail::logState;

std::string lower(std::string_view s) {
    std::string out(s);
    // The cast matters: tolower is undefined for negative char values.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

// ---- Log -----------------------------------------------------------------------------------------------

bool Log::wouldRecord(LogLevel level) {
    LogState& s = logState();
    if (level == LogLevel::Off) return false;
    // A live capture wants every level, so it overrides the console settings. No lock is taken
    // here, which keeps skipped lines cheap: their text is never formatted.
    if (s.captureCount.load(std::memory_order_relaxed) > 0) return true;
    return s.consoleEnabled.load(std::memory_order_relaxed) &&
           level >= s.minimum.load(std::memory_order_relaxed);
}

void Log::write(LogLevel level, std::string text) {
    if (level == LogLevel::Off) return;
    LogState& s = logState();
    std::lock_guard lock(s.mutex);
    // Captures come before the console filter and receive the text with its markup. They run under
    // the mutex held here, so record must not lock it again.
    if (!s.captures.empty()) {
        const LogLine line{level, text};
        for (LogCapture* c : s.captures) c->record(line);
    }
    if (!s.consoleEnabled.load() || level < s.minimum.load()) return;
    std::string console;
    if (s.timeSource) {
        try {
            // The time source runs with the mutex held, so it must not log or replace itself. 1.25
            // prints as "[  1.250] "; if it throws, the line goes out without the column.
            console = fmt::format("[{:7.3f}] ", s.timeSource());
        } catch (...) {
        }
    }
    if (level == LogLevel::Warning) console += "warning: ";
    if (level == LogLevel::Error) console += "error: ";
    console += stripMarkup(text);
    try {
        s.console->log(level == LogLevel::Error     ? spdlog::level::err
                       : level == LogLevel::Warning ? spdlog::level::warn
                                                    : spdlog::level::info,
                       console);
    } catch (...) {
        // A console that cannot be written to loses the line; the game goes on.
    }
}

// Affects the console alone; captures still get lower levels.
void Log::setLevel(LogLevel minimum) {
    logState().minimum.store(minimum);
}

LogLevel Log::level() {
    return logState().minimum.load();
}

void Log::setConsoleEnabled(bool enabled) {
    logState().consoleEnabled.store(enabled);
}

void Log::setTimeSource(std::function<double()> seconds) {
    LogState& s = logState();
    // write calls the function under this same lock, so it cannot be swapped during a call.
    std::lock_guard lock(s.mutex);
    s.timeSource = std::move(seconds);
}

std::optional<LogLevel> Log::parseLevel(std::string_view name) {
    // Blanks are not trimmed, so "WARN" is accepted but " warn" is not.
    const std::string n = lower(name);
    if (n == "info") return LogLevel::Info;
    if (n == "warning" || n == "warn") return LogLevel::Warning;
    if (n == "error") return LogLevel::Error;
    if (n == "off") return LogLevel::Off;
    return std::nullopt;
}

}  // namespace engine
