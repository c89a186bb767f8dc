/*
 * Checks three components that are added beside an indicator target: a tint, a distance label and
 * a small camera picture. Each test makes the viewer first, then a dinosaur, adds the component
 * and runs frames before it looks, because the panel these components work on is made while the
 * engine runs. The expected values come from positions set by hand with the camera at the origin,
 * so a z of 20 is also the distance.
 */
#include <gtest/gtest.h>

#include "missions/IndicatorColor.h"
#include "missions/IndicatorDistanceTracker.h"
#include "missions/IndicatorFixture.h"
#include "missions/IndicatorTargetCamera.h"
#include "platform/math/Random.h"
#include "platform/render/Texture.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

TEST_F(IndicatorTest, TheColourTintsThePanelOnceItExists) {
    makeViewer();
    IndicatorTarget& t = dino({0.0f, 0.0f, 20.0f});
    // Added before the first frame, when no panel exists yet, so the colour has to be applied
    // later, once there is something to tint.
    auto& colour = t.gameObject().addComponent<IndicatorColor>();
    colour.Color = Color(1.0f, 0.0f, 0.0f, 1.0f);
    engine.runFrames(3);
    // The true argument takes in inactive children too; with the target in view the arrow is
    // switched off, yet it must carry the colour.
    for (Graphic* g : t.IPanel->gameObject().getComponentsInChildren<Graphic>(true))
        EXPECT_EQ(g->color(), Color(1.0f, 0.0f, 0.0f, 1.0f));

    // The three scripted draws become red, green and blue in that order, with alpha at 1, and the
    // white passed in is not used.
    Random::script({0.25f, 0.5f, 0.75f});
    colour.ChangeColor(Color::white(), true, false, false);
    engine.step();
    EXPECT_EQ(part(t, false).getComponent<Image>()->color(), Color(0.25f, 0.5f, 0.75f, 1.0f));
}

TEST_F(IndicatorTest, TheDistanceTextFollowsTheShownPart) {
    makeViewer();
    IndicatorTarget& t = dino({0.0f, 0.0f, 12.345f});
    auto& tracker = t.gameObject().addComponent<IndicatorDistanceTracker>();
    tracker.DecimalPoint = IndicatorDistanceTracker::Decial::Tenths;
    engine.runFor(0.1);
    ASSERT_TRUE(tracker.distanceText);
    EXPECT_EQ(tracker.distanceIndicator->name(), "DistanceTrackerIndicator");
    EXPECT_EQ(tracker.distanceIndicator->layer(), 16);
    EXPECT_EQ(tracker.distanceText->text(), "12.3m");
    EXPECT_EQ(tracker.distanceText->font, "Arial.ttf");
    EXPECT_EQ(tracker.distanceIndicator->transform().parent(), &part(t, true).transform());

    // Behind the camera the arrow replaces the marker, so the label must change parent as well as
    // text.
    t.transform().setPosition({0.0f, 0.0f, -40.0f});
    engine.runFor(0.1);
    EXPECT_EQ(tracker.distanceIndicator->transform().parent(), &part(t, false).transform());
    EXPECT_EQ(tracker.distanceText->text(), "40.0m");

    tracker.ShowOffScreen = false;
    engine.step();
    EXPECT_FALSE(tracker.distanceIndicator->activeSelf());

    struct Case {
        IndicatorDistanceTracker::Decial d;
        const char* text;
    } cases[] = {{IndicatorDistanceTracker::Decial::None, "12m"},
                 {IndicatorDistanceTracker::Decial::Hundredths, "12.35m"},
                 {IndicatorDistanceTracker::Decial::TenThousandths, "12.3450m"}};
    for (const Case& c : cases) {
        tracker.DecimalPoint = c.d;
        EXPECT_EQ(tracker.DistanceText(12.345f), c.text);
    }
}

TEST_F(IndicatorTest, TheTargetCameraRendersIntoATextureGivenBackWithTheDinosaur) {
    makeViewer();
    // The count is compared with its value at the start, so textures held elsewhere do not matter.
    const int before = RenderTexture::temporaryInUse();
    IndicatorTarget& t = dino({0.0f, 0.0f, 20.0f});
    auto& cam = t.gameObject().addComponent<IndicatorTargetCamera>();
    engine.runFor(0.1);
    ASSERT_TRUE(cam.targetCamGO);
    EXPECT_EQ(cam.targetCamGO->name(), "Indicator_TargetCam");
    Camera* c = cam.targetCamGO->getComponent<Camera>();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->orthographic);
    EXPECT_FLOAT_EQ(c->orthographicSize, 1.5f);
    EXPECT_FLOAT_EQ(c->farClipPlane, 4.0f);
    EXPECT_EQ(c->targetTexture, cam.renderTexture());
    EXPECT_EQ(cam.renderTexture()->name(), "TargetCamRenderTexture");
    EXPECT_EQ(cam.renderTexture()->width(), 128);
    EXPECT_EQ(cam.targetCameraIndicator->texture(), cam.renderTexture());
    EXPECT_EQ(cam.targetCameraIndicator->gameObject().transform().parent(), &part(t, true).transform());
    // The dinosaur stands at z 20, so the camera sits 2 units from it, on the viewer's side.
    EXPECT_NEAR(cam.targetCamGO->transform().position().z, 18.0f, 1e-4f);
    EXPECT_EQ(RenderTexture::temporaryInUse(), before + 1);

    engine::destroy(t.gameObject());
    engine.step();
    EXPECT_EQ(RenderTexture::temporaryInUse(), before);
}
