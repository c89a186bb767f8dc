#include "platform/input/Input.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/input/InputScript.h"
#include "platform/scene/Engine.h"

namespace engine {

// ---- key names ---------------------------------------------------------------------------------------

namespace {

struct KeyName {
    KeyCode key;
    std::string_view name;
};

constexpr std::array kKeyNames{
    KeyName{KeyCode::None, "None"},
    KeyName{KeyCode::Escape, "Escape"},
    KeyName{KeyCode::Return, "Return"},
    KeyName{KeyCode::Space, "Space"},
    KeyName{KeyCode::Tab, "Tab"},
    KeyName{KeyCode::Backspace, "Backspace"},
    KeyName{KeyCode::LeftShift, "LeftShift"},
    KeyName{KeyCode::LeftControl, "LeftControl"},
    KeyName{KeyCode::UpArrow, "UpArrow"},
    KeyName{KeyCode::DownArrow, "DownArrow"},
    KeyName{KeyCode::LeftArrow, "LeftArrow"},
    KeyName{KeyCode::RightArrow, "RightArrow"},
    KeyName{KeyCode::F1, "F1"},
    KeyName{KeyCode::F2, "F2"},
    KeyName{KeyCode::F3, "F3"},
    KeyName{KeyCode::F4, "F4"},
    KeyName{KeyCode::F5, "F5"},
    KeyName{KeyCode::F6, "F6"},
    KeyName{KeyCode::F7, "F7"},
    KeyName{KeyCode::F8, "F8"},
    KeyName{KeyCode::F9, "F9"},
    KeyName{KeyCode::F10, "F10"},
    KeyName{KeyCode::F11, "F11"},
    KeyName{KeyCode::F12, "F12"},
    KeyName{KeyCode::A, "A"},
    KeyName{KeyCode::B, "B"},
    KeyName{KeyCode::C, "C"},
    KeyName{KeyCode::D, "D"},
    KeyName{KeyCode::E, "E"},
    KeyName{KeyCode::F, "F"},
    KeyName{KeyCode::G, "G"},
    KeyName{KeyCode::H, "H"},
    KeyName{KeyCode::I, "I"},
    KeyName{KeyCode::J, "J"},
    KeyName{KeyCode::K, "K"},
    KeyName{KeyCode::L, "L"},
    KeyName{KeyCode::M, "M"},
    KeyName{KeyCode::N, "N"},
    KeyName{KeyCode::O, "O"},
    KeyName{KeyCode::P, "P"},
    KeyName{KeyCode::Q, "Q"},
    KeyName{KeyCode::R, "R"},
    KeyName{KeyCode::S, "S"},
    KeyName{KeyCode::T, "T"},
    KeyName{KeyCode::U, "U"},
    KeyName{KeyCode::V, "V"},
    KeyName{KeyCode::W, "W"},
    KeyName{KeyCode::X, "X"},
    KeyName{KeyCode::Y, "Y"},
    KeyName{KeyCode::Z, "Z"},
    KeyName{KeyCode::Alpha0, "Alpha0"},
    KeyName{KeyCode::Alpha1, "Alpha1"},
    KeyName{KeyCode::Alpha2, "Alpha2"},
    KeyName{KeyCode::Alpha3, "Alpha3"},
    KeyName{KeyCode::Alpha4, "Alpha4"},
    KeyName{KeyCode::Alpha5, "Alpha5"},
    KeyName{KeyCode::Alpha6, "Alpha6"},
    KeyName{KeyCode::Alpha7, "Alpha7"},
    KeyName{KeyCode::Alpha8, "Alpha8"},
    KeyName{KeyCode::Alpha9, "Alpha9"},
    KeyName{KeyCode::Mouse0, "Mouse0"},
    KeyName{KeyCode::Mouse1, "Mouse1"},
    KeyName{KeyCode::Mouse2, "Mouse2"},
};

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Input state of the running engine; nullptr without one.
InputModule* state() {
    Engine* e = Engine::current();
    return e ? &e->module<InputModule>() : nullptr;
}

const std::string kScrollAxis = "Mouse Scroll Wheel";

}  // namespace

std::optional<KeyCode> keyCodeFromName(std::string_view name) {
    if (equalsIgnoreCase(name, "Back")) return KeyCode::Back;
    for (const auto& k : kKeyNames) {
        if (equalsIgnoreCase(name, k.name)) return k.key;
    }
    return std::nullopt;
}

std::string_view keyCodeName(KeyCode key) {
    for (const auto& k : kKeyNames) {
        if (k.key == key) return k.name;
    }
    return "None";
}

// ---- the playing timeline ----------------------------------------------------------------------------

struct InputModule::Playback {
    std::vector<InputScript::Event> timed;   // by time, stable
    std::vector<InputScript::Event> framed;  // by frame, stable
    std::size_t nextTimed = 0;
    std::size_t nextFramed = 0;
    double startTime = 0.0;
    long long startFrame = 0;

    bool finished() const { return nextTimed >= timed.size() && nextFramed >= framed.size(); }
};

// ---- InputModule -------------------------------------------------------------------------------------

InputModule::InputModule() = default;
InputModule::~InputModule() = default;

InputModule::Axis& InputModule::axis(std::string_view name) {
    auto it = axes_.find(name);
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
    return keys_[k];
}

const InputModule::Switch* InputModule::findKey(KeyCode k) const {
    auto it = keys_.find(k);
    return it == keys_.end() ? nullptr : &it->second;
}

void InputModule::releaseAll() {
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
    std::stable_sort(p->timed.begin(), p->timed.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    std::stable_sort(p->framed.begin(), p->framed.end(),
                     [](const auto& a, const auto& b) { return a.frame < b.frame; });
    if (Engine* e = Engine::current()) {
        p->startTime = e->clock().unscaledTime;
        p->startFrame = e->clock().frame;
    }
    playback_ = std::move(p);
}

bool InputModule::scriptPlaying() const {
    return playback_ && !playback_->finished();
}

void InputModule::applyDueScriptEvents() {
    if (!playback_) return;
    Engine* e = Engine::current();
    if (!e) return;
    Playback& p = *playback_;
    const double elapsed = e->clock().unscaledTime - p.startTime;
    const long long frames = e->clock().frame - p.startFrame;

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
        }
    };
    // A small tolerance so an event at 0.5 s lands on the frame whose clock reads 0.5 s.
    while (p.nextTimed < p.timed.size() && p.timed[p.nextTimed].time <= elapsed + 1e-9)
        apply(p.timed[p.nextTimed++]);
    while (p.nextFramed < p.framed.size() && std::max(p.framed[p.nextFramed].frame, 1LL) <= frames) {
        apply(p.framed[p.nextFramed++]);
    }
}

void InputModule::sample(Switch& s) {
    const bool was = s.held;
    s.held = s.pending;
    s.down = s.held && !was;
    s.up = !s.held && was;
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
        if (sm.snap && a.raw != 0.0f && a.smoothed != 0.0f && (a.raw > 0.0f) != (a.smoothed > 0.0f)) {
            a.smoothed = 0.0f;
        }
        const float rate = a.raw != 0.0f ? sm.sensitivity : sm.gravity;
        if (rate <= 0.0f) {
            a.smoothed = a.raw;
        } else {
            const float step = rate * dt;
            const float diff = a.raw - a.smoothed;
            a.smoothed = std::fabs(diff) <= step ? a.raw : a.smoothed + (diff > 0.0f ? step : -step);
        }
    }
    for (auto& [name, b] : buttons_) sample(b);
    for (auto& [k, s] : keys_) sample(s);
}

// ---- Input -------------------------------------------------------------------------------------------

float Input::getAxis(std::string_view name) {
    const InputModule* m = state();
    const InputModule::Axis* a = m ? m->findAxis(name) : nullptr;
    return a ? a->smoothed : 0.0f;
}

float Input::getAxisRaw(std::string_view name) {
    const InputModule* m = state();
    const InputModule::Axis* a = m ? m->findAxis(name) : nullptr;
    return a ? a->raw : 0.0f;
}

float Input::mouseScrollDelta() {
    return getAxisRaw(kScrollAxis);
}

bool Input::getButton(std::string_view name) {
    const InputModule* m = state();
    const InputModule::Switch* s = m ? m->findButton(name) : nullptr;
    return s && s->held;
}

bool Input::getButtonDown(std::string_view name) {
    const InputModule* m = state();
    const InputModule::Switch* s = m ? m->findButton(name) : nullptr;
    return s && s->down;
}

bool Input::getButtonUp(std::string_view name) {
    const InputModule* m = state();
    const InputModule::Switch* s = m ? m->findButton(name) : nullptr;
    return s && s->up;
}

bool Input::getKey(KeyCode key) {
    const InputModule* m = state();
    const InputModule::Switch* s = m ? m->findKey(key) : nullptr;
    return s && s->held;
}

bool Input::getKeyDown(KeyCode key) {
    const InputModule* m = state();
    const InputModule::Switch* s = m ? m->findKey(key) : nullptr;
    return s && s->down;
}

bool Input::getKeyUp(KeyCode key) {
    const InputModule* m = state();
    const InputModule::Switch* s = m ? m->findKey(key) : nullptr;
    return s && s->up;
}

bool Input::anyKey() {
    InputModule* m = state();
    if (!m) return false;
    bool any = false;
    m->forEachSwitch([&](const InputModule::Switch& s) { any = any || s.held; });
    return any;
}

bool Input::anyKeyDown() {
    InputModule* m = state();
    if (!m) return false;
    bool any = false;
    m->forEachSwitch([&](const InputModule::Switch& s) { any = any || s.down; });
    return any;
}

void Input::setCursorLockMode(CursorLockMode mode) {
    Engine* e = Engine::current();
    if (!e) return;
    InputModule& m = e->module<InputModule>();
    m.lockMode = mode;
    m.cursorLog.push_back({e->clock().frame, e->clock().unscaledTime, m.lockMode, m.cursorVisible});
}

CursorLockMode Input::cursorLockMode() {
    const InputModule* m = state();
    return m ? m->lockMode : CursorLockMode::None;
}

void Input::setCursorVisible(bool visible) {
    Engine* e = Engine::current();
    if (!e) return;
    InputModule& m = e->module<InputModule>();
    m.cursorVisible = visible;
    m.cursorLog.push_back({e->clock().frame, e->clock().unscaledTime, m.lockMode, m.cursorVisible});
}

bool Input::cursorVisible() {
    const InputModule* m = state();
    return m ? m->cursorVisible : true;
}

const std::vector<Input::CursorChange>& Input::cursorLog() {
    static const std::vector<CursorChange> none;
    const InputModule* m = state();
    return m ? m->cursorLog : none;
}

bool Input::runningOnPhone() {
    const InputModule* m = state();
    return m && m->runningOnPhone;
}

void Input::setRunningOnPhone(bool phone) {
    if (InputModule* m = state()) m->runningOnPhone = phone;
}

void Input::setAxis(std::string_view name, float value) {
    if (InputModule* m = state()) m->axis(name).pending = value;
}

void Input::setButton(std::string_view name, bool held) {
    if (InputModule* m = state()) {
        auto& s = m->button(name);
        s.pending = held;
        s.releaseAfterSample = false;
    }
}

void Input::setKey(KeyCode key, bool held) {
    if (InputModule* m = state()) {
        auto& s = m->key(key);
        s.pending = held;
        s.releaseAfterSample = false;
    }
}

void Input::tapButton(std::string_view name) {
    if (InputModule* m = state()) {
        auto& s = m->button(name);
        s.pending = true;
        s.releaseAfterSample = true;
    }
}

void Input::tapKey(KeyCode key) {
    if (InputModule* m = state()) {
        auto& s = m->key(key);
        s.pending = true;
        s.releaseAfterSample = true;
    }
}

void Input::releaseAll() {
    if (InputModule* m = state()) m->releaseAll();
}

void Input::configureAxis(std::string_view name, AxisSmoothing smoothing) {
    if (InputModule* m = state()) m->axis(name).smoothing = smoothing;
}

void Input::play(InputScript script) {
    if (InputModule* m = state()) {
        m->play(std::move(script));
    } else {
        Log::warning("Input script ignored: no engine is running");
    }
}

bool Input::scriptPlaying() {
    const InputModule* m = state();
    return m && m->scriptPlaying();
}

}  // namespace engine
