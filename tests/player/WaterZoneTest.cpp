#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Texture.h"
#include "player/GamePlayFixture.h"
#include "player/WaterZone.h"
#include "weapons/WeaponEffects.h"

using namespace engine;

namespace {

// A pond in the real gameplay scene: a trigger box whose top sits at a chosen height above the ground.
class WaterZoneTest : public GamePlayFixture {
  protected:
    WaterZone& pond(Vector3 center, float depth) {
        Engine::BuildScope scope(engine);
        GameObject& go = engine.createObject("Pond");
        go.transform().setPosition(center);
        auto& box = go.addComponent<BoxCollider>();
        box.setSize({6.0f, depth, 6.0f});
        box.setIsTrigger(true);
        auto& w = go.addComponent<WaterZone>();
        w.underwaterFogEnabled = true;
        w.underwaterFogDensity = 0.2f;
        return w;
    }
    ~WaterZoneTest() override { Input::releaseAll(); }

    WeaponEffects& effects() const { return *rig->weaponObj->getComponent<WeaponEffects>(); }
    // Particles an effect object's systems have emitted so far.
    static long long emitted(const GameObject* effect) {
        long long n = 0;
        for (const ParticleSystem* p : effect->getComponentsInChildren<ParticleSystem>(true))
            n += p->emittedTotal();
        return n;
    }
    GameObject& drop(const char* name, const char* tag, Vector3 at) {
        GameObject& go = engine.createObject(name);
        go.setTag(tag);
        go.transform().setPosition(at);
        go.addComponent<BoxCollider>().setSize({0.5f, 0.5f, 0.5f});
        go.addComponent<Rigidbody>();
        return go;
    }
};

}  // namespace

TEST_F(WaterZoneTest, ShallowWaterWadesDeepWaterSwimsAndTheLookFollowsTheCamera) {
    settle();
    RenderSettings::current().fog = false;
    const Vector3 feet = player->position();
    // Knee-deep water at the start: wading only.
    auto& shallow = pond(feet + Vector3(0.0f, 0.0f, 0.0f), 0.6f);
    engine.runFor(0.1);
    EXPECT_TRUE(walker().inWater);
    EXPECT_FALSE(walker().swimming);
    EXPECT_FALSE(walker().holdingBreath);
    EXPECT_FALSE(shallow.effectsState);

    // Deep water 20 m away: swimming and diving with the eyes under, the look on while the camera is.
    auto& deep = pond(feet + Vector3(20.0f, 0.0f, 0.0f), 8.0f);
    teleport(feet + Vector3(20.0f, 0.0f, 0.0f));
    engine.runFor(0.1);
    EXPECT_FALSE(shallow.effectsState);
    EXPECT_TRUE(walker().inWater);
    EXPECT_TRUE(walker().swimming);
    EXPECT_TRUE(walker().holdingBreath);
    EXPECT_TRUE(deep.effectsState);
    EXPECT_TRUE(RenderSettings::current().fog);
    EXPECT_FLOAT_EQ(RenderSettings::current().fogDensity, 0.2f);  // the shallow zone leaves the look alone

    teleport(feet + Vector3(-20.0f, 0.0f, 0.0f));  // out of both
    engine.runFor(0.2);
    EXPECT_FALSE(walker().inWater);
    EXPECT_FALSE(walker().swimming);
    EXPECT_FALSE(deep.effectsState);
    EXPECT_FALSE(RenderSettings::current().fog);
}

TEST_F(WaterZoneTest, AChestFallingInSplashesOnceOnTheSurfaceAndOthersWithinTheGapDoNot) {
    settle();
    const Vector3 here = player->position() + Vector3(30.0f, 0.0f, 0.0f);
    WaterZone& water = pond(here, 2.0f);
    engine.step();
    GameObject* splash = effects().waterSplash.get();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(water.waterSplash.get(), splash);
    const float top = water.WaterTop();
    const long long before = emitted(splash);

    drop("Chest", "Untagged", here + Vector3(1.0f, 3.0f, 1.0f));
    engine.runFor(1.5);
    const long long once = emitted(splash);
    EXPECT_EQ(once - before, 2 * 12);  // each of its two systems bursts its rate
    EXPECT_NEAR(splash->transform().position().x, here.x + 1.0f, 0.05f);
    EXPECT_NEAR(splash->transform().position().y, top + 0.01f, 1e-4f);
    EXPECT_NEAR(splash->transform().position().z, here.z + 1.0f, 0.05f);

    // Two more a moment apart: the first splashes, the second falls within 0.6 s of it.
    drop("Crate", "Wood", here + Vector3(-1.0f, 3.0f, 0.0f));
    engine.runFor(0.3);
    drop("Chest", "Untagged", here + Vector3(-1.0f, 1.6f, -1.5f));
    engine.runFor(1.5);
    EXPECT_EQ(emitted(splash) - once, 2 * 12);
    // Something that does not splash.
    drop("Stone", "Untagged", here + Vector3(0.0f, 3.0f, 1.5f));
    engine.runFor(1.5);
    EXPECT_EQ(emitted(splash) - once, 2 * 12);
}

TEST_F(WaterZoneTest, StandingStillRipplesMovingTrailsAndUnderWaterBubblesFollowTheCamera) {
    settle();
    const Vector3 feet = player->position();
    // Chest-deep water: swimming with the head above the surface.
    WaterZone& water = pond(feet, 2.0f);
    engine.runFor(0.1);
    ASSERT_TRUE(walker().swimming);
    ASSERT_FALSE(walker().holdingBreath);
    GameObject* ripple = effects().rippleEffect.get();
    GameObject* trail = effects().splashTrail.get();
    ASSERT_TRUE(ripple && trail);
    const long long ripples = emitted(ripple);
    const long long trails = emitted(trail);
    engine.runFor(2.0);
    // Every 0.8 s while standing still, on the surface at the player.
    EXPECT_EQ((emitted(ripple) - ripples) / 4, 2);
    EXPECT_EQ(emitted(trail), trails);
    EXPECT_NEAR(ripple->transform().position().y, water.WaterTop() + water.particlesYPos, 1e-4f);
    EXPECT_NEAR(ripple->transform().position().x, player->position().x, 0.05f);

    look().rotationX = 0.0f;
    Input::setButton("Forward", true);
    engine.runFor(0.1);
    const long long moving = emitted(trail);
    const long long stillRipples = emitted(ripple);
    engine.runFor(0.75);
    const long long bursts = (emitted(trail) - moving) / 6;
    EXPECT_GE(bursts, 9);  // every 0.075 s
    EXPECT_LE(bursts, 11);
    EXPECT_EQ(emitted(ripple), stillRipples);
    // The trail leads the player the way it goes.
    EXPECT_GT(trail->transform().position().z, player->position().z + 0.3f);
    Input::setButton("Forward", false);

    // Under water the bubbles show at the camera and the sun takes the under-water colour.
    Light* sun = Light::getLights(LightType::Directional).front();
    const Color sunColor = sun->color;
    WaterZone& deep = pond(feet + Vector3(30.0f, 0.0f, 0.0f), 8.0f);
    deep.changeSunlightColor = true;
    engine.step();
    GameObject* bubbles = effects().bubblesEffect.get();
    ASSERT_NE(bubbles, nullptr);
    EXPECT_FALSE(bubbles->activeSelf());
    teleport(feet + Vector3(30.0f, 0.0f, 0.0f));
    engine.runFor(0.2);
    ASSERT_TRUE(deep.effectsState);
    EXPECT_TRUE(bubbles->activeSelf());
    // At the camera (once it has caught up with the teleport), but never more than 1.04 below the surface.
    engine.runFor(1.0);
    const Vector3 cam = Camera::main()->transform().position();
    const Vector3 at = bubbles->transform().position();
    EXPECT_NEAR(at.x, cam.x, 0.2f);
    EXPECT_NEAR(at.z, cam.z, 0.2f);
    EXPECT_LT(cam.y, deep.WaterTop() - 1.04f);
    EXPECT_NEAR(at.y, deep.WaterTop() - 1.04f, 0.02f);
    EXPECT_EQ(sun->color, deep.underwaterSunightColor);
    teleport(feet + Vector3(-20.0f, 0.0f, 0.0f));
    engine.runFor(0.2);
    EXPECT_FALSE(deep.effectsState);
    EXPECT_FALSE(bubbles->activeSelf());
    EXPECT_EQ(sun->color, sunColor);
}

TEST_F(WaterZoneTest, TheCausticsLightCyclesItsFramesOnlyWhileItIsOn) {
    settle();
    const Vector3 feet = player->position();
    GameObject& caustics = engine.createObject("Caustics");
    Light& light = caustics.addComponent<Light>();
    std::vector<Texture*> frames = {&Texture::create("test/caustics_1", 8, 8),
                                    &Texture::create("test/caustics_2", 8, 8),
                                    &Texture::create("test/caustics_3", 8, 8)};
    WaterZone* zone = nullptr;
    {
        Engine::BuildScope scope(engine);
        GameObject& go = engine.createObject("Pond");
        go.transform().setPosition(feet + Vector3(30.0f, 0.0f, 0.0f));
        auto& box = go.addComponent<BoxCollider>();
        box.setSize({6.0f, 8.0f, 6.0f});
        box.setIsTrigger(true);
        zone = &go.addComponent<WaterZone>();
        zone->causticsLight = &caustics;
        zone->frames = frames;
        zone->fps = 10.0f;
    }
    engine.runFor(0.5);
    EXPECT_FALSE(caustics.activeSelf());  // hidden until the camera dives
    EXPECT_EQ(light.cookie, nullptr);

    teleport(feet + Vector3(30.0f, 0.0f, 0.0f));
    engine.runFor(0.15);
    ASSERT_TRUE(caustics.activeSelf());
    std::vector<Texture*> seen;
    for (int i = 0; i < 6; ++i) {
        engine.runFor(0.1);
        seen.push_back(light.cookie);
    }
    for (std::size_t i = 1; i < seen.size(); ++i) {
        const auto at = [&](Texture* t) {
            return std::find(frames.begin(), frames.end(), t) - frames.begin();
        };
        EXPECT_EQ(at(seen[i]), (at(seen[i - 1]) + 1) % 3) << i;
    }
    teleport(feet);
    engine.runFor(0.15);
    Texture* last = light.cookie;
    engine.runFor(0.5);
    EXPECT_EQ(light.cookie, last);
}
