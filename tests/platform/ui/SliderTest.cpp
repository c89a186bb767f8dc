/*
 * Checks which slider writes reach listeners, and with what value after clamping and rounding.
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
using SliderTest = UiFixture;
}  // namespace

TEST_F(SliderTest, SliderClampsRoundsAndReportsChanges) {
    std::vector<float> seen;
    slider->onValueChanged.add([&](float v) { seen.push_back(v); });
    EXPECT_TRUE(Ui::setSlider("Canvas/MainPanel/MusicSlider", 0.5f));
    slider->setValue(0.5f);                                     // unchanged: no call
    slider->setValue(7.0f);                                     // clamped to 1
    slider->setValue(std::numeric_limits<float>::quiet_NaN());  // to the minimum
    // The value is 0 here, which fits the new range and is already whole, so neither setting adds
    // a report.
    slider->setRange(0.0f, 10.0f);
    slider->setWholeNumbers(true);
    slider->setValue(2.5f);  // to even
    // 0.36 of the range 0 to 10 is 3.6, rounded to 4, so the normalized value reads back as 0.4.
    slider->setNormalizedValue(0.36f);
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 1.0f, 0.0f, 2.0f, 4.0f}));
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.4f);
}
