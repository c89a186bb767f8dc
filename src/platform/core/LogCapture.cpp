/*
 * Registers each capture in the shared log state for its lifetime and answers questions about the
 * lines it collected. Log::write fills the captures while holding the state's mutex, and the
 * readers here take that same mutex, so lines can be inspected while other threads log.
 */
#include "platform/core/LogCapture.h"

#include <algorithm>

#include "platform/core/LogSink.h"

namespace engine {

using detail::LogState;
using detail::logState;

// ---- LogCapture ----------------------------------------------------------------------------------------

LogCapture::LogCapture() {
    LogState& s = logState();
    std::lock_guard lock(s.mutex);
    s.captures.push_back(this);
    // Mirrors the list size so that Log::wouldRecord can test for captures without locking.
    s.captureCount.store(static_cast<int>(s.captures.size()));
}

LogCapture::~LogCapture() {
    LogState& s = logState();
    std::lock_guard lock(s.mutex);
    // Removes this entry wherever it stands, so captures may end in any order.
    s.captures.erase(std::remove(s.captures.begin(), s.captures.end(), this), s.captures.end());
    s.captureCount.store(static_cast<int>(s.captures.size()));
}

// The caller must already hold the state's mutex.
void LogCapture::record(const LogLine& line) {
    lines_.push_back(line);
}

// Returns a copy, which stays valid while logging continues.
std::vector<LogLine> LogCapture::lines() const {
    std::lock_guard lock(logState().mutex);
    return lines_;
}

bool LogCapture::contains(std::string_view exactText) const {
    std::lock_guard lock(logState().mutex);
    // Markup counts: "<b>Hi</b>" does not match "Hi".
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.text == exactText; });
}

bool LogCapture::contains(LogLevel level, std::string_view exactText) const {
    std::lock_guard lock(logState().mutex);
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& l) { return l.level == level && l.text == exactText; });
}

// An empty part matches as soon as one line exists.
bool LogCapture::containsSubstring(std::string_view part) const {
    std::lock_guard lock(logState().mutex);
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& l) { return l.text.find(part) != std::string::npos; });
}

int LogCapture::count(LogLevel level) const {
    std::lock_guard lock(logState().mutex);
    return static_cast<int>(
        std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.level == level; }));
}

std::size_t LogCapture::size() const {
    std::lock_guard lock(logState().mutex);
    return lines_.size();
}

void LogCapture::clear() {
    std::lock_guard lock(logState().mutex);
    lines_.clear();
}

}  // namespace engine
