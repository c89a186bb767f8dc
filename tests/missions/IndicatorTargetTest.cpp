/*
 * Covers the indicator from its screen arithmetic up to its life in a running scene. The first two
 * tests call the static geometry functions with plain numbers and need no engine. The others place
 * dinosaurs around a camera at the origin, run frames and check which part of the panel is active,
 * where it sits and how it is scaled. They also cover the alert calls, the tracking switches,
 * registration and the transitions, which take about a quarter of a second, so most checks wait
 * longer than that.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "missions/IndicatorFixture.h"

// With a factor of 0.95 on a 1000 x 500 screen the band runs from 50 to 950 across and from 25 to
// 475 up. Its limits are outside, as are both clip planes, so a point must lie strictly between
// them.
TEST(IndicatorGeometryTest, OnScreenBandAndDepth) {
    struct Case {
        Vector3 p;
        bool on;
    } cases[] = {
        {{950.0f, 250.0f, 10.0f}, false},  // exactly e·W is off
        {{949.9f, 250.0f, 10.0f}, true},    {{50.0f, 250.0f, 10.0f}, false},
        {{500.0f, 475.0f, 10.0f}, false},   {{500.0f, 26.0f, 10.0f}, true},
        {{500.0f, 250.0f, 0.3f}, false},  // on the near plane
        {{500.0f, 250.0f, 1000.0f}, false}, {{500.0f, 250.0f, -10.0f}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IndicatorTarget::IsOnScreen(c.p, 1000.0f, 500.0f, 0.95f, 0.3f, 1000.0f), c.on)
            << c.p.x << "," << c.p.y << "," << c.p.z;
}

// A factor of 0.9 gives half sizes of 450 and 225 around the centre (500, 250). The offset from
// the centre is shrunk until it touches that rectangle, and the angle is its direction less 90
// degrees, because an arrow at angle 0 points up.
TEST(IndicatorGeometryTest, ArrowSitsOnTheEdgeRectangleTowardTheTarget) {
    struct Case {
        Vector3 p;
        Vector2 at;
        float angle;
    } cases[] = {
        {{1500.0f, 750.0f, 10.0f}, {950.0f, 475.0f}, -63.435f},
        {{1500.0f, 300.0f, 10.0f}, {950.0f, 272.5f}, -87.138f},
        {{1500.0f, 750.0f, -10.0f}, {50.0f, 25.0f}, 116.565f},  // behind: the opposite corner
        {{-400.0f, 250.0f, 10.0f}, {50.0f, 250.0f}, 90.0f},
    };
    for (const Case& c : cases) {
        float angle = 0.0f;
        Vector3 at = IndicatorTarget::OffScreenPosition(c.p, 1000.0f, 500.0f, 0.9f, angle);
        EXPECT_NEAR(at.x, c.at.x, 0.01f) << c.p.x << "," << c.p.y;
        EXPECT_NEAR(at.y, c.at.y, 0.01f) << c.p.x << "," << c.p.y;
        EXPECT_FLOAT_EQ(at.z, c.p.z);
        // Compared modulo a full turn, so 270 and -90 count as the same angle.
        EXPECT_NEAR(std::remainder(angle - c.angle, 360.0f), 0.0f, 0.01f);
    }
}

TEST_F(IndicatorTest, ADinosaurInViewGetsAMarkerAtItsScreenPointScaledByDistance) {
    makeViewer();
    IndicatorTarget& t = dino({0.0f, 0.0f, 20.0f});
    // One frame is enough for the panel to be made and placed under the canvas.
    engine.step();
    ASSERT_NE(t.indicatorPanel(), nullptr);
    GameObject& panel = t.IPanel->gameObject();
    EXPECT_EQ(panel.name(), "Raptor indicator");
    EXPECT_EQ(&panel.transform().parent()->gameObject(), viewer->IndicatorCanvas());
    EXPECT_EQ(viewer->IndicatorCanvas()->name(), "Indicator_Canvas");
    EXPECT_EQ(viewer->IndicatorCanvas()->layer(), 16);
    EXPECT_EQ(IndicatorViewer::GetIndicatorTarget(t.gameObject()), &t);

    // Eight frames is half of the quarter-second transition, so the marker has grown to about half
    // size.
    engine.runFor(0.125);
    EXPECT_NEAR(part(t, true).transform().localScale().x, 0.5f, 0.05f);  // growing in
    engine.runFor(0.25);
    EXPECT_TRUE(t.IsVisable());
    EXPECT_TRUE(part(t, true).activeSelf());
    EXPECT_FALSE(part(t, false).activeSelf());
    EXPECT_NEAR(part(t, true).transform().localScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(panelPos(t).x, 500.0f, 0.01f);
    EXPECT_NEAR(panelPos(t).y, 250.0f, 0.01f);
    EXPECT_FLOAT_EQ(t.DistanceFromViewer(), 20.0f);
    // The panel's scale is 10 divided by the distance: 10 / 20 = 0.5. This is separate from the
    // marker's own scale, which the transition drives to 1.
    EXPECT_NEAR(panel.transform().localScale().x, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(panel.transform().localScale().z, 0.0f);
}

TEST_F(IndicatorTest, ADinosaurBehindTheCameraGetsAnArrowOnItsOwnSide) {
    makeViewer();
    // A point behind the camera projects mirrored, so without a correction the arrow would end up
    // on the left edge.
    IndicatorTarget& t = dino({5.0f, 1.0f, -20.0f});
    engine.runFor(0.5);
    EXPECT_FALSE(t.IsVisable());
    EXPECT_FALSE(part(t, true).activeSelf());  // hidden at set-up, ended inactive
    EXPECT_TRUE(part(t, false).activeSelf());
    EXPECT_NEAR(panelPos(t).x, 950.0f, 0.5f);  // the dinosaur is to the right
    // The direction to (5, 1) is 11.3 degrees; less 90 that is -78.7, which reads as 281.3 in the
    // range from 0 to 360.
    EXPECT_NEAR(part(t, false).transform().localRotation().eulerAngles().z, 281.3f, 1.0f);  // pointing right

    // With rotation off the arrow must go back to upright and not keep its last angle.
    viewer->OffScreenRotates = false;
    engine.runFor(0.1);
    EXPECT_NEAR(Quaternion::angle(part(t, false).transform().localRotation(), Quaternion::identity()), 0.0f,
                1e-3f);
}

// Distances 101 and 9 fall just outside the range, in front and behind alike, so neither part may
// show.
TEST_F(IndicatorTest, OutOfRangeDinosaursShowNothingAndNearerOnesScaleWithinTheLimits) {
    makeViewer();
    IndicatorTarget& far = dino({0.0f, 0.0f, 101.0f});
    IndicatorTarget& near = dino({0.0f, 0.0f, 9.0f});
    IndicatorTarget& farBehind = dino({0.0f, 0.0f, -101.0f});
    IndicatorTarget& at50 = dino({0.0f, 0.0f, 50.0f});
    engine.runFor(0.5);
    for (IndicatorTarget* t : {&far, &near, &farBehind}) {
        EXPECT_FALSE(part(*t, true).activeSelf()) << t->DistanceFromViewer();
        EXPECT_FALSE(part(*t, false).activeSelf()) << t->DistanceFromViewer();
    }
    // 10 / 50 = 0.2, the same rule as for nearer targets.
    EXPECT_NEAR(at50.IPanel->transform().localScale().x, 0.2f, 1e-5f);
    viewer->AutoScale = false;
    // At this distance automatic scaling would give 0.5, so a scale still at 0.2 shows that the
    // switch is obeyed.
    at50.transform().setPosition({0.0f, 0.0f, 20.0f});
    engine.runFor(0.1);
    EXPECT_NEAR(at50.IPanel->transform().localScale().x, 0.2f, 1e-5f);  // left as it was
}

// The call is tied to the arrow being hidden, not to the marker being shown, which is why a target
// too far away to show anything also plays one.
TEST_F(IndicatorTest, TheAlertPlaysWhenTheArrowGoesAwayOnlyOnce) {
    makeViewer();
    IndicatorTarget& farAway = dino({0.0f, 0.0f, -200.0f});
    IndicatorTarget& behind = dino({0.0f, 0.0f, -30.0f});
    IndicatorTarget& inView = dino({0.0f, 0.0f, 30.0f});
    engine.runFor(2.0);
    // In view from the start: one call at set-up. Far away: its arrow goes once, and it stays silent after.
    // Behind within range: the arrow stays, no call.
    EXPECT_EQ(farAway.AlertsPlayed(), 1);
    EXPECT_EQ(behind.AlertsPlayed(), 0);
    EXPECT_EQ(inView.AlertsPlayed(), 1);

    // The arrow was showing, so this move hides it for the first time and brings the one call.
    behind.transform().setPosition({0.0f, 0.0f, 30.0f});  // comes into view
    engine.runFor(1.0);
    EXPECT_EQ(behind.AlertsPlayed(), 1);
    EXPECT_TRUE(behind.IsVisable());
}

// Two separate reasons for silence. The level goes back to 3 before the second dinosaur is made,
// so there only the empty list of calls can be the cause.
TEST_F(IndicatorTest, NoAlertInFreePlayOrWithoutCalls) {
    makeViewer();
    SettingsStore::current().setInt(DataBaseStrings::SelectedLevel, 20);
    IndicatorTarget& freePlay = dino({0.0f, 0.0f, 30.0f});
    engine.runFor(0.5);
    EXPECT_EQ(freePlay.AlertsPlayed(), 0);

    SettingsStore::current().setInt(DataBaseStrings::SelectedLevel, 3);
    IndicatorTarget& silent = dino({0.0f, 0.0f, 30.0f}, false);
    engine.runFor(0.5);
    EXPECT_EQ(silent.AlertsPlayed(), 0);
}

TEST_F(IndicatorTest, TrackingSwitchesHideThePartsUnlessForced) {
    // Without transitions the parts switch at once, so no hide is still under way when they are
    // checked.
    makeViewer(Transitions::None);
    IndicatorTarget& t = dino({0.0f, 0.0f, 20.0f});
    IndicatorTarget& forced = dino({0.0f, 0.0f, 20.0f});
    forced.ForceOnScreen = true;
    engine.runFor(0.1);
    // The first argument is for targets on screen, the second for those off screen. Only the
    // marker is switched off here, and ForceOnScreen overrides that for one target.
    IndicatorViewer::SetTracking(false, true);
    engine.runFor(0.1);
    EXPECT_FALSE(part(t, true).activeSelf());
    EXPECT_TRUE(part(forced, true).activeSelf());

    IndicatorViewer::StopTracking();
    engine.step();
    // Stopping hides the whole panel object, whatever state its two parts are in.
    EXPECT_FALSE(t.IPanel->gameObject().activeSelf());
    IndicatorViewer::StartTracking();
    engine.step();
    EXPECT_TRUE(t.IPanel->gameObject().activeSelf());
}

TEST_F(IndicatorTest, RegistrationFollowsEnableDisableAndDestroy) {
    IndicatorViewer& v = makeViewer();
    IndicatorTarget& t = dino({0.0f, 0.0f, 20.0f});
    engine.step();
    LogCapture log;
    // The target registered itself when it was enabled, so a second request is logged and the list
    // keeps a single entry.
    v.TrackTarget(t.gameObject());
    EXPECT_TRUE(log.contains("Target is already being tracked."));
    EXPECT_EQ(IndicatorViewer::Targets.size(), 1u);

    v.UntrackTarget(t.gameObject());
    EXPECT_TRUE(IndicatorViewer::Targets.empty());
    // Untracking hides the panel but keeps it, so tracking again can show the same one.
    EXPECT_FALSE(t.IPanel->gameObject().activeSelf());
    v.TrackTarget(t.gameObject());
    EXPECT_EQ(IndicatorViewer::Targets.size(), 1u);
    EXPECT_TRUE(t.IPanel->gameObject().activeSelf());

    // A Ref turns empty when its object is destroyed, so it can be tested after the dinosaur, and
    // with it the panel, has gone.
    Ref<GameObject> panel = &t.IPanel->gameObject();
    engine::destroy(t.gameObject());
    engine.step();
    EXPECT_TRUE(IndicatorViewer::Targets.empty());
    EXPECT_FALSE(panel);

    // An object without an indicator gets one.
    GameObject& other = engine.createObject("Stego");
    other.transform().setPosition({0.0f, 0.0f, 20.0f});
    v.TrackTarget(other);
    ASSERT_NE(other.getComponent<IndicatorTarget>(), nullptr);
    engine.step();
    EXPECT_NE(other.getComponent<IndicatorTarget>()->indicatorPanel(), nullptr);
}

TEST_F(IndicatorTest, APanelTemplateWithoutAnIndicatorPanelIsReported) {
    ObjectTemplate plain{"UI/Plain", true, [](GameObject& root) { root.addComponent<RectTransform>(); }};
    // Swapped before the dinosaur exists, so its panel is the first one made from this template.
    makeViewer().DefaultIndicatorPanel = &plain;
    LogCapture log;
    IndicatorTarget& t = dino({0.0f, 0.0f, 20.0f});
    engine.runFor(0.1);
    EXPECT_EQ(t.indicatorPanel(), nullptr);
    EXPECT_TRUE(log.containsSubstring("the default indicator panel must be an interface panel object"));
    // The instance made from the unusable template must not stay behind in the scene.
    EXPECT_EQ(engine.findObject("Plain"), nullptr);
}

// After a full round from behind to in view, the marker must end at normal scale, rotation and
// height whatever the transition. What differs is the hidden arrow: the two rotating kinds leave
// it active, the others switch it off.
TEST_F(IndicatorTest, TransitionsOfTheMarkerAndTheArrow) {
    struct Case {
        Transitions kind;
        bool arrowHiddenEndsInactive;
    } cases[] = {{Transitions::None, true},           {Transitions::Slide, true},
                 {Transitions::Fade, true},           {Transitions::Rotate, false},
                 {Transitions::RotateReverse, false}, {Transitions::Scale, true}};
    for (const Case& c : cases) {
        // Each round starts again from clean static state, since the fixture does this only once
        // per test.
        SetUp();
        makeViewer(c.kind);
        IndicatorTarget& t = dino({0.0f, 0.0f, -20.0f});  // starts behind: arrow shown, marker hidden
        engine.runFor(0.5);
        // The marker starts out hidden and ends inactive for the rotating kinds too; their
        // exception shows only for a part that is hidden later.
        EXPECT_FALSE(part(t, true).activeSelf()) << int(c.kind);
        EXPECT_TRUE(part(t, false).activeSelf()) << int(c.kind);
        t.transform().setPosition({0.0f, 0.0f, 20.0f});
        engine.runFor(0.5);
        EXPECT_TRUE(part(t, true).activeSelf()) << int(c.kind);
        EXPECT_EQ(part(t, false).activeSelf(), !c.arrowHiddenEndsInactive) << int(c.kind);
        EXPECT_NEAR(part(t, true).transform().localScale().x, 1.0f, 1e-4f) << int(c.kind);
        EXPECT_NEAR(Quaternion::angle(part(t, true).transform().localRotation(), Quaternion::identity()),
                    0.0f, 0.2f)
            << int(c.kind);
        EXPECT_NEAR(part(t, true).transform().localPosition().y, 0.0f, 1e-3f) << int(c.kind);
        // Fading works on the renderer's alpha, so a part that is active but transparent would
        // pass the checks above.
        if (c.kind == Transitions::Fade) {
            EXPECT_NEAR(part(t, true).getComponent<Image>()->rendererAlpha(), 1.0f, 1e-4f);
            EXPECT_NEAR(part(t, false).getComponent<Image>()->rendererAlpha(), 0.0f, 1e-4f);
        }
        engine::destroy(viewer->gameObject());
        engine::destroy(t.gameObject());
        // The destroyed objects go during this step, so they do not reach into the next round.
        engine.step();
    }
}

TEST_F(IndicatorTest, ASlideMovesTheArrowInFromAboveAndAQuickReturnIsNotCutShort) {
    makeViewer(Transitions::Slide);
    IndicatorTarget& t = dino({0.0f, 0.0f, -20.0f});
    engine.step();
    // The slide starts 50 above the resting place and covers that in a quarter of a second, so it
    // is at about 25 halfway through.
    EXPECT_NEAR(part(t, false).transform().localPosition().y, 50.0f, 1.0f);
    engine.runFor(0.125);
    EXPECT_NEAR(part(t, false).transform().localPosition().y, 25.0f, 3.0f);
    engine.runFor(0.25);
    EXPECT_NEAR(part(t, false).transform().localPosition().y, 0.0f, 1e-3f);

    // In view for a moment and back: the hide started on the arrow must not switch it off afterwards.
    t.transform().setPosition({0.0f, 0.0f, 20.0f});
    // Shorter than the transition, so the arrow's hide is still running when the target goes
    // behind again.
    engine.runFor(0.05);
    t.transform().setPosition({0.0f, 0.0f, -20.0f});
    engine.runFor(0.5);
    EXPECT_TRUE(part(t, false).activeSelf());
    EXPECT_TRUE(t.isOffScreenEnabled);
}

TEST_F(IndicatorTest, APanelWithNeitherPartSaysSo) {
    LogCapture log;
    GameObject& g = engine.createObject("Panel");
    // Both part pointers are left null; the message comes once the engine has stepped.
    g.addComponent<IndicatorPanel>();
    engine.step();
    EXPECT_TRUE(log.contains("IndicatorPanel's off-screen & on-screen gameobject is not assigned!"));
}
