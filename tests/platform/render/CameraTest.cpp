#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderFixture.h"

using namespace engine;
using namespace engine::render_test;

namespace {
using CameraTest = RenderFixture;
}  // namespace

TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledOneTaggedSo) {
    Camera& untagged = makeCamera("Overlay", "Untagged");
    Camera& first = makeCamera("First");
    Camera& second = makeCamera("Second");
    EXPECT_EQ(Camera::main(), &first);
    first.setEnabled(false);
    EXPECT_EQ(Camera::main(), &second);
    second.gameObject().setActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{&untagged});
}

TEST_F(CameraTest, WorldPointsProjectToTheViewportAndScreen) {
    Camera& cam = makeCamera("Main");
    cam.transform().setPosition({0.0f, 1.0f, -10.0f});
    cam.fieldOfView = 90.0f;  // at 10 m the view is 20 m high, 20 * 16/9 m wide

    struct Case {
        Vector3 world;
        Vector3 viewport;
    };
    const float halfW = 10.0f * 1920.0f / 1080.0f;
    const Case cases[] = {
        {{0.0f, 1.0f, 0.0f}, {0.5f, 0.5f, 10.0f}},    // straight ahead
        {{0.0f, 11.0f, 0.0f}, {0.5f, 1.0f, 10.0f}},   // top edge
        {{-halfW, 1.0f, 0.0f}, {0.0f, 0.5f, 10.0f}},  // left edge
        {{halfW / 2, -4.0f, 0.0f}, {0.75f, 0.25f, 10.0f}},
        {{0.0f, 1.0f, -15.0f}, {0.5f, 0.5f, -5.0f}},  // behind: negative depth
    };
    for (const auto& c : cases) {
        const Vector3 v = cam.worldToViewportPoint(c.world);
        EXPECT_NEAR(v.x, c.viewport.x, 1e-4f);
        EXPECT_NEAR(v.y, c.viewport.y, 1e-4f);
        EXPECT_NEAR(v.z, c.viewport.z, 1e-4f);
        const Vector3 s = cam.worldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.viewport.x * 1920.0f, 1e-2f);
        EXPECT_NEAR(s.y, c.viewport.y * 1080.0f, 1e-2f);
        if (c.viewport.z > 0.0f) {
            const Vector3 back = cam.screenToWorldPoint(s);
            EXPECT_NEAR(Vector3::distance(back, c.world), 0.0f, 1e-3f);
        }
    }

    // Turned to face +x, a point on +x is straight ahead.
    cam.transform().setRotation(Quaternion::euler(0.0f, 90.0f, 0.0f));
    const Vector3 ahead = cam.worldToViewportPoint({5.0f, 1.0f, -10.0f});
    EXPECT_NEAR(ahead.x, 0.5f, 1e-4f);
    EXPECT_NEAR(ahead.z, 5.0f, 1e-4f);

    // Another screen size, and an orthographic view of half-height 5.
    Screen::setResolution(800, 600);
    cam.transform().setRotation(Quaternion::identity());
    cam.orthographic = true;
    const Vector3 o = cam.worldToScreenPoint({0.0f, 6.0f, 0.0f});
    EXPECT_NEAR(o.x, 400.0f, 1e-3f);
    EXPECT_NEAR(o.y, 600.0f, 1e-3f);
}

TEST_F(CameraTest, CullingUsesTheMaskAndPerLayerDistances) {
    Camera& cam = makeCamera("Main");
    cam.farClipPlane = 100.0f;
    cam.layerCullDistances[9] = 30.0f;
    cam.cullingMask = ~(1 << 5);
    EXPECT_FLOAT_EQ(cam.cullDistance(0), 100.0f);
    EXPECT_FLOAT_EQ(cam.cullDistance(9), 30.0f);
    EXPECT_TRUE(cam.wouldRender(0, {0.0f, 0.0f, 50.0f}));
    EXPECT_FALSE(cam.wouldRender(9, {0.0f, 0.0f, 50.0f}));
    EXPECT_TRUE(cam.wouldRender(9, {0.0f, 0.0f, 20.0f}));
    EXPECT_FALSE(cam.wouldRender(5, {0.0f, 0.0f, 20.0f}));
    EXPECT_FALSE(cam.wouldRender(0, {0.0f, 0.0f, -20.0f}));
}

TEST_F(CameraTest, PostEffectsOnACameraRunEachFrameChainedThroughTemporaries) {
    Camera& cam = makeCamera("Main");
    auto& first = cam.gameObject().addComponent<Tint>();
    auto& second = cam.gameObject().addComponent<Tint>();
    engine.runFrames(3);
    EXPECT_EQ(first.frames, 3);
    EXPECT_EQ(second.frames, 3);
    EXPECT_EQ(first.lastWidth, 1920);
    EXPECT_EQ(cam.renderedFrames(), 3);
    auto& system = engine.module<RenderSystem>();
    ASSERT_EQ(system.blits().size(), 6u);
    EXPECT_EQ(system.blits()[1].source,
              system.blits()[0].destination);  // the second reads the first's output
    EXPECT_EQ(system.blits()[0].shader, "Unlit/Color");
    EXPECT_EQ(RenderTexture::temporaryInUse(), 0);

    second.setEnabled(false);
    engine.step();
    EXPECT_EQ(first.frames, 4);
    EXPECT_EQ(second.frames, 3);
}
