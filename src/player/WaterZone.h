#pragma once
// A water volume (its top is the top of its collider): it sets the walker's water flags from how deep
// the player is, splashes what falls in, and switches the under-water look and sound while the camera
// is below the surface.

#include <vector>

#include "platform/math/Color.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine
class FPSRigidBodyWalker;
class Footsteps;

class WaterZone : public engine::Component {
  public:
    // ---- editor values ------------------------------------------------------------------------------
    engine::AudioClip* underwaterSound = nullptr;
    std::vector<engine::Ref<engine::AudioSource>> aboveWaterAudioSources;  // paused under water
    engine::Ref<engine::GameObject> waterPlane;     // the under-side, shown under water
    engine::Ref<engine::GameObject> waterPlaneTop;  // the top, hidden under water
    engine::Ref<engine::GameObject> causticsLight;
    bool underwaterLightEnabled = false;
    engine::Color underwaterLightColor{0.2f, 0.35f, 0.4f, 1.0f};
    bool underwaterFogEnabled = false;
    engine::FogMode underwaterFogMode = engine::FogMode::Exponential;
    engine::Color underwaterFogColor{0.15f, 0.3f, 0.35f, 1.0f};
    float underwaterFogDensity = 0.1f;
    float underwaterLinearFogStart = 0.0f;
    float underwaterLinearFogEnd = 15.0f;

    // ---- links ---------------------------------------------------------------------------------------
    engine::Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    engine::Ref<Footsteps> FootstepsComponent;
    engine::Ref<engine::GameObject> playerObj;
    engine::Transform* myTransform = nullptr;
    engine::Ref<engine::AudioSource> audioSource;

    // ---- state ---------------------------------------------------------------------------------------
    float lastSplashTime = -100.0f;
    float underwaterYpos = 0.0f;
    bool effectsState = false;  // the under-water look is on
    bool swimTimeState = false;
    // Remembered before diving.
    bool fogEnabled = false;
    engine::FogMode origFogMode = engine::FogMode::ExponentialSquared;
    engine::Color origFogColor;
    float origFogDensity = 0.0f;
    float origLinearFogStart = 0.0f;
    float origLinearFogEnd = 0.0f;
    engine::Color origLightColor;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // The depth test: sets the walker's water flags from the player's depth.
    void EnterWater();
    float WaterTop() const;

  private:
    void ClearFlags();
    void StartUnderwaterLook();
    void StopUnderwaterLook();
};
