/*
 * Builds the small scene that the indicator tests share and resets the static state they would
 * otherwise pass on to each other. A test calls makeViewer, then dino for each target, then runs
 * the engine, and reads the result through part and panelPos. Those two helpers follow the
 * target's panel pointer, so they need at least one frame after dino and a template that yields a
 * panel.
 */
#pragma once
// A 1000 x 500 screen, a camera with the indicator viewer, and dinosaurs carrying indicators.

#include <gtest/gtest.h>

#include "enemies/AI.h"
#include "foundation/DataBaseStrings.h"
#include "missions/IndicatorPanel.h"
#include "missions/IndicatorTarget.h"
#include "missions/IndicatorViewer.h"
#include "missions/LevelControl.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/LogCapture.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/Engine.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Ui.h"

using namespace engine;
using Transitions = IndicatorViewer::Transitions;

// A 1000 x 500 screen, a camera at the origin looking along +z with the viewer on it, and dinosaurs
// (a switched-off brain with alert calls under a switched-off mission controller) carrying indicators.
class IndicatorTest : public ::testing::Test {
  protected:
    // Can be called again inside a test to start a fresh round: it resets the static viewer state
    // and the selected level, but leaves objects already in the engine alone.
    void SetUp() override {
        Screen::setResolution(1000, 500);
        IndicatorViewer::Targets.clear();
        IndicatorViewer::isTracking = IndicatorViewer::trackOnScreen = IndicatorViewer::trackOffScreen = true;
        // A level below 20 counts as a mission; 20 is free play, where no alert call is played.
        SettingsStore::current().setInt(DataBaseStrings::SelectedLevel, 3);
    }
    void TearDown() override { Screen::setResolution(1920, 1080); }

    // Uses one kind of transition for showing and hiding both parts, so a test needs to name only
    // one. The viewer member points to the latest viewer made.
    IndicatorViewer& makeViewer(Transitions kind = Transitions::Scale) {
        Engine::BuildScope scope(engine);
        GameObject& cam = engine.createObject("Main Camera");
        cam.setTag("MainCamera");
        cam.addComponent<Camera>();
        auto& v = cam.addComponent<IndicatorViewer>();
        v.DefaultIndicatorPanel = &panelTemplate;
        v.OnScreenEnableTransition = v.OnScreenDisableTransition = kind;
        v.OffScreenEnableTransition = v.OffScreenDisableTransition = kind;
        viewer = &v;
        return v;
    }

    // Each call makes its own mission object with the dinosaur under it. The controller and the
    // brain are there to be found but are disabled, so neither moves the dinosaur nor runs waves.
    // The calls are filled in before the indicator is added.
    IndicatorTarget& dino(const Vector3& at, bool withCalls = true) {
        Engine::BuildScope scope(engine);
        GameObject& mission = engine.createObject("Level_1");
        auto& control = mission.addComponent<LevelControl>();
        control.setEnabled(false);
        GameObject& d = engine.createObject("Raptor", &mission.transform());
        d.transform().setPosition(at);
        auto& brain = d.addComponent<AI>();
        brain.setEnabled(false);
        if (withCalls) brain.alertSnds = {&call1, &call2};
        return d.addComponent<IndicatorTarget>();
    }

    // True gives the marker for a target in view, false the arrow for one out of view.
    static GameObject& part(const IndicatorTarget& t, bool marker) {
        return marker ? *t.IPanel->OnScreen : *t.IPanel->OffScreen;
    }
    static Vector3 panelPos(const IndicatorTarget& t) { return t.IPanel->transform().position(); }

    // Declared before the engine, so it is destroyed after it: the viewer in the engine keeps a
    // pointer to this template.
    ObjectTemplate panelTemplate{"UI/Indicator", true, [](GameObject& root) {
                                     root.addComponent<RectTransform>();
                                     auto& panel = root.addComponent<IndicatorPanel>();
                                     GameObject& on = Ui::createObject("OnScreen", &root.transform());
                                     on.addComponent<Image>();
                                     GameObject& off = Ui::createObject("OffScreen", &root.transform());
                                     off.addComponent<Image>();
                                     panel.OnScreen = &on;
                                     panel.OffScreen = &off;
                                 }};
    // A frame is 1/64 s, which binary floating point holds exactly, so 0.125 s is exactly 8
    // frames.
    Engine engine{EngineOptions::atFrameTime(1.0 / 64.0)};
    AudioClip& call1 = AudioClip::create("raptor_alert1", 1.0f);
    AudioClip& call2 = AudioClip::create("raptor_alert2", 1.0f);
    IndicatorViewer* viewer = nullptr;
};
