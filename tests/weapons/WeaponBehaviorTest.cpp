#include <gtest/gtest.h>

#include <cmath>

#include "ArsenalFixture.h"
#include "enemies/AI.h"
#include "enemies/CharacterDamage.h"
#include "enemies/LocationDamage.h"
#include "foundation/DataBaseStrings.h"
#include "foundation/ValuesSaver.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Time.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Ui.h"
#include "weapons/AutoFireControl.h"
#include "weapons/Ironsights.h"
#include "weapons/PlayerWeapons.h"
#include "weapons/WeaponBehavior.h"

using engine::Input;
using engine::Vector3;

TEST_F(ArsenalFixture, TheSelectedOwnedWeaponComesFirstWithTheCarriedDamageAndClip) {
    ValuesSaver::DamageValue = 33;
    ValuesSaver::ClipValue = 2;
    store().setInt(DataBaseStrings::WeaponSelected, 3);  // the Shotgun
    store().setInt("ISWeaponPurchasedShotgun", 1);
    store().setInt("ISWeaponPurchasedPistol", 1);
    store().setInt(DataBaseStrings::GrenadeCount, 3);
    load();
    EXPECT_EQ(weapons->currentWeapon, 4);
    EXPECT_EQ(current().weaponName, "Shotgun");
    EXPECT_EQ(current().damage, 33.0f);
    EXPECT_EQ(current().bulletsPerClip, 8);
    EXPECT_EQ(current().bulletsToReload, 3);
    EXPECT_EQ(slot(1).damage, 20.0f);  // only the first weapon takes the carried values
    EXPECT_TRUE(slot(1).haveWeapon);
    EXPECT_FALSE(slot(2).haveWeapon);
    EXPECT_TRUE(slot(14).haveWeapon);
    EXPECT_EQ(slot(14).ammo, 3);
    EXPECT_TRUE(current().gameObject().activeSelf());
    EXPECT_FALSE(slot(1).gameObject().activeSelf());
}

TEST_F(ArsenalFixture, AnOutOfRangeStoredWeaponStartsUnarmedWithAnErrorLine) {
    engine::LogCapture log;
    store().setInt(DataBaseStrings::WeaponSelected, 40);
    load();
    EXPECT_TRUE(log.contains(engine::LogLevel::Error,
                             "PlayerWeapons: firstWeapon index 41 out of range for weaponOrder"));
    EXPECT_EQ(weapons->currentWeapon, 0);
}

TEST_F(ArsenalFixture, AWeaponNotOwnedIsNotTakenAndTheNextButtonCyclesOwnedWeapons) {
    store().setInt(DataBaseStrings::WeaponSelected, 1);  // the Revolver, not owned
    store().setInt("ISWeaponPurchasedPistol", 1);
    store().setInt("ISWeaponPurchasedSMG", 1);
    load();
    EXPECT_EQ(weapons->currentWeapon, 0);
    Input::tapButton("Select Next Weapon");
    engine.runFor(1.0);
    EXPECT_EQ(weapons->currentWeapon, 1);
    Input::tapButton("Select Next Weapon");
    engine.runFor(1.0);
    EXPECT_EQ(weapons->currentWeapon, 3);
    Input::tapButton("Select Next Weapon");
    engine.runFor(1.0);
    EXPECT_EQ(weapons->currentWeapon, 1);  // round past the unarmed slot, no longer owned once left
}

TEST_F(ArsenalFixture, AHitIsRoutedToTheCharacterItStruckUnlessItsBrainIsOffOrItFollowsThePlayer) {
    ValuesSaver::DamageValue = 20;
    store().setInt("ISWeaponPurchasedPistol", 1);
    load();
    struct Case {
        bool brain;
        bool follows;
        float damage;
    };
    for (const Case& c : {Case{true, false, 20.0f}, Case{false, false, 0.0f}, Case{true, true, 0.0f}}) {
        CharacterDamage& t = target(c.brain, c.follows);
        engine.step();
        pressFire();
        engine.runFor(0.4);
        EXPECT_EQ(1000.0f - t.hitPoints, c.damage) << c.brain << c.follows;
        engine.destroy(t.gameObject());
        engine.step();
    }
    EXPECT_EQ(current().bulletsLeft, 9);
}

TEST_F(ArsenalFixture, ASemiAutomaticWeaponFiresOncePerPressAndAnAutomaticOneAtItsRate) {
    store().setInt("ISWeaponPurchasedPistol", 1);
    store().setInt("ISWeaponPurchasedSMG", 1);
    load();
    Input::setButton("Fire", true);
    engine.runFor(1.0);
    Input::setButton("Fire", false);
    engine.step();
    EXPECT_EQ(current().bulletsLeft, 11);

    store().setInt(DataBaseStrings::WeaponSelected, 2);
    Input::tapButton("Select Next Weapon");
    engine.runFor(1.5);
    ASSERT_EQ(current().weaponName, "SMG");
    Input::setButton("Fire", true);
    engine.runFor(0.8);  // 0.08 s apart: ten shots
    Input::setButton("Fire", false);
    engine.step();
    EXPECT_NEAR(current().bulletsLeft, 20, 1);
}

TEST_F(ArsenalFixture, AnEmptyMagazineReloadsAfterItsTimeFromTheReserve) {
    store().setInt("ISWeaponPurchasedPistol", 1);
    load();
    current().bulletsLeft = 1;
    current().ammo = 5;
    pressFire();
    EXPECT_EQ(current().bulletsLeft, 0);
    engine.runFor(0.5);
    EXPECT_TRUE(rig->playerObj->getComponent<Ironsights>()->reloading);
    engine.runFor(1.2);
    EXPECT_FALSE(rig->playerObj->getComponent<Ironsights>()->reloading);
    EXPECT_EQ(current().bulletsLeft, 5);  // the reserve was short of a full clip
    EXPECT_EQ(current().ammo, 0);
}

TEST_F(ArsenalFixture, AShotgunReloadsShellByShellUntilTheClipIsFull) {
    store().setInt(DataBaseStrings::WeaponSelected, 3);
    store().setInt("ISWeaponPurchasedShotgun", 1);
    load();
    ASSERT_EQ(current().weaponName, "Shotgun");
    current().bulletsLeft = 2;
    Input::tapButton("Reload");
    engine.step();
    EXPECT_EQ(current().bulletsLeft, 3);  // the first shell goes in at once
    engine.runFor(0.55);
    EXPECT_EQ(current().bulletsLeft, 4);  // then one each 0.5 s
    engine.runFor(0.5);
    EXPECT_EQ(current().bulletsLeft, 5);
    engine.runFor(1.0);
    EXPECT_EQ(current().bulletsLeft, 6);
    EXPECT_FALSE(rig->playerObj->getComponent<Ironsights>()->reloading);
}

// A held trigger that cannot fire (this press already fired) still ends a shell-by-shell reload once two
// shells are in and the last one has had its time; with one shell in the reload goes on.
TEST_F(ArsenalFixture, AHeldTriggerEndsAShellReloadWithTwoShellsInOnceTheLastHasHadItsTime) {
    store().setInt(DataBaseStrings::WeaponSelected, 3);
    store().setInt("ISWeaponPurchasedShotgun", 1);
    load();
    WeaponBehavior& shotgun = current();
    ASSERT_EQ(shotgun.weaponName, "Shotgun");
    ASSERT_TRUE(shotgun.semiAuto);
    Ironsights& sights = *rig->playerObj->getComponent<Ironsights>();
    shotgun.bulletsLeft = 0;
    engine.step();  // the empty clip starts a reload: the first shell at once
    ASSERT_TRUE(sights.reloading);
    EXPECT_EQ(shotgun.bulletsLeft, 1);
    Input::setButton("Fire", true);
    shotgun.semiState = true;
    engine.runFor(0.45);
    EXPECT_TRUE(sights.reloading);  // one shell in: on it goes
    engine.runFor(0.1);
    EXPECT_EQ(shotgun.bulletsLeft, 2);
    engine.runFor(0.6);  // more than the reload time after the second shell
    EXPECT_FALSE(sights.reloading);
    EXPECT_EQ(shotgun.bulletsLeft, 2);
    EXPECT_EQ(shotgun.bulletsReloaded, 0);
    Input::setButton("Fire", false);
    engine.step();
}

TEST_F(ArsenalFixture, SprintingCancelsAReloadAndAMagazineMoreThanHalfWayInGoesIn) {
    store().setInt("ISWeaponPurchasedPistol", 1);
    load();
    auto& sights = *rig->playerObj->getComponent<Ironsights>();
    struct Case {
        float before;  // seconds of the 1.4 s reload before sprinting
        int clip;
    };
    for (const Case& c : {Case{0.4f, 3}, Case{0.9f, 12}}) {
        current().bulletsLeft = 3;
        current().ammo = 50;
        current().sprintReloadState = false;
        // An empty-clip style reload: started by the weapon itself, not by the reload button.
        current().startRoutine("Reload", current().Reload());
        engine.runFor(c.before);
        ASSERT_TRUE(sights.reloading);
        Input::setButton("Forward", true);
        Input::setButton("Sprint", true);
        engine.runFor(0.5);
        EXPECT_FALSE(sights.reloading) << c.before;
        EXPECT_EQ(current().bulletsLeft, c.clip) << c.before;
        Input::setButton("Sprint", false);
        Input::setButton("Forward", false);
        engine.runFor(1.0);
    }
}

TEST_F(ArsenalFixture, TheAutoFireProbePressesFireTwiceASecondWhenTheAimMeetsFlesh) {
    store().setInt("ISWeaponPurchasedPistol", 1);
    load();
    auto& probe = current().gameObject().addComponent<AutoFireControl>();
    auto& input = *rig->playerObj->getComponent<InputControl>();
    probe.inputControl = &input;
    rig->playerObj->getComponent<FPSPlayer>()->setEnabled(false);  // keep the player's own aim check out
    input.setEnabled(false);  // and the record's own refresh, so the probe's value stays readable
    engine.step();

    input.firePress = true;
    engine.runFor(0.6);  // nothing ahead but the far wall: the probe leaves the press
    EXPECT_TRUE(input.firePress);
    rig->MouseLookComponent->rotationY = 80.0f;  // the open sky
    engine.runFor(0.6);
    EXPECT_FALSE(input.firePress);
    rig->MouseLookComponent->rotationY = 0.0f;
    engine.runFor(0.3);
    target();
    engine.runFor(0.6);
    EXPECT_TRUE(input.firePress);
}

TEST_F(ArsenalFixture, AimingFollowsTheZoomModeAndNarrowsTheViewToTheWeaponsField) {
    store().setInt("ISWeaponPurchasedPistol", 1);
    load();
    auto& input = *rig->playerObj->getComponent<InputControl>();
    auto& player = *rig->playerObj->getComponent<FPSPlayer>();
    auto& sights = *rig->playerObj->getComponent<Ironsights>();
    auto hold = [&](float seconds) {
        input.ZoomIn();
        engine.runFor(seconds);
        input.ZoomOut();
        engine.step();
    };
    struct Case {
        zoomType mode;
        float press;
        bool zoomedAfter;
    };
    // hold: aims while held; toggle: each press toggles; both: a short press toggles, a long one holds.
    const Case cases[] = {{zoomType::hold, 0.2f, false},   {zoomType::toggle, 1.0f, true},
                          {zoomType::toggle, 0.2f, false}, {zoomType::both, 0.2f, true},
                          {zoomType::both, 0.2f, false},   {zoomType::both, 1.0f, false}};
    for (const Case& c : cases) {
        sights.zoomMode = c.mode;
        hold(c.press);
        EXPECT_EQ(player.zoomed, c.zoomedAfter) << static_cast<int>(c.mode) << " " << c.press;
    }
    input.ZoomIn();
    engine.runFor(1.5);
    EXPECT_TRUE(player.zoomed);
    EXPECT_NEAR(engine::Camera::main()->fieldOfView, current().zoomFOV, 0.5f);
    input.ZoomOut();
    engine.runFor(1.5);
    EXPECT_NEAR(engine::Camera::main()->fieldOfView, 75.0f, 0.5f);
}

TEST_F(ArsenalFixture, TheInjectionSlowsTimeAndReturnsToTheWeaponHeldBefore) {
    store().setInt("ISWeaponPurchasedPistol", 1);
    load();
    ASSERT_EQ(weapons->currentWeapon, 1);
    weapons->injectionSwitchWeapon();
    EXPECT_EQ(weapons->currentWeapon, 17);
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);  // the player eases it back toward 1 at once
    EXPECT_TRUE(slot(17).gameObject().activeSelf());
    EXPECT_FALSE(slot(1).gameObject().activeSelf());
    engine.runFor(0.5);
    EXPECT_TRUE(slot(17).gameObject().transform().find("InjectionModel")->gameObject().activeSelf());
    engine.runFor(2.5);
    EXPECT_EQ(weapons->currentWeapon, 1);
    EXPECT_FALSE(slot(17).haveWeapon);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(ArsenalFixture, AReturnSlotNoLongerOwnedFallsBackToTheWeaponHeldBeforeTheInjection) {
    store().setInt("ISWeaponPurchasedPistol", 1);
    store().setInt("ISWeaponPurchasedSMG", 1);
    load();
    // A refused selection still sets the slot the injection returns to.
    engine.runFor(1.0);
    weapons->startRoutine(weapons->SelectWeapon(5));  // not owned: refused
    EXPECT_EQ(weapons->WeaponInjectionIndex, 5);
    weapons->injectionSwitchWeapon();
    engine.runFor(3.0);
    EXPECT_EQ(weapons->currentWeapon, 1);
    EXPECT_TRUE(slot(1).gameObject().activeSelf());
}

TEST_F(ArsenalFixture, TheHudsButtonsFireReloadAndChangeWeaponsAndTheReadoutFollowsTheClip) {
    ValuesSaver::DamageValue = 20;
    store().setInt("ISWeaponPurchasedPistol", 1);
    store().setInt("ISWeaponPurchasedSMG", 1);
    load();
    CharacterDamage& dummy = target();
    engine.step();
    ASSERT_TRUE(engine::Ui::pointerDown("HUD/Controls/Firebutton01"));
    engine.runFor(0.1);
    engine::Ui::pointerUp("HUD/Controls/Firebutton01");
    engine.runFor(0.3);
    EXPECT_EQ(dummy.hitPoints, 980.0f);  // a living target keeps the on-screen fire down
    EXPECT_EQ(engine::Ui::text("HUD/Readouts/AmmoText"), "11 / 96");

    engine::Ui::pointerDown("HUD/Controls/ReloadButton");
    engine.step();
    engine::Ui::pointerUp("HUD/Controls/ReloadButton");
    engine.runFor(1.6);
    EXPECT_EQ(engine::Ui::text("HUD/Readouts/AmmoText"), "12 / 95");

    engine::Ui::pointerDown("HUD/Controls/GunChangeButton");
    engine.step();
    engine::Ui::pointerUp("HUD/Controls/GunChangeButton");
    engine.runFor(1.0);
    EXPECT_EQ(current().weaponName, "SMG");
}

TEST_F(ArsenalFixture, TheScrollWheelAndTheNumberInputsSelectWeaponsAndTheSearchWraps) {
    store().setInt("ISWeaponPurchasedPistol", 1);
    store().setInt("ISWeaponPurchasedSMG", 1);
    load();
    ASSERT_EQ(weapons->currentWeapon, 1);
    auto& input = *rig->playerObj->getComponent<InputControl>();
    Input::setAxis("Mouse Scroll Wheel",
                   -1.0f);  // previous: down from the pistol wraps past the top to the SMG
    engine.step();
    Input::setAxis("Mouse Scroll Wheel", 0.0f);
    engine.runFor(1.0);
    EXPECT_EQ(weapons->currentWeapon, 3);
    input.selectWeap1Press = true;  // the number inputs have no control of their own; a caller sets them
    engine.step();
    input.selectWeap1Press = false;
    engine.runFor(1.0);
    EXPECT_EQ(weapons->currentWeapon, 1);
}

TEST_F(ArsenalFixture, TheSprintPoseBlocksFireAndAShotWaitsItsRecoveryAfterIt) {
    store().setInt("ISWeaponPurchasedPistol", 1);
    load();
    engine::Animator& model = *current().gameObject().getComponent<engine::Animator>();
    Input::setButton("Forward", true);
    Input::setButton("Sprint", true);
    engine.runFor(0.5);
    EXPECT_FALSE(current().canShoot);
    // The model lowers into its sprint move once, and the arsenal notes when.
    EXPECT_TRUE(current().sprintAnimState);
    EXPECT_TRUE(model.getCurrentAnimatorStateInfo(0).isName("Sprinting"));
    EXPECT_EQ(model.triggerCount("Sprinting"), 1);
    const float lowered = weapons->sprintSwitchTime;
    EXPECT_GT(lowered, 2.5f);
    Input::setButton("Sprint", false);
    Input::setButton("Forward", false);
    engine.step();
    engine.step();
    EXPECT_TRUE(current().canShoot);
    EXPECT_FALSE(current().sprintAnimState);
    EXPECT_EQ(model.triggerCount("SprintingReverse"), 1);
    EXPECT_GT(weapons->sprintSwitchTime, lowered);
    current().Fire();  // within 0.2 s of the sprint pose: refused
    EXPECT_EQ(current().bulletsLeft, 12);
    engine.runFor(0.3);
    current().Fire();
    EXPECT_EQ(current().bulletsLeft, 11);
}

TEST_F(ArsenalFixture, TheFireModeCyclesASelectableWeaponBetweenItsModes) {
    store().setInt("ISWeaponPurchasedPistol", 1);
    load();
    WeaponBehavior& rifle = slot(6);  // the burst rifle: selectable, bursts
    rifle.haveWeapon = true;
    weapons->startRoutine(weapons->SelectWeapon(6));
    engine.runFor(1.0);
    ASSERT_EQ(current().weaponName, "BurstRifle");
    engine::AudioMixer& mixer = engine.module<engine::AudioMixer>();
    struct Mode {
        bool semi;
        bool burst;
    };
    // The model comes to rest (past 0.65 of its idle) before each switch.
    auto press = [&] {
        engine.runFor(0.7);
        Input::tapButton("Fire Mode");
        engine.runFor(0.2);
        return Mode{current().semiAuto, current().burstFire};
    };
    auto firePress = [&] {
        const int before = current().bulletsLeft;
        Input::setButton("Fire", true);
        engine.runFor(0.5);
        Input::setButton("Fire", false);
        engine.step();
        return before - current().bulletsLeft;
    };
    const Mode first = press();  // burst -> semi-automatic
    EXPECT_TRUE(first.semi);
    EXPECT_EQ(firePress(), 1);    // one shot per press
    const Mode second = press();  // semi-automatic -> burst again (burst set in the editor)
    EXPECT_FALSE(second.semi);
    EXPECT_TRUE(second.burst);
    EXPECT_EQ(firePress(), 3);  // a burst of three per press

    // With burst and automatic both, the cycle goes semi, burst, automatic, semi, a click each time.
    current().burstAndAuto = true;
    current().burstFire = false;
    current().semiAuto = true;
    const Mode cycle[] = {{false, true}, {false, false}, {true, false}, {false, true}};
    for (const Mode& expected : cycle) {
        const int clicks = mixer.count(engine::AudioAction::PlayOneShot, "wpn/noammo");
        const Mode got = press();
        EXPECT_EQ(got.semi, expected.semi);
        EXPECT_EQ(got.burst, expected.burst);
        EXPECT_EQ(mixer.count(engine::AudioAction::PlayOneShot, "wpn/noammo"), clicks + 1);
    }

    // Right after a shot the model is still in its fire move: the press is ignored.
    current().semiAuto = false;
    current().burstFire = false;
    const int loaded = current().bulletsLeft;
    Input::setButton("Fire", true);
    engine.step();
    Input::setButton("Fire", false);
    Input::tapButton("Fire Mode");
    engine.runFor(0.05);
    EXPECT_EQ(current().bulletsLeft, loaded - 1);  // the shot went
    EXPECT_FALSE(current().semiAuto);
}

TEST_F(ArsenalFixture, AnEmptyWeaponClicksOncePerPressOnceItsModelIsPastMostOfItsMove) {
    store().setInt("ISWeaponPurchasedPistol", 1);
    load();
    WeaponBehavior& pistol = current();
    pistol.bulletsLeft = 0;
    pistol.ammo = 0;
    engine::AudioMixer& mixer = engine.module<engine::AudioMixer>();
    auto clicks = [&] { return mixer.count(engine::AudioAction::PlayOneShot, "wpn/noammo"); };
    auto* animator = pistol.gameObject().getComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    animator->setTrigger("Ready");  // the 0.6 s readying move
    engine.step();
    ASSERT_TRUE(animator->getCurrentAnimatorStateInfo(0).isName("Ready"));
    const int before = clicks();
    Input::setButton("Fire", true);
    double waited = 0.0;
    while (clicks() == before && waited < 1.0) {
        EXPECT_TRUE(animator->getCurrentAnimatorStateInfo(0).isName("Ready"));
        engine.step();
        waited += 1.0 / 64.0;
    }
    EXPECT_NEAR(waited, 0.65 * 0.6, 0.03);  // the click waits for 0.65 of the move
    engine.runFor(1.0);
    EXPECT_EQ(clicks(), before + 1);  // held on: no second click
    Input::setButton("Fire", false);
    engine.step();
    Input::setButton("Fire", true);
    engine.step();
    Input::setButton("Fire", false);
    engine.step();
    EXPECT_EQ(clicks(), before + 2);  // the next press clicks at once: the model is at rest
    EXPECT_EQ(pistol.bulletsLeft, 0);
}

TEST_F(ArsenalFixture, TheSniperModeStartsWithTheSniperRifleAt300DamageAndNoWeaponChange) {
    ValuesSaver::ClipValue = 2;
    store().setInt(DataBaseStrings::Mode, 3);
    store().setInt(DataBaseStrings::WeaponSelected, 0);
    store().setInt("ISWeaponPurchasedPistol", 1);
    load();
    EXPECT_EQ(weapons->currentWeapon, 10);
    EXPECT_EQ(current().damage, 300.0f);
    EXPECT_EQ(current().bulletsPerClip, 7);
    auto& input = *rig->playerObj->getComponent<InputControl>();
    EXPECT_FALSE(input.GunChangeButton->activeSelf());
    EXPECT_TRUE(input.SniperZoomButton->activeSelf());
    ASSERT_TRUE(weapons->sunLightObj);
    EXPECT_EQ(weapons->sunLightObj->name(), "Sun");  // the scene's directional light
}

TEST_F(ArsenalFixture, TheSpreadNarrowsWhileAimingAndGrowsWithTheRecoilIncrease) {
    store().setInt("ISWeaponPurchasedPistol", 1);
    load();
    WeaponBehavior& w = current();
    w.shotSpread = 0.06f;
    auto& player = *rig->playerObj->getComponent<FPSPlayer>();
    // With both random draws at 0 the local direction is (g s, g s, 1), so x over z gives g s.
    auto spreadOf = [&] {
        engine::Random::script({0.0f, 0.0f});
        const Vector3 d = w.transform().inverseTransformDirection(w.SprayDirection());
        return d.x / d.z;
    };
    struct Case {
        bool aiming;
        bool recoilIncrease;
        int justFired;
        float spread;
    };
    const Case cases[] = {
        {false, false, 0, 0.06f},                        // hip fire: the full spread
        {true, false, 0, 0.02f},                         // aiming: a third
        {false, true, 2, 0.06f * 1.2f},                  // before the recoil starts: 1.2, not 1
        {false, true, 6, 0.06f * std::pow(3.0f, 1.2f)},  // 6 shots, 4 before recoil: 3^1.2
    };
    for (const Case& c : cases) {
        player.zoomed = c.aiming;
        w.useRecoilIncrease = c.recoilIncrease;
        w.shotsBeforeRecoil = 4;
        w.bulletsJustFired = c.justFired;
        EXPECT_NEAR(spreadOf(), c.spread, 1e-4f) << c.aiming << c.recoilIncrease << c.justFired;
    }
}
