#pragma once
// The device's clock: the wall-clock time with the device's UTC offset, and a monotonic clock that keeps
// counting while the device sleeps. The game reads it through DeviceClock; the source behind it is the
// system's, or a ManualClock that tests set and advance and that the headless game drives from the
// engine's virtual clock. An offset in seconds shifts the wall clock only (a device whose clock was set
// forward or back).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/time/DateTime.h"

namespace engine {

class ClockSource {
  public:
    virtual ~ClockSource() = default;
    virtual std::int64_t utcTicks() = 0;
    // Seconds of a clock that never goes back and counts suspended time.
    virtual double monotonicSeconds() = 0;
    // The device's UTC offset at an instant, and for a wall-clock time (a local time that falls into a
    // daylight-saving gap or overlap gets the offset the system picks).
    virtual int offsetMinutesAt(std::int64_t utcTicks) = 0;
    virtual int offsetMinutesForLocal(std::int64_t localTicks) = 0;
};

// The operating system's clocks and time zone.
class SystemClock : public ClockSource {
  public:
    std::int64_t utcTicks() override;
    double monotonicSeconds() override;
    int offsetMinutesAt(std::int64_t utcTicks) override;
    int offsetMinutesForLocal(std::int64_t localTicks) override;
};

// A clock that moves only when told: at a fixed UTC offset, advanced by hand or by following another
// clock (the engine's unscaled time in a headless run).
class ManualClock : public ClockSource {
  public:
    explicit ManualClock(DateTime start, int offsetMinutes = 0);

    // Wall clock and monotonic clock move together.
    void advance(double seconds);
    // The wall clock jumps (the user changed it); the monotonic clock does not move.
    void setWallClock(DateTime instant);
    void setOffsetMinutes(int minutes) { offsetMinutes_ = minutes; }
    // From now on both clocks also move by the growth of `seconds()`.
    void follow(std::function<double()> seconds);

    std::int64_t utcTicks() override;
    double monotonicSeconds() override;
    int offsetMinutesAt(std::int64_t) override { return offsetMinutes_; }
    int offsetMinutesForLocal(std::int64_t) override { return offsetMinutes_; }

  private:
    double followed() const;
    std::int64_t utcTicks_;
    double monotonic_ = 0.0;
    int offsetMinutes_;
    std::function<double()> follow_;
    double followStart_ = 0.0;
};

class DeviceClock {
  public:
    // Local time now: the instant at the device's offset.
    static DateTime now();
    static DateTime utcNow();
    static double monotonicSeconds();
    // An instant read at the device's offset for that instant.
    static DateTime toLocal(DateTime instant);
    // Wall-clock fields read as the device's local time.
    static std::optional<DateTime> fromLocalFields(const DateFields& fields);

    // Shifts the wall clock by this many seconds (--clock-offset).
    static void setOffsetSeconds(double seconds);
    static double offsetSeconds();

    // The source behind the clock; nullptr restores the system's.
    static void setSource(std::shared_ptr<ClockSource> source);
    static ClockSource& source();
};

// Installs a source (and an offset) for its lifetime and restores the previous ones.
class ScopedDeviceClock {
  public:
    explicit ScopedDeviceClock(std::shared_ptr<ClockSource> source, double offsetSeconds = 0.0);
    ~ScopedDeviceClock();
    ScopedDeviceClock(const ScopedDeviceClock&) = delete;
    ScopedDeviceClock& operator=(const ScopedDeviceClock&) = delete;

  private:
    std::shared_ptr<ClockSource> previous_;
    double previousOffset_;
};

}  // namespace engine
