#pragma once
// The per-engine state behind the Input facade: what was fed, sampled once per frame, and the playing input
// script. Game code reads input through Input (Input.h) and never needs this header.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/StringMap.h"
#include "platform/input/Input.h"
#include "platform/scene/EngineModule.h"

namespace engine {

// Created on first use; samples what was fed at the start of each frame.
class InputModule : public EngineModule {
  public:
    InputModule();
    ~InputModule() override;

    void beginFrame() override;
    int moduleOrder() const override { return -1000; }  // before every other module reads input

    struct Axis {
        float pending = 0.0f;  // fed, not yet sampled
        float raw = 0.0f;
        float smoothed = 0.0f;
        AxisSmoothing smoothing;
    };
    struct Switch {
        bool pending = false;
        bool releaseAfterSample = false;  // a tap
        bool held = false;
        bool down = false;
        bool up = false;
    };

    Axis& axis(std::string_view name);
    const Axis* findAxis(std::string_view name) const;
    Switch& button(std::string_view name);
    const Switch* findButton(std::string_view name) const;
    Switch& key(KeyCode key);
    const Switch* findKey(KeyCode key) const;
    void releaseAll();
    template <class F>
    void forEachSwitch(F&& f) const {
        for (const auto& [name, b] : buttons_) f(b);
        for (const auto& [k, s] : keys_) f(s);
    }

    void play(InputScript script);
    bool scriptPlaying() const;

    CursorLockMode lockMode = CursorLockMode::None;
    bool cursorVisible = true;
    std::vector<Input::CursorChange> cursorLog;
    bool runningOnPhone = false;

  private:
    template <class V>
    using NameMap = StringMap<V>;

    void applyDueScriptEvents();
    static void sample(Switch& s);

    NameMap<Axis> axes_;
    NameMap<Switch> buttons_;
    std::unordered_map<KeyCode, Switch> keys_;

    struct Playback;
    std::unique_ptr<Playback> playback_;
};

}  // namespace engine
