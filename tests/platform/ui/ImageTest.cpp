/*
 * Checks that an image keeps its fill amount between 0 and 1 and can take its size from its
 * sprite.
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
using ImageTest = UiFixture;
}  // namespace

TEST_F(ImageTest, ImageFillIsClampedAndNativeSizeComesFromTheSprite) {
    Image* image = button->image();
    const float fills[][2] = {
        {0.25f, 0.25f}, {-1.0f, 0.0f}, {2.0f, 1.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    // NaN needs its own case because it compares false with both limits and would slip through a
    // plain clamp; here it must become 0.
    for (const auto& f : fills) {
        image->setFillAmount(f[0]);
        EXPECT_FLOAT_EQ(image->fillAmount(), f[1]) << f[0];
    }
    Sprite& sprite = Sprite::create("ui-test-coin", nullptr, {64.0f, 32.0f});
    image->setSprite(&sprite);
    image->setNativeSize();
    expectNear(image->rectTransform()->sizeDelta(), {64.0f, 32.0f});
    EXPECT_EQ(image->sprite(), &sprite);
}
