/*
 * Turns fed input into state that holds still for a whole frame. Feeding writes only `pending`
 * fields; beginFrame first applies the timeline events that are due, then samples each axis and
 * switch, so a scripted event is visible in the very frame it falls due. play splits a script into
 * a queue by time and one by frame, both counted from the clock at the moment of the call. Press,
 * hold and slider events bypass this state and go to the installed interface handlers.
 */
#include "platform/input/InputModule.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/scene/Engine.h"

namespace engine {

namespace {

// A timeline's press, hold or slider event, handed to the interface layer.
void applyInterfaceEvent(const InputScript::Event& ev) {
    const Input::InterfaceHandlers& h = Input::interfaceHandlers();
    if (ev.kind == InputScript::Kind::Press) {
        Log::info("Input: press {0}", ev.name);
        // Calling an empty std::function throws, so each handler is tested first and a lacking one
        // costs only a warning. The handlers' bool result is not used.
        if (!h.press) {
            Log::warning("Input: no interface handler is installed; the press of {0} does nothing", ev.name);
        } else {
            h.press(ev.name);
        }
        return;
    }
    if (ev.kind == InputScript::Kind::Hold) {
        Log::info("Input: {0} {1}", ev.held ? "hold" : "let go of", ev.name);
        if (!h.hold) {
            Log::warning("Input: no interface handler is installed; the hold of {0} does nothing", ev.name);
        } else {
            h.hold(ev.name, ev.held);
        }
        return;
    }
    Log::info("Input: slider {0} to {1}", ev.name, ev.value);
    if (!h.setSlider) {
        Log::warning("Input: no interface handler is installed; the slider {0} stays", ev.name);
    } else {
        h.setSlider(ev.name, ev.value);
    }
}

}  // namespace

// ---- the playing timeline ----------------------------------------------------------------------------

struct InputModule::Playback {
    std::vector<InputScript::Event> timed;   // by time, stable
    std::vector<InputScript::Event> framed;  // by frame, stable
    // Index of the first event not yet applied. Both indices only move forward, so an event is
    // applied at most once per playback.
    std::size_t nextTimed = 0;
    std::size_t nextFramed = 0;
    double startTime = 0.0;
    long long startFrame = 0;

    // Also true at once for an empty script, where both indices equal the sizes.
    bool finished() const { return nextTimed >= timed.size() && nextFramed >= framed.size(); }
};

// ---- InputModule -------------------------------------------------------------------------------------

InputModule::InputModule() = default;
// Defined here because the unique_ptr must see the complete Playback type to delete it, and the
// header only declares it.
InputModule::~InputModule() = default;

InputModule::Axis& InputModule::axis(std::string_view name) {
    auto it = axes_.find(name);
    // The std::string key is built only when the name is new; a fresh axis starts at 0 with
    // instant smoothing.
    if (it == axes_.end()) it = axes_.emplace(std::string(name), Axis{}).first;
    return it->second;
}

const InputModule::Axis* InputModule::findAxis(std::string_view name) const {
    auto it = axes_.find(name);
    return it == axes_.end() ? nullptr : &it->second;
}

InputModule::Switch& InputModule::button(std::string_view name) {
    auto it = buttons_.find(name);
    if (it == buttons_.end()) it = buttons_.emplace(std::string(name), Switch{}).first;
    return it->second;
}

const InputModule::Switch* InputModule::findButton(std::string_view name) const {
    auto it = buttons_.find(name);
    return it == buttons_.end() ? nullptr : &it->second;
}

InputModule::Switch& InputModule::key(KeyCode k) {
    // operator[] inserts a released switch for a new key; findKey is the lookup that does not
    // insert.
    return keys_[k];
}

const InputModule::Switch* InputModule::findKey(KeyCode k) const {
    auto it = keys_.find(k);
    return it == keys_.end() ? nullptr : &it->second;
}

void InputModule::releaseAll() {
    // Only `pending` is reset, so held switches still report `up` in the next sample and a
    // smoothed axis falls back at its gravity. A playing timeline goes on and may feed new values.
    for (auto& [name, a] : axes_) a.pending = 0.0f;
    for (auto& [name, b] : buttons_) {
        b.pending = false;
        b.releaseAfterSample = false;
    }
    for (auto& [k, s] : keys_) {
        s.pending = false;
        s.releaseAfterSample = false;
    }
}

void InputModule::play(InputScript script) {
    auto p = std::make_unique<Playback>();
    for (const auto& e : script.events()) {
        (e.frame >= 0 ? p->framed : p->timed).push_back(e);
    }
    // The sort must be stable: events with equal times keep their script order, so an axis set to
    // 1 and then to 0 at the same time ends at 0.
    std::stable_sort(p->timed.begin(), p->timed.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    std::stable_sort(p->framed.begin(), p->framed.end(),
                     [](const auto& a, const auto& b) { return a.frame < b.frame; });
    if (Engine* e = Engine::current()) {
        // Event times count from here: an event at 2.0 s, played when the clock reads 10.0, is due
        // at 12.0.
        p->startTime = e->clock().unscaledTime;
        p->startFrame = e->clock().frame;
    }
    playback_ = std::move(p);
}

bool InputModule::scriptPlaying() const {
    // Turns false once the last event has been applied, even if a tap it started is still to be
    // released.
    return playback_ && !playback_->finished();
}

void InputModule::applyDueScriptEvents() {
    if (!playback_) return;
    Engine* e = Engine::current();
    if (!e) return;
    Playback& p = *playback_;
    const double elapsed = e->clock().unscaledTime - p.startTime;
    const long long frames = e->clock().frame - p.startFrame;

    // Writes the same `pending` fields as the Input setters. As it runs just before sampling, a
    // due event overrides what was fed to the same control since the last frame.
    auto apply = [this](const InputScript::Event& ev) {
        switch (ev.kind) {
            case InputScript::Kind::Axis:
                axis(ev.name).pending = ev.value;
                break;
            case InputScript::Kind::Button: {
                Switch& s = button(ev.name);
                s.pending = ev.held;
                s.releaseAfterSample = false;
                break;
            }
            case InputScript::Kind::Key: {
                Switch& s = key(ev.key);
                s.pending = ev.held;
                s.releaseAfterSample = false;
                break;
            }
            case InputScript::Kind::TapButton: {
                Switch& s = button(ev.name);
                s.pending = true;
                s.releaseAfterSample = true;
                break;
            }
            case InputScript::Kind::TapKey: {
                Switch& s = key(ev.key);
                s.pending = true;
                s.releaseAfterSample = true;
                break;
            }
            case InputScript::Kind::Press:
            case InputScript::Kind::Hold:
            case InputScript::Kind::Slider:
                // Handlers run before this frame is sampled, so input that a handler feeds through
                // Input already counts in this frame.
                applyInterfaceEvent(ev);
                break;
        }
    };
    // A small tolerance so an event at 0.5 s lands on the frame whose clock reads 0.5 s.
    while (p.nextTimed < p.timed.size() && p.timed[p.nextTimed].time <= elapsed + 1e-9)
        apply(p.timed[p.nextTimed++]);
    // Frame 0 is treated as 1, so such an event waits until the clock is at least one frame past
    // the start. Frame events come after timed ones and win when both set the same control.
    while (p.nextFramed < p.framed.size() && std::max(p.framed[p.nextFramed].frame, 1LL) <= frames) {
        apply(p.framed[p.nextFramed++]);
    }
}

void InputModule::sample(Switch& s) {
    // The old state must be read before `held` is overwritten, as both edges come from comparing
    // the two.
    const bool was = s.held;
    s.held = s.pending;
    s.down = s.held && !was;
    s.up = !s.held && was;
    // Must follow the copy into `held`, or a tap would never be seen. Frame 1 gives `held` and
    // `down`, frame 2 gives `up`.
    if (s.releaseAfterSample) {
        s.pending = false;
        s.releaseAfterSample = false;
    }
}

void InputModule::beginFrame() {
    applyDueScriptEvents();
    const float dt = Engine::current() ? Engine::current()->clock().unscaledDeltaTime : 0.0f;
    for (auto& [name, a] : axes_) {
        a.raw = a.pending;
        const AxisSmoothing& sm = a.smoothing;
        // With snap, going from 0.8 toward -1 with a step of 0.3 gives -0.3; without it the axis
        // would first pass through 0.5.
        if (sm.snap && a.raw != 0.0f && a.smoothed != 0.0f && (a.raw > 0.0f) != (a.smoothed > 0.0f)) {
            a.smoothed = 0.0f;
        }
        // Sensitivity applies to any non-zero target, even one nearer to 0 than the current value;
        // gravity applies only when the target is 0.
        const float rate = a.raw != 0.0f ? sm.sensitivity : sm.gravity;
        if (rate <= 0.0f) {
            a.smoothed = a.raw;
        } else {
            const float step = rate * dt;
            const float diff = a.raw - a.smoothed;
            // Lands exactly on the target when it is within one step, so the value neither
            // overshoots nor swings around it: 0.9 toward 1 with a step of 0.3 gives 1.
            a.smoothed = std::fabs(diff) <= step ? a.raw : a.smoothed + (diff > 0.0f ? step : -step);
        }
    }
    for (auto& [name, b] : buttons_) sample(b);
    for (auto& [k, s] : keys_) sample(s);
}

}  // namespace engine
