#include "content/world/OrdnanceContent.h"

#include "content/rig/RigAssets.h"
#include "enemies/MissileSystem.h"
#include "enemies/RocketController.h"
#include "enemies/RocketSound.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Engine.h"
#include "platform/scene/ObjectTemplate.h"

namespace {

constexpr float kBlastLife = 3.0f;

void buildBlast(engine::GameObject& root) {
    root.addComponent<engine::ParticleSystem>();
    root.addComponent<engine::AudioSource>().setPlayOnAwake(false);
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

}  // namespace

void registerOrdnanceTemplates() {
    engine::Resources::add({"FX/RocketBlast", true, &buildBlast});
    engine::Resources::add({"Ord/Rocket", true, &buildRocket});
    engine::Resources::add({"Ord/MissileLauncher", true, &buildLauncher});
}
