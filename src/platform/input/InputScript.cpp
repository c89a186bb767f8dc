/*
 * Builds the event list of an input timeline, either from JSON or through chained calls in code.
 * loadFile and parse both end in fromJson, which passes each list entry to readEvent; the chained
 * calls fill an Event themselves and append it through add. A root that cannot be used gives an
 * empty script and an error in the log, while a bad entry costs only itself and a warning. Events
 * stay in the order given here; InputModule::play sorts them.
 */
#include "platform/input/InputScript.h"

#include "platform/core/Json.h"
#include "platform/core/Log.h"

namespace engine {

namespace {

// One event of the file, or nothing (with a warning) when it cannot be understood.
std::optional<InputScript::Event> readEvent(const Json& j, std::size_t index, std::string_view source) {
    // Logs the reason and returns the empty result, so each check below can leave in one
    // statement. The index counts from 0.
    auto fail = [&](std::string_view why) {
        Log::warning("{0}: event {1} skipped: {2}", source, index, why);
        return std::optional<InputScript::Event>{};
    };
    if (!j.is_object()) return fail("not an object");

    InputScript::Event e;
    // "frame" wins when both are present, and "time" is then not even checked.
    if (j.contains("frame")) {
        // The type test must come first, since get throws on a value of the wrong type. A number
        // written as 3.0 is a floating-point value in JSON parsing and is refused.
        if (!j["frame"].is_number_integer() || j["frame"].get<long long>() < 0) {
            return fail("\"frame\" must be a whole number of at least 0");
        }
        e.frame = j["frame"].get<long long>();
    } else if (j.contains("time")) {
        if (!j["time"].is_number() || j["time"].get<double>() < 0.0) {
            return fail("\"time\" must be a number of at least 0");
        }
        e.time = j["time"].get<double>();
    } else {
        return fail("no \"time\" or \"frame\"");
    }

    // Call it only after contains has confirmed the member: operator[] on a const object must not
    // be given a key that is absent.
    auto nameOf = [&](const char* member) -> std::optional<std::string> {
        if (!j[member].is_string() || j[member].get<std::string>().empty()) return std::nullopt;
        return j[member].get<std::string>();
    };
    auto heldOf = [&]() -> std::optional<bool> {
        if (!j.contains("held")) return std::nullopt;
        if (j["held"].is_boolean()) return j["held"].get<bool>();
        // Numbers are accepted too: 0 means released, any other value held. Text such as "true"
        // gives nothing, and the caller then skips the event.
        if (j["held"].is_number()) return j["held"].get<double>() != 0.0;
        return std::nullopt;
    };

    // The first member found in this chain decides the kind, so an entry with both "axis" and
    // "button" becomes an axis event and its "button" is ignored.
    if (j.contains("axis")) {
        auto name = nameOf("axis");
        if (!name) return fail("\"axis\" must be a non-empty text");
        if (!j.contains("value") || !j["value"].is_number()) return fail("an axis needs a numeric \"value\"");
        e.kind = InputScript::Kind::Axis;
        e.name = *name;
        e.value = j["value"].get<float>();
    } else if (j.contains("button")) {
        auto name = nameOf("button");
        if (!name) return fail("\"button\" must be a non-empty text");
        auto held = heldOf();
        if (!held) return fail("a button needs \"held\" true or false");
        e.kind = InputScript::Kind::Button;
        e.name = *name;
        e.held = *held;
    } else if (j.contains("key")) {
        auto name = nameOf("key");
        // An empty or non-text name ends in the same "unknown" message as a name without a key
        // code.
        auto key = name ? keyCodeFromName(*name) : std::nullopt;
        if (!key) return fail("unknown \"key\"");
        auto held = heldOf();
        if (!held) return fail("a key needs \"held\" true or false");
        e.kind = InputScript::Kind::Key;
        e.key = *key;
        e.held = *held;
    } else if (j.contains("tap")) {
        auto name = nameOf("tap");
        if (!name) return fail("\"tap\" must be a non-empty text");
        // No "held" is read for a tap; the module releases it by itself after one sample.
        e.kind = InputScript::Kind::TapButton;
        e.name = *name;
    } else if (j.contains("tapKey")) {
        auto name = nameOf("tapKey");
        auto key = name ? keyCodeFromName(*name) : std::nullopt;
        if (!key) return fail("unknown \"tapKey\"");
        e.kind = InputScript::Kind::TapKey;
        e.key = *key;
    } else if (j.contains("press")) {
        auto path = nameOf("press");
        if (!path) return fail("\"press\" must be a non-empty path");
        // The path is only checked for being non-empty. Whether a control answers to it shows when
        // the event is played.
        e.kind = InputScript::Kind::Press;
        e.name = *path;
    } else if (j.contains("hold")) {
        auto path = nameOf("hold");
        if (!path) return fail("\"hold\" must be a non-empty path");
        auto held = heldOf();
        if (!held) return fail("a hold needs \"held\" true or false");
        e.kind = InputScript::Kind::Hold;
        e.name = *path;
        e.held = *held;
    } else if (j.contains("slider")) {
        auto path = nameOf("slider");
        if (!path) return fail("\"slider\" must be a non-empty path");
        if (!j.contains("value") || !j["value"].is_number())
            return fail("a slider needs a numeric \"value\"");
        e.kind = InputScript::Kind::Slider;
        e.name = *path;
        e.value = j["value"].get<float>();
    } else {
        return fail(
            "no \"axis\", \"button\", \"key\", \"tap\", \"tapKey\", \"press\", \"hold\" or \"slider\"");
    }
    return e;
}

}  // namespace

InputScript InputScript::loadFile(const std::filesystem::path& path) {
    std::string error;
    const std::optional<Json> root = readJsonFile(path, &error);
    if (!root) {
        Log::error("Input script: {0}; no scripted input", error);
        return {};
    }
    // The path becomes the source name in the messages, so a skipped event can be traced to its
    // file.
    return fromJson(*root, path.string());
}

InputScript InputScript::parse(std::string_view json, std::string_view source) {
    // With exceptions off, malformed text yields a discarded value instead of a throw, so it must
    // be tested before any other use.
    Json root = Json::parse(json, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) {
        Log::error("{0} is not valid JSON; no scripted input", source);
        return {};
    }
    return fromJson(root, source);
}

InputScript InputScript::fromJson(const Json& root, std::string_view source) {
    // Accepts a bare list as well as an object with an "events" list. The pointer selects between
    // them without copying the JSON.
    const Json* list = &root;
    if (root.is_object()) {
        if (!root.contains("events")) {
            Log::error("{0} has no \"events\" list; no scripted input", source);
            return {};
        }
        list = &root["events"];
    }
    if (!list->is_array()) {
        Log::error("{0}: the events must be a list; no scripted input", source);
        return {};
    }
    InputScript script;
    for (std::size_t i = 0; i < list->size(); ++i) {
        // Skipped entries leave no gap: if entry 1 of three is bad, the script holds two events,
        // while the warning still names position 1 of the list.
        if (auto e = readEvent((*list)[i], i, source)) script.events_.push_back(std::move(*e));
    }
    return script;
}

// The chained calls check nothing. A negative time, which the JSON path refuses, is simply due the
// first time events are applied.
InputScript& InputScript::press(double time, std::string path) {
    Event e;
    e.time = time;
    e.kind = Kind::Press;
    e.name = std::move(path);
    return add(std::move(e));
}

InputScript& InputScript::hold(double time, std::string path, bool held) {
    Event e;
    e.time = time;
    e.kind = Kind::Hold;
    e.name = std::move(path);
    // Nothing lets go by itself: a hold with true at 1.0 s needs a second one with false, say at
    // 2.5 s, to last 1.5 s.
    e.held = held;
    return add(std::move(e));
}

InputScript& InputScript::slider(double time, std::string path, float value) {
    Event e;
    e.time = time;
    e.kind = Kind::Slider;
    e.name = std::move(path);
    // Passed on to the slider handler unchanged; no range is applied on the way.
    e.value = value;
    return add(std::move(e));
}

InputScript& InputScript::add(Event e) {
    // Append order matters only between events with the same time, where the stable sort in play
    // keeps it. Returning the script lets calls be chained.
    events_.push_back(std::move(e));
    return *this;
}

InputScript& InputScript::axis(double time, std::string name, float value) {
    Event e;
    e.time = time;
    e.kind = Kind::Axis;
    e.name = std::move(name);
    // The value stays until something else sets the axis: 1 at 0.5 s and 0 at 1.5 s keep it pushed
    // for one second.
    e.value = value;
    return add(std::move(e));
}

InputScript& InputScript::button(double time, std::string name, bool held) {
    Event e;
    e.time = time;
    e.kind = Kind::Button;
    e.name = std::move(name);
    // True keeps the button held over the following frames, but only the first of them reports it
    // as going down.
    e.held = held;
    return add(std::move(e));
}

InputScript& InputScript::key(double time, KeyCode k, bool held) {
    Event e;
    e.time = time;
    e.kind = Kind::Key;
    // Takes the code directly, so the name lookup that can reject a JSON entry does not occur
    // here.
    e.key = k;
    e.held = held;
    return add(std::move(e));
}

InputScript& InputScript::tap(double time, std::string name) {
    Event e;
    e.time = time;
    // Two taps of one button that fall due in the same frame merge into a single press, as both
    // only set the same flags before sampling.
    e.kind = Kind::TapButton;
    e.name = std::move(name);
    return add(std::move(e));
}

InputScript& InputScript::tapKey(double time, KeyCode k) {
    Event e;
    e.time = time;
    // If the key is already held when the tap falls due, there is no new down edge, and the key
    // goes up one frame later.
    e.kind = Kind::TapKey;
    e.key = k;
    return add(std::move(e));
}

}  // namespace engine
