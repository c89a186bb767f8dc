/*
 * Runs the indicator on a raptor from the enemy arena, with the viewer set up by the content code
 * instead of by a test template. The test resets the shared tracking state, builds the camera,
 * spawns the raptor and then checks which part of its panel is shown.
 */
#include <gtest/gtest.h>

#include "content/world/IndicatorContent.h"
#include "enemies/EnemyArena.h"
#include "missions/IndicatorPanel.h"
#include "missions/IndicatorTarget.h"
#include "missions/IndicatorViewer.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"

// The real dinosaur template and the default panel: a raptor in front of the camera gets its marker.
class IndicatorContentTest : public EnemyArena {};

TEST_F(IndicatorContentTest, ARaptorInViewShowsTheDefaultPanelsMarker) {
    // The target list and the switches are static and outlive a test, so they are set here before
    // anything registers.
    IndicatorViewer::Targets.clear();
    IndicatorViewer::isTracking = IndicatorViewer::trackOnScreen = IndicatorViewer::trackOffScreen = true;
    engine::GameObject& cam = engine.createObject("MainCamera");
    cam.setTag("MainCamera");
    // The raptor at the origin is about 30 units away, straight ahead and slightly below the
    // camera.
    cam.transform().setPosition({0.0f, 2.0f, -30.0f});
    addIndicatorViewer(cam.addComponent<engine::Camera>());
    AI& dino = raptor({0.0f, 0.0f, 0.0f});
    // Half a second leaves time for the panel to be made and its parts to settle before they are
    // checked.
    run(0.5);
    auto* target = dino.getComponent<IndicatorTarget>();
    ASSERT_NE(target, nullptr);
    ASSERT_NE(target->indicatorPanel(), nullptr);
    EXPECT_EQ(target->indicatorPanel()->gameObject().name(), dino.gameObject().name() + " indicator");
    EXPECT_TRUE(target->IsVisable());
    EXPECT_TRUE(target->indicatorPanel()->OnScreen->activeSelf());
    EXPECT_FALSE(target->indicatorPanel()->OffScreen->activeSelf());
}
