#pragma once
// The touch-controls input layer: named axes and buttons, key codes, the cursor and the "running on a
// phone" flag. Game code reads it through the static calls below; tests, the scripted timeline
// (InputScript) and the play-through driver feed it.
//
// What is fed takes effect when the next frame samples its input (phase 1), so a button set before
// Engine::step() reads as held and went-down during that frame, and as went-up in the first frame after
// it is released. A press and release fed between the same two frames cancel out: use tapButton/tapKey
// for a press that must last exactly one frame.

#include <functional>
#include <string_view>
#include <vector>

#include "platform/input/KeyCode.h"

namespace engine {

class InputScript;

enum class CursorLockMode { None, Locked, Confined };

// Smoothing of Input::getAxis toward the raw value. The default (sensitivity 0) gives the raw value.
struct AxisSmoothing {
    float sensitivity = 0.0f;  // units per second toward a non-zero raw value; 0: instant
    float gravity = 0.0f;      // units per second back to 0 when the raw value is 0; 0: instant
    bool snap = false;         // jump to 0 first when the raw value changes sign
};

class Input {
  public:
    // ---- axes ------------------------------------------------------------------------------------------
    static float getAxis(std::string_view name);     // smoothed (see AxisSmoothing)
    static float getAxisRaw(std::string_view name);  // as fed; 0 for an axis never fed
    static float mouseScrollDelta();                 // the "Mouse Scroll Wheel" axis

    // ---- buttons and keys ------------------------------------------------------------------------------
    static bool getButton(std::string_view name);      // held this frame
    static bool getButtonDown(std::string_view name);  // went down this frame
    static bool getButtonUp(std::string_view name);    // went up this frame
    static bool getKey(KeyCode key);
    static bool getKeyDown(KeyCode key);
    static bool getKeyUp(KeyCode key);
    static bool anyKey();      // any button or key held
    static bool anyKeyDown();  // any button or key went down this frame

    // ---- cursor (recorded; headless there is no pointer to hide) --------------------------------------
    struct CursorChange {
        long long frame;
        double unscaledTime;
        CursorLockMode lockMode;
        bool visible;
    };
    static void setCursorLockMode(CursorLockMode mode);
    static CursorLockMode cursorLockMode();
    static void setCursorVisible(bool visible);
    static bool cursorVisible();
    static const std::vector<CursorChange>& cursorLog();

    // ---- device ----------------------------------------------------------------------------------------
    static bool runningOnPhone();
    static void setRunningOnPhone(bool phone);

    // ---- feeding (tests, the timeline, the play-through driver) ----------------------------------------
    static void setAxis(std::string_view name, float value);
    static void setButton(std::string_view name, bool held);
    static void setKey(KeyCode key, bool held);
    // Held for exactly the next sampled frame, released in the one after.
    static void tapButton(std::string_view name);
    static void tapKey(KeyCode key);
    // Every axis to 0 and every button and key released, from the next frame on.
    static void releaseAll();
    static void configureAxis(std::string_view name, AxisSmoothing smoothing);
    // Plays a timeline from now on, replacing one that is playing.
    static void play(InputScript script);
    static bool scriptPlaying();

    // ---- interface events of a timeline ---------------------------------------------------------------
    // What a timeline's "press", "slider" and "hold" events do; each returns whether the control acted.
    // The interface layer sits above this one, so the program installs them (for the whole process).
    struct InterfaceHandlers {
        std::function<bool(std::string_view path)> press;
        std::function<bool(std::string_view path, float value)> setSlider;
        std::function<bool(std::string_view path, bool down)> hold;  // pointer down or up on a control
    };
    static void setInterfaceHandlers(InterfaceHandlers handlers);
    static const InterfaceHandlers& interfaceHandlers();
};

}  // namespace engine
