#include <gtest/gtest.h>

#include "ArsenalFixture.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SharedMaterials.h"
#include "platform/render/Texture.h"
#include "player/PlayerCharacter.h"
#include "weapons/PlayerWeapons.h"
#include "weapons/WeaponBehavior.h"
#include "weapons/WeaponEffects.h"

using engine::Input;
using engine::Vector3;

namespace {

engine::Color modelColor(const WeaponBehavior& weapon) {
    return weapon.weaponMesh->getComponent<engine::MeshRenderer>()->sharedMaterial()->getColor("_Color");
}

}  // namespace

// Under a roof the gun darkens toward the arsenal's shade colour, in the open it comes back to white; the
// colour goes on the gun's own material copy, so the shared gun material and its skin stay as they are.
TEST_F(ArsenalFixture, TheGunDarkensUnderARoofAndBrightensInTheOpenOnItsOwnMaterialCopy) {
    store().setInt("ISWeaponPurchasedPistol", 1);
    engine::MaterialPtr shared = engine::SharedMaterials::get("mat/gun/Pistol");
    engine::Texture* bought = shared->mainTexture();
    engine::Texture& skin = engine::Texture::create("skin/test_pistol", 4, 4);
    shared->setMainTexture(&skin);  // a skin bought in the menu
    load();
    WeaponBehavior& pistol = current();
    ASSERT_EQ(pistol.weaponName, "Pistol");
    ASSERT_TRUE(pistol.sunLightObj);  // the scene's sun, through the arsenal
    ASSERT_EQ(pistol.materialList.size(), 1u);
    EXPECT_NE(pistol.materialList[0], shared);
    EXPECT_EQ(pistol.materialList[0]->mainTexture(), &skin);
    pistol.shadeWeapon = true;

    engine.runFor(1.0);
    EXPECT_FALSE(pistol.shaded);
    EXPECT_FLOAT_EQ(modelColor(pistol).r, 1.0f);

    engine::GameObject& roof = engine.createObject("Roof");
    roof.transform().setPosition(rig->transform().position() + Vector3{0.0f, 3.0f, 0.0f});
    roof.addComponent<engine::BoxCollider>().setSize({40.0f, 0.5f, 40.0f});
    engine.runFor(0.3);
    EXPECT_TRUE(pistol.shaded);  // the next line to the sun, at most 0.25 s later
    engine.runFor(1.5);
    EXPECT_NEAR(modelColor(pistol).r, weapons->shadeColor.r, 0.01f);
    EXPECT_FLOAT_EQ(shared->getColor("_Color").r, 1.0f);  // every other gun keeps its colour
    EXPECT_EQ(shared->mainTexture(), &skin);

    roof.setActive(false);
    engine.runFor(1.5);
    EXPECT_FALSE(pistol.shaded);
    EXPECT_NEAR(modelColor(pistol).r, 1.0f, 0.01f);

    // With shading off the gun is never shaded, even under the roof.
    roof.setActive(true);
    pistol.shadeWeapon = false;
    engine.runFor(1.0);
    EXPECT_FALSE(pistol.shaded);
    EXPECT_NEAR(modelColor(pistol).r, 1.0f, 0.01f);
    shared->setMainTexture(bought);  // shared materials outlive the scene
}

// A weapon with a flashlight: the zoom press (with the zoom switch) toggles the cone, the spot and the point
// light together with a click; the spot sits at the camera with the light base's rotation, turned about
// the up axis when flipped; leaving the weapon puts the light out, coming back restores it.
TEST_F(ArsenalFixture, TheFlashlightTogglesFollowsTheViewAndGoesOutWhenTheWeaponIsLeft) {
    store().setInt("ISWeaponPurchasedPistol", 1);
    load();
    WeaponBehavior& pistol = current();
    ASSERT_EQ(pistol.weaponName, "Pistol");
    slot(3).haveWeapon = true;
    engine::GameObject& lamp = engine.createObject("Flashlight", &pistol.transform());
    engine::GameObject& base = engine.createObject("LightBase", &pistol.transform());
    base.transform().setLocalEulerAngles({10.0f, 0.0f, 0.0f});
    auto& spot = lamp.addComponent<engine::Light>();
    spot.type = engine::LightType::Spot;
    engine::GameObject& glow = engine.createObject("Glow", &pistol.transform());
    auto& point = glow.addComponent<engine::Light>();
    point.type = engine::LightType::Point;
    engine::GameObject& coneObject = engine.createObject("Cone", &pistol.transform());
    auto& cone = coneObject.addComponent<engine::MeshRenderer>();
    pistol.useLight = true;
    pistol.useZoomSwitch = true;
    pistol.lightBaseObj = &base;
    pistol.spot = &spot;
    pistol.point = &point;
    pistol.lightConeMesh = &cone;
    pistol.switchLight(false);

    engine::AudioMixer& mixer = engine.module<engine::AudioMixer>();
    const int clicks = mixer.count(engine::AudioAction::PlayOneShot, "wpn/noammo");
    Input::tapButton("Zoom");
    engine.runFor(0.1);
    EXPECT_TRUE(pistol.lightOn);
    EXPECT_TRUE(spot.enabled());
    EXPECT_TRUE(point.enabled());
    EXPECT_TRUE(cone.enabled());
    EXPECT_EQ(mixer.count(engine::AudioAction::PlayOneShot, "wpn/noammo"), clicks + 1);
    const engine::Transform& view = engine::Camera::main()->transform();
    EXPECT_LT((spot.transform().position() - view.position()).magnitude(), 1e-3f);
    EXPECT_LT(engine::Quaternion::angle(spot.transform().rotation(), base.transform().rotation()), 0.5f);

    pistol.flipLightFacing = true;
    engine.step();
    EXPECT_NEAR(engine::Quaternion::angle(spot.transform().rotation(), base.transform().rotation()), 180.0f,
                0.5f);

    // Over to another gun: the pistol's light goes out but stays switched on for its return.
    weapons->startRoutine(weapons->SelectWeapon(3));
    engine.runFor(1.5);
    ASSERT_EQ(&current(), &slot(3));
    EXPECT_FALSE(spot.enabled());
    EXPECT_FALSE(point.enabled());
    EXPECT_FALSE(cone.enabled());
    EXPECT_TRUE(pistol.lightOn);
    weapons->startRoutine(weapons->SelectWeapon(pistol.weaponNumber));
    engine.runFor(1.5);
    ASSERT_EQ(&current(), &pistol);
    EXPECT_TRUE(spot.enabled());

    Input::tapButton("Zoom");
    engine.runFor(0.1);
    EXPECT_FALSE(pistol.lightOn);
    EXPECT_FALSE(spot.enabled());
}

// A shot's tracer comes 0.1 s after it and its shell at once, from the weapon's eject point; in third
// person, while the body model holds the muzzle back, both wait until it lets go.
TEST_F(ArsenalFixture, TracersAndShellsWaitWhileTheThirdPersonMuzzleIsHeldBack) {
    store().setInt("ISWeaponPurchasedPistol", 1);
    load();
    WeaponBehavior& pistol = current();
    ASSERT_EQ(pistol.weaponName, "Pistol");
    ASSERT_TRUE(pistol.spawnShell);
    WeaponEffects& effects = *rig->weaponObj->getComponent<WeaponEffects>();
    auto tracers = [&] {
        return effects.playerTracerParticles->particleCount() + effects.npcTracerParticles->particleCount();
    };

    const int before = tracers();
    Input::setButton("Fire", true);
    engine.step();
    Input::setButton("Fire", false);
    ASSERT_EQ(pistol.bulletsLeft, 11);
    engine.runFor(0.05);
    EXPECT_EQ(tracers(), before);  // not yet
    ASSERT_TRUE(pistol.shell);
    EXPECT_EQ(pistol.shellEjectPos.get(), pistol.shellEjectPosition.get());
    engine.runFor(0.1);
    EXPECT_GT(tracers(), before);

    engine.runFor(1.0);
    rig->thirdPersonActive = true;
    // The body model writes the flag each frame from its pose; here the test holds it.
    if (PlayerCharacter* body = rig->PlayerCharacterComponent.get()) body->setEnabled(false);
    pistol.muzzActive = false;
    pistol.shell = nullptr;
    const int held = tracers();
    Input::setButton("Fire", true);
    engine.step();
    Input::setButton("Fire", false);
    ASSERT_EQ(pistol.bulletsLeft, 10);
    engine.runFor(0.4);
    EXPECT_FALSE(pistol.shell);
    EXPECT_LE(tracers(), held);
    pistol.muzzActive = true;
    engine.runFor(0.05);
    EXPECT_TRUE(pistol.shell);
    EXPECT_GT(tracers(), held);
}

// A weapon that throws shells but has lost its eject point fires on, throws nothing and says so once.
TEST_F(ArsenalFixture, AWeaponWithoutItsShellEjectPointSaysSoOnceAndFiresOn) {
    store().setInt("ISWeaponPurchasedPistol", 1);
    load();
    WeaponBehavior& pistol = current();
    ASSERT_TRUE(pistol.spawnShell);
    pistol.shellEjectPosition = nullptr;
    pistol.shellEjectPositionZoom = nullptr;
    engine::LogCapture log;
    for (int shot = 0; shot < 2; ++shot) {
        Input::setButton("Fire", true);
        engine.step();
        Input::setButton("Fire", false);
        engine.runFor(0.5);
    }
    EXPECT_EQ(pistol.bulletsLeft, 10);
    EXPECT_FALSE(pistol.shell);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error,
                             "WeaponBehavior Pistol: no shell thrown: no shell eject point"));
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
}
