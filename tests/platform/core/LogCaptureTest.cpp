/*
 * Checks that nested LogCapture objects each record the messages written during their own
 * lifetime, whatever the console level is. LogFixture sets the level and silences the console
 * before the test and restores both afterwards.
 */
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogFixture.h"

namespace engine {
namespace {

using LogCaptureTest = test_support::LogFixture;

TEST_F(LogCaptureTest, CaptureKeepsExactTextsLevelsAndMarkup) {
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
    // The outer capture also received the two messages seen by the inner one: 1 + 2 = 3, as the
    // write at level Off is not recorded.
    EXPECT_EQ(outer.size(), 3u);
    EXPECT_TRUE(outer.contains("<color=red>Hit</color> for 25"));
    EXPECT_TRUE(outer.contains(LogLevel::Info, "<color=red>Hit</color> for 25"));
    EXPECT_FALSE(outer.contains(LogLevel::Error, "<color=red>Hit</color> for 25"));
    // contains compares the whole message, so a fragment needs containsSubstring.
    EXPECT_FALSE(outer.contains("Hit"));
    EXPECT_TRUE(outer.containsSubstring("Wave 2"));
    EXPECT_EQ(outer.count(LogLevel::Error), 1);
    outer.clear();
    EXPECT_EQ(outer.size(), 0u);
    Log::info("after");
    EXPECT_EQ(outer.lines(), (std::vector<LogLine>{{LogLevel::Info, "after"}}));
}

}  // namespace
}  // namespace engine
