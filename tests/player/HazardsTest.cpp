/*
 * Checks volumes that hurt, kill or crush what enters them. The player tests build a trigger box
 * in the gameplay scene, teleport the player in or out, and read hit points, flags and played
 * sounds. A separate arena supplies a living dinosaur for the last test. Entering and leaving take
 * effect as the clock runs, so a short runFor follows the teleports.
 */
#include <gtest/gtest.h>

#include "enemies/EnemyArena.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "player/DamageZone.h"
#include "player/ElevatorCrushCollider.h"
#include "player/GamePlayFixture.h"
#include "player/InstantDeathCollider.h"

using namespace engine;

namespace {

// The hazard volumes on the real gameplay scene: each test puts a trigger box around the player.
class HazardsTest : public GamePlayFixture {
  protected:
    template <class T>
    T& volume(const char* name, Vector3 at, Vector3 size = {4.0f, 4.0f, 4.0f}) {
        GameObject& go = engine.createObject(name);
        go.transform().setPosition(at);
        auto& box = go.addComponent<BoxCollider>();
        box.setSize(size);
        box.setIsTrigger(true);
        return go.addComponent<T>();
    }
    Vector3 here() const { return player->position(); }
    // Measured from where the player is at the moment of the call. A volume and the teleport into
    // it must both be computed before the player moves, or they end up 30 m apart.
    Vector3 away() const { return here() + Vector3(30.0f, 0.0f, 0.0f); }
};

}  // namespace

TEST_F(HazardsTest, StandingInADamageZoneCostsOnePointEveryDelay) {
    settle();
    state().hitPoints = 100.0f;
    auto& zone = volume<DamageZone>("Cactus", here());
    engine.runFor(0.1);
    EXPECT_FLOAT_EQ(state().hitPoints, 99.0f);
    EXPECT_TRUE(zone.FPSPlayerComponent);
    // The first point goes on entry. The second is still owed at 1.7 s and taken by 1.9 s, and the
    // third is gone by 3.65 s.
    engine.runFor(1.6);
    EXPECT_FLOAT_EQ(state().hitPoints, 99.0f);
    engine.runFor(0.2);
    EXPECT_FLOAT_EQ(state().hitPoints, 98.0f);
    engine.runFor(1.75);
    EXPECT_FLOAT_EQ(state().hitPoints, 97.0f);
}

TEST_F(HazardsTest, TheDeathVolumeKillsEvenAnInvulnerablePlayerUnlessToldNotTo) {
    settle();
    state().invulnerable = true;
    auto& spare = volume<InstantDeathCollider>("DeathSpare", away());
    spare.killInvulnerable = false;
    teleport(away());
    engine.runFor(0.1);
    EXPECT_GT(state().hitPoints, 0.0f);
    EXPECT_TRUE(state().invulnerable);

    volume<InstantDeathCollider>("Death", here() + Vector3(0.0f, 0.0f, 30.0f));
    teleport(here() + Vector3(0.0f, 0.0f, 30.0f));
    engine.runFor(0.1);
    // A lethal volume also clears the invulnerable flag, whereas the spared entry above left it
    // set.
    EXPECT_FALSE(state().invulnerable);
    EXPECT_LE(state().hitPoints, 0.0f);
}

TEST_F(HazardsTest, TheDeathVolumeSwitchesOffALooseProp) {
    settle();
    volume<InstantDeathCollider>("Death", away());
    GameObject& crate = engine.createObject("Crate");
    // The crate starts 4 m above the top of the box and falls in. It is switched off and not
    // destroyed, so the reference can still be read afterwards.
    crate.transform().setPosition(away() + Vector3(0.0f, 6.0f, 0.0f));
    crate.addComponent<BoxCollider>();
    crate.addComponent<Rigidbody>();
    engine.runFor(1.5);
    EXPECT_FALSE(crate.activeSelf());
}

TEST_F(HazardsTest, ACrushSquishesOnceAndAQuickReturnDoesNotReplayIt) {
    settle();
    AudioClip& squish = AudioClip::create("squish", 0.4f);
    auto& crush = volume<ElevatorCrushCollider>("Crush", away());
    crush.squishSnd = &squish;
    state().invulnerable = true;  // crushed but alive, so the test can walk in again
    const Vector3 outside = here();
    teleport(away());
    engine.runFor(0.1);
    EXPECT_TRUE(crush.fxPlayed);
    EXPECT_EQ(engine.module<AudioMixer>().count(AudioAction::Play, "squish"), 1);
    teleport(outside);
    engine.runFor(0.1);
    teleport(away());
    engine.runFor(0.1);
    EXPECT_EQ(engine.module<AudioMixer>().count(AudioAction::Play, "squish"), 1);

    // This exit comes about 0.3 s after the crush, too early to clear the flag, so the next entry
    // is silent. The exit after that comes at about 1.6 s and clears it, which is why the last
    // entry brings the count to 2 and not 3.
    teleport(outside);
    engine.runFor(1.2);  // leaving more than a second after the crush clears it...
    teleport(away());
    engine.runFor(0.1);
    teleport(outside);
    engine.runFor(1.2);
    EXPECT_FALSE(crush.fxPlayed);
    teleport(away());
    engine.runFor(0.1);
    EXPECT_EQ(engine.module<AudioMixer>().count(AudioAction::Play, "squish"), 2);
}

namespace {
class HazardsOnDinosaursTest : public EnemyArena {};
}  // namespace

TEST_F(HazardsOnDinosaursTest, ADinosaurInTheDeathVolumeDiesThroughItsDamageSoItsWaveCanClear) {
    AI& dino = raptor({10.0f, 0.0f, 10.0f});
    run(0.5);
    // The Ref turns false once its component is gone, so the checks below accept both a destroyed
    // body and one left with no hit points.
    Ref<CharacterDamage> cd = &hp(dino);
    ASSERT_GT(cd->hitPoints, 0.0f);
    GameObject& go = engine.createObject("Death");
    go.transform().setPosition(dino.transform().position());
    auto& box = go.addComponent<BoxCollider>();
    box.setSize({6.0f, 6.0f, 6.0f});
    box.setIsTrigger(true);
    go.addComponent<InstantDeathCollider>();
    run(0.2);
    // Dead through its damage code (its body replaced by the ragdoll), not merely switched off.
    EXPECT_TRUE(!cd || cd->hitPoints <= 0.0f);
    EXPECT_TRUE(!cd || cd->gameObject().activeSelf());
}
