/*
 * Checks button, key, axis and cursor state frame by frame, fed by direct calls or by a script.
 * Input set between frames becomes visible in the next one, where a probe component writes down
 * what its Update sees; the tests run a number of frames and compare the recorded lists. Input is
 * reached through static calls, while each test gets its own engine and probe from the fixture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// What a game component sees of one button and one key in each Update, as "H", "D", "U" letters.
class InputProbe : public Component {
  public:
    // Which button and key to watch; a test may change them before it runs frames.
    std::string button = "Fire";
    KeyCode key = KeyCode::Escape;
    std::vector<std::string> buttonFrames;
    std::vector<std::string> keyFrames;
    std::vector<float> axisFrames;

    // Adds one entry to each list per call, so index 0 is the first frame after the start or after
    // the lists were last cleared.
    void Update() override {
        buttonFrames.push_back(
            letters(Input::getButton(button), Input::getButtonDown(button), Input::getButtonUp(button)));
        keyFrames.push_back(letters(Input::getKey(key), Input::getKeyDown(key), Input::getKeyUp(key)));
        // Records the raw axis value, which smoothing does not touch.
        axisFrames.push_back(Input::getAxisRaw("Joystick Move Y"));
    }

  private:
    // Joins the states in the fixed order H, D, U. A button pressed this frame is both held and
    // down and gives "HD"; the frame of its release gives "U".
    static std::string letters(bool held, bool down, bool up) {
        std::string s;
        if (held) s += 'H';
        if (down) s += 'D';
        if (up) s += 'U';
        // An idle frame still needs an entry, or later frames would shift to lower indices.
        return s.empty() ? "-" : s;
    }
};

using Frames = std::vector<std::string>;

// The engine must be declared before the probe, because members are initialised in declaration
// order and the probe is created from the engine.
class InputTest : public ::testing::Test {
  protected:
    // A frame of 1/64 s is exact in binary, so times add up without rounding and an event falls on
    // a predictable frame.
    Engine engine{EngineOptions::atFrameTime(1.0 / 64.0)};
    InputProbe& probe = engine.createObject("probe").addComponent<InputProbe>();
};

}  // namespace

TEST_F(InputTest, FedButtonIsHeldDownAndUpOnTheRightFrames) {
    Input::setButton("Fire", true);
    engine.runFrames(3);
    Input::setButton("Fire", false);
    engine.runFrames(2);
    EXPECT_EQ(probe.buttonFrames, (Frames{"HD", "H", "H", "U", "-"}));
}

TEST_F(InputTest, TapLastsExactlyOneFrameWhileSetThenClearedBetweenFramesIsLost) {
    Input::tapButton("Fire");
    // The probe watches Escape, so this passes only if Back and Escape are the same key to Input.
    Input::tapKey(KeyCode::Back);
    engine.runFrames(3);
    EXPECT_EQ(probe.buttonFrames, (Frames{"HD", "U", "-"}));
    EXPECT_EQ(probe.keyFrames, (Frames{"HD", "U", "-"}));

    probe.buttonFrames.clear();
    // Both calls come before the next step, which therefore sees only the final, released state.
    Input::setButton("Fire", true);
    Input::setButton("Fire", false);
    engine.step();
    EXPECT_EQ(probe.buttonFrames, (Frames{"-"}));
}

TEST_F(InputTest, ReleaseAllLetsGoOfEverythingFromTheNextFrame) {
    Input::setButton("Fire", true);
    Input::setKey(KeyCode::Escape, true);
    Input::setAxis("Joystick Move Y", 0.5f);
    engine.step();
    EXPECT_TRUE(Input::anyKey());
    EXPECT_TRUE(Input::anyKeyDown());
    // Takes effect in the next step: the held button and key then show one "U" frame, and the axis
    // drops from 0.5 to 0.
    Input::releaseAll();
    engine.step();
    EXPECT_EQ(probe.buttonFrames, (Frames{"HD", "U"}));
    EXPECT_EQ(probe.keyFrames, (Frames{"HD", "U"}));
    EXPECT_EQ(probe.axisFrames, (std::vector<float>{0.5f, 0.0f}));
    EXPECT_FALSE(Input::anyKey());
}

TEST_F(InputTest, AxesAreRawUnlessSmoothingIsConfigured) {
    Input::setAxis("Mouse Scroll Wheel", -1.0f);
    Input::setAxis("Joystick Move X", 1.0f);
    Input::configureAxis("Joystick Move X", {.sensitivity = 4.0f, .gravity = 8.0f, .snap = false});
    Input::setAxis("Joystick Look X", 0.25f);
    engine.step();
    EXPECT_FLOAT_EQ(Input::mouseScrollDelta(), -1.0f);
    EXPECT_FLOAT_EQ(Input::getAxis("Joystick Look X"), 0.25f);  // no smoothing: the raw value
    EXPECT_FLOAT_EQ(Input::getAxisRaw("Joystick Move X"), 1.0f);
    // Sensitivity is the rise per second: 4 / 64 = 0.0625 after one frame, so 16 frames reach 1.
    EXPECT_FLOAT_EQ(Input::getAxis("Joystick Move X"), 4.0f / 64.0f);
    engine.runFrames(15);
    EXPECT_FLOAT_EQ(Input::getAxis("Joystick Move X"), 1.0f);
    Input::setAxis("Joystick Move X", 0.0f);
    engine.step();
    // Gravity is the fall per second once the raw value is 0: 8 / 64 = 0.125, leaving 0.875.
    EXPECT_FLOAT_EQ(Input::getAxis("Joystick Move X"), 1.0f - 8.0f / 64.0f);
    EXPECT_FLOAT_EQ(Input::getAxis("Never Fed"), 0.0f);
}

TEST_F(InputTest, CursorChangesAndThePhoneFlagAreRecorded) {
    EXPECT_TRUE(Input::cursorVisible());
    EXPECT_FALSE(Input::runningOnPhone());
    engine.runFrames(2);
    Input::setCursorLockMode(CursorLockMode::Locked);
    Input::setCursorVisible(false);
    Input::setRunningOnPhone(true);
    EXPECT_EQ(Input::cursorLockMode(), CursorLockMode::Locked);
    EXPECT_TRUE(Input::runningOnPhone());
    // Each cursor setter added one entry; the second one shows the lock mode set before it as well
    // as the new visibility.
    ASSERT_EQ(Input::cursorLog().size(), 2u);
    EXPECT_EQ(Input::cursorLog()[1].frame, 2);
    EXPECT_EQ(Input::cursorLog()[1].lockMode, CursorLockMode::Locked);
    EXPECT_FALSE(Input::cursorLog()[1].visible);
}

// ---- the scripted timeline --------------------------------------------------------------------------

TEST_F(InputTest, ScriptAppliesTimedAndFramedEventsOnTheirFrames) {
    engine.runFrames(10);  // the timeline counts from when it starts playing
    probe.buttonFrames.clear();
    probe.keyFrames.clear();
    probe.axisFrames.clear();
    // At 64 frames a second, 0.0625 s is frame 4 and 0.09375 s is frame 6. Frames count from 1, so
    // they land at indices 3 and 5, and "frame": 2 at index 1. The axis keeps its value until
    // something else sets it.
    Input::play(InputScript::parse(R"({"events": [
        {"time": 0.0625, "button": "Fire", "held": true},
        {"time": 0.09375, "button": "Fire", "held": false},
        {"frame": 2, "axis": "Joystick Move Y", "value": 0.75},
        {"frame": 5, "tapKey": "Escape"}
    ]})"));
    EXPECT_TRUE(Input::scriptPlaying());
    engine.runFrames(7);
    EXPECT_EQ(probe.buttonFrames, (Frames{"-", "-", "-", "HD", "H", "U", "-"}));
    EXPECT_EQ(probe.keyFrames, (Frames{"-", "-", "-", "-", "HD", "U", "-"}));
    EXPECT_EQ(probe.axisFrames, (std::vector<float>{0.0f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f}));
    EXPECT_FALSE(Input::scriptPlaying());
}

TEST_F(InputTest, ScriptInTheFileFormatPlaysTapsFromABareList) {
    const test_support::TempDir tmp("dh-input");
    std::filesystem::create_directories(tmp.path());
    const auto path = tmp / "script.json";
    {
        std::ofstream out(path);
        // The stream's scope ends before the load, so the text is flushed to disk. A held value of
        // 1 counts as true.
        out << R"([{"time": 0, "tap": "Reload"}, {"time": 0.03125, "key": "K", "held": 1}])";
    }
    InputScript script = InputScript::loadFile(path);
    // The script was read completely by loadFile, so playing it does not need the file.
    std::filesystem::remove(path);
    ASSERT_EQ(script.size(), 2u);
    probe.button = "Reload";
    probe.key = KeyCode::K;
    Input::play(std::move(script));
    engine.runFrames(3);
    // Time 0 lands on the first frame, and 0.03125 s is 2 / 64, so the key goes down on the
    // second.
    EXPECT_EQ(probe.buttonFrames, (Frames{"HD", "U", "-"}));
    EXPECT_EQ(probe.keyFrames, (Frames{"-", "HD", "H"}));
}

TEST_F(InputTest, ScriptedPressesHoldsAndSlidersReachTheInstalledInterfaceHandlersOnTheirFrames) {
    std::vector<std::string> seen;
    // The handlers hold a reference to seen, so they must be replaced before this test returns.
    Input::setInterfaceHandlers({[&](std::string_view path) {
                                     seen.push_back("press " + std::string(path));
                                     return true;
                                 },
                                 [&](std::string_view path, float value) {
                                     seen.push_back("slider " + std::string(path) + " " +
                                                    std::to_string(value));
                                     return true;
                                 },
                                 [&](std::string_view path, bool down) {
                                     seen.push_back((down ? "down " : "up ") + std::string(path));
                                     return true;
                                 }});
    // The events are listed out of order, yet the press of frame 1 must arrive before the slider
    // of frame 2.
    Input::play(InputScript::parse(R"([
        {"frame": 2, "slider": "Canvas/Settings/Music", "value": 0.5},
        {"frame": 1, "press": "Canvas/MainPanel/PlayButton"},
        {"frame": 3, "hold": "HUD/Controls/PickUpButton", "held": true},
        {"frame": 5, "hold": "HUD/Controls/PickUpButton", "held": false}
    ])"));
    engine.runFrames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"press Canvas/MainPanel/PlayButton"}));
    engine.runFrames(1);
    EXPECT_EQ(seen.back(), "slider Canvas/Settings/Music 0.500000");
    // Runs frames 3 and 4; the hold begins on 3 and nothing new comes on 4.
    engine.runFrames(2);
    EXPECT_EQ(seen.back(), "down HUD/Controls/PickUpButton");
    engine.runFrames(1);
    EXPECT_EQ(seen.back(), "up HUD/Controls/PickUpButton");
    // Cuts the list to two entries, so the size check at the end shows that no old handler was
    // called.
    seen.resize(2);

    // Without handlers the events are logged and do nothing.
    Input::setInterfaceHandlers({});
    LogCapture log;
    Input::play(InputScript().press(0.0, "Canvas/Exit"));
    engine.runFrames(1);
    EXPECT_TRUE(log.contains(LogLevel::Info, "Input: press Canvas/Exit"));
    EXPECT_TRUE(
        log.contains(LogLevel::Warning,
                     "Input: no interface handler is installed; the press of Canvas/Exit does nothing"));
    EXPECT_EQ(seen.size(), 2u);
}
