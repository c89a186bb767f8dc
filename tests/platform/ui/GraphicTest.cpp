#include "platform/ui/Graphic.h"

#include <gtest/gtest.h>

#include "platform/scene/Engine.h"
#include "platform/ui/Image.h"

namespace engine {
namespace {

TEST(GraphicTest, EachGraphicCarriesAMaterialOfItsOwnUnlessOneIsSet) {
    Engine engine;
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
    shared->setColor(Color::green());
    EXPECT_EQ(healthBar.material()->color(), Color::green());
    EXPECT_EQ(ammoBar.material(), shared);
}

}  // namespace
}  // namespace engine
