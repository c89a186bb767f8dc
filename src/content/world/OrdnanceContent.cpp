/*
 * Assembles the levels' explosive objects in code: each builder adds components and children to a
 * root, and registerOrdnanceTemplates ties the builders to paths. Builders refer to one another by
 * path, as the launcher does to its rocket and the rocket to its blast, so the whole set has to be
 * registered before one of them is instantiated. fillExplosivePools also finds its templates by
 * path and therefore comes after registration. The pool index given to an explosive and its row in
 * that function's table have to stay equal.
 */
#include "content/world/OrdnanceContent.h"

#include <cmath>
#include <string>

#include "content/Layers.h"
#include "content/rig/RigAssets.h"
#include "enemies/DestroyHaliParts.h"
#include "enemies/HaliDestroyed.h"
#include "enemies/HaliGrenade.h"
#include "enemies/MissileSystem.h"
#include "enemies/RocketController.h"
#include "enemies/RocketSound.h"
#include "enemies/SpownGrenade.h"
#include "platform/animation/Animation.h"
#include "platform/animation/AnimationClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Engine.h"
#include "platform/scene/ObjectTemplate.h"
#include "weapons/ExplosiveObject.h"
#include "weapons/GrenadeObject.h"
#include "weapons/TazmoObjectPool.h"

namespace {

constexpr float kBlastLife = 3.0f;
constexpr int kGrenadePool = 10;

void buildBlast(engine::GameObject& root) {
    root.addComponent<engine::ParticleSystem>();
    root.addComponent<engine::AudioSource>().setPlayOnAwake(false);
    // The delayed destroy is issued while the blast is being built, so whoever spawns one does not
    // have to remove it.
    engine::destroy(root, kBlastLife);
}

void buildRocket(engine::GameObject& root) {
    root.addComponent<engine::SphereCollider>().setRadius(0.2f);
    auto& body = root.addComponent<engine::Rigidbody>();
    body.setUseGravity(false);
    auto& rocket = root.addComponent<RocketController>();
    rocket.rocketRigidbody = &body;
    rocket.turn = 2.0f;
    rocket.rocketVelocity = 18.0f;
    rocket.Explositin = engine::Resources::load("FX/RocketBlast");
}

void buildLauncher(engine::GameObject& root) {
    auto& base = root.addComponent<engine::BoxCollider>();
    base.setSize({1.0f, 1.0f, 1.0f});
    // Centre 0.5 with height 1 puts the box from 0 to 1 above the origin, so the launcher stands
    // on the point where it is placed; the rocket point at height 2 leaves a metre free above it.
    base.setCenter({0.0f, 0.5f, 0.0f});
    root.addComponent<engine::AudioSource>().setPlayOnAwake(false);
    auto& sound = root.addComponent<RocketSound>();
    sound.RocketLaunchSound = rigClip("ord/rocket_launch");
    sound.RocketBlastSound = rigClip("ord/rocket_blast");
    engine::GameObject& point = engine::Engine::get().createObject("RocketPoint", &root.transform());
    point.transform().setLocalPosition({0.0f, 2.0f, 0.0f});
    auto& launcher = root.addComponent<MissileSystem>();
    launcher.rocket = engine::Resources::load("Ord/Rocket");
    launcher.rocketPosAndRot = &point;
    launcher.startTime = 5.0f;
    launcher.intervalTime = 8.0f;
}

// The helicopter's wreck: three loose parts that clear away after a while.
void buildWreck(engine::GameObject& root) {
    root.addComponent<DestroyHaliParts>();
    // Offsets and names pair up by index, and both need an entry for each turn of the loop. The
    // boxes are 1 m wide, so at x 0, 1.5 and -1.2 they span -0.5..0.5, 1..2 and -1.7..-0.7: no two
    // overlap, which would make physics push them apart at once.
    const engine::Vector3 offsets[] = {{0.0f, 0.5f, 0.0f}, {1.5f, 0.3f, -0.5f}, {-1.2f, 0.3f, 0.8f}};
    const char* names[] = {"Body", "Tail", "Rotor"};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& part = engine::Engine::get().createObject(names[i], &root.transform());
        part.transform().setLocalPosition(offsets[i]);
        part.addComponent<engine::BoxCollider>().setSize({1.0f, 0.6f, 1.0f});
        part.addComponent<engine::Rigidbody>().setMass(50.0f);
    }
}

// A pooled explosive: a body, a sphere, its sound source and the explosive; `trigger` for the ones
// that go off on contact or burst on the ground.
ExplosiveObject& pooledExplosive(engine::GameObject& root, int pool, bool trigger) {
    root.setLayer(Layers::PooledProps);
    auto& sphere = root.addComponent<engine::SphereCollider>();
    sphere.setRadius(0.12f);
    sphere.setIsTrigger(trigger);
    root.addComponent<engine::Rigidbody>().setMass(0.5f);
    auto& source = root.addComponent<engine::AudioSource>();
    source.setPlayOnAwake(false);
    source.setClip(rigClip("ord/blast"));
    auto& explosive = root.addComponent<ExplosiveObject>();
    // Has to be the index under which fillExplosivePools registers this same template.
    explosive.objectPoolIndex = pool;
    explosive.blastMask = Layers::blastMask;
    explosive.blastSound = rigClip("ord/blast");
    return explosive;
}

// Solid rather than a trigger, so it can bounce and come to rest while the two-second fuse runs.
void buildGrenade(engine::GameObject& root) {
    pooledExplosive(root, kGrenadePool, false);
    root.addComponent<GrenadeObject>().fuseTimeAmt = 2.0f;
}

void buildLauncherShell(engine::GameObject& root) {
    pooledExplosive(root, ExplosiveObject::kContactPool, true);
}

void buildBomb(engine::GameObject& root) {
    pooledExplosive(root, TazmoObjectPool::kBombPool, true);
    root.addComponent<HaliGrenade>();
}

// The helicopter: an anchor where the mission puts it, the flying body on a looping route around it at
// 25 m, and six bomb points on that route.
constexpr float kRouteRadius = 30.0f;
constexpr float kRouteHeight = 25.0f;
constexpr float kRouteLap = 24.0f;  // seconds
constexpr int kRoutePoints = 12;
constexpr int kBombPoints = 6;

// The clip is built on the first call and kept in a function static, so later helicopters play the
// same one.
engine::AnimationClip& routeClip() {
    static engine::AnimationClip& clip = []() -> engine::AnimationClip& {
        auto& c = engine::AnimationClip::create("heli/route", kRouteLap, engine::WrapMode::Loop);
        engine::Vector3Curve path, heading;
        // The bound is inclusive: 13 keys for 12 steps of 30 degrees and 2 s. The last key, at 24
        // s, repeats the first position, so the loop closes without a jump.
        for (int i = 0; i <= kRoutePoints; ++i) {
            const float a = 2.0f * 3.14159265f * float(i) / float(kRoutePoints);
            const float t = kRouteLap * float(i) / float(kRoutePoints);
            path.addKey(t, {kRouteRadius * std::sin(a), kRouteHeight, kRouteRadius * std::cos(a)});
            // The heading follows the circle's tangent: at key 0 the body is at +z facing +x (90),
            // at key 3 it is at +x facing -z (180). It runs on to 450 instead of wrapping to 90,
            // because interpolating towards a wrapped value would spin the body backwards.
            heading.addKey(t, {0.0f, 90.0f + 360.0f * float(i) / float(kRoutePoints), 0.0f});
        }
        c.setLocalPositionCurve("", std::move(path));
        c.setLocalEulerCurve("", std::move(heading));
        return c;
    }();
    return clip;
}

void buildHeli(engine::GameObject& root) {
    engine::GameObject& body = engine::Engine::get().createObject("HeliBody", &root.transform());
    body.setTag("Hali");
    body.setLayer(Layers::Characters);
    // Equals the route's first key, so the body does not jump when the clip starts.
    body.transform().setLocalPosition({0.0f, kRouteHeight, kRouteRadius});
    auto& hull = body.addComponent<engine::BoxCollider>();
    hull.setSize({2.5f, 2.0f, 6.0f});
    body.addComponent<engine::Rigidbody>().setIsKinematic(true);
    auto& source = body.addComponent<engine::AudioSource>();
    source.setPlayOnAwake(false);
    source.setClip(rigClip("ord/heli_blast"));
    auto& heli = body.addComponent<HaliDestroyed>();
    heli.health = 50.0f;
    heli.hali = &root;
    heli.blastSound = rigClip("ord/heli_blast");
    heli.BlastObject = engine::Resources::load("FX/RocketBlast");
    auto& route = body.addComponent<engine::Animation>();
    route.setClip(&routeClip());
    route.playAutomatically = true;
    for (int i = 0; i < kBombPoints; ++i) {
        // The half step puts the points at 30, 90 and so on up to 330 degrees, which are the
        // route's odd keys, so the path meets each trigger at its centre: the first 2 s into the
        // lap, the next ones 4 s apart.
        const float a = 2.0f * 3.14159265f * (float(i) + 0.5f) / float(kBombPoints);
        engine::GameObject& point =
            engine::Engine::get().createObject("BombPoint_" + std::to_string(i + 1), &root.transform());
        point.setLayer(Layers::IgnoreRaycast);
        point.transform().setLocalPosition(
            {kRouteRadius * std::sin(a), kRouteHeight, kRouteRadius * std::cos(a)});
        auto& trigger = point.addComponent<engine::SphereCollider>();
        trigger.setRadius(3.0f);
        trigger.setIsTrigger(true);
        point.addComponent<SpownGrenade>();
    }
}

}  // namespace

void fillExplosivePools(std::vector<MultiDimensionalPool>& registry) {
    const struct {
        int index;
        const char* path;
        int size;
    } pools[] = {{kGrenadePool, "Pool/Grenade", 4},
                 {ExplosiveObject::kContactPool, "Pool/LauncherShell", 4},
                 {TazmoObjectPool::kBombPool, "Pool/HeliBomb", 6}};
    for (const auto& p : pools) {
        // The registry is never grown here: a pool whose index lies past its end is left out. With
        // 20 entries, for instance, index 19 is still filled and index 20 is skipped.
        if (p.index >= int(registry.size())) continue;
        MultiDimensionalPool& entry = registry[std::size_t(p.index)];
        entry.poolTemplate = engine::Resources::load(p.path);
        entry.poolSize = p.size;
        entry.ignorePlayerCollision = true;
    }
}

void registerOrdnanceTemplates() {
    engine::Resources::add({"Pool/Grenade", true, &buildGrenade});
    engine::Resources::add({"Pool/LauncherShell", true, &buildLauncherShell});
    engine::Resources::add({"Pool/HeliBomb", true, &buildBomb});
    engine::Resources::add({"Assets/HeliDest", true, &buildWreck});
    engine::Resources::add({"Ord/Heli", true, &buildHeli});
    engine::Resources::add({"FX/RocketBlast", true, &buildBlast});
    engine::Resources::add({"Ord/Rocket", true, &buildRocket});
    engine::Resources::add({"Ord/MissileLauncher", true, &buildLauncher});
}
