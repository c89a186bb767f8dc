#pragma once
// Log lines of the engine and the game: three levels, composite format strings (CompositeFormat.h), one
// console sink and in-process captures for tests (LogCapture.h).

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/CompositeFormat.h"

namespace engine {

enum class LogLevel { Info, Warning, Error, Off };

struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string text;  // as written, markup kept, without time column or level prefix
    bool operator==(const LogLine&) const = default;
};

class Log {
  public:
    // writing
    template <class... Args>
    static void info(std::string_view composite, const Args&... args) {
        if (wouldRecord(LogLevel::Info)) write(LogLevel::Info, format(composite, args...));
    }
    template <class... Args>
    static void warning(std::string_view composite, const Args&... args) {
        if (wouldRecord(LogLevel::Warning)) write(LogLevel::Warning, format(composite, args...));
    }
    template <class... Args>
    static void error(std::string_view composite, const Args&... args) {
        if (wouldRecord(LogLevel::Error)) write(LogLevel::Error, format(composite, args...));
    }
    // Writes an already formatted line; Off is not a level to write at and is ignored.
    static void write(LogLevel level, std::string text);

    // True when a line of this level reaches the console or a live capture.
    static bool wouldRecord(LogLevel level);

    // console settings
    static void setLevel(LogLevel minimum);  // lowest level shown on the console; Off shows nothing
    static LogLevel level();
    static void setConsoleEnabled(bool enabled);
    // Seconds printed in front of each console line as "[  1.250] "; an empty function prints no column.
    static void setTimeSource(std::function<double()> seconds);

    // "info", "warning"/"warn", "error", "off" (any letter case); nullopt for anything else.
    static std::optional<LogLevel> parseLevel(std::string_view name);
};

class LogCapture;

}  // namespace engine

// Every user of the log may capture it.
#include "platform/core/LogCapture.h"
