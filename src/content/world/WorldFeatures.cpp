/*
 * Furnishes an environment with its interactive features by creating objects under the
 * environment's root. addWorldFeatures is the entry: the death volume and the props yard are built
 * for each environment, the pond and the cactus patch only when the path equals the island's or
 * the desert's. The small helpers at the top create the objects and their colliders, and the
 * larger builders combine them with gameplay components. Templates for pickups are looked up by
 * path while the yard is built, so they have to be registered by then.
 */
#include "content/world/WorldFeatures.h"

#include <string>

#include "content/Layers.h"
#include "content/environments/Environments.h"
#include "content/rig/RigAssets.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Engine.h"
#include "platform/scene/ObjectTemplate.h"
#include "player/AppleFall.h"
#include "player/AutoRotate.h"
#include "player/DamageZone.h"
#include "player/EdgeClimbTrigger.h"
#include "player/EdgeClimbTriggerActivate.h"
#include "player/ElevatorCrushCollider.h"
#include "player/FenceRustle.h"
#include "player/FoliageRustle.h"
#include "player/InstantDeathCollider.h"
#include "player/Ladder.h"
#include "player/MovingElevator.h"
#include "player/MovingPlatform.h"
#include "player/RPGScript.h"
#include "player/WaterZone.h"
#include "player/WeaponSpawn.h"
#include "weapons/BreakableObject.h"
#include "weapons/ExplosiveObject.h"
#include "weapons/MineExplosion.h"

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr std::string_view kIslandPath = "Assets/DINOISLAND";
constexpr std::string_view kDesertPath = "Assets/DINODesert";
// The yard lies behind and to the left of the start, away from where the dinosaurs come from.
constexpr Vector3 kYardOffset{-18.0f, 0.0f, -14.0f};
constexpr Vector3 kCactusPatch{35.0f, 0.0f, -70.0f};
constexpr int kCausticsFrames = 8;

// `at` is a world position, whatever the parent's own position is: it is set after parenting,
// through setPosition. A child meant to sit at its parent's centre is therefore given the parent's
// world coordinates, not zero.
GameObject& make(GameObject& parent, std::string name, const Vector3& at) {
    GameObject& go = engine::Engine::get().createObject(std::move(name), &parent.transform());
    go.transform().setPosition(at);
    return go;
}

engine::BoxCollider& box(GameObject& go, const Vector3& size, bool trigger) {
    auto& b = go.addComponent<engine::BoxCollider>();
    b.setSize(size);
    b.setIsTrigger(trigger);
    return b;
}

// Trigger volumes go on the IgnoreRaycast layer so that they do not stop rays meant for what
// stands in or behind them.
GameObject& volume(GameObject& parent, std::string name, const Vector3& at, const Vector3& size) {
    GameObject& go = make(parent, std::move(name), at);
    go.setLayer(Layers::IgnoreRaycast);
    box(go, size, true);
    return go;
}

// The box is 10 m thick around y -40, so it catches a falling body between -35 and -45, out to 400
// m on each side of the origin.
void deathVolume(GameObject& root) {
    volume(root, "InstantDeath", {0.0f, -40.0f, 0.0f}, {800.0f, 10.0f, 800.0f})
        .addComponent<InstantDeathCollider>();
}

void placeTemplate(GameObject& parent, const char* path, const Vector3& at) {
    // A path without a template is passed over silently; the feature is just not placed.
    if (const engine::ObjectTemplate* t = engine::Resources::load(path))
        engine::Engine::get().instantiate(*t, at, engine::Quaternion::identity(), &parent.transform());
}

void barrel(GameObject& yard, const char* name, const Vector3& at, int layer) {
    GameObject& go = make(yard, name, at);
    go.setLayer(layer);
    go.setTag("Metal");
    box(go, {0.6f, 1.0f, 0.6f}, false);
    go.addComponent<engine::Renderer>();
    go.addComponent<engine::AudioSource>().setPlayOnAwake(false);
    auto& e = go.addComponent<ExplosiveObject>();
    e.blastMask = Layers::blastMask;
    e.blastSound = rigClip("ord/blast");
}

// The Revolver's pickup, which the yard's weapon spawn puts back 30 s after it was taken.
constexpr const char* kYardGunTemplate = "Pickup/Weapon_2";

void propsYard(GameObject& root, std::string_view environment) {
    const Vector3 start = environment_content::kStart + kYardOffset;
    // Turns yard coordinates into world ones. The height is looked up under each point separately,
    // so `y` is metres above the ground right there: on a slope two props with the same `y` stand
    // at different world heights.
    auto at = [&](float x, float y, float z) {
        const float ground = environment_content::groundHeight(environment, start.x + x, start.z + z);
        return Vector3{start.x + x, ground + y, start.z + z};
    };
    GameObject& yard = make(root, "PropsYard", at(0.0f, 0.0f, 0.0f));

    volume(yard, "Ladder", at(0.0f, 2.0f, 0.0f), {1.0f, 4.0f, 0.6f}).addComponent<Ladder>();

    GameObject& lift = make(yard, "Elevator", at(6.0f, 3.0f, 0.0f));
    box(lift, {3.0f, 0.3f, 3.0f}, false);
    lift.addComponent<engine::Rigidbody>().setIsKinematic(true);
    // The marker hangs under the yard, not under the lift; as a child of the lift it would move
    // along with it and never be reached.
    GameObject& liftLow = make(yard, "ElevatorLow", at(6.0f, 0.3f, 0.0f));
    auto& elevator = lift.addComponent<MovingElevator>();
    elevator.pointB = &liftLow;
    elevator.speed = 0.02f;
    // The deck is 0.3 thick, so at the low marker it fills 0.15 to 0.45 above the ground. This
    // volume spans 0.05 to 0.35, just at and below the deck's underside, and is 0.2 narrower on
    // each side.
    volume(yard, "ElevatorCrush", at(6.0f, 0.2f, 0.0f), {2.6f, 0.3f, 2.6f})
        .addComponent<ElevatorCrushCollider>()
        .squishSnd = rigClip("pl/squish");

    GameObject& ride = make(yard, "Platform", at(-6.0f, 0.4f, 0.0f));
    box(ride, {3.0f, 0.3f, 3.0f}, false);
    ride.addComponent<engine::Rigidbody>().setIsKinematic(true);
    auto& platform = ride.addComponent<MovingPlatform>();
    // The two markers lie diagonally opposite each other with the platform's starting point midway
    // between them: x -3 and -9 around -6, z -3 and 3 around 0.
    platform.pointA = &make(yard, "PlatformA", at(-3.0f, 0.4f, -3.0f));
    platform.pointB = &make(yard, "PlatformB", at(-9.0f, 0.4f, 3.0f));
    platform.speed = 0.01f;

    auto& fence =
        volume(yard, "Fence", at(0.0f, 0.75f, 6.0f), {4.0f, 1.5f, 0.3f}).addComponent<FenceRustle>();
    fence.fenceRustles = {rigClip("prop/fence_1"), rigClip("prop/fence_2")};

    GameObject& bush = volume(yard, "Foliage", at(6.0f, 0.6f, 6.0f), {2.0f, 1.2f, 2.0f});
    // Replaces the layer that volume() has just set, so it has to come after that call.
    bush.setLayer(Layers::NoMarks);
    bush.addComponent<FoliageRustle>();

    GameObject& hanging = make(yard, "HangingProp", at(3.0f, 2.5f, 6.0f));
    hanging.addComponent<engine::SphereCollider>().setRadius(0.15f);
    // With gravity off the prop stays at 2.5 m instead of dropping as soon as the level starts.
    hanging.addComponent<engine::Rigidbody>().setUseGravity(false);
    auto& thud = hanging.addComponent<engine::AudioSource>();
    thud.setPlayOnAwake(false);
    thud.setClip(rigClip("prop/apple_fall"));
    hanging.addComponent<AppleFall>();

    GameObject& decoration = make(yard, "Decoration", at(-3.0f, 1.0f, 6.0f));
    decoration.addComponent<engine::Renderer>();
    decoration.addComponent<AutoRotate>();

    barrel(yard, "Barrel", at(-8.0f, 0.5f, 6.0f), Layers::PooledProps);    // shootable
    barrel(yard, "Barrel_Chain", at(-8.0f, 0.5f, 8.5f), Layers::Default);  // set off by the other
    GameObject& crate = make(yard, "Crate", at(-11.0f, 0.4f, 4.0f));
    crate.setLayer(Layers::Breakable);
    crate.setTag("Wood");
    box(crate, {0.8f, 0.8f, 0.8f}, false);
    crate.addComponent<engine::Renderer>();
    crate.addComponent<BreakableObject>();

    GameObject& mineBody = make(yard, "Mine", at(-12.0f, 0.3f, -3.0f));
    box(mineBody, {0.4f, 0.1f, 0.4f}, false);
    mineBody.addComponent<engine::Renderer>();
    mineBody.addComponent<engine::AudioSource>().setPlayOnAwake(false);
    auto& mine = mineBody.addComponent<MineExplosion>();
    mine.blastMask = Layers::blastMask;
    mine.initPosMask = Layers::initPosMask;
    mine.beepFx = rigClip("prop/mine_beep");
    mine.explosionFX = rigClip("ord/blast");
    // The mine uses the same component twice: on the solid body, and on this child sphere, where
    // isRadiusCollider marks it as the detector. The sphere reaches 1.2 m around the body's
    // centre.
    GameObject& detector = make(mineBody, "MineDetector", at(-12.0f, 0.3f, -3.0f));
    detector.setLayer(Layers::IgnoreRaycast);
    auto& sphere = detector.addComponent<engine::SphereCollider>();
    sphere.setRadius(1.2f);
    sphere.setIsTrigger(true);
    detector.addComponent<MineExplosion>().isRadiusCollider = true;

    volume(yard, "DamageZone", at(10.0f, 0.5f, 6.0f), {2.0f, 1.0f, 2.0f}).addComponent<DamageZone>();

    // A ledge to climb: the edge in front of its face pulls the player up and over, then stays off until
    // the player steps on the activator at the ledge's foot again.
    GameObject& ledge = make(yard, "Ledge", at(12.0f, 0.8f, -4.0f));
    box(ledge, {2.0f, 1.6f, 1.0f}, false);
    ledge.setTag("Stone");
    ledge.addComponent<engine::Renderer>();
    // On level ground the ledge's near face is at z -4.5 and its top at 1.6. The edge volume fills
    // z -5.1 to -4.5 and heights 0.6 to 1.8, so it touches the face and reaches over the top. The
    // activator ends at z -6.5, 1.4 m short of it, so the two never overlap.
    GameObject& edge = volume(yard, "Edge", at(12.0f, 1.2f, -4.8f), {2.0f, 1.2f, 0.6f});
    edge.addComponent<EdgeClimbTrigger>();
    volume(yard, "EdgeActivator", at(12.0f, 0.5f, -7.0f), {2.0f, 1.0f, 1.0f})
        .addComponent<EdgeClimbTriggerActivate>()
        .triggerToActivate = edge.getComponent<engine::BoxCollider>();

    // A rocket prop pushed once by its constant force: it shoots at the backstop and stays pressed there,
    // spinning about its own axis.
    GameObject& rocket = make(yard, "RocketProp", at(-14.0f, 0.15f, -5.0f));
    // Half a turn points the rocket along -z, at the backstop: its nose is at z -5.4 and the
    // backstop's face at -7.8, which leaves 2.4 m of flight.
    rocket.transform().setRotation(engine::Quaternion::euler(0.0f, 180.0f, 0.0f));
    rocket.setTag("Metal");
    auto& shell = box(rocket, {0.15f, 0.15f, 0.8f}, false);
    rocket.addComponent<engine::Rigidbody>().setMass(2.0f);
    rocket.addComponent<engine::ConstantForce>();
    rocket.addComponent<engine::Renderer>();
    auto& rpg = rocket.addComponent<RPGScript>();
    rpg.speed = 20.0f;
    rpg.torqueSpeed = 0.5f;
    rpg.hitCollider = &shell;
    rpg.audioClip = rigClip("ord/rocket_launch");
    GameObject& backstop = make(yard, "RocketBackstop", at(-14.0f, 0.75f, -8.0f));
    box(backstop, {1.5f, 1.5f, 0.4f}, false);
    backstop.setTag("Stone");

    GameObject& spawn = make(yard, "WeaponSpawn", at(4.0f, 0.5f, -6.0f));
    if (const engine::ObjectTemplate* gun = engine::Resources::load(kYardGunTemplate))
        spawn.addComponent<WeaponSpawn>().gunTemplate = gun;
    else
        engine::Log::warning("Props yard: no template \"{0}\"; the weapon spawn stays empty",
                             kYardGunTemplate);
    placeTemplate(yard, "Pickup/Food", at(2.0f, 0.5f, -3.0f));
    placeTemplate(yard, "Pickup/Drink", at(3.0f, 0.5f, -3.0f));
}

void pond(GameObject& root) {
    using environment_content::kPondCentre;
    const float surface = environment_content::pondSurface();
    const float floor = environment_content::pondFloor();
    // The volume reaches half a metre into the floor, so the top of its bounds is the surface.
    const float depth = surface - floor + 0.5f;
    const float side = environment_content::kPondRadius * 1.6f;
    // Centring the box half its depth below the surface keeps its top on the surface. With a
    // surface at 2 and a floor at -1, the depth is 3.5, the centre 0.25 and the box runs from -1.5
    // to 2. The side of 1.6 radii keeps the square's edges inside the round pond, at 0.8 of the
    // radius, while its corners reach about 1.13.
    GameObject& water =
        volume(root, "Pond", {kPondCentre.x, surface - depth * 0.5f, kPondCentre.z}, {side, depth, side});
    water.setTag("Water");
    auto& zone = water.addComponent<WaterZone>();
    zone.underwaterSound = rigClip("amb/underwater");
    zone.underwaterFogEnabled = true;
    zone.underwaterLightEnabled = true;
    zone.changeSunlightColor = true;
    GameObject& caustics = make(water, "Caustics", {kPondCentre.x, surface - 0.2f, kPondCentre.z});
    caustics.transform().setRotation(engine::Quaternion::euler(90.0f, 0.0f, 0.0f));
    auto& light = caustics.addComponent<engine::Light>();
    light.type = engine::LightType::Spot;
    light.spotAngle = 120.0f;
    light.range = 8.0f;
    zone.causticsLight = &caustics;
    for (int i = 1; i <= kCausticsFrames; ++i) {
        const std::string name = "fx/caustics_" + std::to_string(i);
        // Textures are shared by name, so building the pond again reuses them; a blank one stands
        // in for a frame that is not loaded, which keeps the list at eight entries without nulls.
        engine::Texture* frame = engine::Texture::find(name);
        zone.frames.push_back(frame ? frame : &engine::Texture::create(name, 256, 256));
    }
    zone.fps = 15.0f;
    zone.waterPlane = &make(water, "WaterUnderside", {kPondCentre.x, surface, kPondCentre.z});
    zone.waterPlaneTop = &make(water, "WaterTop", {kPondCentre.x, surface, kPondCentre.z});
}

void cactusPatch(GameObject& root) {
    // Heights here are absolute, without a ground lookup: volume and cactus both run from y 0 to
    // 2. The thorns reach 1.2 m beyond the solid cactus on each side, so the player is hurt before
    // touching it.
    GameObject& patch =
        volume(root, "CactusPatch", kCactusPatch + Vector3(0.0f, 1.0f, 0.0f), {3.0f, 2.0f, 3.0f});
    auto& thorns = patch.addComponent<DamageZone>();  // 5 hit points a second
    thorns.damage = 5.0f;
    thorns.delay = 1.0f;
    GameObject& cactus = make(patch, "Cactus", kCactusPatch + Vector3(0.0f, 1.0f, 0.0f));
    cactus.setTag("Wood");
    box(cactus, {0.6f, 2.0f, 0.6f}, false);
}

}  // namespace

void addWorldFeatures(GameObject& environmentRoot, std::string_view environmentPath) {
    deathVolume(environmentRoot);
    propsYard(environmentRoot, environmentPath);
    if (environmentPath == kIslandPath) pond(environmentRoot);
    if (environmentPath == kDesertPath) cactusPatch(environmentRoot);
}
