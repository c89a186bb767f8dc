/*
 * Checks the text the log prints to standard output and the reading of level names. The console
 * test swaps in its own time source and level, which LogFixture puts back.
 */
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogFixture.h"

namespace engine {
namespace {

using LogTest = test_support::LogFixture;

TEST_F(LogTest, ConsoleLineHasTimeColumnPrefixAndNoMarkup) {
    Log::setConsoleEnabled(true);
    Log::setTimeSource([] { return 1.25; });
    ::testing::internal::CaptureStdout();
    // The time 1.25 fills seven places with three decimals, giving "[  1.250]".
    Log::warning("<b>Dino</b> <color=#ff0000ff>down</color> at {0}", 3);
    Log::setTimeSource({});
    // With the time source emptied the column disappears; info lines carry no prefix, and bare
    // angle brackets stay.
    Log::info("a < b and c > d");
    Log::setLevel(LogLevel::Error);
    Log::info("hidden");
    Log::error("{0} failed", "Load");
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "[  1.250] warning: Dino down at 3\na < b and c > d\nerror: Load failed\n");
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
