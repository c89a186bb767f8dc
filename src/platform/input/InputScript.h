#pragma once
// A timeline of input changes, played into the input layer (the game's --input option, tests, demos).
//
// The file is JSON: a list of events, or an object whose "events" member is that list. Each event has a
// time in seconds ("time", unscaled, counted from when the script starts playing) or a frame ("frame",
// 1 = the first frame sampled after it starts), and one change:
//
//   {"time": 0.5, "axis": "Joystick Move Y", "value": 1.0}
//   {"time": 0.5, "button": "Fire", "held": true}
//   {"frame": 90, "key": "Escape", "held": false}
//   {"time": 2.0, "tap": "Reload"}          a button held for exactly one frame
//   {"time": 2.0, "tapKey": "K"}            the same for a key
//   {"time": 3.0, "press": "Canvas/MainPanel/PlayButton"}   an interface button pressed by its path
//   {"time": 3.5, "slider": "Canvas/Settings/Music", "value": 0.4}   an interface slider moved
//
// Interface events go to the handlers installed with Input::setInterfaceHandlers (the interface layer
// sits above this one); each is logged as it applies.
// Due events apply at the start of the frame, in file order (timed ones before framed ones). A file that
// cannot be read or is not JSON gives an empty script and an error line; an event that cannot be
// understood is skipped with a warning naming its index.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Json.h"
#include "platform/input/Input.h"

namespace engine {

class InputScript {
  public:
    enum class Kind { Axis, Button, Key, TapButton, TapKey, Press, Hold, Slider };
    struct Event {
        double time = 0.0;     // seconds after the start; used when frame < 0
        long long frame = -1;  // frames after the start (1-based), or -1
        Kind kind = Kind::Button;
        std::string name;  // axis or button name, or the interface path of a press or slider
        KeyCode key = KeyCode::None;
        float value = 0.0f;  // axis or slider value
        bool held = false;   // button, key or held control state
    };

    static InputScript loadFile(const std::filesystem::path& path);
    // `source` names the text in log lines.
    static InputScript parse(std::string_view json, std::string_view source = "input script");

    // Building in code.
    InputScript& axis(double time, std::string name, float value);
    InputScript& button(double time, std::string name, bool held);
    InputScript& key(double time, KeyCode key, bool held);
    InputScript& tap(double time, std::string name);
    InputScript& tapKey(double time, KeyCode key);
    InputScript& press(double time, std::string path);
    // A pointer held down on (true) or lifted off (false) the interface control at path.
    InputScript& hold(double time, std::string path, bool held);
    InputScript& slider(double time, std::string path, float value);
    InputScript& add(Event e);

    const std::vector<Event>& events() const { return events_; }
    bool empty() const { return events_.empty(); }
    std::size_t size() const { return events_.size(); }

  private:
    static InputScript fromJson(const Json& root, std::string_view source);
    std::vector<Event> events_;
};

}  // namespace engine
