#pragma once
// Log lines of the engine and the game: three levels, composite format strings written the way the
// game's texts are ("{0}", "{1:D2}", "{0:F2}", "{{"), one console sink and in-process captures for tests.

#include <fmt/core.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error, Off };

namespace detail {

// Formats a composite format string against already mapped arguments. Never throws: a bad format string
// (unbalanced braces, an index without an argument, a numeric format on a text) gives the composite
// unchanged and a warning line.
std::string formatComposite(std::string_view composite, fmt::format_args args, int count) noexcept;

// Maps an argument onto something fmt formats the way the game's texts expect: bools as "True"/"False",
// paths as their text, enumerations without a formatter as their number.
template <class T>
decltype(auto) formatArg(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return std::string_view(value ? "True" : "False");
    } else if constexpr (std::is_same_v<T, std::filesystem::path>) {
        return value.string();
    } else if constexpr (std::is_array_v<T>) {
        return std::string_view(value);
    } else if constexpr (std::is_enum_v<T> && !fmt::is_formattable<T>::value) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else {
        return (value);
    }
}

template <class... Mapped>
std::string formatMapped(std::string_view composite, const Mapped&... mapped) {
    return formatComposite(composite, fmt::make_format_args(mapped...), static_cast<int>(sizeof...(Mapped)));
}

}  // namespace detail

// "{0} of {1}" with the format items the game's texts are written in: an index, an optional alignment
// (",5", ",-5") and an optional format: "D2"/"D4" (integer, zero-padded digits), "F2" (fixed decimals),
// "N0"/"N2" (thousands grouped with ','), "X"/"x" (hex), "" or "G" (plain). "{{" and "}}" are literal braces.
// Floats print in the shortest text that reads back the same, bools as "True"/"False".
template <class... Args>
std::string format(std::string_view composite, const Args&... args) {
    return detail::formatMapped(composite, detail::formatArg(args)...);
}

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

    // The console form of a line: rich-text tags (<color=…>, <b>, <i>, <size=…>) removed.
    static std::string stripMarkup(std::string_view text);
};

// Records every line written while it lives, whatever the console level. Captures may nest; each sees
// the lines written during its own lifetime.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> lines() const;
    bool contains(std::string_view exactText) const;
    bool contains(LogLevel level, std::string_view exactText) const;
    bool containsSubstring(std::string_view part) const;
    int count(LogLevel level) const;
    std::size_t size() const;
    void clear();

  private:
    friend class Log;
    void record(const LogLine& line);
    std::vector<LogLine> lines_;
};

}  // namespace engine
