/*
 * Exercises mesh and skinned renderers: sharing a material, switching to an own copy, bounds on
 * slots and blend shapes, and what an instantiated object takes over. The first material() call
 * changes the renderer, because it puts a copy in the slot that sharedMaterial() then returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderFixture.h"

using namespace engine;
using namespace engine::render_test;

namespace {
using RendererTest = RenderFixture;
}  // namespace

TEST_F(RendererTest, OwnMaterialsAreCopiesMadeOnceAndSharedOnesStayUntouched) {
    MaterialPtr shared = Material::create("Mark");
    shared->setColor(Color::red());
    GameObject& a = engine.createObject("A");
    GameObject& b = engine.createObject("B");
    auto& ra = a.addComponent<MeshRenderer>();
    auto& rb = b.addComponent<MeshRenderer>();
    ra.setSharedMaterial(shared);
    rb.setSharedMaterial(shared);

    // Asking ra for its own material clones the shared one; rb does not ask and serves as the
    // control.
    MaterialPtr own = ra.material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(ra.material(), own);  // made once
    EXPECT_EQ(own->name(), "Mark (Instance)");
    own->setColor(Color::red().withAlpha(0.25f));
    // The 0.25 alpha went to the copy. Had it reached the shared material, rb would fade as well.
    EXPECT_FLOAT_EQ(shared->color().a, 1.0f);
    EXPECT_EQ(rb.sharedMaterial(), shared);
    EXPECT_TRUE(ra.isInstanced(0));
    EXPECT_FALSE(rb.isInstanced(0));

    rb.setSharedMaterials({shared, shared});
    EXPECT_EQ(rb.materialCount(), 2);
    LogCapture log;
    // Two slots mean indices 0 and 1, so index 2 is one past the end and logs a warning.
    rb.setMaterialAt(2, own);
    EXPECT_EQ(log.count(LogLevel::Warning), 1);
    rb.setMaterialAt(1, own);
    EXPECT_EQ(rb.sharedMaterials()[1], own);
    ra.shadowCastingMode = ShadowCastingMode::ShadowsOnly;
    ra.setEnabled(false);
    EXPECT_FALSE(ra.isVisible());
}

TEST_F(RendererTest, BlendShapeWeightsAreKeptPerIndexWithinTheMeshsShapes) {
    GameObject& go = engine.createObject("Raptor");
    auto& skin = go.addComponent<SkinnedMeshRenderer>();
    skin.setSharedMesh(Mesh::create("RaptorMesh", 1200, {"Blink", "Roar"}));
    EXPECT_EQ(skin.blendShapeCount(), 2);
    EXPECT_EQ(skin.sharedMesh()->getBlendShapeIndex("Roar"), 1);
    skin.setBlendShapeWeight(1, 75.0f);
    EXPECT_FLOAT_EQ(skin.getBlendShapeWeight(1), 75.0f);
    LogCapture log;
    // Two shapes allow indices 0 and 1. Writing 2 warns and stores nothing, so it reads back as 0.
    skin.setBlendShapeWeight(2, 10.0f);
    EXPECT_EQ(log.count(LogLevel::Warning), 1);
    EXPECT_FLOAT_EQ(skin.getBlendShapeWeight(2), 0.0f);
}

TEST_F(RendererTest, ACopiedObjectsRendererSharesTheMaterialsUntilItAsksForItsOwn) {
    const MaterialPtr skin = Material::create("RaptorSkin");
    GameObject& raptor = engine.createObject("Raptor");
    auto& renderer = raptor.addComponent<SkinnedMeshRenderer>();
    renderer.setSharedMaterial(skin);
    renderer.shadowCastingMode = ShadowCastingMode::ShadowsOnly;
    const MaterialPtr own = renderer.material();
    own->setColor(Color::red());

    GameObject* copy = engine.instantiate(raptor);
    ASSERT_NE(copy, nullptr);
    auto* copied = copy->getComponent<SkinnedMeshRenderer>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->shadowCastingMode, ShadowCastingMode::ShadowsOnly);
    // The original's slot already holds its own copy, so the clone shares that one and not
    // RaptorSkin. It counts as not instanced until its own material() call below.
    EXPECT_EQ(copied->sharedMaterial(), own) << "it draws as the original does";
    EXPECT_FALSE(copied->isInstanced(0));
    copied->material()->setColor(Color::green());
    EXPECT_EQ(own->color(), Color::red()) << "the copy's own material is its own";
    EXPECT_EQ(copied->material()->color(), Color::green());
}
