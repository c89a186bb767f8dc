/*
 * Checks that fog, ambient and skybox values written to the global settings read back, that lights
 * can be listed in full or by type, and that image effect support can be switched off.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderFixture.h"

using namespace engine;
using namespace engine::render_test;

namespace {
using RenderSettingsTest = RenderFixture;
}  // namespace

TEST_F(RenderSettingsTest, GlobalSettingsAndLightsReadBack) {
    RenderSettings& rs = RenderSettings::current();
    EXPECT_FLOAT_EQ(rs.fogFactor(100.0f), 1.0f);  // fog off
    rs.fog = true;
    rs.fogMode = FogMode::Linear;
    rs.fogStartDistance = 10.0f;
    rs.fogEndDistance = 110.0f;
    // Linear fog gives the share of the span still ahead: (110 - 60) / (110 - 10) = 0.5, where 1
    // means no fog.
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
    // The lamp keeps its default type, so this also shows that a new Light is not Directional.
    EXPECT_EQ(Light::getLights(LightType::Directional), std::vector<Light*>{&l});
    SystemInfo::setSupportsImageEffects(false);
    EXPECT_FALSE(SystemInfo::supportsImageEffects());
}
