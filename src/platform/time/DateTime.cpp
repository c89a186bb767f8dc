/*
 * Converts between tick counts, calendar fields and text. A DateTime holds UTC ticks and an
 * offset; its field getters add the offset, split the sum into day number and time of day, and
 * derive the date from the day number. Formatting and parsing share one pattern walker, so both
 * understand the same tokens. Parsing first collects fields by shape alone, and fromFields then
 * checks their ranges and subtracts the offset.
 */
#include "platform/time/DateTime.h"

#include <fmt/core.h>

#include <cmath>
#include <cstdlib>

namespace engine {

namespace {

// Rounds to the nearest tick, halves away from zero, where a bare cast would cut the fraction off.
// The value must fit in 64 bits.
std::int64_t roundTicks(double value) {
    return static_cast<std::int64_t>(std::llround(value));
}

bool isLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// The month indexes the table unchecked, so callers must have confirmed 1 to 12 first.
int daysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : kDays[m - 1];
}

// Reads exactly `width` digits at `pos`.
bool readDigits(std::string_view text, std::size_t& pos, int width, std::int64_t& out) {
    if (pos + static_cast<std::size_t>(width) > text.size()) return false;
    std::int64_t v = 0;
    for (int i = 0; i < width; ++i) {
        const char c = text[pos + static_cast<std::size_t>(i)];
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    // Position and output change only after every digit has passed, so a failed read leaves both
    // untouched.
    pos += static_cast<std::size_t>(width);
    out = v;
    return true;
}

bool readOffset(std::string_view text, std::size_t& pos, int& minutes) {
    if (pos >= text.size() || (text[pos] != '+' && text[pos] != '-')) return false;
    const int sign = text[pos] == '-' ? -1 : 1;
    ++pos;
    std::int64_t h = 0;
    std::int64_t m = 0;
    if (!readDigits(text, pos, 2, h)) return false;
    if (pos >= text.size() || text[pos] != ':') return false;
    ++pos;
    if (!readDigits(text, pos, 2, m)) return false;
    if (h > 14 || m > 59) return false;
    // The sign is kept apart from the hours because "-00:30" has zero hours and must still give
    // -30.
    minutes = sign * static_cast<int>(h * 60 + m);
    return true;
}

std::string offsetText(int minutes) {
    // Splitting the absolute value keeps the sign out of both parts: -90 becomes 1 and 30, written
    // "-01:30".
    const int a = std::abs(minutes);
    return fmt::format("{}{:02}:{:02}", minutes < 0 ? '-' : '+', a / 60, a % 60);
}

// Walks a pattern: calls token(name) for each token and literal(c) for each literal character; false
// from either stops the walk.
template <class Token, class Literal>
bool walkPattern(std::string_view pattern, Token&& token, Literal&& literal) {
    static constexpr std::string_view kTokens[] = {"fffffff", "yyyy", "zzz", "MM", "dd", "HH", "mm", "ss"};
    std::size_t i = 0;
    while (i < pattern.size()) {
        if (pattern[i] == '\'') {
            const std::size_t end = pattern.find('\'', i + 1);
            // An unclosed quote ends the walk as a failure; literals and tokens before it have
            // already been handed out.
            if (end == std::string_view::npos) return false;
            for (std::size_t k = i + 1; k < end; ++k) {
                if (!literal(pattern[k])) return false;
            }
            i = end + 1;
            continue;
        }
        bool matched = false;
        // No token is the beginning of another, so their order in the table does not matter. A
        // shorter run such as "fff" matches none and is taken as literal characters.
        for (std::string_view t : kTokens) {
            if (pattern.substr(i, t.size()) == t) {
                if (!token(t)) return false;
                i += t.size();
                matched = true;
                break;
            }
        }
        if (matched) continue;
        if (!literal(pattern[i])) return false;
        ++i;
    }
    return true;
}

}  // namespace

TimeSpan TimeSpan::fromSeconds(double seconds) {
    return TimeSpan(roundTicks(seconds * kTicksPerSecond));
}
TimeSpan TimeSpan::fromMinutes(double minutes) {
    return TimeSpan(roundTicks(minutes * kTicksPerMinute));
}
TimeSpan TimeSpan::fromHours(double hours) {
    return TimeSpan(roundTicks(hours * kTicksPerHour));
}
TimeSpan TimeSpan::fromDays(double days) {
    return TimeSpan(roundTicks(days * kTicksPerDay));
}

// Howard Hinnant's civil calendar algorithms, shifted so that day 0 is 0001-01-01.
std::int64_t daysFromCivil(int year, int month, int day) {
    // Years are counted from March, so a leap day falls at the end of its year and January and
    // February belong to the year before. For 0001-01-01 this gives y 0, mp 10, doy 306 and doe
    // 306, and 306 - 719468 + 719162 is day 0.
    const std::int64_t y = year - (month <= 2 ? 1 : 0);
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t mp = (month + 9) % 12;
    const std::int64_t doy = (153 * mp + 2) / 5 + day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468 + 719162;  // days since 1970, then since 0001-01-01
}

void civilFromDays(std::int64_t days, int& year, int& month, int& day) {
    const std::int64_t z = days - 719162 + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // The corrections take out leap days before dividing by 365. On the last day of an era, doe
    // 146096, they give 146096 - 100 + 4 - 1 = 145999 and so year 399; without the last term it
    // would be 146000 / 365 = 400, one year too far.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

DateTime DateTime::fromUtcTicks(std::int64_t utcTicks, int offsetMinutes) {
    DateTime d;
    d.utcTicks_ = utcTicks;
    d.offsetMinutes_ = offsetMinutes;
    return d;
}

std::optional<DateTime> DateTime::fromFields(const DateFields& f, int offsetMinutes) {
    // The month must pass before the next line, which looks up its length.
    if (f.year < 1 || f.year > 9999 || f.month < 1 || f.month > 12) return std::nullopt;
    if (f.day < 1 || f.day > daysInMonth(f.year, f.month)) return std::nullopt;
    if (f.hour < 0 || f.hour > 23 || f.minute < 0 || f.minute > 59 || f.second < 0 || f.second > 59) {
        return std::nullopt;
    }
    const std::int64_t local = daysFromCivil(f.year, f.month, f.day) * kTicksPerDay + f.hour * kTicksPerHour +
                               f.minute * kTicksPerMinute + f.second * kTicksPerSecond + f.fractionTicks;
    // Local time is ahead of UTC by the offset, so it is subtracted: 11:13:05 at +60 minutes is
    // stored as 10:13:05 UTC.
    return fromUtcTicks(local - offsetMinutes * kTicksPerMinute, offsetMinutes);
}

namespace {
struct Civil {
    int year, month, day;
};
Civil civilOf(std::int64_t localTicks) {
    Civil c{};
    // Rounds down rather than toward zero, as local ticks go negative when the minimum date is
    // read at a negative offset. Tick -1 belongs to day -1, not day 0.
    const std::int64_t days =
        localTicks >= 0 ? localTicks / kTicksPerDay : (localTicks - kTicksPerDay + 1) / kTicksPerDay;
    civilFromDays(days, c.year, c.month, c.day);
    return c;
}
// Matches the rounding down in civilOf: tick -1 is the last tick of its day, so the result is
// never negative.
std::int64_t ticksOfDay(std::int64_t localTicks) {
    const std::int64_t r = localTicks % kTicksPerDay;
    return r < 0 ? r + kTicksPerDay : r;
}
}  // namespace

int DateTime::year() const {
    return civilOf(localTicks()).year;
}
int DateTime::month() const {
    return civilOf(localTicks()).month;
}
int DateTime::day() const {
    return civilOf(localTicks()).day;
}
int DateTime::hour() const {
    return static_cast<int>(ticksOfDay(localTicks()) / kTicksPerHour);
}
int DateTime::minute() const {
    // 11:13:05 is 673 whole minutes into the day, and 673 % 60 leaves 13.
    return static_cast<int>(ticksOfDay(localTicks()) / kTicksPerMinute % 60);
}
int DateTime::second() const {
    return static_cast<int>(ticksOfDay(localTicks()) / kTicksPerSecond % 60);
}
std::int64_t DateTime::fractionTicks() const {
    return ticksOfDay(localTicks()) % kTicksPerSecond;
}

std::string DateTime::format(std::string_view pattern) const {
    std::string out;
    const Civil c = civilOf(localTicks());
    walkPattern(
        pattern,
        [&](std::string_view t) {
            if (t == "yyyy") out += fmt::format("{:04}", c.year);
            if (t == "MM") out += fmt::format("{:02}", c.month);
            if (t == "dd") out += fmt::format("{:02}", c.day);
            if (t == "HH") out += fmt::format("{:02}", hour());
            if (t == "mm") out += fmt::format("{:02}", minute());
            if (t == "ss") out += fmt::format("{:02}", second());
            if (t == "fffffff") out += fmt::format("{:07}", fractionTicks());
            if (t == "zzz") out += offsetText(offsetMinutes_);
            return true;
        },
        [&](char ch) {
            out += ch;
            return true;
        });
    return out;
}

std::string DateTime::toRoundTrip() const {
    return format("yyyy-MM-dd'T'HH:mm:ss.fffffffzzz");
}

// Fields whose token is absent from the pattern keep their DateFields defaults, and a repeated
// token overwrites the earlier value. Month 13 still passes here; fromFields rejects it.
std::optional<DateFields> DateTime::parseFields(std::string_view text, std::string_view pattern) {
    DateFields f;
    std::size_t pos = 0;
    const bool ok = walkPattern(
        pattern,
        [&](std::string_view t) {
            std::int64_t v = 0;
            if (t == "zzz") {
                int minutes = 0;
                if (!readOffset(text, pos, minutes)) return false;
                f.offsetMinutes = minutes;
                return true;
            }
            // The token's length is the digit count, so "MM" needs "03" and refuses a lone "3".
            if (!readDigits(text, pos, static_cast<int>(t.size()), v)) return false;
            if (t == "yyyy") f.year = static_cast<int>(v);
            if (t == "MM") f.month = static_cast<int>(v);
            if (t == "dd") f.day = static_cast<int>(v);
            if (t == "HH") f.hour = static_cast<int>(v);
            if (t == "mm") f.minute = static_cast<int>(v);
            if (t == "ss") f.second = static_cast<int>(v);
            if (t == "fffffff") f.fractionTicks = v;
            return true;
        },
        [&](char ch) {
            if (pos >= text.size() || text[pos] != ch) return false;
            ++pos;
            return true;
        });
    // Text left over after the pattern ends is a mismatch too.
    if (!ok || pos != text.size()) return std::nullopt;
    return f;
}

std::optional<DateTime> DateTime::parseExact(std::string_view text, std::string_view pattern) {
    const auto f = parseFields(text, pattern);
    // A pattern without zzz always ends here, since no offset was read.
    if (!f || !f->offsetMinutes) return std::nullopt;
    return fromFields(*f, *f->offsetMinutes);
}

std::optional<DateTime> DateTime::parseRoundTrip(std::string_view text) {
    if (!text.empty() && text.back() == 'Z') {
        // The pattern has no zzz because the "Z" was cut off; offset 0 is supplied below instead.
        const auto f = parseFields(text.substr(0, text.size() - 1), "yyyy-MM-dd'T'HH:mm:ss.fffffff");
        if (!f) return std::nullopt;
        return fromFields(*f, 0);
    }
    return parseExact(text, "yyyy-MM-dd'T'HH:mm:ss.fffffffzzz");
}

}  // namespace engine
