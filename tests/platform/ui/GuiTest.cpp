/*
 * Checks that a test can press an immediate-mode button by its label, with the press arriving
 * during a later frame.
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
class DebugMenu : public Component {
  public:
    // Counts the frames in which the button call returned true.
    int given = 0;
    void Update() override {
        Gui::label({10, 10, 200, 30}, "Debug");
        if (Gui::button({10, 50, 200, 30}, "Give All Weapons")) ++given;
    }
};
}  // namespace

TEST(GuiTest, ATestPressesAnImmediateButtonByItsLabel) {
    Engine engine;
    auto& menu = engine.createObject("menu").addComponent<DebugMenu>();
    engine.step();
    ASSERT_EQ(Gui::items().size(), 2u);
    EXPECT_EQ(Gui::findItem("Give All Weapons")->kind, Gui::Item::Kind::Button);
    Gui::press("Give All Weapons");
    // The press waits until Update calls the button again. It lasts for that one frame, so the
    // next step leaves the count at 1.
    engine.step();
    EXPECT_EQ(menu.given, 1);
    EXPECT_TRUE(Gui::findItem("Give All Weapons")->pressed);
    engine.step();
    EXPECT_EQ(menu.given, 1);
    EXPECT_EQ(Gui::items().size(), 2u);  // only this frame's calls
}
