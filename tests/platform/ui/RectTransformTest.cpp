/*
 * Checks the layout arithmetic between anchors, pivot, offsets and local position on the fixture's
 * title. Each value is written through one property and read back through another, so the views
 * must agree on one underlying rectangle.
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
using RectTransformTest = UiFixture;
}  // namespace

TEST_F(RectTransformTest, AnchoredPositionFollowsAnchorsAndPivotInTheParentRect) {
    // MainPanel is 400 × 300 with a centred pivot: its rect runs from (-200, -150) to (200, 150).
    RectTransform* node = title->rectTransform();
    node->setSizeDelta({40.0f, 20.0f});
    node->setAnchorMin({0.0f, 1.0f});
    node->setAnchorMax({0.0f, 1.0f});
    node->setPivot({0.0f, 1.0f});
    node->setAnchoredPosition({10.0f, -5.0f});
    // The anchor (0, 1) is the corner (-200, 150); adding (10, -5) gives (-190, 145). Moving the
    // node to local (0, 0) turns this round: 0 - (-200) = 200 and 0 - 150 = -150.
    EXPECT_FLOAT_EQ(node->localPosition().x, -190.0f);  // the panel's upper left, moved in by 10, 5
    EXPECT_FLOAT_EQ(node->localPosition().y, 145.0f);
    node->setLocalPosition({0.0f, 0.0f, 0.0f});  // a tween moving the local position
    expectNear(node->anchoredPosition(), {200.0f, -150.0f});

    // Stretched across the panel: the size adds the parent's.
    node->setAnchorMin({0.0f, 0.0f});
    node->setAnchorMax({1.0f, 1.0f});
    expectNear(node->size(), {440.0f, 320.0f});
}

TEST_F(RectTransformTest, OffsetsStayConsistentWithThePivot) {
    struct Case {
        Vector2 pivot;
        Vector2 offsetMin;
        Vector2 offsetMax;
    };
    const Case cases[] = {
        {{0.5f, 0.5f}, {400.0f, 0.0f}, {10.0f, 20.0f}},
        {{0.0f, 0.0f}, {-30.0f, 15.0f}, {50.0f, 60.0f}},
        {{1.0f, 0.25f}, {5.0f, -5.0f}, {-20.0f, 40.0f}},
    };
    RectTransform* node = title->rectTransform();
    for (const auto& c : cases) {
        node->setAnchorMin({0.0f, 0.0f});
        node->setAnchorMax({1.0f, 1.0f});
        node->setPivot(c.pivot);
        // The node is reused, so each case starts from the last one's rectangle. Setting the
        // maximum afterwards must leave the minimum where it was, whatever the pivot. The first
        // case has a negative size delta, 10 - 400 = -390.
        node->setOffsetMin(c.offsetMin);
        node->setOffsetMax(c.offsetMax);
        expectNear(node->offsetMin(), c.offsetMin);
        expectNear(node->offsetMax(), c.offsetMax);
        expectNear(node->sizeDelta(), c.offsetMax - c.offsetMin);
    }
}
