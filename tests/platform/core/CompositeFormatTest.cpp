/*
 * Runs format strings with numbered placeholders through format and compares the texts. The first
 * table covers accepted strings. The second covers malformed or unsupported ones, where the whole
 * raw string comes back and a warning is logged.
 */
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogFixture.h"

namespace engine {
namespace {

using CompositeFormatTest = test_support::LogFixture;

// Right is 7 rather than its position, 1, so the table shows that an enum prints its underlying
// value.
enum class Side { Left = 2, Right = 7 };

struct FormatCase {
    std::string got;
    std::string want;
};

TEST_F(CompositeFormatTest, CompositeFormatsAsTheGameTextsExpect) {
    // Zero padding counts digits and not the sign, so -5 with D2 gives "-05". Doubled braces stand
    // for one, which makes "{{{0}}}" a brace, the item and a brace. A positive width pads on the
    // left and a negative one on the right. A negative number that rounds to zero loses its sign.
    const std::vector<FormatCase> cases = {
        {format("{0:D2}", 5), "05"},
        {format("{0:D2}", -5), "-05"},
        {format("{0:D2}", 123), "123"},
        {format("{0:D4}", 42), "0042"},
        {format("{0}:{1:D2}:{2:D2}", 1, 2, 3), "1:02:03"},
        {format("{0:}", 7), "7"},
        {format("{0:}", "text"), "text"},
        {format("{0:F2}", 3.14159), "3.14"},
        {format("{0:F0}", 2.5), "3"},  // ties round away from zero
        {format("{0:F2}", 0.125f), "0.13"},
        {format("{0:F2}", -0.001), "0.00"},
        {format("{0:F1}", 7), "7.0"},
        {format("{0:N0}", 1234567), "1,234,567"},
        {format("{0:N2}", -1234.5), "-1,234.50"},
        {format("{0:X}", 255), "FF"},
        {format("{0:x4}", 255), "00ff"},
        {format("{1} {0}", "a", "b"), "b a"},
        {format("{0}{0}", 4), "44"},
        {format("{{{0}}} {{literal}}", 3), "{3} {literal}"},
        {format("{0} {1}", true, false), "True False"},
        {format("{0}", 0.1f), "0.1"},
        {format("{0}", 1.0f), "1"},
        {format("{0}", 25.05f), "25.05"},
        {format("{0}", 1e16), "1E+16"},
        {format("{0}", std::string("s")), "s"},
        {format("{0}", std::string_view("v")), "v"},
        {format("{0:D2}", "ab"), "ab"},  // formats apply to numbers only
        {format("[{0,4}]", 7), "[   7]"},
        {format("[{0,-4}]", "ab"), "[ab  ]"},
        {format("{0}", Side::Right), "7"},
        {format("no items"), "no items"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST_F(CompositeFormatTest, BadFormatStringGivesTheRawTextAndAWarning) {
    struct Bad {
        std::string got;
        std::string raw;
    };
    // Has to exist before the table, because the format calls run, and warn, while the table is
    // being built.
    LogCapture capture;
    const std::vector<Bad> cases = {
        {format("value {0", 1), "value {0"},
        {format("lone } brace", 1), "lone } brace"},
        {format("{1} missing", 1), "{1} missing"},
        {format("{x}", 1), "{x}"},
        {format("{0:D2}", 1.5), "{0:D2}"},  // an integer format on a fraction
        {format("{0:Q}", 1), "{0:Q}"},
        {format("{0:00}:{1:D2}", 1, 2), "{0:00}:{1:D2}"},  // custom digit patterns are not supported
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.raw);
    // Exactly one warning for each bad string.
    EXPECT_EQ(capture.count(LogLevel::Warning), static_cast<int>(cases.size()));
    EXPECT_TRUE(capture.containsSubstring("bad format string \"{1} missing\""));
}

}  // namespace
}  // namespace engine
