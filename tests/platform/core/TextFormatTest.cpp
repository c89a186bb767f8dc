/*
 * Checks how numbers are turned into text and read back. The formatting test compares a table of
 * results with exact strings; the parsing test expects a value only when the whole text is a
 * number, and an empty optional otherwise.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/TextFormat.h"
#include "support/TempDir.h"

namespace engine {
namespace {

struct TextCase {
    std::string got;
    std::string want;
};

TEST(TextFormatTest, NumberTexts) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // formatFloat keeps seven significant digits, so 12345678 becomes 1.234568E+07, and it drops
    // the sign of negative zero. formatFixed rounds halves away from zero (2.5 to 3, -2.5 to -3)
    // but judges the stored binary value, and a result that rounds to zero loses its minus sign.
    const std::vector<TextCase> cases = {
        {formatFloat(25.05f), "25.05"},
        {formatFloat(1.0f), "1"},
        {formatFloat(0.1f), "0.1"},
        {formatFloat(-0.0f), "0"},
        {formatFloat(1234567.0f), "1234567"},
        {formatFloat(12345678.0f), "1.234568E+07"},
        {formatFloat(0.0001f), "0.0001"},
        {formatFloat(0.00001f), "1E-05"},
        {formatFloat(1.0f / 3.0f), "0.3333333"},
        {formatFloat(nan), "NaN"},
        {formatFloat(-inf), "-Infinity"},
        {formatFixed(2.5, 0), "3"},
        {formatFixed(-2.5, 0), "-3"},
        {formatFixed(9.995, 2), "9.99"},  // 9.995 is stored as 9.99499999...
        {formatFixed(0.125, 2), "0.13"},
        {formatFixed(99.5, 0), "100"},
        {formatFixed(1.0, 4), "1.0000"},
        {formatFixed(-0.0001, 2), "0.00"},
        {formatFixed(0.5, 0), "1"},
        {formatFixed(12.345, 1), "12.3"},
        {formatFixed(3.14159, 4), "3.1416"},
        {formatGrouped(1234567.891, 2), "1,234,567.89"},
        {formatGrouped(-999.0, 0), "-999"},
        {formatGrouped(-0.001, 2), "0.00"},
        {formatDecimalCulture(149.9, '.'), "149.9"},
        {formatDecimalCulture(149.9, ','), "149,9"},
        {formatDecimalCulture(2000.0, ','), "2000"},
        {formatDecimalCulture(0.99, ','), "0,99"},
        {formatDecimalCulture(1e20, '.'), "100000000000000000000"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(TextFormatTest, ParsingTakesTheWholeTextOnly) {
    EXPECT_EQ(parseFloat("1.5"), 1.5f);
    EXPECT_EQ(parseFloat(" 2 "), 2.0f);
    EXPECT_EQ(parseFloat("+3.25"), 3.25f);
    EXPECT_EQ(parseFloat("-1e3"), -1000.0f);
    // The shortened text must still parse to the identical float.
    EXPECT_EQ(parseFloat(formatFloat(0.1f)), 0.1f);
    // A comma is no decimal point here, and 1e999 is beyond the float range, which counts as a
    // failure and not as infinity.
    for (const char* bad : {"", " ", "abc", "1,5", "1.5x", "+-1", "--1", "1e999"}) {
        EXPECT_EQ(parseFloat(bad), std::nullopt) << bad;
    }
    EXPECT_EQ(parseInt("42"), 42);
    EXPECT_EQ(parseInt("-7"), -7);
    EXPECT_EQ(parseInt("+8"), 8);
    // 99999999999 is above 2147483647, the largest 32-bit value, and must be refused, not wrapped;
    // hexadecimal is not accepted either.
    for (const char* bad : {"", "4.2", "abc", "12a", "99999999999", "0x10"}) {
        EXPECT_EQ(parseInt(bad), std::nullopt) << bad;
    }
}

}  // namespace
}  // namespace engine
