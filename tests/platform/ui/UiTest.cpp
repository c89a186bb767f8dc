/*
 * Exercises the UI by path and by screen point on the shared fixture tree. Presses go through
 * Ui::press or Ui::clickAt, and the menu's recorded calls show whether they reached the handler.
 * Tests change the tree or a control's state first, then check that look-ups, hits and refusals
 * follow the change.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "UiFixture.h"

using namespace engine;
using namespace engine::ui_test;

namespace {
using UiTest = UiFixture;
}  // namespace

TEST_F(UiTest, PressByPathReachesTheBoundHandler) {
    EXPECT_EQ(Ui::find("Canvas/MainPanel/PlayButton"), &button->gameObject());
    EXPECT_EQ(Ui::pathOf(button->gameObject()), "Canvas/MainPanel/PlayButton");
    EXPECT_TRUE(Ui::press("Canvas/MainPanel/PlayButton"));
    // Pressed twice on purpose: the handler must stay bound after the first press and run once for
    // each.
    EXPECT_TRUE(Ui::press("Canvas/MainPanel/PlayButton"));
    EXPECT_EQ(menu->calls, (std::vector<std::string>{"Play", "Play"}));
    EXPECT_EQ(button->onClick.label(0), "Setting_Press(Play)");
    // The button was given no image explicitly: it finds the one on its own object.
    EXPECT_EQ(button->image(), button->getComponent<Image>());
}

TEST_F(UiTest, ControlsThatCannotAnswerRefuseWithAWarning) {
    // One reason to refuse: arrange spoils a single condition, path is what gets pressed, and what
    // names the case when a check fails.
    struct Case {
        const char* what;
        std::function<void()> arrange;
        const char* path;
    };
    // The group sits on the panel, not on the button, so its case shows that a refusal is
    // inherited from a parent.
    auto& group = panel->addComponent<CanvasGroup>();
    const std::vector<Case> cases = {
        {"missing object", [] {}, "Canvas/MainPanel/Nope"},
        {"not a control", [] {}, "Canvas/MainPanel/Title"},
        {"not interactable", [&] { button->interactable = false; }, "Canvas/MainPanel/PlayButton"},
        {"panel inactive", [&] { panel->setActive(false); }, "Canvas/MainPanel/PlayButton"},
        {"button disabled", [&] { button->setEnabled(false); }, "Canvas/MainPanel/PlayButton"},
        {"group not interactable", [&] { group.interactable = false; }, "Canvas/MainPanel/PlayButton"},
    };
    for (const auto& c : cases) {
        // The cases share one tree, so whatever the last one spoiled is put right before the next
        // is arranged. Without this a press could be refused for an earlier case's reason.
        button->interactable = true;
        button->setEnabled(true);
        panel->setActive(true);
        group.interactable = true;
        c.arrange();
        // Captured only after arranging, so the single warning counted below comes from the press.
        LogCapture log;
        EXPECT_FALSE(Ui::press(c.path)) << c.what;
        EXPECT_EQ(log.count(LogLevel::Warning), 1) << c.what;
    }
    EXPECT_TRUE(menu->calls.empty());
}

TEST_F(UiTest, RaycastFindsTheTopMostTargetAndClickAtPressesItsButton) {
    // The title comes later in the tree than the button, so as a pointer target it could be hit in
    // front of it.
    title->raycastTarget = false;
    RectTransform* play = button->getComponent<RectTransform>();
    play->setSizeDelta({100.0f, 40.0f});
    // A label drawn over the button's left half, later in the tree, with no pointer target.
    GameObject& label = Ui::createObject("Label", &panel->transform());
    label.getComponent<RectTransform>()->setSizeDelta({50.0f, 40.0f});
    // The button covers x 450 to 550 around the screen's centre and the label 450 to 500. So 480
    // lies on both, 530 on the button alone and 560 on neither.
    label.getComponent<RectTransform>()->setAnchoredPosition({-25.0f, 0.0f});
    Text& labelText = label.addComponent<Text>();
    labelText.raycastTarget = false;

    EXPECT_EQ(Ui::raycast({480.0f, 250.0f}), (std::vector<Graphic*>{button->image()}));
    EXPECT_TRUE(Ui::raycast({560.0f, 250.0f}).empty());
    labelText.raycastTarget = true;
    // The order is front to back: the label, drawn later, comes first.
    EXPECT_EQ(Ui::raycast({480.0f, 250.0f}), (std::vector<Graphic*>{&labelText, button->image()}));
    EXPECT_FALSE(Ui::clickAt({480.0f, 250.0f}));  // the label takes the pointer
    EXPECT_TRUE(Ui::clickAt({530.0f, 250.0f}));
    EXPECT_EQ(menu->calls.size(), 1u);

    // Rotated a quarter turn, the button stands upright; scaled flat it has no area.
    play->setLocalEulerAngles({0.0f, 0.0f, 90.0f});
    // The 100 x 40 button now covers x 480 to 520 and y 200 to 300: 290 up is inside, 540 across
    // is outside.
    EXPECT_TRUE(play->containsScreenPoint({500.0f, 290.0f}));
    EXPECT_FALSE(play->containsScreenPoint({540.0f, 250.0f}));
    play->setLocalScale({0.0f, 1.0f, 1.0f});
    // Even the button's centre is refused once its width is zero.
    EXPECT_FALSE(play->containsScreenPoint({500.0f, 250.0f}));
}

TEST_F(UiTest, PathsFollowObjectsThatMoveBetweenRootsComeAndGo) {
    // A second root of the same name: a path under either one is found; moved under another root, an
    // object's path is its new one; a root made a child, or destroyed, no longer starts a path.
    GameObject& other = Ui::createObject("Canvas");
    GameObject& hud = Ui::createObject("Hud", &other.transform());
    // The first root named Canvas has no Hud, so the look-up must go on to the next root of that
    // name instead of giving up.
    EXPECT_EQ(Ui::find("Canvas/Hud"), &hud);
    EXPECT_EQ(Ui::find("Canvas/MainPanel/PlayButton"), &button->gameObject());

    button->gameObject().transform().setParent(&hud.transform(), false);
    EXPECT_EQ(Ui::find("Canvas/MainPanel/PlayButton"), nullptr);
    EXPECT_EQ(Ui::find("Canvas/Hud/PlayButton"), &button->gameObject());

    GameObject& loose = Ui::createObject("Loose");
    EXPECT_EQ(Ui::find("Loose"), &loose);
    loose.transform().setParent(&hud.transform(), false);
    EXPECT_EQ(Ui::find("Loose"), nullptr);
    EXPECT_EQ(Ui::find("Canvas/Hud/Loose"), &loose);
    loose.transform().setParent(nullptr, false);
    // Detached again, it is a root once more. It also no longer hangs below the tree destroyed
    // next.
    EXPECT_EQ(Ui::find("Loose"), &loose);

    // The button was moved under this tree and goes with it, so the checks after the step use only
    // the first canvas.
    engine.destroy(other);
    EXPECT_EQ(Ui::find("Canvas/Hud/PlayButton"), nullptr);  // marked for destruction: gone from look-ups
    engine.step();
    EXPECT_EQ(Ui::find("Canvas/Hud"), nullptr);
    // Compared with a search from the canvas's own transform, which does not depend on the list of
    // roots.
    EXPECT_EQ(Ui::find("Canvas/MainPanel/Title"),
              &canvasObject->transform().find("MainPanel/Title")->gameObject());
}
