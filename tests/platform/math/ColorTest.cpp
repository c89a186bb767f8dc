/*
 * Checks that color blending stops at its ends and that the operators treat alpha like the other
 * channels.
 */
#include <gtest/gtest.h>

#include "MathAssertions.h"

using namespace math_test;

TEST(Color, LerpClampsAndOperatorsWorkPerChannel) {
    EXPECT_EQ(Color::lerp(Color::black(), Color::white(), 2.0f), Color::white());
    EXPECT_EQ(Color::lerp(Color::black(), Color::white(), -1.0f), Color::black());
    EXPECT_EQ(Color::lerp(Color::clear(), Color::red(), 0.5f), Color(0.5f, 0, 0, 0.5f));
    EXPECT_EQ(Color::white() * Color(0.5f, 0.25f, 1, 0), Color(0.5f, 0.25f, 1, 0));
    EXPECT_EQ(Color::white() * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
    // Alpha goes 1 + 1 - 1 = 1; clamping the sum before the subtraction would leave 0.
    EXPECT_EQ(Color::red() + Color::green() - Color::red(), Color(0, 1, 0, 1));
    EXPECT_EQ(Color::gray().withAlpha(0.0f), Color(0.5f, 0.5f, 0.5f, 0.0f));
}
