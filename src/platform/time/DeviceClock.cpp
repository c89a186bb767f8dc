/*
 * Serves wall-clock and monotonic time from one process-wide source and one offset in seconds,
 * both held in function-local statics. DeviceClock's static calls go to the installed source, or
 * to the system clock when none is installed, and the offset is added only where the UTC time is
 * read. Local time is derived from that shifted UTC instant, so its UTC offset is looked up for
 * the shifted time too. ScopedDeviceClock swaps the same two statics and puts them back.
 */
#include "platform/time/DeviceClock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <utility>

namespace engine {

namespace {

// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kUnixEpochTicks = 719162LL * kTicksPerDay;

// Built on first use, so static initialisers in other files can already reach it. An empty pointer
// means the system clock.
std::shared_ptr<ClockSource>& currentSource() {
    static std::shared_ptr<ClockSource> source;
    return source;
}

double& currentOffset() {
    static double offset = 0.0;
    return offset;
}

SystemClock& systemClock() {
    static SystemClock clock;
    return clock;
}

}  // namespace

// ---- SystemClock ------------------------------------------------------------------------------------

std::int64_t SystemClock::utcTicks() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    // A tick is 100 nanoseconds: one second after the epoch is 1,000,000,000 ns / 100 = 10,000,000
    // ticks on top of the base.
    return kUnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
}

double SystemClock::monotonicSeconds() {
    timespec ts{};
#ifdef CLOCK_BOOTTIME
    clock_gettime(CLOCK_BOOTTIME, &ts);  // counts the time the device slept
#else
    clock_gettime(CLOCK_MONOTONIC, &ts);
#endif
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

int SystemClock::offsetMinutesAt(std::int64_t utcTicks) {
    const std::time_t t = static_cast<std::time_t>((utcTicks - kUnixEpochTicks) / kTicksPerSecond);
    std::tm local{};
    if (localtime_r(&t, &local) == nullptr) return 0;
    // tm_gmtoff is in seconds east of UTC, so 19800 becomes 330 minutes.
    return static_cast<int>(local.tm_gmtoff / 60);
}

int SystemClock::offsetMinutesForLocal(std::int64_t localTicks) {
    // The wall-clock fields as if they were UTC, then the offset of the instant mktime finds for them.
    const std::time_t asUtc = static_cast<std::time_t>((localTicks - kUnixEpochTicks) / kTicksPerSecond);
    std::tm fields{};
    if (gmtime_r(&asUtc, &fields) == nullptr) return 0;
    // gmtime_r leaves this at 0, which would make mktime read the fields as standard time; -1 lets
    // the time zone rules decide.
    fields.tm_isdst = -1;
    const std::time_t instant = mktime(&fields);
    // mktime returns -1 on failure, but also for the real instant one second before 1970. Both
    // cases look the offset up as if the local ticks were UTC.
    if (instant == static_cast<std::time_t>(-1)) return offsetMinutesAt(localTicks);
    // At two hours east, 12:00 local gives asUtc 12:00 and instant 10:00 UTC: 7200 s / 60 = 120
    // minutes.
    return static_cast<int>((asUtc - instant) / 60);
}

// ---- ManualClock ------------------------------------------------------------------------------------

ManualClock::ManualClock(DateTime start, int offsetMinutes)
    : utcTicks_(start.utcTicks()), offsetMinutes_(offsetMinutes) {}

void ManualClock::advance(double seconds) {
    utcTicks_ += TimeSpan::fromSeconds(seconds).ticks();
    monotonic_ += seconds;
}

void ManualClock::setWallClock(DateTime instant) {
    // utcTicks() adds the followed time back, so it is taken off here. With 5 s followed, setting
    // 12:00:00 stores 11:59:55 and reads back as 12:00:00.
    utcTicks_ = instant.utcTicks() - TimeSpan::fromSeconds(followed()).ticks();
}

void ManualClock::follow(std::function<double()> seconds) {
    // Fold what the previous clock gave into the base before following a new one.
    const double gained = followed();
    utcTicks_ += TimeSpan::fromSeconds(gained).ticks();
    monotonic_ += gained;
    follow_ = std::move(seconds);
    // Only growth from this reading counts: a function at 40 now and 43 later adds 3 s. An empty
    // function ends the following, and both clocks hold their current reading.
    followStart_ = follow_ ? follow_() : 0.0;
}

double ManualClock::followed() const {
    return follow_ ? follow_() - followStart_ : 0.0;
}

std::int64_t ManualClock::utcTicks() {
    return utcTicks_ + TimeSpan::fromSeconds(followed()).ticks();
}

double ManualClock::monotonicSeconds() {
    return monotonic_ + followed();
}

// ---- DeviceClock ------------------------------------------------------------------------------------

ClockSource& DeviceClock::source() {
    // The reference must not be kept across setSource, which may release the source it points to.
    auto& s = currentSource();
    if (s) return *s;
    return systemClock();
}

void DeviceClock::setSource(std::shared_ptr<ClockSource> source) {
    currentSource() = std::move(source);
}

void DeviceClock::setOffsetSeconds(double seconds) {
    // Not-a-number and infinity have no tick count, so they are stored as no shift.
    currentOffset() = std::isfinite(seconds) ? seconds : 0.0;
}

double DeviceClock::offsetSeconds() {
    return currentOffset();
}

DateTime DeviceClock::utcNow() {
    return DateTime::fromUtcTicks(source().utcTicks() + TimeSpan::fromSeconds(currentOffset()).ticks(), 0);
}

DateTime DeviceClock::now() {
    return toLocal(utcNow());
}

DateTime DeviceClock::toLocal(DateTime instant) {
    // The offset is the one in force at the instant itself, not now, so a winter date read in
    // summer keeps its winter offset.
    return instant.toOffset(source().offsetMinutesAt(instant.utcTicks()));
}

std::optional<DateTime> DeviceClock::fromLocalFields(const DateFields& fields) {
    // This first pass rejects invalid fields and yields the local ticks that the offset lookup
    // takes; the second builds the result at the offset found.
    const auto asUtc = DateTime::fromFields(fields, 0);
    if (!asUtc) return std::nullopt;
    return DateTime::fromFields(fields, source().offsetMinutesForLocal(asUtc->utcTicks()));
}

double DeviceClock::monotonicSeconds() {
    return source().monotonicSeconds();
}

// ---- ScopedDeviceClock --------------------------------------------------------------------------------

ScopedDeviceClock::ScopedDeviceClock(std::shared_ptr<ClockSource> source, double offsetSeconds)
    : previous_(currentSource()), previousOffset_(currentOffset()) {
    // The initialisers have already saved the old source and offset, so they must stay ahead of
    // these calls.
    DeviceClock::setSource(std::move(source));
    DeviceClock::setOffsetSeconds(offsetSeconds);
}

// Nested scopes must end in reverse order of creation, or an outer scope's saved state is
// overwritten by an inner one's.
ScopedDeviceClock::~ScopedDeviceClock() {
    currentSource() = std::move(previous_);
    currentOffset() = previousOffset_;
}

}  // namespace engine
