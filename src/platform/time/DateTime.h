#pragma once
// Instants and spans of calendar time, counted in 100 ns ticks from 0001-01-01 00:00 UTC. A DateTime is an
// instant together with the UTC offset its wall-clock fields are read in: two DateTimes compare and
// subtract as instants, so a difference across a daylight-saving change or between two offsets is the
// real time that passed.
//
// Texts: the round-trip form "2026-12-18T11:13:05.0000000+01:00" and an exact parse against a custom
// pattern ("yyyy-MM-dd'T'HH:mmzzz").

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

inline constexpr std::int64_t kTicksPerSecond = 10'000'000;
inline constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
inline constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
inline constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

class TimeSpan {
  public:
    constexpr TimeSpan() = default;
    static constexpr TimeSpan fromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    static TimeSpan fromSeconds(double seconds);
    static TimeSpan fromMinutes(double minutes);
    static TimeSpan fromHours(double hours);
    static TimeSpan fromDays(double days);

    constexpr std::int64_t ticks() const { return ticks_; }
    double totalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
    double totalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
    double totalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
    double totalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }
    // Components, each truncated toward zero and carrying the span's sign: a span of 25 h has days 1 and
    // hours 1.
    int days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
    int hours() const { return static_cast<int>((ticks_ / kTicksPerHour) % 24); }
    int minutes() const { return static_cast<int>((ticks_ / kTicksPerMinute) % 60); }
    int seconds() const { return static_cast<int>((ticks_ / kTicksPerSecond) % 60); }

    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
    TimeSpan& operator+=(TimeSpan o) {
        ticks_ += o.ticks_;
        return *this;
    }
    constexpr auto operator<=>(const TimeSpan&) const = default;

  private:
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    std::int64_t ticks_ = 0;
};

// Wall-clock fields read from a text, before an offset is attached.
struct DateFields {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    std::int64_t fractionTicks = 0;
    std::optional<int> offsetMinutes;  // present when the text carried one
};

class DateTime {
  public:
    // The minimum date: 0001-01-01 00:00:00 at offset 0 (what an unset time reads as).
    constexpr DateTime() = default;
    static constexpr DateTime minValue() { return {}; }
    static DateTime fromUtcTicks(std::int64_t utcTicks, int offsetMinutes = 0);
    // Wall-clock fields at an offset; nullopt for a date or time that does not exist.
    static std::optional<DateTime> fromFields(const DateFields& fields, int offsetMinutes);

    std::int64_t utcTicks() const { return utcTicks_; }
    std::int64_t localTicks() const { return utcTicks_ + offsetMinutes_ * kTicksPerMinute; }
    int offsetMinutes() const { return offsetMinutes_; }
    // The same instant read at another offset.
    DateTime toOffset(int offsetMinutes) const { return fromUtcTicks(utcTicks_, offsetMinutes); }

    // Wall-clock fields at the own offset.
    int year() const;
    int month() const;
    int day() const;
    int hour() const;
    int minute() const;
    int second() const;
    std::int64_t fractionTicks() const;  // below the second

    DateTime operator+(TimeSpan s) const { return fromUtcTicks(utcTicks_ + s.ticks(), offsetMinutes_); }
    DateTime operator-(TimeSpan s) const { return fromUtcTicks(utcTicks_ - s.ticks(), offsetMinutes_); }
    TimeSpan operator-(const DateTime& o) const { return TimeSpan::fromTicks(utcTicks_ - o.utcTicks_); }
    // Instants compare, whatever their offsets.
    bool operator==(const DateTime& o) const { return utcTicks_ == o.utcTicks_; }
    auto operator<=>(const DateTime& o) const { return utcTicks_ <=> o.utcTicks_; }

    // "2026-12-18T11:13:05.0000000+01:00": seven fraction digits and the offset.
    std::string toRoundTrip() const;
    // The round-trip form back; "Z" stands for +00:00. Anything else gives nullopt.
    static std::optional<DateTime> parseRoundTrip(std::string_view text);

    // The fields of a text that matches a pattern exactly. Pattern tokens: yyyy, MM, dd, HH, mm, ss,
    // fffffff, zzz ("+hh:mm"), 'quoted literal'; any other character must appear as it stands.
    static std::optional<DateFields> parseFields(std::string_view text, std::string_view pattern);
    // Fields in a pattern's form (the tokens above).
    std::string format(std::string_view pattern) const;
    // An exact parse of a text whose pattern carries the offset (zzz).
    static std::optional<DateTime> parseExact(std::string_view text, std::string_view pattern);

  private:
    std::int64_t utcTicks_ = 0;
    int offsetMinutes_ = 0;
};

// Days from 0001-01-01 of a proleptic Gregorian date, and back.
std::int64_t daysFromCivil(int year, int month, int day);
void civilFromDays(std::int64_t days, int& year, int& month, int& day);

}  // namespace engine
