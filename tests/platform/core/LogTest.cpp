#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

class LogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::setLevel(LogLevel::Info);
        Log::setConsoleEnabled(false);
    }
    void TearDown() override {
        Log::setLevel(LogLevel::Info);
        Log::setConsoleEnabled(true);
        Log::setTimeSource({});
    }
};

enum class Side { Left = 2, Right = 7 };

struct FormatCase {
    std::string got;
    std::string want;
};

TEST_F(LogTest, CompositeFormatsAsTheGameTextsExpect) {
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

TEST_F(LogTest, BadFormatStringGivesTheRawTextAndAWarning) {
    struct Bad {
        std::string got;
        std::string raw;
    };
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
    EXPECT_EQ(capture.count(LogLevel::Warning), static_cast<int>(cases.size()));
    EXPECT_TRUE(capture.containsSubstring("bad format string \"{1} missing\""));
}

TEST_F(LogTest, CaptureKeepsExactTextsLevelsAndMarkup) {
    Log::setLevel(LogLevel::Error);  // the console shows errors only; captures still see everything
    LogCapture outer;
    Log::info("<color=red>Hit</color> for {0}", 25);
    {
        LogCapture inner;
        Log::warning("Wave {0} of {1}", 2, 5);
        Log::error("SpownGrenade");
        Log::write(LogLevel::Off, "never recorded");
        EXPECT_EQ(inner.lines(), (std::vector<LogLine>{{LogLevel::Warning, "Wave 2 of 5"},
                                                       {LogLevel::Error, "SpownGrenade"}}));
    }
    EXPECT_EQ(outer.size(), 3u);
    EXPECT_TRUE(outer.contains("<color=red>Hit</color> for 25"));
    EXPECT_TRUE(outer.contains(LogLevel::Info, "<color=red>Hit</color> for 25"));
    EXPECT_FALSE(outer.contains(LogLevel::Error, "<color=red>Hit</color> for 25"));
    EXPECT_FALSE(outer.contains("Hit"));
    EXPECT_TRUE(outer.containsSubstring("Wave 2"));
    EXPECT_EQ(outer.count(LogLevel::Error), 1);
    outer.clear();
    EXPECT_EQ(outer.size(), 0u);
    Log::info("after");
    EXPECT_EQ(outer.lines(), (std::vector<LogLine>{{LogLevel::Info, "after"}}));
}

TEST_F(LogTest, ConsoleLineHasTimeColumnPrefixAndNoMarkup) {
    Log::setConsoleEnabled(true);
    Log::setTimeSource([] { return 1.25; });
    ::testing::internal::CaptureStdout();
    Log::warning("<b>Dino</b> <color=#ff0000ff>down</color> at {0}", 3);
    Log::setTimeSource({});
    Log::info("a < b and c > d");
    Log::setLevel(LogLevel::Error);
    Log::info("hidden");
    Log::error("{0} failed", "Load");
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "[  1.250] warning: Dino down at 3\na < b and c > d\nerror: Load failed\n");
}

TEST_F(LogTest, StripMarkupRemovesRichTextTagsOnly) {
    const std::vector<FormatCase> cases = {
        {Log::stripMarkup("<color=red>a</color> <b>b</b> <i>c</i>"), "a b c"},
        {Log::stripMarkup("<size=40>Big</size><COLOR=Red>x</COLOR>"), "Bigx"},
        {Log::stripMarkup("1 < 2 > 0 <tag>"), "1 < 2 > 0 <tag>"},
        {Log::stripMarkup("unclosed <color=red"), "unclosed <color=red"},
        {Log::stripMarkup("Spinne \xc3\xbc <b>\xe2\x9c\x93</b>"), "Spinne \xc3\xbc \xe2\x9c\x93"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST_F(LogTest, ParseLevelNames) {
    EXPECT_EQ(Log::parseLevel("info"), LogLevel::Info);
    EXPECT_EQ(Log::parseLevel("Warning"), LogLevel::Warning);
    EXPECT_EQ(Log::parseLevel("warn"), LogLevel::Warning);
    EXPECT_EQ(Log::parseLevel("ERROR"), LogLevel::Error);
    EXPECT_EQ(Log::parseLevel("off"), LogLevel::Off);
    EXPECT_EQ(Log::parseLevel("verbose"), std::nullopt);
    EXPECT_EQ(Log::parseLevel(""), std::nullopt);
}

}  // namespace
}  // namespace engine
