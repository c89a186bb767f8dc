/*
 * Draws the picture through a shader material and limits its own running time with a routine.
 * OnEnable starts that routine, OnDisable drops the material, and the next drawn frame after
 * switching on builds it again.
 */
#include "player/Vesk_Distortion_Water_Drop.h"

#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/render/Shader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

void Vesk_Distortion_Water_Drop::Start() {
    SCShader = engine::Shader::find(kShaderName);
    if (!engine::SystemInfo::supportsImageEffects()) setEnabled(false);
}

void Vesk_Distortion_Water_Drop::OnEnable() {
    startRoutine("disableEffect", disableEffect());
}

void Vesk_Distortion_Water_Drop::OnDisable() {
    SCMaterial.reset();
}

engine::Material* Vesk_Distortion_Water_Drop::material() {
    if (!SCMaterial && SCShader)
        SCMaterial = engine::Material::create("Vesk_Distortion_Water_Drop", SCShader);
    return SCMaterial.get();
}

void Vesk_Distortion_Water_Drop::OnRenderImage(engine::RenderTexture& source,
                                               engine::RenderTexture& destination) {
    // Without a shader the picture is copied unchanged. The dereference of material() below relies
    // on this check, because that method returns null when there is no shader.
    if (!SCShader) {
        engine::Graphics::blit(source, destination);
        return;
    }
    TimeX += engine::Time::deltaTime();
    // Restarting past 100 keeps the shader's time small. Switching the filter on does not reset
    // it, so the waves go on from the last value.
    if (TimeX > 100.0f) TimeX = 0.0f;
    engine::Material& m = *material();
    m.setFloat("_TimeX", TimeX);
    m.setVector("_ScreenResolution",
                {float(engine::Screen::width()), float(engine::Screen::height()), 0.0f, 0.0f});
    m.setFloat("_CenterX", CenterX);
    m.setFloat("_CenterY", CenterY);
    m.setFloat("_WaveIntensity", WaveIntensity);
    m.setInt("_NumberOfWaves", NumberOfWaves);
    engine::Graphics::blit(source, destination, &m);
}

engine::Routine Vesk_Distortion_Water_Drop::disableEffect() {
    // The camera is looked up after the wait, so the one that is current then counts.
    co_await engine::WaitForSeconds(0.5f);
    // The filter of the main camera is the one switched off.
    engine::Camera* cam = engine::Camera::main();
    auto* filter = cam ? cam->getComponent<Vesk_Distortion_Water_Drop>() : nullptr;
    if (filter) filter->setEnabled(false);
}
