/*
 * Checks calendar arithmetic, date text, time spans, the replaceable device clock and culture
 * formatting, mostly against fixed dates. Expected moments are built with at(), and DateTime
 * equality compares instants, so offsets get their own checks where they matter. The clock and
 * culture in use are global state: scoped objects swap them in for one block, and later tests
 * count on the swap being undone when the block ends.
 */
#include <gtest/gtest.h>

#include "platform/time/Culture.h"
#include "platform/time/DateTime.h"
#include "platform/time/DeviceClock.h"

using engine::Culture;
using engine::DateFields;
using engine::DateTime;
using engine::TimeSpan;

namespace {
// The result of fromFields is dereferenced unchecked, so the arguments must form a real date and
// time. The offset says where those fields were read: 11:13 with 60 is the instant 10:13 UTC.
DateTime at(int y, int mo, int d, int h, int mi, int s, int offsetMinutes) {
    return *DateTime::fromFields(DateFields{y, mo, d, h, mi, s, 0, {}}, offsetMinutes);
}
}  // namespace

TEST(DateTime, CivilDaysRoundTripAcrossTheCalendar) {
    // The step of 97 days keeps the loop to about 37,650 samples while landing on shifting days
    // and months. ASSERT stops at the first mismatch instead of reporting thousands.
    for (std::int64_t day = 0; day < 3'652'059; day += 97) {  // 0001-01-01 .. 9999-12-31
        int y = 0, m = 0, d = 0;
        engine::civilFromDays(day, y, m, d);
        ASSERT_EQ(engine::daysFromCivil(y, m, d), day) << y << "-" << m << "-" << d;
    }
    EXPECT_EQ(engine::daysFromCivil(1, 1, 1), 0);
    EXPECT_EQ(engine::daysFromCivil(1970, 1, 1), 719162);
    EXPECT_EQ(engine::daysFromCivil(2024, 3, 1) - engine::daysFromCivil(2024, 2, 28), 2);  // leap day
    EXPECT_EQ(engine::daysFromCivil(1900, 3, 1) - engine::daysFromCivil(1900, 2, 28), 1);  // no leap day
}

TEST(DateTime, RoundTripTextKeepsTheInstantAndTheOffset) {
    // The text has seven fraction digits, one per tick of 100 ns, so 1234567 ticks must appear as
    // .1234567 with nothing rounded away.
    const DateTime t = at(2026, 12, 18, 11, 13, 5, 60) + TimeSpan::fromTicks(1234567);
    EXPECT_EQ(t.toRoundTrip(), "2026-12-18T11:13:05.1234567+01:00");
    const auto back = DateTime::parseRoundTrip(t.toRoundTrip());
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, t);
    // Checked apart from the equality above, which would still hold if the parser had turned the
    // value into UTC.
    EXPECT_EQ(back->offsetMinutes(), 60);
    EXPECT_EQ(at(2026, 1, 2, 3, 4, 5, -330).toRoundTrip(), "2026-01-02T03:04:05.0000000-05:30");

    const auto utc = DateTime::parseRoundTrip("2026-12-18T10:13:05.0000000Z");
    ASSERT_TRUE(utc);
    EXPECT_EQ(*utc, at(2026, 12, 18, 11, 13, 5, 60));

    // The fraction and the offset are both mandatory, month 13 is refused, and a trailing space
    // fails because the whole text must match.
    for (const char* bad : {"", "2026-12-18T11:13:05+01:00", "2026-12-18T11:13:05.0000000", "garbage",
                            "2026-13-18T11:13:05.0000000+01:00", "2026-12-18T11:13:05.0000000+01:00 "}) {
        EXPECT_FALSE(DateTime::parseRoundTrip(bad)) << bad;
    }
}

TEST(DateTime, ExactMinutePatternWithOffsetConvertsToAnotherOffset) {
    // 05:13 at -05:00 is 10:13 UTC, which reads as 11:13 at +01:00 on the same day.
    const auto t = DateTime::parseExact("2026-12-18T05:13-05:00", "yyyy-MM-dd'T'HH:mmzzz");
    ASSERT_TRUE(t);
    const DateTime local = t->toOffset(60);
    EXPECT_EQ(local.hour(), 11);
    EXPECT_EQ(local.minute(), 13);
    EXPECT_EQ(local.day(), 18);
    // In order: extra seconds, no offset, a space for the quoted T, a day February lacks, hour 24,
    // and an offset without its colon.
    for (const char* bad : {"2026-12-18T05:13:00-05:00", "2026-12-18T05:13", "2026-12-18 05:13-05:00",
                            "2026-02-30T05:13+00:00", "2026-12-18T24:13+00:00", "2026-12-18T05:13+0500"}) {
        EXPECT_FALSE(DateTime::parseExact(bad, "yyyy-MM-dd'T'HH:mmzzz")) << bad;
    }
}

TEST(DateTime, DifferencesAreBetweenInstantsWhateverTheOffsets) {
    // 01:30 at +01:00 and 03:30 at +02:00 on the night the clocks go forward: one hour apart.
    const DateTime before = at(2026, 3, 29, 1, 30, 0, 60);
    const DateTime after = at(2026, 3, 29, 3, 30, 0, 120);
    // In UTC the two are 00:30 and 01:30. Subtracting the local readings would give two hours.
    EXPECT_DOUBLE_EQ((after - before).totalHours(), 1.0);
    EXPECT_TRUE(before < after);
    EXPECT_EQ(before.toOffset(120), before);
    EXPECT_EQ((before + TimeSpan::fromHours(24)).day(), 30);
}

TEST(TimeSpan, ComponentsTruncateAndKeepTheSign) {
    // The total is 1 day, 1 hour, 2 minutes and 3.9 seconds. Each component drops what lies below
    // it, so seconds is 3, not 4, and negating gives -1 hour rather than a borrow from the day.
    const TimeSpan s = TimeSpan::fromHours(25) + TimeSpan::fromMinutes(2) + TimeSpan::fromSeconds(3.9);
    EXPECT_EQ(s.days(), 1);
    EXPECT_EQ(s.hours(), 1);
    EXPECT_EQ(s.minutes(), 2);
    EXPECT_EQ(s.seconds(), 3);
    EXPECT_EQ((-s).hours(), -1);
    EXPECT_DOUBLE_EQ(TimeSpan::fromDays(1).totalHours(), 24.0);
    EXPECT_EQ(DateTime::minValue().year(), 1);
}

TEST(DeviceClock, ManualClockMovesWallAndMonotonicClocks) {
    auto clock = std::make_shared<engine::ManualClock>(at(2026, 12, 18, 10, 0, 0, 0), 60);
    {
        engine::ScopedDeviceClock scope(clock, 3600.0);
        EXPECT_EQ(engine::DeviceClock::now().hour(), 12);  // 10:00 UTC, +1 h shift, read at +01:00
        EXPECT_EQ(engine::DeviceClock::now().offsetMinutes(), 60);
        clock->advance(90.0);
        EXPECT_EQ(engine::DeviceClock::now().minute(), 1);
        // The monotonic reading counts only what was advanced, without the 3600 s shift, and
        // setting the wall clock back must not move it.
        EXPECT_DOUBLE_EQ(engine::DeviceClock::monotonicSeconds(), 90.0);

        clock->setWallClock(at(2026, 12, 17, 10, 0, 0, 0));  // set back a day
        EXPECT_EQ(engine::DeviceClock::now().day(), 17);
        EXPECT_DOUBLE_EQ(engine::DeviceClock::monotonicSeconds(), 90.0);

        double followed = 0.0;
        clock->follow([&] { return followed; });
        followed = 30.0;
        // The followed source adds its 30 s to the 90 already counted. The wall clock moves with
        // it: 10:00 plus the hour's shift plus 30 s is 11:00:30.
        EXPECT_DOUBLE_EQ(engine::DeviceClock::monotonicSeconds(), 120.0);
        EXPECT_EQ(engine::DeviceClock::utcNow(), at(2026, 12, 17, 11, 0, 30, 0));
        // The clock outlives this block, but the lambda refers to a local in it, so it must be
        // dropped here.
        clock->follow({});
    }
    EXPECT_DOUBLE_EQ(engine::DeviceClock::offsetSeconds(), 0.0);
    EXPECT_GT(engine::DeviceClock::utcNow().year(), 2020);  // the system clock again
}

TEST(DeviceClock, SystemOffsetsAgreeForNow) {
    engine::SystemClock system;
    const std::int64_t utc = system.utcTicks();
    const int offset = system.offsetMinutesAt(utc);
    // The machine's zone is unknown, so the test compares two routes: the offset found from UTC
    // must come back when looked up from the matching local time.
    EXPECT_EQ(system.offsetMinutesForLocal(utc + offset * engine::kTicksPerMinute), offset);
    const double a = system.monotonicSeconds();
    EXPECT_GE(system.monotonicSeconds(), a);
}

TEST(Culture, GeneralTextAndDecimalsPerCulture) {
    auto clock = std::make_shared<engine::ManualClock>(at(2026, 12, 18, 10, 0, 0, 0), 60);
    // General text carries no offset. Parsing it back to t needs a local zone of +01:00, which
    // this clock supplies on any machine.
    engine::ScopedDeviceClock scope(clock);
    const DateTime t = at(2026, 12, 18, 11, 13, 5, 60);
    struct Case {
        const Culture& culture;
        const char* general;
        const char* price;
    };
    for (const Case& c : {Case{Culture::invariant(), "12/18/2026 11:13:05", "149.9"},
                          Case{Culture::commaDecimal(), "18.12.2026 11:13:05", "149,9"}}) {
        EXPECT_EQ(c.culture.formatGeneral(t), c.general);
        const auto back = c.culture.parseGeneral(c.general);
        ASSERT_TRUE(back) << c.general;
        EXPECT_EQ(*back, t);
        // The nearest float to 149.9 is about 149.899994, so the short text shows that formatting
        // does not expose the float's error.
        EXPECT_EQ(c.culture.formatNumber(149.9f), c.price);
    }
    // A text written in one culture does not read in the other.
    EXPECT_FALSE(Culture::commaDecimal().parseGeneral("12/18/2026 11:13:05"));
    EXPECT_FALSE(Culture::invariant().parseGeneral("18.12.2026 11:13:05"));
    // Addresses are compared because find returns the shared culture itself, or null for an
    // unknown name.
    EXPECT_EQ(Culture::find("de-DE"), &Culture::commaDecimal());
    EXPECT_EQ(Culture::find(""), &Culture::invariant());
    EXPECT_EQ(Culture::find("xx"), nullptr);
    {
        engine::ScopedCulture german(Culture::commaDecimal());
        EXPECT_EQ(&Culture::current(), &Culture::commaDecimal());
    }
    EXPECT_EQ(&Culture::current(), &Culture::invariant());
}
