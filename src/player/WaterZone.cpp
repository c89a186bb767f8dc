#include "player/WaterZone.h"

#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/Footsteps.h"
#include "player/PickupLinks.h"
#include "weapons/PlayAudioAtPos.h"

namespace {

constexpr float kSwimDepth = 0.95f;  // the player's top at most this far above the surface
constexpr float kBelowDepth = 0.9f;
constexpr float kSplashGap = 0.6f;
constexpr float kSplashHeight = 0.4f;
constexpr float kCameraProbe = 0.2f;

bool splashes(const engine::GameObject& go) {
    for (const char* tag : {"Usable", "Metal", "Wood", "Glass", "Flesh"})
        if (go.compareTag(tag)) return true;
    return go.name() == "Chest";
}

}  // namespace

void WaterZone::Start() {
    myTransform = &transform();
    if (FPSPlayer* player = PickupLinks::player()) {
        playerObj = &player->gameObject();
        FPSWalkerComponent = player->getComponent<FPSRigidBodyWalker>();
        FootstepsComponent = engine::findObjectOfType<Footsteps>();
    }
    if (FPSWalkerComponent && FPSWalkerComponent->leanObj)
        if (auto* lean = FPSWalkerComponent->leanObj->getComponent<engine::Collider>())
            if (auto* water = getComponent<engine::Collider>())
                engine::Physics::ignoreCollision(*water, *lean);
    auto& source = gameObject().addComponent<engine::AudioSource>();
    source.setClip(underwaterSound);
    source.setLoop(true);
    source.setVolume(0.8f);
    source.setPlayOnAwake(false);
    audioSource = &source;

    const engine::RenderSettings& rs = engine::RenderSettings::current();
    fogEnabled = rs.fog;
    origFogMode = rs.fogMode;
    origFogColor = rs.fogColor;
    origFogDensity = rs.fogDensity;
    origLinearFogStart = rs.fogStartDistance;
    origLinearFogEnd = rs.fogEndDistance;
    origLightColor = rs.ambientLight;

    if (waterPlane) {
        underwaterYpos = waterPlane->transform().position().y;
        waterPlane->setActive(false);
    }
    if (causticsLight) causticsLight->setActive(false);
    if (waterPlaneTop) waterPlaneTop->setActive(true);
    ClearFlags();
}

float WaterZone::WaterTop() const {
    auto* c = getComponent<engine::Collider>();
    return c ? c->bounds().max().y : transform().position().y;
}

void WaterZone::ClearFlags() {
    swimTimeState = false;
    if (!FPSWalkerComponent) return;
    FPSRigidBodyWalker& w = *FPSWalkerComponent;
    w.inWater = w.holdingBreath = w.belowWater = w.swimming = false;
}

void WaterZone::EnterWater() {
    if (!FPSWalkerComponent) return;
    FPSRigidBodyWalker& w = *FPSWalkerComponent;
    const float top = WaterTop();
    const float playerTop = w.capsule ? w.capsule->bounds().max().y : w.transform().position().y;
    const float now = engine::Time::time();
    // Wading: the player is in the water whatever the depth (the walker's soft landing and water steps).
    w.inWater = true;
    const bool swim = playerTop <= top + kSwimDepth;
    if (swim && !w.swimming) w.swimStartTime = now;
    w.swimming = swim;
    w.belowWater = playerTop <= top + kBelowDepth;
    const bool underEyes = w.eyePos.y <= top;
    if (underEyes && !w.holdingBreath) w.diveStartTime = now;
    w.holdingBreath = underEyes;
    swimTimeState = swim;
}

void WaterZone::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& go = other.gameObject();
    if (go.compareTag("Player")) {
        EnterWater();
        if (FootstepsComponent && FootstepsComponent->waterLand)
            PlayAudioAtPos::PlayClipAt(FootstepsComponent->waterLand, go.transform().position(), 1.0f, 1.0f,
                                       1.0f, 1.0f, 500.0f);
        return;
    }
    const float now = engine::Time::time();
    const engine::Vector3 at = go.transform().position();
    if (!splashes(go) || at.y <= WaterTop() - kSplashHeight || now - lastSplashTime <= kSplashGap) return;
    if (FootstepsComponent && FootstepsComponent->waterLand)
        PlayAudioAtPos::PlayClipAt(FootstepsComponent->waterLand, at, 1.0f, 1.0f, 1.0f, 1.0f, 500.0f);
    lastSplashTime = now;
}

void WaterZone::OnTriggerStay(engine::Collider& other) {
    if (other.gameObject().compareTag("Player")) EnterWater();
}

void WaterZone::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().compareTag("Player")) ClearFlags();
}

void WaterZone::Update() {
    if (playerObj && !playerObj->activeInHierarchy()) ClearFlags();
    engine::Camera* cam = engine::Camera::main();
    auto* c = getComponent<engine::Collider>();
    if (!cam || !c) return;
    const engine::Vector3 probe = cam->transform().position() - engine::Vector3(0.0f, kCameraProbe, 0.0f);
    const bool under = c->bounds().contains(probe);
    // Only this zone's own look is started and stopped, so two zones do not undo each other.
    if (under && !effectsState) StartUnderwaterLook();
    if (!under && effectsState) StopUnderwaterLook();
}

void WaterZone::StartUnderwaterLook() {
    effectsState = true;
    if (audioSource) audioSource->play();
    for (auto& s : aboveWaterAudioSources)
        if (s) s->pause();
    engine::RenderSettings& rs = engine::RenderSettings::current();
    if (underwaterFogEnabled) {
        rs.fog = true;
        rs.fogMode = underwaterFogMode;
        rs.fogColor = underwaterFogColor;
        rs.fogDensity = underwaterFogDensity;
        rs.fogStartDistance = underwaterLinearFogStart;
        rs.fogEndDistance = underwaterLinearFogEnd;
    }
    if (underwaterLightEnabled) rs.ambientLight = underwaterLightColor;
    if (waterPlane) waterPlane->setActive(true);
    if (causticsLight) causticsLight->setActive(true);
    if (waterPlaneTop) waterPlaneTop->setActive(false);
}

void WaterZone::StopUnderwaterLook() {
    effectsState = false;
    if (audioSource) audioSource->pause();
    engine::RenderSettings& rs = engine::RenderSettings::current();
    rs.fog = fogEnabled;
    rs.fogMode = origFogMode;
    rs.fogColor = origFogColor;
    rs.fogDensity = origFogDensity;
    rs.fogStartDistance = origLinearFogStart;
    rs.fogEndDistance = origLinearFogEnd;
    rs.ambientLight = origLightColor;
    if (waterPlane) waterPlane->setActive(false);
    if (causticsLight) causticsLight->setActive(false);
    if (waterPlaneTop) waterPlaneTop->setActive(true);
    for (auto& s : aboveWaterAudioSources)
        if (s) s->unPause();
}
