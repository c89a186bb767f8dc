/*
 * Checks blasts and breakable props in a small scene built in code, at 64 frames a second. Damage
 * that empties an explosive's hit points only marks it as detonated; the blast follows a short
 * delay later, harms what its mask covers and leaves one "Boom" object behind. The tests therefore
 * apply damage, run the engine past the delay and count those objects. Exploded and broken objects
 * are destroyed, so their survival is read through a Ref, not through the reference the helper
 * returned.
 */
#include <gtest/gtest.h>

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/ObjectTemplate.h"
#include "weapons/BreakableObject.h"
#include "weapons/ExplosiveObject.h"
#include "weapons/GrenadeObject.h"

using namespace engine;

namespace {

// Explosives and breakable props on the prop layer of a small scene; each blast leaves a "Boom" copy.
class ExplosiveObjectTest : public ::testing::Test {
  protected:
    ExplosiveObject& explosive(const char* name, Vector3 at, int pool = 0) {
        Engine::BuildScope scope(engine);
        GameObject& go = engine.createObject(name);
        go.transform().setPosition(at);
        go.addComponent<SphereCollider>().setRadius(0.3f);
        go.addComponent<Renderer>();
        auto& e = go.addComponent<ExplosiveObject>();
        e.blastMask = 1;  // the prop layer
        e.ExplosionTemplate = &boom;
        e.objectPoolIndex = pool;
        return e;
    }
    BreakableObject& breakable(const char* name, Vector3 at, bool twoColliders = false) {
        Engine::BuildScope scope(engine);
        GameObject& go = engine.createObject(name);
        go.transform().setPosition(at);
        go.addComponent<BoxCollider>().setSize({0.5f, 0.5f, 0.5f});
        if (twoColliders) go.addComponent<SphereCollider>().setRadius(0.3f);
        go.addComponent<Renderer>();
        return go.addComponent<BreakableObject>();
    }
    int booms() const {
        int n = 0;
        for (GameObject* g : engine.allObjects()) n += g->name() == "Boom";
        return n;
    }

    // Declared before the engine so that it is destroyed after it: the explosives hold its
    // address.
    ObjectTemplate boom{"FX/Boom", true, [](GameObject&) {}};
    Engine engine{EngineOptions::atFrameTime(1.0 / 64.0)};
};

}  // namespace

TEST_F(ExplosiveObjectTest, DamageFallsOffWithDistance) {
    auto& e = explosive("Barrel", Vector3::zero());
    // The fall-off is linear from 200 at the centre to 0 at 7 m: at 6.5 m, 200 * (1 - 6.5 / 7) is
    // 14.29. Beyond 7 m the result is held at 0; the same formula at 8 m would give about -28.6
    // and heal the target.
    EXPECT_FLOAT_EQ(e.DamageAt(0.0f), 200.0f);
    EXPECT_FLOAT_EQ(e.DamageAt(3.5f), 100.0f);
    EXPECT_NEAR(e.DamageAt(6.5f), 14.29f, 0.01f);
    EXPECT_LT(e.DamageAt(6.97f), 1.0f);
    EXPECT_FLOAT_EQ(e.DamageAt(8.0f), 0.0f);
}

TEST_F(ExplosiveObjectTest, ABarrelSetsOffTheNextOneDamageDelayLater) {
    auto& first = explosive("Barrel1", Vector3::zero());
    auto& second = explosive("Barrel2", {3.0f, 0.0f, 0.0f});
    Ref<GameObject> a = &first.gameObject(), b = &second.gameObject();
    engine.step();
    // 60 of 100 hit points leaves the barrel whole, and the second 60 empties it.
    first.ApplyDamage(60.0f);
    EXPECT_FALSE(first.detonated);
    first.ApplyDamage(60.0f);
    EXPECT_TRUE(first.detonated);
    engine.runFor(0.15);
    EXPECT_EQ(booms(), 0);
    engine.runFor(0.1);  // the first blast: 114 at 3 m empties the second's 100
    EXPECT_EQ(booms(), 1);
    EXPECT_FALSE(a);
    EXPECT_TRUE(second.detonated);
    engine.runFor(0.1);
    EXPECT_EQ(booms(), 1);
    engine.runFor(0.15);
    EXPECT_EQ(booms(), 2);
    EXPECT_FALSE(b);
}

TEST_F(ExplosiveObjectTest, AWallShieldsAPropAndAPropWithTwoCollidersIsHitOnce) {
    auto& e = explosive("Barrel", Vector3::zero());
    auto& open = breakable("Crate", {0.0f, 0.0f, 2.0f}, true);
    auto& hidden = breakable("HiddenCrate", {0.0f, 0.0f, -3.0f});
    GameObject& wall = engine.createObject("Wall");
    wall.transform().setPosition({0.0f, 0.0f, -1.5f});
    wall.addComponent<BoxCollider>().setSize({4.0f, 4.0f, 0.2f});
    // Layer 10 is outside the blast mask, which holds only bit 0, yet the wall still has to block
    // the line to the crate behind it. Unshielded, that crate would lose 114 at 3 m.
    wall.setLayer(10);
    engine.step();
    // Read before the blast, because the barrel is gone afterwards. The value is 200 * 5 / 7,
    // about 142.9, so the open crate keeps about 7 of its 150; counting both colliders would break
    // it.
    const float at2m = e.DamageAt(2.0f);
    e.ApplyDamage(200.0f);
    engine.runFor(0.3);
    EXPECT_NEAR(open.hitPoints, 150.0f - at2m, 0.01f);  // one copy, not one per collider
    EXPECT_FALSE(open.broken);
    EXPECT_FLOAT_EQ(hidden.hitPoints, 150.0f);
}

TEST_F(ExplosiveObjectTest, ABrokenPropHidesAndGoesWhenItsPiecesHaveSettled) {
    auto& crate = breakable("Crate", Vector3::zero());
    GameObject& pieces = engine.createObject("Pieces", &crate.transform());
    auto& ps = pieces.addComponent<ParticleSystem>();
    // With emission off, the 12 particles checked below can come only from the break, which emits
    // as many at once as the rate names. They live 1 s, so the crate still exists after 0.5 s and
    // is gone after 1.5 s.
    ps.emissionEnabled = false;
    ps.emissionRate = 12.0f;
    ps.startLifetime = 1.0f;
    crate.breakParticles = &ps;
    Ref<GameObject> go = &crate.gameObject();
    engine.step();
    crate.ApplyDamage(100.0f);
    EXPECT_FALSE(crate.broken);
    crate.ApplyDamage(60.0f);
    EXPECT_TRUE(crate.broken);
    EXPECT_FALSE(crate.getComponent<Renderer>()->enabled());
    EXPECT_FALSE(crate.getComponent<Collider>()->enabled());
    EXPECT_EQ(ps.particleCount(), 12);
    engine.runFor(0.5);
    EXPECT_TRUE(go);
    engine.runFor(1.0);
    EXPECT_FALSE(go);
}

TEST_F(ExplosiveObjectTest, AContactExplosiveBlastsOnceOnManyContacts) {
    auto& shell = explosive("Shell", Vector3::zero(), ExplosiveObject::kContactPool);
    shell.getComponent<SphereCollider>()->setIsTrigger(true);
    shell.gameObject().addComponent<Rigidbody>().setIsKinematic(true);
    engine.step();
    // The boxes are 0.3 m wide and 0.1 m apart, so all three overlap the 0.3 m trigger sphere
    // together and report contacts in the same stretch of time.
    for (int i = 0; i < 3; ++i) {
        GameObject& part = engine.createObject("BodyPart");
        part.transform().setPosition({0.1f * float(i), 0.0f, 0.0f});
        part.setLayer(10);
        part.addComponent<BoxCollider>().setSize({0.3f, 0.3f, 0.3f});
    }
    engine.runFor(0.2);
    EXPECT_EQ(booms(), 1);
}

TEST_F(ExplosiveObjectTest, AGrenadeBlastsItsFuseAndTheDelayAfterTheThrow) {
    auto& e = explosive("Grenade", Vector3::zero());
    auto& g = e.gameObject().addComponent<GrenadeObject>();
    g.fuseTimeAmt = 3.0f;
    // At 3.15 s the fuse has run out and the grenade is marked, but the blast delay has not
    // passed; 0.1 s later it has.
    engine.runFor(3.15);
    EXPECT_EQ(booms(), 0);
    EXPECT_TRUE(e.detonated);
    engine.runFor(0.1);
    EXPECT_EQ(booms(), 1);
}
