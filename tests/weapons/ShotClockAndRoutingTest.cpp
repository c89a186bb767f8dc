#include <gtest/gtest.h>

#include "ArsenalFixture.h"
#include "enemies/HaliDestroyed.h"
#include "foundation/ValuesSaver.h"
#include "platform/audio/AudioMixer.h"
#include "platform/scene/Time.h"
#include "weapons/BreakableObject.h"
#include "weapons/ExplosiveObject.h"
#include "weapons/Ironsights.h"

using engine::AudioAction;
using engine::AudioRecord;

class ShotClockAndRoutingTest : public ArsenalFixture {
  protected:
    void takeSmg() {
        store().setInt("ISWeaponPurchasedPistol", 1);
        store().setInt("ISWeaponPurchasedSMG", 1);
        load();
        weapons->startRoutine(weapons->SelectWeapon(3));
        engine.runFor(1.0);
        ASSERT_EQ(current().weaponName, "SMG");
    }
    std::vector<AudioRecord> fireSounds(std::string_view clip) {
        std::vector<AudioRecord> out;
        for (const AudioRecord& r : engine.module<engine::AudioMixer>().records())
            if (r.clip == clip &&
                (r.action == AudioAction::PlayScheduled || r.action == AudioAction::PlayOneShot))
                out.push_back(r);
        return out;
    }
    // A box ahead of the camera on a layer, with the component the test gives it.
    engine::GameObject& boxAhead(int layer, float distance = 5.0f) {
        engine::GameObject& box = engine.createObject("Box");
        box.setLayer(layer);
        box.transform().setPosition(rig->transform().position() + rig->transform().forward() * distance);
        box.addComponent<engine::BoxCollider>();
        return box;
    }
};

TEST_F(ShotClockAndRoutingTest, AutomaticFireKeepsItsRateOnTheAudioClockWithEachSoundScheduledToItsTime) {
    takeSmg();
    engine.module<engine::AudioMixer>().clearRecords();
    Input::setButton("Fire", true);
    engine.runFor(1.0);
    Input::setButton("Fire", false);
    engine.step();
    const std::vector<AudioRecord> shots = fireSounds("wpn/SMG_fire");
    ASSERT_GE(shots.size(), 12u);
    for (std::size_t i = 1; i < shots.size(); ++i) {
        EXPECT_EQ(shots[i].action, AudioAction::PlayScheduled);
        // Every sound exactly one fire interval after the last, whatever the frame it was taken in.
        EXPECT_NEAR(shots[i].scheduledTime - shots[i - 1].scheduledTime, 0.08, 1e-6) << i;
        // Taken no earlier than the scheduling allows.
        EXPECT_GE(shots[i].time, shots[i].scheduledTime - 0.1 - 1e-9);
        EXPECT_LE(shots[i].time, shots[i].scheduledTime + 1.0 / 64.0);
    }
    // The sounds alternate between the two fire sources, so that no tail is cut.
    EXPECT_NE(shots[1].source.get(), shots[2].source.get());
    EXPECT_EQ(shots[1].source.get(), shots[3].source.get());
    EXPECT_FALSE(current().audioDisabled);
}

TEST_F(ShotClockAndRoutingTest, ASlowWeaponOnTheGameClockSoundsAtOnceAndBulletTimePlaysItFlat) {
    store().setInt("ISWeaponPurchasedPistol", 1);
    load();
    engine.module<engine::AudioMixer>().clearRecords();
    pressFire();  // the pistol's 0.3 s is the game clock's
    std::vector<AudioRecord> shots = fireSounds("wpn/Pistol_fire");
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_TRUE(current().audioDisabled);
    EXPECT_EQ(shots[0].action, AudioAction::PlayScheduled);
    EXPECT_NEAR(shots[0].scheduledTime, shots[0].time, 1e-9);  // now, on the audio clock

    engine.runFor(0.5);
    engine::Time::setTimeScale(0.5f);
    pressFire();
    engine::Time::setTimeScale(1.0f);
    shots = fireSounds("wpn/Pistol_fire");
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[1].action, AudioAction::PlayOneShot);
}

TEST_F(ShotClockAndRoutingTest, BulletsDamageExplosivesOnTheirOwnLayerOnlyAndTheHelicopterTenAHit) {
    ValuesSaver::DamageValue = 20;
    store().setInt("ISWeaponPurchasedPistol", 1);
    load();
    struct Case {
        int layer;
        float damageTaken;
    };
    // A barrel on the shootable layer takes the weapon's damage; one set off only by blasts takes none.
    for (const Case& c : {Case{12, 20.0f}, Case{0, 0.0f}}) {
        engine::GameObject& barrel = boxAhead(c.layer);
        auto& explosive = barrel.addComponent<ExplosiveObject>();
        engine.step();
        pressFire();
        engine.runFor(0.4);
        EXPECT_EQ(explosive.initialHitPoints - explosive.hitPoints, c.damageTaken) << c.layer;
        engine.destroy(barrel);
        engine.step();
    }
    engine::GameObject& crate = boxAhead(12);
    auto& breakable = crate.addComponent<BreakableObject>();
    engine.step();
    pressFire();
    engine.runFor(0.4);
    EXPECT_EQ(breakable.hitPoints, 130.0f);
    engine.destroy(crate);
    engine.step();

    engine::GameObject& heli = boxAhead(13);
    const engine::Ref<engine::GameObject> flying(&heli);
    auto& hali = heli.addComponent<HaliDestroyed>();
    engine.step();
    for (int shot = 0; shot < 4; ++shot) {
        pressFire();
        engine.runFor(0.4);
    }
    EXPECT_EQ(hali.health, 10.0f);  // ten a hit, whatever the weapon's damage
    pressFire();
    engine.runFor(0.4);
    EXPECT_FALSE(flying);  // the fifth brings it down
}

TEST_F(ShotClockAndRoutingTest, APauseHoldsTheReloadSoundWhereItWasAndTheFireSoundsFollowTheTimeScale) {
    store().setInt("ISWeaponPurchasedPistol", 1);
    load();
    current().bulletsLeft = 5;
    Input::tapButton("Reload");
    engine.runFor(0.5);
    engine::AudioSource& other = *current().otherfx;
    ASSERT_TRUE(other.isPlaying());
    engine::Time::setTimeScale(0.0f);
    engine.step();
    const float heldAt = other.time();
    engine.runFor(1.0);
    EXPECT_TRUE(weapons->audioPaused);
    EXPECT_TRUE(other.isPaused());
    EXPECT_FLOAT_EQ(other.time(), heldAt);
    engine::Time::setTimeScale(0.5f);
    engine.step();
    EXPECT_FALSE(other.isPaused());
    EXPECT_NEAR(other.pitch(), 0.5f, 0.05f);  // the player already eases the scale back toward 1
    EXPECT_FLOAT_EQ(current().firefx->pitch(), current().firePitch * other.pitch());
    engine::Time::setTimeScale(1.0f);
    engine.runFor(0.2);
    EXPECT_GT(other.time(), heldAt);  // on from where it was
}

TEST_F(ShotClockAndRoutingTest, FireHeldDuringAShellReloadShootsOnceTwoShellsAreInAndEndsTheReload) {
    store().setInt("ISWeaponPurchasedPistol", 1);
    store().setInt("ISWeaponPurchasedShotgun", 1);
    load();
    weapons->startRoutine(weapons->SelectWeapon(4));
    engine.runFor(1.0);
    WeaponBehavior& shotgun = current();
    ASSERT_EQ(shotgun.weaponName, "Shotgun");
    auto& sights = *rig->playerObj->getComponent<Ironsights>();
    struct Case {
        int clip;       // shells in the clip when the reload starts
        int afterHold;  // shells 0.7 s into holding fire
        bool reloading;
    };
    // With at least two shells in, a held trigger fires once the last shell has had its time, ending the
    // reload; with one, the reload goes on.
    for (const Case& c : {Case{3, 3, false}, Case{0, 2, true}}) {
        shotgun.bulletsLeft = c.clip;
        Input::tapButton("Reload");
        engine.step();
        ASSERT_TRUE(sights.reloading) << c.clip;
        ASSERT_EQ(shotgun.bulletsLeft, c.clip + 1);  // the first shell at once
        Input::setButton("Fire", true);
        engine.runFor(0.7);
        Input::setButton("Fire", false);
        EXPECT_EQ(shotgun.bulletsLeft, c.afterHold) << c.clip;
        EXPECT_EQ(sights.reloading, c.reloading) << c.clip;
        engine.runFor(3.0);
    }
}
