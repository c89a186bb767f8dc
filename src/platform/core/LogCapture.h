#pragma once
// In-process captures of log lines, for tests.

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"

namespace engine {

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
