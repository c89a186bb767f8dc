/*
 * Checks how InputScript copes with input it cannot use. A script that cannot be read or has no
 * event list comes back empty with an error in the log, while a single bad event costs only that
 * event and one warning.
 */
#include "platform/input/InputScript.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/core/Log.h"
#include "support/TempDir.h"

using namespace engine;

TEST(InputScriptTest, UnreadableScriptsGiveAnEmptyScriptAndAnError) {
    LogCapture log;
    EXPECT_TRUE(InputScript::loadFile("/nonexistent/dir/input.json").empty());
    EXPECT_TRUE(InputScript::parse("{not json", "broken.json").empty());
    // These two are valid JSON, but one has no events member and the other has a number there.
    // Each of the four calls logs one error.
    EXPECT_TRUE(InputScript::parse(R"({"steps": []})", "other.json").empty());
    EXPECT_TRUE(InputScript::parse(R"({"events": 3})", "three.json").empty());
    EXPECT_EQ(log.count(LogLevel::Error), 4);
    EXPECT_TRUE(log.containsSubstring("broken.json is not valid JSON"));
}

TEST(InputScriptTest, EventsThatCannotBeUnderstoodAreSkippedWithAWarning) {
    const char* bad[] = {
        R"(42)",
        R"({"button": "Fire", "held": true})",
        R"({"time": -1, "button": "Fire", "held": true})",
        R"({"frame": 1.5, "button": "Fire", "held": true})",
        R"({"time": 1, "button": "Fire"})",
        R"({"time": 1, "button": "", "held": true})",
        R"({"time": 1, "axis": "Mouse X"})",
        R"({"time": 1, "key": "Hyper", "held": true})",
        R"({"time": 1, "tapKey": "Hyper"})",
        R"({"time": 1, "jump": true})",
        R"({"time": 1, "press": ""})",
        R"({"time": 1, "slider": "Canvas/Music"})",
    };
    // A new capture for each event keeps the warning count at one per pass.
    for (const char* event : bad) {
        LogCapture log;
        // The bad event sits at index 0 with a good tap behind it, so a size of 1 and the kind
        // TapButton show that parsing went on past the bad one.
        const std::string text = std::string("[") + event + R"(, {"time": 2, "tap": "Fire"}])";
        InputScript s = InputScript::parse(text, "s.json");
        ASSERT_EQ(s.size(), 1u) << event;
        EXPECT_EQ(s.events()[0].kind, InputScript::Kind::TapButton);
        EXPECT_EQ(log.count(LogLevel::Warning), 1) << event;
        EXPECT_TRUE(log.containsSubstring("s.json: event 0 skipped")) << event;
    }
}

TEST(InputScriptTest, AFifoOrADeviceIsRefusedInsteadOfBlockingTheStart) {
    test_support::TempDir tmp{"dh-input-fifo"};
    std::filesystem::create_directories(tmp.path());
    const auto fifo = tmp / "input.json";
    // Opening a fifo for reading waits until a writer appears, and /dev/zero never ends, so the
    // loader has to look at the file type before it reads.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    LogCapture log;
    EXPECT_TRUE(InputScript::loadFile(fifo).empty());
    EXPECT_TRUE(InputScript::loadFile("/dev/zero").empty());
    EXPECT_TRUE(log.containsSubstring(fifo.string() + " is not a regular file"));
    EXPECT_TRUE(log.containsSubstring("/dev/zero is not a regular file"));
}
