/*
 * Checks that the scaler turns its mode and settings into the canvas's scale factor when apply()
 * is called.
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
using CanvasScalerTest = UiFixture;
}  // namespace

TEST_F(CanvasScalerTest, CanvasScalerFollowsTheScreen) {
    auto& scaler = canvasObject->addComponent<CanvasScaler>();
    scaler.uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {500.0f, 500.0f};
    scaler.matchWidthOrHeight = 0.5f;  // width ×2, height ×1: the geometric mean
    scaler.apply();
    // 2^0.5 × 1^0.5 is about 1.414, where a plain average would give 1.5. In the constant mode
    // below, the given factor is used as it stands.
    EXPECT_NEAR(canvas->scaleFactor(), std::sqrt(2.0f), 1e-5f);
    scaler.uiScaleMode = ScaleMode::ConstantPixelSize;
    scaler.scaleFactor = 3.0f;
    scaler.apply();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 3.0f);
}
