/*
 * Runs a body of water along two separate tracks. Trigger events follow the player: they set the
 * walker's swimming and diving flags and emit splashes, ripples and the trail. Update follows the
 * main camera instead and switches fog, light and sound when a point just below it enters or
 * leaves the collider's bounds. Start has to run first, since it collects the effects and saves
 * the render settings that StopUnderwaterLook puts back.
 */
#include "player/WaterZone.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "player/CameraControl.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/Footsteps.h"
#include "player/PickupLinks.h"
#include "weapons/PlayAudioAtPos.h"
#include "weapons/WeaponEffects.h"

namespace {

constexpr float kSwimDepth = 0.95f;  // the player's top at most this far above the surface
constexpr float kBelowDepth = 0.9f;
// Shortest time in seconds between two object splashes, shared by all objects that fall into this
// zone.
constexpr float kSplashGap = 0.6f;
// An object this far or further below the surface makes no splash.
constexpr float kSplashHeight = 0.4f;
// The underwater look is tested this far below the camera.
constexpr float kCameraProbe = 0.2f;
constexpr float kSplashLift = 0.01f;    // a splash sits just on the surface
constexpr float kTrailGap = 0.075f;     // seconds between two bursts of the splash trail
constexpr float kBubblesDepth = 1.04f;  // bubbles rise from at most this far below the surface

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
    // The weapon effects sit on the rig's weapon holder, named by the camera rig on the main camera.
    if (engine::Camera* cam = engine::Camera::main())
        if (auto* rig = cam->getComponent<CameraControl>())
            if (engine::GameObject* holder = rig->weaponObj.get())
                WeaponEffectsComponent = holder->getComponent<WeaponEffects>();
    if (WeaponEffects* fx = WeaponEffectsComponent.get()) {
        waterSplash = fx->waterSplash;
        rippleEffect = fx->rippleEffect;
        bubblesEffect = fx->bubblesEffect;
        splashTrail = fx->splashTrail;
    }
    if (engine::Camera* cam = engine::Camera::main()) mainCamTransform = &cam->gameObject();
    // Keeps the lean collider out of this trigger, so leaning across the water's edge raises no
    // enter or exit events.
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

    // Saved once, so surfacing brings back these values and not ones that other code set later.
    const engine::RenderSettings& rs = engine::RenderSettings::current();
    fogEnabled = rs.fog;
    origFogMode = rs.fogMode;
    origFogColor = rs.fogColor;
    origFogDensity = rs.fogDensity;
    origLinearFogStart = rs.fogStartDistance;
    origLinearFogEnd = rs.fogEndDistance;
    origLightColor = rs.ambientLight;
    // Without a light already set, the first enabled directional light serves as the sun.
    if (!SunlightObj)
        for (engine::Light* light : engine::Light::getLights(engine::LightType::Directional))
            if (light->enabled()) {
                SunlightObj = light;
                break;
            }
    if (SunlightObj) origSunightColor = SunlightObj->color;

    if (waterPlane) {
        // The starting height is kept because FollowUnderwater moves the plane sideways only.
        underwaterYpos = waterPlane->transform().position().y;
        waterPlane->setActive(false);
    }
    if (causticsLight) causticsLight->setActive(false);
    if (waterPlaneTop) waterPlaneTop->setActive(true);
    ClearFlags();
    if (!frames.empty()) {
        // The period is 1 / fps, 0.1 s for 10 frames a second, so zero must not reach the
        // division.
        if (fps > 0.0f)
            invokeRepeating("NextFrame", 0.0f, 1.0f / fps, [this] { NextFrame(); });
        else
            engine::Log::error("WaterZone on {0}: caustics fps {1} is not above 0; the frames stay still",
                               name(), fps);
    }
}

void WaterZone::NextFrame() {
    // The timer runs on above water, but the index stands still there and the caustics resume at
    // the same frame.
    if (frames.empty() || !causticsLight || !causticsLight->activeInHierarchy()) return;
    // Brings the index back into the list before the lookup, for instance after frames has become
    // shorter.
    index %= static_cast<int>(frames.size());
    if (auto* light = causticsLight->getComponent<engine::Light>())
        light->cookie = frames[static_cast<std::size_t>(index)];
    index = (index + 1) % static_cast<int>(frames.size());
}

// One shared effect object is moved and fired again for each burst, so no copies are made.
void WaterZone::emitAt(engine::GameObject* effect, engine::Vector3 at) {
    if (!effect) return;
    effect->transform().setPosition(at);
    WeaponEffects::emitAll(*effect);
}

// Read afresh on each call, so a moving zone keeps a correct surface. The bounds are axis-aligned:
// a tilted collider reports its highest point.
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

// Works out all the flags anew from the current height. It runs on entry and again on each stay
// event, which is how wading deeper turns into swimming.
void WaterZone::EnterWater() {
    if (!FPSWalkerComponent) return;
    FPSRigidBodyWalker& w = *FPSWalkerComponent;
    const float top = WaterTop();
    const float playerTop = w.capsule ? w.capsule->bounds().max().y : w.transform().position().y;
    const float now = engine::Time::time();
    // Wading: the player is in the water whatever the depth (the walker's soft landing and water steps).
    w.inWater = true;
    // With the surface at 10, a player's top at 10.95 or lower swims and at 10.9 or lower counts
    // as below water.
    const bool swim = playerTop <= top + kSwimDepth;
    // Stamped only on the change into swimming; the repeated calls would otherwise restart the
    // time. The dive time below works the same way.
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
        // The player returns here and so neither waits for the splash gap nor uses it up.
        return;
    }
    const float now = engine::Time::time();
    const engine::Vector3 at = go.transform().position();
    // With the surface at 10, an object at 9.6 or lower is taken as already under water and stays
    // silent.
    if (!splashes(go) || at.y <= WaterTop() - kSplashHeight || now - lastSplashTime <= kSplashGap) return;
    if (FootstepsComponent && FootstepsComponent->waterLand)
        PlayAudioAtPos::PlayClipAt(FootstepsComponent->waterLand, at, 1.0f, 1.0f, 1.0f, 1.0f, 500.0f);
    splashPos = {at.x, WaterTop() + kSplashLift, at.z};
    emitAt(waterSplash.get(), splashPos);
    lastSplashTime = now;
}

void WaterZone::OnTriggerStay(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    // The flags are refreshed first because EmitSurfaceEffects reads holdingBreath and stays quiet
    // once the eyes are under.
    EnterWater();
    EmitSurfaceEffects();
}

void WaterZone::EmitSurfaceEffects() {
    FPSRigidBodyWalker* w = FPSWalkerComponent.get();
    if (!w || w->holdingBreath || !playerObj) return;
    const float now = engine::Time::time();
    const engine::Vector3 p = playerObj->transform().position();
    const float y = WaterTop() + particlesYPos;
    const bool moving = w->inputX != 0.0f || w->inputY != 0.0f;
    if (!moving) {
        // Ripples and trail keep separate timers, so stopping or setting off does not wait for the
        // other effect's delay.
        if (now - rippleEmitTime < rippleEmitDelay) return;
        rippleEmitTime = now;
        emitAt(rippleEffect.get(), {p.x, y, p.z});
        return;
    }
    if (now - splashTrailTime < kTrailGap) return;
    splashTrailTime = now;
    // The trail leads the player in the direction it moves.
    engine::Vector3 lead = engine::Vector3::zero();
    if (auto* body = playerObj->getComponent<engine::Rigidbody>()) {
        const engine::Vector3 v = body->velocity();
        // Vertical speed is dropped before normalizing, so falling does not shorten the lead: a
        // velocity of (3, -5, 4) gives the direction (0.6, 0, 0.8).
        lead = engine::Vector3(v.x, 0.0f, v.z).normalized() * particleForwardPos;
    }
    trailPos = {p.x + lead.x, y, p.z + lead.z};
    emitAt(splashTrail.get(), trailPos);
}

void WaterZone::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().compareTag("Player")) ClearFlags();
}

void WaterZone::Update() {
    // Clears the flags here too, so a player switched off in the water does not depend on an exit
    // event.
    if (playerObj && !playerObj->activeInHierarchy()) ClearFlags();
    engine::Camera* cam = engine::Camera::main();
    auto* c = getComponent<engine::Collider>();
    if (!cam || !c) return;
    // With the surface at 10 the look begins once the camera is at 10.2 or lower, just before it
    // dips in.
    const engine::Vector3 probe = cam->transform().position() - engine::Vector3(0.0f, kCameraProbe, 0.0f);
    const bool under = c->bounds().contains(probe);
    // Only this zone's own look is started and stopped, so two zones do not undo each other.
    if (under && !effectsState) StartUnderwaterLook();
    if (!under && effectsState) StopUnderwaterLook();
    // Runs in the starting frame as well, so the bubbles are in place as soon as they are switched
    // on.
    if (effectsState) FollowUnderwater();
}

void WaterZone::FollowUnderwater() {
    const float top = WaterTop();
    if (bubblesEffect && mainCamTransform) {
        engine::Vector3 at = mainCamTransform->transform().position();
        // Bubbles follow the camera but stay near the surface: with the top at 10 and the camera
        // at 7 they rise from 8.96.
        at.y = engine::Mathf::max(at.y, top - kBubblesDepth);
        bubblesEffect->transform().setPosition(at);
    }
    // The plane stays centred over the player at its saved height, and moves only while the eyes
    // are under.
    if (waterPlane && playerObj && FPSWalkerComponent && FPSWalkerComponent->holdingBreath) {
        const engine::Vector3 p = playerObj->transform().position();
        waterPlane->transform().setPosition({p.x, underwaterYpos, p.z});
    }
}

// Whatever is switched here needs its counterpart in StopUnderwaterLook. effectsState makes Update
// call each of them once per crossing.
void WaterZone::StartUnderwaterLook() {
    effectsState = true;
    if (audioSource) audioSource->play();
    // Paused rather than stopped, so the sounds can carry on where they were after surfacing.
    for (auto& s : aboveWaterAudioSources)
        if (s) s->pause();
    engine::RenderSettings& rs = engine::RenderSettings::current();
    // These switches guard only the way in; StopUnderwaterLook writes the saved fog and ambient
    // light back in either case.
    if (underwaterFogEnabled) {
        rs.fog = true;
        rs.fogMode = underwaterFogMode;
        rs.fogColor = underwaterFogColor;
        rs.fogDensity = underwaterFogDensity;
        rs.fogStartDistance = underwaterLinearFogStart;
        rs.fogEndDistance = underwaterLinearFogEnd;
    }
    if (underwaterLightEnabled) rs.ambientLight = underwaterLightColor;
    if (changeSunlightColor && SunlightObj) SunlightObj->color = underwaterSunightColor;
    if (bubblesEffect) bubblesEffect->setActive(true);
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
    // changeSunlightColor must keep its value while the look is on: turned off in between, the sun
    // would stay in its underwater colour.
    if (changeSunlightColor && SunlightObj) SunlightObj->color = origSunightColor;
    // The bubbles go with the look, so none rise from where the camera surfaced.
    if (bubblesEffect) bubblesEffect->setActive(false);
    if (waterPlane) waterPlane->setActive(false);
    if (causticsLight) causticsLight->setActive(false);
    if (waterPlaneTop) waterPlaneTop->setActive(true);
    for (auto& s : aboveWaterAudioSources)
        if (s) s->unPause();
}
