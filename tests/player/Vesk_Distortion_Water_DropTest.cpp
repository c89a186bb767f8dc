#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Shader.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "player/Vesk_Distortion_Water_Drop.h"

using namespace engine;

namespace {

class WaterDropTest : public ::testing::Test {
  protected:
    Vesk_Distortion_Water_Drop& filter(bool enabled = true) {
        Engine::BuildScope scope(engine);
        GameObject& cam = engine.createObject("Main Camera");
        cam.setTag("MainCamera");
        cam.addComponent<Camera>();
        auto& f = cam.addComponent<Vesk_Distortion_Water_Drop>();
        f.setEnabled(enabled);
        return f;
    }
    int blitsWith(const std::string& shader) {
        int n = 0;
        for (const BlitRecord& b : engine.module<RenderSystem>().blits()) n += b.shader == shader;
        return n;
    }
    Engine engine{EngineOptions::atFrameTime(1.0 / 64.0)};
};

}  // namespace

TEST_F(WaterDropTest, ASplashDistortsThePictureForHalfASecondThenSwitchesOff) {
    Shader::add(Vesk_Distortion_Water_Drop::kShaderName,
                {"_TimeX", "_ScreenResolution", "_CenterX", "_CenterY", "_WaveIntensity", "_NumberOfWaves"});
    auto& f = filter();
    f.WaveIntensity = 0.8f;
    engine.runFor(0.25);
    EXPECT_TRUE(f.enabled());
    EXPECT_GT(blitsWith(Vesk_Distortion_Water_Drop::kShaderName), 10);
    ASSERT_NE(f.material(), nullptr);
    EXPECT_FLOAT_EQ(f.material()->getFloat("_WaveIntensity"), 0.8f);
    EXPECT_NEAR(f.material()->getFloat("_TimeX"), 1.25f, 0.05f);
    engine.runFor(0.3);
    EXPECT_FALSE(f.enabled());
    const int shown = blitsWith(Vesk_Distortion_Water_Drop::kShaderName);
    engine.runFor(0.2);
    EXPECT_EQ(blitsWith(Vesk_Distortion_Water_Drop::kShaderName), shown);

    // Paused, the splash holds.
    f.setEnabled(true);
    Time::setTimeScale(0.0f);
    engine.runFor(1.0);
    EXPECT_TRUE(f.enabled());
    Time::setTimeScale(1.0f);
    engine.runFor(0.6);
    EXPECT_FALSE(f.enabled());
}

TEST_F(WaterDropTest, WithoutItsShaderThePicturePassesUnchangedAndWithoutEffectsItStaysOff) {
    auto& f = filter();
    engine.step();
    f.SCShader = nullptr;  // as when the shader is not in the build
    engine.runFor(0.1);
    ASSERT_FALSE(engine.module<RenderSystem>().blits().empty());
    EXPECT_EQ(engine.module<RenderSystem>().blits().back().material, "");

    SystemInfo::setSupportsImageEffects(false);
    auto& off = filter();
    engine.step();
    SystemInfo::setSupportsImageEffects(true);
    EXPECT_FALSE(off.enabled());
}
