/*
 * Checks how scale factor and screen size carry through to a button's position in pixels.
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
using CanvasTest = UiFixture;
}  // namespace

TEST_F(CanvasTest, RootCanvasCoversTheScreenSoWorldPositionIsScreenPixels) {
    RectTransform* play = button->getComponent<RectTransform>();
    expectNear(play->screenPosition(), {500.0f, 250.0f});
    canvas->setScaleFactor(2.0f);
    // The 1000 × 500 screen at scale 2 leaves 500 × 250 canvas units. The offset (100, 50) then
    // counts as (200, 100) pixels from the centre, both here and after the resize.
    expectNear(canvasObject->getComponent<RectTransform>()->size(), {500.0f, 250.0f});
    play->setAnchoredPosition({100.0f, 50.0f});
    expectNear(play->screenPosition(), {700.0f, 350.0f});
    Ui::setScreenSize({2000.0f, 1000.0f});
    expectNear(play->screenPosition(), {1200.0f, 600.0f});
}
