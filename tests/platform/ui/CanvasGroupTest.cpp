/*
 * Checks how group alphas on the canvas and the panel combine with the title's own colour alpha.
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
using CanvasGroupTest = UiFixture;
}  // namespace

TEST_F(CanvasGroupTest, CanvasGroupsMultiplyUntilOneIgnoresItsParents) {
    canvasObject->addComponent<CanvasGroup>().setAlpha(0.5f);
    auto& panelGroup = panel->addComponent<CanvasGroup>();
    panelGroup.setAlpha(0.5f);
    title->setColor(Color(1.0f, 1.0f, 1.0f, 0.8f));
    // 0.5 × 0.5 × 0.8 = 0.2. Once the panel ignores its parents, the canvas factor drops out and
    // 0.5 × 0.8 = 0.4 remains.
    EXPECT_FLOAT_EQ(title->effectiveAlpha(), 0.2f);
    panelGroup.ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(title->effectiveAlpha(), 0.4f);
    panelGroup.setAlpha(0.0f);
    EXPECT_FALSE(Ui::isVisible(title->gameObject()));
    // Alpha works downwards only, so a fully transparent panel leaves the canvas above it visible.
    EXPECT_TRUE(Ui::isVisible(*canvasObject));
}
