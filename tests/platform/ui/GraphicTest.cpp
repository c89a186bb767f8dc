/*
 * Checks two things a graphic keeps for itself: a fade alpha apart from its colour, and a material
 * apart from other graphics. Fades advance as the engine runs and obey the global time scale, so
 * the test sets the scale back to 1 before letting the fade finish.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/Graphic.h"

using namespace engine;
using namespace engine::ui_test;

namespace {
using GraphicTest = UiFixture;
}  // namespace

TEST_F(GraphicTest, CrossFadeIsARendererAlphaSeparateFromTheColour) {
    title->setColor(Color(1.0f, 0.0f, 0.0f, 0.5f));
    title->crossFadeAlpha(0.0f, 0.5f, false);
    engine.runFor(0.25);
    // Halfway through the 0.5 s fade; the tolerance leaves room for frame steps.
    EXPECT_NEAR(title->rendererAlpha(), 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(title->color().a, 0.5f);
    Time::setTimeScale(0.0f);
    engine.runFor(1.0);  // scaled fades hold at time scale 0
    EXPECT_NEAR(title->rendererAlpha(), 0.5f, 0.02f);
    Time::setTimeScale(1.0f);
    // Only 0.25 s of fade is left, so this overshoots and must end at exactly 0. The title is then
    // invisible although its colour alpha is still 0.5.
    engine.runFor(0.5);
    EXPECT_FLOAT_EQ(title->rendererAlpha(), 0.0f);
    EXPECT_FALSE(title->crossFading());
    EXPECT_FALSE(title->isVisible());
}

TEST_F(GraphicTest, EachGraphicCarriesAMaterialOfItsOwnUnlessOneIsSet) {
    GameObject& hud = engine.createObject("Hud");
    auto& healthBar = engine.createObject("HealthBar", &hud.transform()).addComponent<Image>();
    auto& ammoBar = engine.createObject("AmmoBar", &hud.transform()).addComponent<Image>();

    // The health bar tints its material; the ammo bar keeps the default.
    healthBar.material()->setColor(Color::red());
    EXPECT_EQ(healthBar.material()->color(), Color::red());
    EXPECT_EQ(ammoBar.material()->color(), Color::white());
    EXPECT_NE(healthBar.material(), ammoBar.material());
    EXPECT_EQ(healthBar.material()->shaderName(), "UI/Default");

    // A material set is shared as it is, not copied.
    const MaterialPtr shared = Material::create("HudTint", "UI/Default");
    healthBar.setMaterial(shared);
    ammoBar.setMaterial(shared);
    // Changed after both bars took the material, so seeing green through a bar proves it holds the
    // same object.
    shared->setColor(Color::green());
    EXPECT_EQ(healthBar.material()->color(), Color::green());
    EXPECT_EQ(ammoBar.material(), shared);
}
