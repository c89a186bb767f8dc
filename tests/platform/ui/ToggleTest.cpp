/*
 * Checks that a toggle calls its listeners when its state changes, and not for repeated or silent
 * writes.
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
using ToggleTest = UiFixture;
}  // namespace

TEST_F(ToggleTest, ToggleReportsOnlyRealChanges) {
    std::vector<bool> seen;
    toggle->onValueChanged.add([&](bool on) { seen.push_back(on); });
    toggle->setIsOn(true);  // already on
    EXPECT_TRUE(Ui::press("Canvas/MainPanel/SoundToggle"));
    // The press has already switched it off, so this succeeds without a report. Only the press and
    // the last setToggle are heard.
    EXPECT_TRUE(Ui::setToggle("Canvas/MainPanel/SoundToggle", false));
    toggle->setIsOnWithoutNotify(true);
    EXPECT_TRUE(Ui::setToggle("Canvas/MainPanel/SoundToggle", false));
    EXPECT_EQ(seen, (std::vector<bool>{false, false}));
    EXPECT_FALSE(toggle->isOn());
}
