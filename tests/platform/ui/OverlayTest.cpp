/*
 * Checks that the overlay keeps one marker per object and forgets objects that are destroyed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "UiFixture.h"

using namespace engine;
using namespace engine::ui_test;

TEST(OverlayTest, MarkersOfDestroyedObjectsDropOut) {
    Engine engine;
    auto& hud = Ui::createObject("HUD").addComponent<HudNavigationOverlay>();
    GameObject& raptor = engine.createObject("Raptor");
    GameObject& rex = engine.createObject("Rex");
    hud.addMarker(raptor, "Raptor");
    hud.addMarker(rex);
    // Markers are keyed by object, so the count stays at 2 and only the label changes.
    hud.addMarker(raptor, "Raptor again");  // replaces
    EXPECT_EQ(hud.markerCount(), 2);
    EXPECT_EQ(hud.findMarker(raptor)->label, "Raptor again");
    EXPECT_EQ(engine.findObjectOfType<HudNavigationOverlay>(), &hud);
    engine.destroy(raptor);
    // The count is read after a step, and only the destroyed object's marker has gone.
    engine.step();
    EXPECT_EQ(hud.markerCount(), 1);
    EXPECT_TRUE(hud.hasMarker(rex));
    EXPECT_TRUE(hud.removeMarker(rex));
    EXPECT_EQ(hud.markerCount(), 0);
}
