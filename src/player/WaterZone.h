#pragma once
// A water volume (its top is the top of its collider): it sets the walker's water flags from how deep
// the player is, splashes what falls in, ripples around the player or trails ahead of them on the
// surface, and switches the under-water look, bubbles and sound while the camera is below the surface.

#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class Light;
class Texture;
class Transform;
}  // namespace engine
class FPSRigidBodyWalker;
class Footsteps;
class WeaponEffects;

class WaterZone : public engine::Component {
  public:
    // ---- editor values ------------------------------------------------------------------------------
    engine::AudioClip* underwaterSound = nullptr;
    std::vector<engine::Ref<engine::AudioSource>> aboveWaterAudioSources;  // paused under water
    engine::Ref<engine::GameObject> waterPlane;     // the under-side, shown under water
    engine::Ref<engine::GameObject> waterPlaneTop;  // the top, hidden under water
    engine::Ref<engine::GameObject> causticsLight;
    std::vector<engine::Texture*> frames;  // cycled on the caustics light's cookie
    float fps = 30.0f;
    bool changeSunlightColor = false;
    engine::Ref<engine::Light> SunlightObj;  // empty: the first active directional light
    engine::Color underwaterSunightColor{0.35f, 0.55f, 0.6f, 1.0f};
    bool underwaterLightEnabled = false;
    engine::Color underwaterLightColor{0.2f, 0.35f, 0.4f, 1.0f};
    bool underwaterFogEnabled = false;
    engine::FogMode underwaterFogMode = engine::FogMode::Exponential;
    engine::Color underwaterFogColor{0.15f, 0.3f, 0.35f, 1.0f};
    float underwaterFogDensity = 0.1f;
    float underwaterLinearFogStart = 0.0f;
    float underwaterLinearFogEnd = 15.0f;

    // Surface particles: ripples around a player standing still, a trail ahead of one moving.
    float rippleEmitDelay = 0.8f;
    float particlesYPos = 0.01f;      // above the surface
    float particleForwardPos = 0.5f;  // the trail's lead ahead of the player

    // ---- links ---------------------------------------------------------------------------------------
    engine::Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    engine::Ref<Footsteps> FootstepsComponent;
    engine::Ref<WeaponEffects> WeaponEffectsComponent;
    engine::Ref<engine::GameObject> playerObj;
    engine::Ref<engine::GameObject> mainCamTransform;
    // The water effects, taken from the player's weapon effects when the zone starts.
    engine::Ref<engine::GameObject> waterSplash, rippleEffect, bubblesEffect, splashTrail;
    engine::Transform* myTransform = nullptr;
    engine::Ref<engine::AudioSource> audioSource;

    // ---- state ---------------------------------------------------------------------------------------
    float lastSplashTime = -100.0f;
    float rippleEmitTime = -100.0f;
    float splashTrailTime = -100.0f;
    engine::Vector3 splashPos;
    engine::Vector3 trailPos;
    int index = 0;  // the caustics frame shown next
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
    engine::Color origSunightColor;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // The depth test: sets the walker's water flags from the player's depth.
    void EnterWater();
    float WaterTop() const;
    // Shows the next caustics frame while the caustics light is on.
    void NextFrame();

  private:
    void ClearFlags();
    void StartUnderwaterLook();
    void StopUnderwaterLook();
    // Ripples or the splash trail on the surface at the player, each on its own beat.
    void EmitSurfaceEffects();
    void FollowUnderwater();
    static void emitAt(engine::GameObject* effect, engine::Vector3 at);
};
