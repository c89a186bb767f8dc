#pragma once
// The time from the outside time service, fetched once per process and shared by every reward system.
// Failed requests are retried at once, up to the retry limit for the whole process. The fetched time is
// kept with the device's monotonic clock at the moment it arrived, so the time read later (`now()`) keeps
// counting whether or not anything ticks it, suspended time included. A fetch that stops before its
// answer (its reward system's scene went) leaves the state "not initialised", and the next reward system
// asks again.

#include <string>

#include "menu/WorldClock.h"
#include "platform/scene/Routine.h"
#include "platform/time/DateTime.h"

namespace Mirelo {

class WorldClockBuilder {
  public:
    enum class State { NotInitialized = 0, Initializing = 1, Initialized = 2, FailedToInitialize = 3 };

    // ---- process-wide state ------------------------------------------------------------------------
    static std::string errorMessage;         // the last request error or the reason the answer was refused
    static int connectrionRetries;           // failed attempts so far; never reset while the process runs
    static WorldClock instance;              // the parsed answer
    static engine::DateTime worldClockDate;  // the fetched time, local to the device
    static State currentState;

    // Fetches the time (timed routine; awaited by the first reward system that needs it).
    static engine::Routine InitializeWorldClock(std::string worldClockUrl, int maxRetries,
                                                std::string worldClockFMT);

    // The fetched time moved on by the monotonic time since it arrived, local to the device.
    static engine::DateTime now();

    // Back to the state of a fresh process (tests).
    static void Reset();

  private:
    static double fetchedAtMonotonic_;
};

}  // namespace Mirelo
