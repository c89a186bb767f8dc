#pragma once
// The scene's global look: fog, ambient light and the sky. One set per engine, read and written by the
// mission set-up (time of day, weather); a scene load does not reset it (the new scene's set-up does).

#include "platform/math/Color.h"
#include "platform/render/Material.h"

namespace engine {

enum class FogMode { Linear, Exponential, ExponentialSquared };
enum class AmbientMode { Skybox, Trilight, Flat };

struct RenderSettings {
    bool fog = false;
    FogMode fogMode = FogMode::ExponentialSquared;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogDensity = 0.01f;
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;

    AmbientMode ambientMode = AmbientMode::Skybox;
    Color ambientLight{0.212f, 0.227f, 0.259f, 1.0f};  // the flat ambient colour
    Color ambientSkyColor{0.212f, 0.227f, 0.259f, 1.0f};
    Color ambientEquatorColor{0.114f, 0.125f, 0.133f, 1.0f};
    Color ambientGroundColor{0.047f, 0.043f, 0.035f, 1.0f};
    float ambientIntensity = 1.0f;

    MaterialPtr skybox;

    // The running engine's settings.
    static RenderSettings& current();
    // Fog factor at a distance by the mode (1 = no fog, 0 = only fog); 1 when fog is off.
    float fogFactor(float distance) const;
};

}  // namespace engine
