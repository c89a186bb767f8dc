/*
 * Tests what a bullet hit leaves on a surface: the impact sound and particles, and the mark taken
 * from an object pool. A test finds its target with a downward raycast, hands the hit to the
 * effects component on the weapon holder, then reads the audio mixer's record and the active
 * objects of a pool. The pools, the mixer's record and the last impact sound carry over from one
 * hit to the next, so the order of hits matters and marks are counted as a difference.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioMixer.h"
#include "platform/math/Random.h"
#include "platform/physics/Physics.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Time.h"
#include "player/GamePlayFixture.h"
#include "weapons/FadeOutDecals.h"
#include "weapons/TazmoObjectPool.h"
#include "weapons/WeaponEffects.h"

using engine::Vector3;

class WeaponEffectsTest : public GamePlayFixture {
  protected:
    WeaponEffects& effects() const { return *rig->weaponObj->getComponent<WeaponEffects>(); }

    // A ray straight at an object of the island, from 3 m in front of it.
    engine::RaycastHit hitOn(const char* name) {
        engine::GameObject* target = engine.findObject(name);
        EXPECT_NE(target, nullptr) << name;
        const Vector3 at = target->transform().position();
        engine::RaycastHit hit;
        // The ray starts 3 m above the object's position and is 4 m long, so it still finds a
        // surface up to 1 m below that position.
        EXPECT_TRUE(engine::Physics::raycast(at + Vector3(0.0f, 3.0f, 0.0f), Vector3::down(), hit, 4.0f));
        return hit;
    }
    // A slot of the pool may be null; it counts as no mark.
    int marksOut(int pool) {
        int n = 0;
        for (const auto& obj :
             TazmoObjectPool::instance->objRegistry[static_cast<std::size_t>(pool)].pooledObjs)
            n += obj && obj->activeSelf();
        return n;
    }
    std::string lastSound() {
        const auto* r = engine.module<engine::AudioMixer>().last(engine::AudioAction::Play);
        // With no play on record this is an empty string, which fails the prefix checks instead of
        // crashing them.
        return r ? r->clip : std::string();
    }
};

TEST_F(WeaponEffectsTest, ImpactsAndMarksBySurfaceTag) {
    struct Case {
        const char* object;
        const char* soundPrefix;
        int markPool;  // -1: no mark
        bool spray;
    };
    // The ground has to come right after the pool: its tag brings no sound of its own, so the
    // water prefix expected for it is the clip left by the row before.
    const Case cases[] = {{"MetalCrate", "impact/metal_", 2, true},
                          {"WoodCrate", "impact/wood_", 3, true},
                          {"StoneBlock", "impact/stone_", 5, true},
                          {"Pool", "impact/water_", -1, false},
                          {"Ground", "impact/water_", 1, false}};  // "Grass" is not in the table
    for (const Case& c : cases) {
        const engine::RaycastHit hit = hitOn(c.object);
        const int before = c.markPool >= 0 ? marksOut(c.markPool) : 0;
        EXPECT_TRUE(effects().ImpactEffects(hit.collider(), false, false, hit.point, hit.normal));
        effects().BulletMarks(hit, false);
        EXPECT_TRUE(lastSound().starts_with(c.soundPrefix)) << c.object << ": " << lastSound();
        EXPECT_EQ(effects().rotateParticle, c.spray) << c.object;
        if (c.markPool >= 0) {
            EXPECT_EQ(marksOut(c.markPool), before + 1) << c.object;
        }
    }
    // The untagged-in-the-table ground showed the metal impact and replayed the last sound.
    EXPECT_EQ(effects().impactObj.get(), effects().metalImpact.get());
}

TEST_F(WeaponEffectsTest, AMarkStaysTenSecondsFadesAndReturnsToItsPoolAfterTwenty) {
    const engine::RaycastHit hit = hitOn("WoodCrate");
    effects().BulletMarks(hit, false);
    // Pool 3 is the one the wood row of the table above uses, and the first mark is expected in
    // its slot 0.
    engine::GameObject* holder = TazmoObjectPool::instance->objRegistry[3].pooledObjs[0].get();
    ASSERT_TRUE(holder && holder->activeSelf());
    EXPECT_EQ(holder->transform().parent(), &engine.findObject("WoodCrate")->transform());
    auto* mark = holder->getComponentInChildren<FadeOutDecals>();
    ASSERT_NE(mark, nullptr);
    // The checks fall at 9.9, 10.4, 19.8 and 20.2 s after the hit, just before and after the start
    // of the fade and the return to the pool.
    engine.runFor(9.9);
    EXPECT_EQ(mark->tempColor.a, 1.0f);
    engine.runFor(0.5);
    EXPECT_LT(mark->tempColor.a, 1.0f);
    engine.runFor(9.4);
    EXPECT_TRUE(holder->activeSelf());  // 19.8 s: still there, invisible
    engine.runFor(0.4);
    EXPECT_FALSE(holder->activeSelf());
    EXPECT_EQ(holder->transform().parent(), &TazmoObjectPool::instance->transform());
}

TEST_F(WeaponEffectsTest, AMarkOnAScaledObjectKeepsItsOwnSize) {
    engine::GameObject& crate = *engine.findObject("MetalCrate");
    crate.transform().setLocalScale({2.0f, 2.0f, 2.0f});
    engine.step();
    engine::Random::script({0.5f, 0.5f, 0.5f});  // list pick, no growth, no turn
    const engine::RaycastHit hit = hitOn("MetalCrate");
    effects().BulletMarks(hit, false);
    engine::GameObject* holder = TazmoObjectPool::instance->objRegistry[2].pooledObjs[0].get();
    ASSERT_TRUE(holder);
    // This is the scale in the world: under a crate scaled by 2, the holder and the mark together
    // must contribute 0.5 to come out at 1.
    const Vector3 scale = holder->transform().child(0)->lossyScale();
    EXPECT_NEAR(scale.x, 1.0f, 1e-4f);
    EXPECT_NEAR(scale.y, 1.0f, 1e-4f);
}

TEST_F(WeaponEffectsTest, NoMarkOnFleshOrCharactersAndFleshHasItsOwnSound) {
    engine::GameObject& target = engine.createObject("Raptor");
    target.setTag("Flesh");
    target.setLayer(13);
    target.transform().setPosition({30.0f, 1.0f, 30.0f});
    target.addComponent<engine::BoxCollider>();
    engine.step();
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::raycast({30.0f, 3.0f, 30.0f}, Vector3::down(), hit, 3.0f));
    // Pool 1 is where the ground, whose tag is not in the table, got its mark, so a fallback mark
    // on flesh would be counted here.
    const int before = marksOut(1);
    effects().ImpactEffects(hit.collider(), false, false, hit.point, hit.normal);
    effects().BulletMarks(hit, false);
    EXPECT_TRUE(lastSound().starts_with("impact/flesh_"));
    EXPECT_EQ(marksOut(1), before);
}
