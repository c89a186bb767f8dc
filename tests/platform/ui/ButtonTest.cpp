/*
 * Drives the fixture's button by its path and checks who gets told. A press goes through Ui to the
 * button and on to its listeners, and the returned bool says whether the button could be reached.
 * The cases cover a listener whose owner is gone, a non-interactable button and an inactive
 * parent.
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
using ButtonTest = UiFixture;
}  // namespace

TEST_F(ButtonTest, ClickBoundToADestroyedOwnerIsSkipped) {
    GameObject& other = engine.createObject("Other");
    Menu& otherMenu = other.addComponent<Menu>();
    int calls = 0;
    button->onClick.add(otherMenu, [&calls] { ++calls; });
    engine.destroy(other);
    engine.step();
    EXPECT_TRUE(Ui::press("Canvas/MainPanel/PlayButton"));
    EXPECT_EQ(calls, 0);
    // The fixture's menu still gets its call, so a dead listener is passed over without ending the
    // round.
    EXPECT_EQ(menu->calls.size(), 1u);
}

TEST_F(ButtonTest, PointerDownAndUpIgnoreInteractableButNotActivity) {
    std::vector<std::string> events;
    button->onPointerDown.add([&] { events.push_back("down"); });
    button->onPointerUp.add([&] { events.push_back("up"); });
    button->interactable = false;
    EXPECT_TRUE(Ui::pointerDown("Canvas/MainPanel/PlayButton"));
    EXPECT_TRUE(button->pressed());
    EXPECT_TRUE(Ui::pointerUp("Canvas/MainPanel/PlayButton"));
    panel->setActive(false);
    LogCapture log;
    // With the panel inactive the press is refused, and the event list below gains no second
    // "down".
    EXPECT_FALSE(Ui::pointerDown("Canvas/MainPanel/PlayButton"));
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));
}
