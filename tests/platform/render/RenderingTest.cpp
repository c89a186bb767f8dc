/*
 * Runs cameras, materials, renderers, post effects and global render settings against a real
 * Engine. Most tests build a few objects, set public fields or call setters, and read the result
 * back at once; the post effect test has to run frames, since effects work only as a camera
 * renders. LogCapture is created just before a call that should warn, so that its count covers
 * that call alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/PostEffect.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Engine.h"

using namespace engine;

namespace {

// gtest constructs a new fixture for each test, so each one starts with an Engine of its own.
class RenderingTest : public ::testing::Test {
  protected:
    Engine engine;

    // The default tag is the one Camera::main() looks for; pass another to keep a camera out of
    // that search.
    Camera& makeCamera(const char* name, const char* tag = "MainCamera") {
        GameObject& go = engine.createObject(name);
        go.setTag(tag);
        return go.addComponent<Camera>();
    }
};

// A full-screen effect that copies through its material and counts its frames.
class Tint : public PostEffect {
  public:
    // The shader name given here is what the recorded blits report in the post effect test.
    MaterialPtr material = Material::create("TintFx", "Unlit/Color");
    int frames = 0;
    int lastWidth = 0;
    void OnRenderImage(RenderTexture& source, RenderTexture& destination) override {
        ++frames;
        lastWidth = source.width();
        // The blit hands the image on: when effects are chained, this destination is the next
        // effect's source.
        Graphics::blit(source, destination, material.get());
    }
};

}  // namespace

TEST_F(RenderingTest, TheMainCameraIsTheFirstEnabledOneTaggedSo) {
    Camera& untagged = makeCamera("Overlay", "Untagged");
    Camera& first = makeCamera("First");
    Camera& second = makeCamera("Second");
    // The untagged camera is older than both others, so age alone does not decide; among tagged
    // ones the earlier wins.
    EXPECT_EQ(Camera::main(), &first);
    first.setEnabled(false);
    EXPECT_EQ(Camera::main(), &second);
    // Deactivating the object takes its camera out just as disabling the component did. With no
    // tagged camera left, main() gives null and does not fall back to the untagged one.
    second.gameObject().setActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // The full list ignores tags but also leaves out disabled cameras and those on inactive
    // objects.
    EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{&untagged});
}

TEST_F(RenderingTest, WorldPointsProjectToTheViewportAndScreen) {
    Camera& cam = makeCamera("Main");
    cam.transform().setPosition({0.0f, 1.0f, -10.0f});
    cam.fieldOfView = 90.0f;  // at 10 m the view is 20 m high, 20 * 16/9 m wide

    struct Case {
        Vector3 world;
        Vector3 viewport;
    };
    // Half the view's width at depth 10: the half-height is 10 * tan(45 degrees) = 10, times the
    // aspect 1920 / 1080, about 17.78.
    const float halfW = 10.0f * 1920.0f / 1080.0f;
    // Viewport x and y run from 0 at the left and bottom to 1 at the right and top; z is the depth
    // along the view. In the fourth row x = 0.5 + (halfW / 2) / (2 * halfW) = 0.75, and y = 0.5 +
    // (-4 - 1) / 20 = 0.25, because the camera sits at height 1.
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
        // The way back to the world is checked just for points in front; the row at depth -5 is
        // left out.
        if (c.viewport.z > 0.0f) {
            const Vector3 back = cam.screenToWorldPoint(s);
            EXPECT_NEAR(Vector3::distance(back, c.world), 0.0f, 1e-3f);
        }
    }

    // Turned to face +x, a point on +x is straight ahead.
    cam.transform().setRotation(Quaternion::euler(0.0f, 90.0f, 0.0f));
    // The camera is still at (0, 1, -10), so this point lies 5 units along its new forward axis.
    const Vector3 ahead = cam.worldToViewportPoint({5.0f, 1.0f, -10.0f});
    EXPECT_NEAR(ahead.x, 0.5f, 1e-4f);
    EXPECT_NEAR(ahead.z, 5.0f, 1e-4f);

    // Another screen size, and an orthographic view of half-height 5.
    Screen::setResolution(800, 600);
    cam.transform().setRotation(Quaternion::identity());
    cam.orthographic = true;
    // The point is 5 above the camera, which is the whole half-height, so it lands on the top edge
    // at 600, with x in the middle of 800. The half-height is not set here: the test relies on 5
    // being the camera's default.
    const Vector3 o = cam.worldToScreenPoint({0.0f, 6.0f, 0.0f});
    EXPECT_NEAR(o.x, 400.0f, 1e-3f);
    EXPECT_NEAR(o.y, 600.0f, 1e-3f);
}

TEST_F(RenderingTest, CullingUsesTheMaskAndPerLayerDistances) {
    Camera& cam = makeCamera("Main");
    cam.farClipPlane = 100.0f;
    // Layer 9 gets a limit of its own; layer 0 has none set and falls back to the far plane.
    cam.layerCullDistances[9] = 30.0f;
    // Clears bit 5 and leaves the others set, so layer 5 alone is masked out.
    cam.cullingMask = ~(1 << 5);
    EXPECT_FLOAT_EQ(cam.cullDistance(0), 100.0f);
    EXPECT_FLOAT_EQ(cam.cullDistance(9), 30.0f);
    // The camera was not moved, so z is the distance: 50 is within layer 0's 100 but beyond layer
    // 9's 30, while 20 passes on layer 9. Layer 5 fails on the mask at any distance, and the last
    // point fails for being behind the camera.
    EXPECT_TRUE(cam.wouldRender(0, {0.0f, 0.0f, 50.0f}));
    EXPECT_FALSE(cam.wouldRender(9, {0.0f, 0.0f, 50.0f}));
    EXPECT_TRUE(cam.wouldRender(9, {0.0f, 0.0f, 20.0f}));
    EXPECT_FALSE(cam.wouldRender(5, {0.0f, 0.0f, 20.0f}));
    EXPECT_FALSE(cam.wouldRender(0, {0.0f, 0.0f, -20.0f}));
}

TEST_F(RenderingTest, OwnMaterialsAreCopiesMadeOnceAndSharedOnesStayUntouched) {
    MaterialPtr shared = Material::create("Mark");
    shared->setColor(Color::red());
    GameObject& a = engine.createObject("A");
    GameObject& b = engine.createObject("B");
    auto& ra = a.addComponent<MeshRenderer>();
    auto& rb = b.addComponent<MeshRenderer>();
    ra.setSharedMaterial(shared);
    rb.setSharedMaterial(shared);

    // This call, not the assignment above, makes the copy. Later calls must return the same
    // pointer, or colour changes made through an earlier one would be lost.
    MaterialPtr own = ra.material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(ra.material(), own);  // made once
    EXPECT_EQ(own->name(), "Mark (Instance)");
    own->setColor(Color::red().withAlpha(0.25f));
    EXPECT_FLOAT_EQ(shared->color().a, 1.0f);
    EXPECT_EQ(rb.sharedMaterial(), shared);
    EXPECT_TRUE(ra.isInstanced(0));
    EXPECT_FALSE(rb.isInstanced(0));

    rb.setSharedMaterials({shared, shared});
    EXPECT_EQ(rb.materialCount(), 2);
    LogCapture log;
    // With two slots the valid indices are 0 and 1. Index 2 logs one warning, and the write to
    // index 1 after it still works.
    rb.setMaterialAt(2, own);
    EXPECT_EQ(log.count(LogLevel::Warning), 1);
    rb.setMaterialAt(1, own);
    EXPECT_EQ(rb.sharedMaterials()[1], own);
    ra.shadowCastingMode = ShadowCastingMode::ShadowsOnly;
    ra.setEnabled(false);
    EXPECT_FALSE(ra.isVisible());
}

TEST_F(RenderingTest, MaterialsKeepPropertiesTexturesAndKeywords) {
    MaterialPtr m = Material::create("Dino", "Standard");
    // The Standard shader brings _EmissionMap before any texture is set, whereas _TintColor exists
    // on this material only once setColor has written it.
    EXPECT_TRUE(m->hasProperty("_EmissionMap"));
    EXPECT_FALSE(m->hasProperty("_TintColor"));
    Texture& glow = Texture::create("glow", 64, 64);
    m->setTexture("_EmissionMap", &glow);
    m->enableKeyword("_EMISSION");
    m->setFloat("_Glossiness", 0.2f);
    m->setInt("_NumberOfWaves", 3);
    m->setVector("_ScreenResolution", {1920.0f, 1080.0f, 0.0f, 0.0f});
    m->setColor("_TintColor", Color::green());
    EXPECT_TRUE(m->hasProperty("_TintColor"));
    EXPECT_EQ(m->getTexture("_EmissionMap"), &glow);
    EXPECT_TRUE(m->isKeywordEnabled("_EMISSION"));
    m->disableKeyword("_EMISSION");
    EXPECT_FALSE(m->isKeywordEnabled("_EMISSION"));
    EXPECT_FLOAT_EQ(m->getFloat("_Glossiness"), 0.2f);
    EXPECT_EQ(m->getInt("_NumberOfWaves"), 3);
    EXPECT_FLOAT_EQ(m->getVector("_ScreenResolution").y, 1080.0f);

    MaterialPtr copy = Material::instantiate(*m);
    // The clone refers to the same Texture object; the texture itself is not duplicated.
    EXPECT_EQ(copy->getTexture("_EmissionMap"), &glow);
    // An unknown shader name gives null and no substitute, so callers have to check the result.
    EXPECT_EQ(Shader::find("No/Such/Shader"), nullptr);

    Sprite& icon = Sprite::create("coin", 128, 64);
    EXPECT_FLOAT_EQ(icon.nativeSize().x, 128.0f);
    EXPECT_EQ(icon.texture()->height(), 64);
}

TEST_F(RenderingTest, BlendShapeWeightsAreKeptPerIndexWithinTheMeshsShapes) {
    GameObject& go = engine.createObject("Raptor");
    auto& skin = go.addComponent<SkinnedMeshRenderer>();
    // The order of the names sets the indices: Blink is 0 and Roar is 1.
    skin.setSharedMesh(Mesh::create("RaptorMesh", 1200, {"Blink", "Roar"}));
    EXPECT_EQ(skin.blendShapeCount(), 2);
    EXPECT_EQ(skin.sharedMesh()->getBlendShapeIndex("Roar"), 1);
    skin.setBlendShapeWeight(1, 75.0f);
    EXPECT_FLOAT_EQ(skin.getBlendShapeWeight(1), 75.0f);
    LogCapture log;
    // One past the last shape: the write is dropped with a warning, and reading the index gives 0.
    skin.setBlendShapeWeight(2, 10.0f);
    EXPECT_EQ(log.count(LogLevel::Warning), 1);
    EXPECT_FLOAT_EQ(skin.getBlendShapeWeight(2), 0.0f);
}

TEST_F(RenderingTest, PostEffectsOnACameraRunEachFrameChainedThroughTemporaries) {
    Camera& cam = makeCamera("Main");
    auto& first = cam.gameObject().addComponent<Tint>();
    auto& second = cam.gameObject().addComponent<Tint>();
    engine.runFrames(3);
    EXPECT_EQ(first.frames, 3);
    EXPECT_EQ(second.frames, 3);
    EXPECT_EQ(first.lastWidth, 1920);
    EXPECT_EQ(cam.renderedFrames(), 3);
    auto& system = engine.module<RenderSystem>();
    // Two effects over three frames make 6 blits, listed in the order they ran. The assertion is
    // fatal because the entries are indexed next.
    ASSERT_EQ(system.blits().size(), 6u);
    EXPECT_EQ(system.blits()[1].source,
              system.blits()[0].destination);  // the second reads the first's output
    EXPECT_EQ(system.blits()[0].shader, "Unlit/Color");
    // Chaining borrows temporary textures; a count of zero after the frames shows that each was
    // given back.
    EXPECT_EQ(RenderTexture::temporaryInUse(), 0);

    // A disabled effect drops out of the chain while the other keeps running, so the counts part
    // at 4 and 3.
    second.setEnabled(false);
    engine.step();
    EXPECT_EQ(first.frames, 4);
    EXPECT_EQ(second.frames, 3);
}

TEST_F(RenderingTest, GlobalSettingsAndLightsReadBack) {
    RenderSettings& rs = RenderSettings::current();
    EXPECT_FLOAT_EQ(rs.fogFactor(100.0f), 1.0f);  // fog off
    rs.fog = true;
    rs.fogMode = FogMode::Linear;
    rs.fogStartDistance = 10.0f;
    rs.fogEndDistance = 110.0f;
    // At 60 the point is halfway between 10 and 110, so half of the clear view is left.
    EXPECT_FLOAT_EQ(rs.fogFactor(60.0f), 0.5f);
    rs.ambientMode = AmbientMode::Trilight;
    rs.ambientEquatorColor = Color::gray();
    rs.skybox = Material::create("NightSky", "Skybox/Procedural");
    EXPECT_EQ(RenderSettings::current().skybox->shaderName(), "Skybox/Procedural");

    GameObject& sun = engine.createObject("Sun");
    auto& l = sun.addComponent<Light>();
    l.type = LightType::Directional;
    l.intensity = 0.3f;
    GameObject& lamp = engine.createObject("Lamp");
    lamp.addComponent<Light>();
    EXPECT_EQ(Light::getLights().size(), 2u);
    // The lamp's type is left at its default, which must not be Directional for this list to hold
    // the sun alone.
    EXPECT_EQ(Light::getLights(LightType::Directional), std::vector<Light*>{&l});
    SystemInfo::setSupportsImageEffects(false);
    EXPECT_FALSE(SystemInfo::supportsImageEffects());
}
