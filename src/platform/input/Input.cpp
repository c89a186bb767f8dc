// The static facade game code reads input through; the state lives in the engine's InputModule.

#include "platform/input/Input.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/input/InputModule.h"
#include "platform/input/InputScript.h"
#include "platform/scene/Engine.h"

namespace engine {

namespace {

// Input state of the running engine; nullptr without one.
InputModule* state() {
    // Looked up afresh on each call, so no module pointer is kept here that could outlive its
    // engine.
    Engine* e = Engine::current();
    return e ? &e->module<InputModule>() : nullptr;
}

const std::string kScrollAxis = "Mouse Scroll Wheel";

}  // namespace

// ---- Input -------------------------------------------------------------------------------------------

float Input::getAxis(std::string_view name) {
    const InputModule* m = state();
    // findAxis never inserts, so polling a name that was never fed leaves the map as it is and
    // reads 0.
    const InputModule::Axis* a = m ? m->findAxis(name) : nullptr;
    return a ? a->smoothed : 0.0f;
}

float Input::getAxisRaw(std::string_view name) {
    const InputModule* m = state();
    const InputModule::Axis* a = m ? m->findAxis(name) : nullptr;
    return a ? a->raw : 0.0f;
}

float Input::mouseScrollDelta() {
    // Takes the raw value, so smoothing configured for this axis has no effect here.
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
    // The edge flags are set once per frame by InputModule::sample, and reading does not clear
    // them: every call within one frame gets the same answer.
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
    // Visits named buttons as well as keys, and runs to the end even after a hit, since
    // forEachSwitch has no early exit.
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
    // Cursor calls act at once instead of waiting for the next sample. Each call appends an entry,
    // even when the mode is unchanged, and each entry holds both mode and visibility, so it can be
    // read without the ones before it.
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
    // Without an engine the answer matches the module's initial value: visible.
    return m ? m->cursorVisible : true;
}

const std::vector<Input::CursorChange>& Input::cursorLog() {
    // Static, so the returned reference stays valid when no engine is running. With an engine the
    // caller sees the live log, which later cursor calls extend.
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
    // Creates the axis if needed and writes only `pending`; `raw` and `smoothed` follow in the
    // next beginFrame.
    if (InputModule* m = state()) m->axis(name).pending = value;
}

void Input::setButton(std::string_view name, bool held) {
    if (InputModule* m = state()) {
        auto& s = m->button(name);
        s.pending = held;
        // Cancels a tap that has not been sampled yet. Otherwise a tap followed by setButton(name,
        // true) before the same frame would still let the button go after one sample.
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
        // The next sample copies `pending` into `held` and then clears it, so the button is down
        // in one frame and up in the following one. On a button that is already held, the tap
        // gives no new down edge but still releases it.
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
    // Fed and smoothed values are kept; the new rates first count in the next beginFrame.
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

namespace {
Input::InterfaceHandlers& installedHandlers() {
    // Built on first use and separate from any engine, so handlers may be installed before an
    // engine runs and stay when it is gone.
    static Input::InterfaceHandlers handlers;
    return handlers;
}
}  // namespace

void Input::setInterfaceHandlers(InterfaceHandlers handlers) {
    // Replaces all three handlers together: a member left empty in the argument is uninstalled,
    // and its events then only log a warning.
    installedHandlers() = std::move(handlers);
}

const Input::InterfaceHandlers& Input::interfaceHandlers() {
    return installedHandlers();
}

}  // namespace engine
