/*
 * Builds a small canvas tree in the fixture's constructor, so a test body starts with its controls
 * in place and unshared with other tests. A click on the button runs a lambda that records into
 * the menu component, where tests read what arrived. A helper compares vectors within a tolerance.
 */
#pragma once
// The interface the ui tests share: Canvas/MainPanel/{PlayButton, SoundToggle, MusicSlider, Title} on a
// 1000 x 500 screen, with a handler component bound to the button.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Gui.h"
#include "platform/ui/Image.h"
#include "platform/ui/Overlay.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Ui.h"

namespace engine::ui_test {

// A handler component the way content binds one: calls with a constant argument are recorded.
class Menu : public Component {
  public:
    // In order of arrival, repeats included, so tests can check both how often and in which order
    // the handler ran.
    std::vector<std::string> calls;
    void Setting_Press(const std::string& what) { calls.push_back(what); }
};

// Canvas/MainPanel/{PlayButton, SoundToggle, MusicSlider, Title} on a 1000 × 500 screen.
class UiFixture : public ::testing::Test {
  protected:
    UiFixture() {
        Ui::setScreenSize({1000.0f, 500.0f});
        canvasObject = &Ui::createObject("Canvas");
        canvas = &canvasObject->addComponent<Canvas>();
        canvasObject->addComponent<GraphicRaycaster>();
        menu = &canvasObject->addComponent<Menu>();
        panel = &Ui::createObject("MainPanel", &canvasObject->transform());
        panel->getComponent<RectTransform>()->setSizeDelta({400.0f, 300.0f});

        GameObject& play = Ui::createObject("PlayButton", &panel->transform());
        play.addComponent<Image>();
        button = &play.addComponent<Button>();
        // The handler is added with its owner, the call and a label. The label is plain text that
        // tests read back; the argument really passed is the one in the lambda, so the two must be
        // kept in step.
        button->onClick.add(
            *menu, [m = menu] { m->Setting_Press("Play"); }, "Setting_Press(Play)");

        toggle = &Ui::createObject("SoundToggle", &panel->transform()).addComponent<Toggle>();
        slider = &Ui::createObject("MusicSlider", &panel->transform()).addComponent<Slider>();
        title = &Ui::createObject("Title", &panel->transform()).addComponent<Text>();
    }

    // Declared first, so it is built before the constructor body creates objects. The pointers
    // below own nothing: an object that a test destroys leaves its pointer dangling.
    Engine engine;
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
    Menu* menu = nullptr;
    GameObject* panel = nullptr;
    Button* button = nullptr;
    Toggle* toggle = nullptr;
    Slider* slider = nullptr;
    Text* title = nullptr;
};

inline void expectNear(const Vector2& actual, const Vector2& expected) {
    // Each axis is checked by itself, so a failure shows which one is off.
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

}  // namespace engine::ui_test
