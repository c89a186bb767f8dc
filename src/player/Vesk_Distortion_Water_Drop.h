#pragma once
// The water-drop screen filter on the main camera: expanding drop waves distort the picture. It switches
// itself off half a second after it is switched on, so switching it on gives a short splash.

#include "platform/render/Material.h"
#include "platform/render/PostEffect.h"

namespace engine {
class Shader;
}

class Vesk_Distortion_Water_Drop : public engine::PostEffect {
  public:
    static constexpr const char* kShaderName = "Vesk/Distortion_Water_Drop";

    // ---- editor values ------------------------------------------------------------------------------
    float CenterX = 0.0f;
    float CenterY = 0.0f;
    float WaveIntensity = 0.5f;
    int NumberOfWaves = 1;

    // ---- state ---------------------------------------------------------------------------------------
    const engine::Shader* SCShader = nullptr;
    float TimeX = 1.0f;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;

    // The material built from the shader on first use, kept until the filter is switched off.
    engine::Material* material();

    engine::Routine disableEffect();

  private:
    engine::MaterialPtr SCMaterial;
};
