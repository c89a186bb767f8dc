/*
 * Drives helicopter damage and falling bombs inside the gameplay scene. Some tests build a bare
 * helicopter and feed it damage through applyDemage, then count the blast and wreck objects by
 * name; the stored Mode setting decides which blast appears, so it is written before the
 * helicopter is built. Others drop a bomb, made by hand or taken from the shared pool, and wait
 * for its sound as the sign that it burst. The last test flies the loaded helicopter template and
 * reads its bomb drops from the log.
 */
#include <gtest/gtest.h>

#include "enemies/DestroyHaliParts.h"
#include "enemies/HaliDestroyed.h"
#include "enemies/HaliGrenade.h"
#include "foundation/DataBaseStrings.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/LogCapture.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/store/SettingsStore.h"
#include "player/GamePlayFixture.h"
#include "weapons/ExplosiveObject.h"
#include "weapons/TazmoObjectPool.h"

using namespace engine;

namespace {

// A helicopter above the player in the real gameplay scene (its weapon effects come from the rig).
class HaliDestroyedTest : public GamePlayFixture {
  protected:
    // The build scope stays open until the fields are set, so the helicopter is complete when it
    // closes. The hali field points at the helicopter's own object, and the blast comes from the
    // fixture's template.
    HaliDestroyed& heli() {
        Engine::BuildScope scope(engine);
        GameObject& go = engine.createObject("Heli");
        go.setTag("Hali");
        go.transform().setPosition(player->position() + Vector3(0.0f, 20.0f, 10.0f));
        go.addComponent<AudioSource>().setPlayOnAwake(false);
        auto& h = go.addComponent<HaliDestroyed>();
        h.hali = &go;
        h.BlastObject = &blast;
        return h;
    }
    int named(const char* name) const {
        int n = 0;
        for (GameObject* g : engine.allObjects()) n += g->name() == name;
        return n;
    }
    // An empty template is enough, since only its instances are counted. They take the last part
    // of the path as their name, HeliBlast.
    ObjectTemplate blast{"FX/HeliBlast", true, [](GameObject&) {}};
};

}  // namespace

TEST_F(HaliDestroyedTest, FiveHitsBringItDownAndItsWreckClearsAway) {
    SettingsStore::current().setInt(DataBaseStrings::Mode, 0);
    HaliDestroyed& h = heli();
    // The reference turns false once the object is destroyed, which the check after the fall
    // relies on; h itself must not be used by then.
    Ref<GameObject> go = &h.gameObject();
    engine.step();
    // Four hits add up to 40 and leave it flying; the fifth reaches 50 and brings it down.
    for (int i = 0; i < 4; ++i) h.applyDemage(10.0f);
    EXPECT_EQ(named("FX/HeliBlast") + named("HeliBlast"), 0);
    h.applyDemage(10.0f);
    h.applyDemage(10.0f);  // within the 0.1 s before it goes: nothing more
    EXPECT_EQ(named("HeliBlast"), 1);
    EXPECT_EQ(named("HeliDest"), 1);
    engine.runFor(0.2);
    EXPECT_FALSE(go);
    engine.runFor(6.0);
    EXPECT_EQ(named("HeliDest"), 0);
}

TEST_F(HaliDestroyedTest, OutsideTheForestItUsesTheSharedExplosion) {
    SettingsStore::current().setInt(DataBaseStrings::Mode, 1);
    HaliDestroyed& h = heli();
    engine.step();
    // One hit of 50 does the same as five of 10. The wreck still appears, but the helicopter's own
    // blast template isn't used in this mode.
    h.applyDemage(50.0f);
    EXPECT_EQ(named("HeliBlast"), 0);
    EXPECT_EQ(named("HeliDest"), 1);
}

TEST_F(HaliDestroyedTest, ABombBurstsOnTheGroundWithoutDamage) {
    settle();
    GameObject& bomb = engine.createObject("Bomb");
    bomb.transform().setPosition(player->position() + Vector3(3.0f, 4.0f, 0.0f));
    bomb.addComponent<SphereCollider>().setIsTrigger(true);
    bomb.addComponent<Rigidbody>();
    auto& source = bomb.addComponent<AudioSource>();
    source.setPlayOnAwake(false);
    // The clip lasts 1 s, long enough for the wait below to catch it playing.
    source.setClip(&AudioClip::create("ord/bomb", 1.0f));
    auto& explosive = bomb.addComponent<ExplosiveObject>();
    explosive.objectPoolIndex = 20;
    bomb.addComponent<HaliGrenade>();
    const float before = state().hitPoints;
    // The playing sound marks the burst; the bomb has three seconds to fall from 4 m above the
    // player's position.
    ASSERT_TRUE(engine.runUntil([&] { return bomb.getComponent<AudioSource>()->isPlaying(); }, 3.0));
    EXPECT_FLOAT_EQ(bomb.getComponent<AudioSource>()->pitch(), 3.0f);
    EXPECT_FLOAT_EQ(state().hitPoints, before);
    // The burst comes from HaliGrenade. The explosive's own detonation never ran, which fits with
    // the unchanged hit points.
    EXPECT_FALSE(explosive.detonated);
}

TEST_F(HaliDestroyedTest, TheExplosivePoolsAreFilledFromTheirTemplates) {
    TazmoObjectPool* pools = TazmoObjectPool::instance.get();
    ASSERT_NE(pools, nullptr);
    // Each pooled explosive carries the number of the pool it sits in, so its index must match its
    // slot in the registry.
    for (int index : {10, 19, 20}) {
        const auto& pool = pools->objRegistry[std::size_t(index)];
        ASSERT_FALSE(pool.pooledObjs.empty()) << index;
        auto* explosive = pool.pooledObjs[0]->getComponent<ExplosiveObject>();
        ASSERT_NE(explosive, nullptr) << index;
        EXPECT_EQ(explosive->objectPoolIndex, index);
    }
    EXPECT_NE(pools->objRegistry[20].pooledObjs[0]->getComponent<HaliGrenade>(), nullptr);

    // A bomb dropped from pool 20 bursts on the ground and stays out until the pool hands it out again.
    GameObject* bomb =
        pools->SpawnPooledObj(20, player->position() + Vector3(4.0f, 3.0f, 0.0f), Quaternion::identity());
    ASSERT_NE(bomb, nullptr);
    ASSERT_TRUE(engine.runUntil([&] { return bomb->getComponent<AudioSource>()->isPlaying(); }, 3.0));
    EXPECT_TRUE(bomb->activeSelf());
}

TEST_F(HaliDestroyedTest, TheHelicopterTemplateFliesItsRouteAndDropsBombsOnItsPoints) {
    settle();
    const ObjectTemplate* t = Resources::load("Ord/Heli");
    ASSERT_NE(t, nullptr);
    GameObject* heli =
        engine::instantiate(*t, player->position() + Vector3(0.0f, 0.0f, 60.0f), Quaternion::identity());
    ASSERT_NE(heli, nullptr);
    // The moving part is a child of the template's root, so distance is measured on the body and
    // not on the root.
    GameObject* body =
        heli->transform().find("HeliBody") ? &heli->transform().find("HeliBody")->gameObject() : nullptr;
    ASSERT_NE(body, nullptr);
    const Vector3 first = body->transform().position();
    LogCapture log;
    engine.runFor(13.0);  // a little over half a lap: three bomb points passed
    EXPECT_GT(Vector3::distance(first, body->transform().position()), 30.0f);
    int drops = 0;
    // Drops are recognised by an error line with exactly this text, so changing the message or its
    // level would bring the count to zero.
    for (const LogLine& line : log.lines())
        drops += line.level == LogLevel::Error && line.text == "SpownGrenade";
    EXPECT_GE(drops, 3);
    body->getComponent<HaliDestroyed>()->applyDemage(50.0f);
    // Longer than the 0.1 s between the fatal hit and the helicopter's removal.
    engine.runFor(0.2);
    EXPECT_EQ(engine.findObject("HeliBody"), nullptr);
}
