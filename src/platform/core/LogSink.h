#pragma once
// The state shared by the console sink (Log.cpp) and the captures (LogCapture.cpp); nothing else uses it.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/core/Log.h"

namespace spdlog {
class logger;
}

namespace engine::detail {

struct LogState {
    std::mutex mutex;
    std::atomic<LogLevel> minimum{LogLevel::Info};
    std::atomic<bool> consoleEnabled{true};
    std::atomic<int> captureCount{0};
    std::function<double()> timeSource;
    std::vector<LogCapture*> captures;
    std::shared_ptr<spdlog::logger> console;
};

// Never destroyed, so lines written while statics are torn down still have somewhere to go.
LogState& logState();

}  // namespace engine::detail
