#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderFixture.h"

using namespace engine;
using namespace engine::render_test;

namespace {
using MaterialTest = RenderFixture;
}  // namespace

TEST_F(MaterialTest, MaterialsKeepPropertiesTexturesAndKeywords) {
    MaterialPtr m = Material::create("Dino", "Standard");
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
    EXPECT_EQ(copy->getTexture("_EmissionMap"), &glow);
    EXPECT_EQ(Shader::find("No/Such/Shader"), nullptr);

    Sprite& icon = Sprite::create("coin", 128, 64);
    EXPECT_FLOAT_EQ(icon.nativeSize().x, 128.0f);
    EXPECT_EQ(icon.texture()->height(), 64);
}
