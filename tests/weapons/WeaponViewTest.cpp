/*
 * Tests how the held weapon looks and moves in the loaded gameplay scene: aiming, recoil, bob,
 * sway, dead-zone looking, the camera set-up, and the flash, light and smoke of a shot. A test
 * drives the scene through simulated input or by writing component fields, advances it by fixed
 * frames, and reads back the gun's local position, the field of view, animator flags or particle
 * totals. Most motions are eased, so a test looks early to see that the change is gradual, or
 * waits until it has settled and compares with a tolerance. Short-lived peaks are caught by
 * sampling every frame in a loop.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/ContentRegistry.h"
#include "content/SceneNames.h"
#include "foundation/ValuesSaver.h"
#include "platform/audio/AudioMixer.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "platform/store/SettingsStore.h"
#include "player/CameraControl.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/InputControl.h"
#include "player/SmoothMouseLook.h"
#include "weapons/CamAndWeapAnims.h"
#include "weapons/GunSway.h"
#include "weapons/Ironsights.h"
#include "weapons/PlayerWeapons.h"
#include "weapons/ReconfigureRig.h"
#include "weapons/WeaponBehavior.h"
#include "weapons/WeaponPivot.h"

using engine::Input;
using engine::Vector3;

// The real gameplay scene with the pistol in hand, past the level's first seconds.
class WeaponViewTest : public ::testing::Test {
  public:
    // The order matters: the damage value, the bought pistol and the registered content have to be
    // in place before the scene loads, since its objects come to life during the load. The rig and
    // the weapons can be looked up only after it.
    WeaponViewTest() {
        ValuesSaver::DamageValue = 20;
        engine.store().setInt("ISWeaponPurchasedPistol", 1);
        ContentRegistry::registerAll();
        engine.loadSceneNow(SceneNames::GamePlay);
        engine.runFor(2.5);
        rig = engine::Camera::main()->gameObject().getComponent<CameraControl>();
        weapons = rig->weaponObj->getComponent<PlayerWeapons>();
    }
    // These members are public because the aim-pose test reaches them from lambdas through a plain
    // WeaponViewTest reference, which protected access from the derived test class would not
    // allow.
    engine::GameObject& player() const { return *rig->playerObj; }
    Ironsights& sights() const { return *player().getComponent<Ironsights>(); }
    FPSPlayer& state() const { return *player().getComponent<FPSPlayer>(); }
    FPSRigidBodyWalker& walker() const { return *player().getComponent<FPSRigidBodyWalker>(); }
    InputControl& input() const { return *player().getComponent<InputControl>(); }
    WeaponBehavior& pistol() const { return *weapons->CurrentWeaponBehaviorComponent; }
    // Local to the gun's parent, so walking or turning the player does not change it by itself.
    Vector3 gunPos() const { return pistol().transform().localPosition(); }
    float fov() const { return engine::Camera::main()->fieldOfView; }
    CamAndWeapAnims& anims() const { return *rig->CamAndWeapAnimsComponent; }
    // Takes two frames, one with the button down and one with it up, so whatever a test reads next
    // is already a frame past the press.
    void pressFire() {
        Input::setButton("Fire", true);
        engine.step();
        Input::setButton("Fire", false);
        engine.step();
    }

    // A frame is 1/64 s, which binary floating point holds exactly. Loops that count frames rely
    // on it: 16 steps are 0.25 s, 64 are 1 s and 128 are 2 s. Another frame time would change the
    // span those loops cover and the particle count expected of the barrel smoke.
    engine::Engine engine{engine::EngineOptions::atFrameTime(1.0 / 64.0)};
    CameraControl* rig = nullptr;
    PlayerWeapons* weapons = nullptr;
};

TEST_F(WeaponViewTest, AimingBringsTheGunToTheSightsAndNarrowsTheViewThenHipFireReturns) {
    ASSERT_EQ(weapons->currentWeapon, 1);
    const WeaponBehavior& w = pistol();
    engine::AudioMixer& mixer = engine.module<engine::AudioMixer>();
    // Drops the sounds of the level's start, so the counts below begin at zero.
    mixer.clearRecords();
    EXPECT_NEAR(gunPos().x, w.unzoomXPosition, 0.003f);
    EXPECT_NEAR(gunPos().y, w.unzoomYPosition, 0.003f);

    // One call is enough: the aim holds through the frames that follow until ZoomOut.
    input().ZoomIn();
    engine.runFor(1.5);
    ASSERT_TRUE(state().zoomed);
    EXPECT_NEAR(gunPos().x, w.zoomXPosition, 0.002f);
    EXPECT_NEAR(gunPos().y, w.zoomYPosition, 0.002f);
    EXPECT_NEAR(fov(), w.zoomFOV, 0.2f);
    EXPECT_EQ(sights().FovSmoothSpeed, 0.09f);
    EXPECT_FLOAT_EQ(rig->MouseLookComponent->sensitivityAmt, 4.0f * w.zoomSensitivity);
    EXPECT_TRUE(walker().zoomSpeed);
    EXPECT_EQ(mixer.count(engine::AudioAction::PlayOneShot, "wpn/sights_up"), 1);  // once, not every frame

    input().ZoomOut();
    engine.runFor(1.5);
    EXPECT_FALSE(state().zoomed);
    EXPECT_NEAR(gunPos().x, w.unzoomXPosition, 0.003f);
    EXPECT_NEAR(fov(), 75.0f, 0.2f);
    EXPECT_EQ(sights().FovSmoothSpeed, 0.18f);
    EXPECT_FLOAT_EQ(rig->MouseLookComponent->sensitivityAmt, 4.0f);
    EXPECT_EQ(mixer.count(engine::AudioAction::PlayOneShot, "wpn/sights_down"), 1);
    // Still one: the total since the records were cleared, so lowering the gun did not play the
    // raising sound again.
    EXPECT_EQ(mixer.count(engine::AudioAction::PlayOneShot, "wpn/sights_up"), 1);
}

TEST_F(WeaponViewTest, TheAimPoseNeedsHealthAReadyArmedWeaponAndNoReload) {
    struct Case {
        const char* name;
        void (*setUp)(WeaponViewTest&);
    };
    // Each row puts one obstacle in the way of the aim. The reload stage is set 5 s ahead of the
    // clock so that it outlasts the 0.5 s run.
    const Case cases[] = {
        {"one hit point", [](WeaponViewTest& t) { t.state().hitPoints = 1.0f; }},
        {"reloading", [](WeaponViewTest& t) { t.sights().reloading = true; }},
        {"last reload stage",
         [](WeaponViewTest& t) { t.pistol().reloadLastStartTime = engine::Time::time() + 5.0f; }},
    };
    for (const Case& c : cases) {
        input().ZoomIn();
        c.setUp(*this);
        engine.runFor(0.5);
        c.setUp(*this);  // held against what the frame changes back
        EXPECT_NEAR(gunPos().x, pistol().unzoomXPosition, 0.003f) << c.name;
        EXPECT_NEAR(sights().nextFov, 75.0f, 0.01f) << c.name;
        // Undoes all three obstacles whichever row ran, so that none leaks into the next one, then
        // gives the gun time to settle at the hip. The start time of -16 lies before the clock's
        // zero and so reads as long past.
        input().ZoomOut();
        state().hitPoints = 100.0f;
        sights().reloading = false;
        pistol().reloadLastStartTime = -16.0f;
        engine.runFor(0.5);
    }
}

TEST_F(WeaponViewTest, AShotKicksTheGunBackAndItEasesForwardAgain) {
    const float restZ = gunPos().z;
    pressFire();
    float lowest = restZ;
    // Follows the gun for a quarter of a second and keeps its rearmost point, because the kick
    // peaks and eases off within these frames.
    for (int i = 0; i < 16; ++i) {
        engine.step();
        lowest = std::min(lowest, gunPos().z);
    }
    // The kick amount is negative, as backward is toward smaller z. With a kick of -0.1, the
    // rearmost point would have to lie between 0.015 and 0.101 behind the rest position.
    EXPECT_LT(lowest, restZ + pistol().kickBackAmtUnzoom * 0.15f);   // pushed back toward the kick amount
    EXPECT_GT(lowest, restZ + pistol().kickBackAmtUnzoom - 0.001f);  // but never past it
    engine.runFor(1.5);
    EXPECT_NEAR(gunPos().z, restZ, 0.001f);
}

TEST_F(WeaponViewTest, SprintingWidensTheViewAndPushesTheGunAsideAndTheAnimatorFollowsTheState) {
    auto& anim = *rig->MouseLookComponent->gameObject().getComponent<engine::Animator>();
    EXPECT_TRUE(anim.getBool("Idle"));
    Input::setButton("Forward", true);
    engine.runFor(1.0);
    EXPECT_TRUE(anim.getBool("Walking"));
    EXPECT_FALSE(anim.getBool("Idle"));
    // Walking alone must leave the view at its normal width, so the 10 degrees gained below come
    // from the sprint.
    EXPECT_NEAR(fov(), 75.0f, 0.2f);
    Input::setButton("Sprint", true);
    engine.runFor(1.5);
    ASSERT_TRUE(walker().canRun);
    EXPECT_TRUE(anim.getBool("Sprinting"));
    EXPECT_FALSE(anim.getBool("Walking"));
    EXPECT_NEAR(fov(), 85.0f, 0.3f);
    // The sprint offset is added to the hip position rather than replacing it.
    EXPECT_NEAR(sights().horizontalGunPosAmt, pistol().sprintXPosition + pistol().unzoomXPosition, 1e-4f);
    Input::setButton("Sprint", false);
    Input::setButton("Forward", false);
    engine.runFor(1.5);
    EXPECT_TRUE(anim.getBool("Idle"));
    EXPECT_NEAR(fov(), 75.0f, 0.2f);
}

TEST_F(WeaponViewTest, WalkingBobsTheCameraAndTheGunAndRunningBobsThemHarder) {
    // The range of the view's and the gun's offsets over one second of each gait.
    auto swing = [&](float seconds) {
        // The limits start inverted, so the first sample replaces both of them. The result is the
        // distance from lowest to highest, first for the camera and second for the gun.
        float camLow = 1e9f, camHigh = -1e9f, gunLow = 1e9f, gunHigh = -1e9f;
        for (int i = 0; i < static_cast<int>(seconds * 64.0f); ++i) {
            engine.step();
            // Takes the bob from the animation's offset times its strength instead of the camera's
            // position, so that uneven ground under the walking player does not count as bob.
            const float cam = anims().camPosAnim.y * sights().camPositionBobAmt.y;
            camLow = std::min(camLow, cam);
            camHigh = std::max(camHigh, cam);
            gunLow = std::min(gunLow, gunPos().y);
            gunHigh = std::max(gunHigh, gunPos().y);
        }
        return std::pair{camHigh - camLow, gunHigh - gunLow};
    };
    engine.runFor(0.5);
    const auto idle = swing(1.0f);
    Input::setButton("Forward", true);
    // The half second before each measurement keeps the change from one gait to the next out of
    // the range.
    engine.runFor(0.5);
    const auto walk = swing(1.0f);
    Input::setButton("Sprint", true);
    engine.runFor(0.5);
    const auto sprint = swing(1.0f);
    Input::setButton("Sprint", false);
    Input::setButton("Forward", false);
    // The gaits are compared with each other rather than with fixed sizes: for a walking range of
    // 0.03, idle must stay below 0.01 and sprinting must exceed 0.039.
    EXPECT_LT(idle.first, walk.first / 3.0f);
    EXPECT_GT(walk.first, 0.02f);
    EXPECT_GT(sprint.first, walk.first * 1.3f);
    EXPECT_GT(walk.second, 0.003f);
    EXPECT_GT(sprint.second, walk.second);
}

TEST_F(WeaponViewTest, TheHolderRollsWithTheRecoilKickAndTheSwayStaysWithinItsSwing) {
    auto& sway = *rig->weaponObj->getComponent<GunSway>();
    // Brings the angle into the range around zero, so that a roll of 354 degrees reads as -6 and
    // can be subtracted and compared.
    auto roll = [&] {
        return engine::Mathf::deltaAngle(0.0f, rig->weaponObj->transform().localEulerAngles().z);
    };
    pistol().randZkick = 6.0f;
    pistol().shooting = true;
    pistol().shootStartTime = engine::Time::time() + 100.0f;  // keeps shooting while the test holds it
    engine.step();
    // Taken after a single frame. If the roll jumped to its 6 degrees at once, this would already
    // hold them and the difference checked below would be near zero.
    const float first = roll();
    engine.runFor(0.5);
    EXPECT_GT(roll() - first, 4.0f);  // eased in, not at once
    EXPECT_NEAR(sway.zDamp, 6.0f, 0.2f);
    pistol().shooting = false;
    pistol().shootStartTime = -16.0f;
    engine.runFor(0.5);
    EXPECT_NEAR(sway.zDamp, 0.0f, 0.2f);

    // The horizontal direction flips every 8 frames and the vertical one every 5, so the two drift
    // apart and the sway meets mixed directions. The limit is checked in every frame, not just at
    // the end.
    for (int i = 0; i < 64; ++i) {
        Input::setAxis("Mouse X", (i / 8) % 2 ? 1.0f : -1.0f);
        Input::setAxis("Mouse Y", (i / 5) % 2 ? 1.0f : -1.0f);
        engine.step();
        EXPECT_LE(std::abs(sights().side), sway.swingAmt + 1e-6f);
        EXPECT_LE(std::abs(sights().raise), sway.swingAmt + 1e-6f);
    }
    Input::setAxis("Mouse X", 0.0f);
    Input::setAxis("Mouse Y", 0.0f);
}

TEST_F(WeaponViewTest, DeadZoneLookingMovesTheGunInsideItsBoxAndTurnsTheViewOnlyAtTheBorder) {
    auto& pivot = *player().getComponent<FPSPlayer>()->WeaponPivotComponent;
    auto& look = *rig->MouseLookComponent;
    pivot.deadzoneLooking = true;
    // One frame lets the pivot pass its setting on to the mouse look.
    engine.step();
    EXPECT_TRUE(look.dzAiming);
    // rotationX is the yaw, the angle that horizontal mouse movement turns.
    const float yawBefore = look.rotationX;
    Input::setAxis("Mouse X", 1.0f);
    engine.runFor(0.25);  // inside the box: the gun turns, the view does not
    EXPECT_GT(pivot.sumX, 5.0f);
    EXPECT_LT(pivot.sumX, pistol().horizontalDZ);
    EXPECT_NEAR(look.rotationX, yawBefore, 0.01f);
    engine.runFor(2.0);  // at the border the overflow turns the view
    // Exactly the limit: the sum is clamped there, and further movement goes into the yaw.
    EXPECT_FLOAT_EQ(pivot.sumX, pistol().horizontalDZ);
    EXPECT_GT(look.rotationX, yawBefore + 10.0f);
    Input::setAxis("Mouse X", 0.0f);

    pivot.deadzoneLooking = false;
    engine.runFor(2.0);  // back to normal: the gun eases back to rest
    EXPECT_FALSE(look.dzAiming);
    EXPECT_NEAR(engine::Mathf::deltaAngle(0.0f, pivot.transform().localEulerAngles().y), 0.0f, 0.5f);
}

TEST_F(WeaponViewTest, TheRigSetUpIsAppliedOncePerChangeOfCameraCount) {
    auto& setup = *rig->gameObject().getComponent<ReconfigureRig>();
    auto& camera = *engine::Camera::main();
    engine::GameObject& weaponCamera = *setup.WeaponCamera;
    auto* sphere = player().getComponent<engine::SphereCollider>();
    struct Case {
        bool two;
        float near;
        float scale;
        bool sphereOn;
        bool weaponCamOn;
    };
    // The second row also finds the near plane at the 0.5 the first one left behind, so reaching
    // 0.02 proves that the change of set-up was applied anew.
    for (const Case& c : {Case{true, 0.22f, 20.0f, false, true}, Case{false, 0.02f, 1.0f, true, false}}) {
        setup.TwoCameraSetup = c.two;
        engine.step();
        EXPECT_FLOAT_EQ(camera.nearClipPlane, c.near) << c.two;
        EXPECT_FLOAT_EQ(rig->weaponObj->transform().localScale().x, c.scale) << c.two;
        EXPECT_EQ(sphere->enabled(), c.sphereOn) << c.two;
        EXPECT_EQ(weaponCamera.activeSelf(), c.weaponCamOn) << c.two;
        EXPECT_EQ(pistol().shadeWeapon, c.two) << c.two;
        if (c.two) {  // the weapon camera draws the gun 20 degrees narrower than the main camera
            // The weapon camera gets one more frame before its view is compared; with the main
            // camera at 75 degrees it should show about 55.
            engine.step();
            EXPECT_NEAR(weaponCamera.getComponent<engine::Camera>()->fieldOfView, camera.fieldOfView - 20.0f,
                        0.1f);
        }
        // Applied once: a change made by hand afterwards stays.
        camera.nearClipPlane = 0.5f;
        engine.step();
        EXPECT_FLOAT_EQ(camera.nearClipPlane, 0.5f) << c.two;
    }
}

TEST_F(WeaponViewTest, AShotShowsTheMuzzleFlashLightAndSmokeThatFadeAway) {
    WeaponBehavior& w = pistol();
    engine::Renderer& flash = *w.muzzleFlash->getComponent<engine::Renderer>();
    engine::Light& light = *w.muzzleLightComponent;
    const long long smokeBefore = w.muzzleSmokeParticles->emittedTotal();
    EXPECT_FALSE(flash.enabled());
    pressFire();
    EXPECT_TRUE(flash.enabled());
    const float alpha = flash.material()->getColor("_TintColor").a;
    // The flash starts with an alpha of at least 0.4 and may have faded for one frame by now. For
    // a reduction of 6.4 per second that is 0.1, which would put the lower limit at 0.3.
    EXPECT_GE(alpha, 0.4f - w.muzzleFlashReduction / 64.0f);
    EXPECT_LE(alpha, 0.5f);
    EXPECT_TRUE(light.enabled());
    EXPECT_FLOAT_EQ(light.intensity, 8.0f);  // held for its delay
    EXPECT_GT(w.muzzleSmokeParticles->emittedTotal(), smokeBefore);
    engine.runFor(0.3);
    EXPECT_FALSE(light.enabled());
    engine.runFor(0.3);
    EXPECT_FALSE(flash.enabled());
    // Exactly zero, so the fade stops there and does not run into negative alpha.
    EXPECT_EQ(flash.material()->getColor("_TintColor").a, 0.0f);
}

TEST_F(WeaponViewTest, TheFireClipKicksTheCameraUpAndRollsTheHolderAndBothSettle) {
    WeaponBehavior& w = pistol();
    auto& sway = *rig->weaponObj->getComponent<GunSway>();
    auto pitch = [&] { return engine::Mathf::deltaAngle(0.0f, rig->transform().localEulerAngles().x); };
    engine.runFor(0.5);
    const float before = pitch();
    Input::setButton("Fire", true);
    float highest = before;  // looking up is a negative pitch
    float roll = 0.0f;
    for (int i = 0; i < 12; ++i) {
        engine.step();
        // Releases the button after the first frame, so the loop watches the kick of a single shot
        // over 12 frames.
        Input::setButton("Fire", false);
        highest = std::min(highest, pitch());
        // The roll may go to either side, so its size is what counts.
        roll = std::max(roll, std::abs(sway.zDamp));
    }
    // From the hip: half the roll kick, one and a half times a random half to whole of it, either way.
    const float rollKick = std::abs(w.randZkick);
    // For a kickRoll of 4 the limits are 1.5 and 3; the small margin absorbs float rounding.
    EXPECT_GE(rollKick, 1.5f * 0.5f * w.kickRoll * 0.5f - 1e-4f);
    EXPECT_LE(rollKick, 1.5f * w.kickRoll * 0.5f + 1e-4f);
    EXPECT_GT(roll, rollKick * 0.3f);
    // Asks for a tenth of the full upward kick, since the eased camera need not reach all of it.
    // For a kickUp of 2 that is a rise of about 0.26 degrees.
    EXPECT_LT(highest, before - 0.1f * 1.5f * w.kickUp * 1.75f * 0.5f);
    engine.runFor(1.5);
    EXPECT_NEAR(pitch(), before, 0.05f);
    EXPECT_NEAR(sway.zDamp, 0.0f, 0.05f);
}

TEST_F(WeaponViewTest, AimingABlockWeaponRollsItsModelAboutTheMuzzleAndLettingGoRollsItBack) {
    WeaponBehavior& w = pistol();
    engine::Transform& model = w.weaponMesh->transform();
    auto roll = [&] { return engine::Mathf::deltaAngle(0.0f, model.localEulerAngles().z); };
    // Read before the roll begins, as the reference for the muzzle check below.
    const Vector3 muzzle = w.muzzleFlash->transform().localPosition();
    w.zoomIsBlock = true;
    input().ZoomIn();
    // About three frames: long enough for the roll to have begun, too short for it to come near
    // its end.
    engine.runFor(0.05);
    EXPECT_GT(roll(), 1.0f);
    EXPECT_LT(roll(), w.blockRoll - 5.0f);  // eased in, not at once
    engine.runFor(1.0);
    EXPECT_NEAR(roll(), w.blockRoll, 0.5f);
    // Turned about the muzzle on the barrel's axis: the muzzle point stays where it was.
    EXPECT_LT((model.inverseTransformPoint(w.muzzleFlash->transform().position()) - muzzle).magnitude(),
              1e-3f);
    input().ZoomOut();
    engine.runFor(1.0);
    EXPECT_NEAR(roll(), 0.0f, 0.5f);
}

TEST_F(WeaponViewTest, AFallLowersTheGunAndTheLandingTipsItThroughThePivotsAnimator) {
    auto& pivot = *state().WeaponPivotComponent;
    auto& anim = *pivot.gameObject().getComponent<engine::Animator>();
    auto* body = player().getComponent<engine::Rigidbody>();
    // Lifts the player 5 m through the rigidbody and clears its velocity, so the fall starts from
    // rest and the physics carries it down.
    body->setPosition(player().transform().position() + Vector3(0.0f, 5.0f, 0.0f));
    body->setVelocity(Vector3::zero());
    float lowest = 0.0f, tip = 0.0f, pitch = 0.0f;
    // Two seconds take in both the fall and the landing. The extremes are gathered frame by frame
    // because the sinking and the tipping have passed again by the end of the test.
    for (int i = 0; i < 128; ++i) {
        engine.step();
        lowest = std::min(lowest, sights().jumpmove);
        tip = std::max(tip, pivot.animOffsetTarg.x);
        pitch = std::max(pitch, std::abs(sights().pivotAmt));
    }
    EXPECT_FLOAT_EQ(lowest, -0.025f);    // past the first moments in the air the gun sinks
    EXPECT_EQ(sights().jumpmove, 0.0f);  // and is back on the ground
    // One landing must fire the trigger once, not again for each frame on the ground.
    EXPECT_EQ(anim.triggerCount("WeaponLand"), 1);
    EXPECT_GT(tip, 0.3f);
    EXPECT_GT(pitch, 1.0f);  // the gun's parent pitched with it
    engine.runFor(1.0);
    EXPECT_NEAR(pivot.animOffsetTarg.x, 0.0f, 1e-4f);
    EXPECT_NEAR(sights().pivotAmt, 0.0f, 0.05f);
}

TEST_F(WeaponViewTest, TheBarrelSmokesFromAMomentAfterAShotForItsTime) {
    WeaponBehavior& w = pistol();
    engine::ParticleSystem& smoke = *w.barrelSmokeParticles;
    const long long before = smoke.emittedTotal();
    pressFire();
    EXPECT_TRUE(w.barrelSmokeActive);
    // With the two frames of the press this is about 0.33 s after the shot, still short of the
    // 0.45 s at which the smoke begins.
    engine.runFor(0.3);
    EXPECT_EQ(smoke.emittedTotal(), before);  // not yet
    engine.runFor(1.2);
    const long long puffs = smoke.emittedTotal() - before;
    // One particle a frame from 0.45 s to its 1.2 s after the shot.
    EXPECT_NEAR(static_cast<double>(puffs), (1.2 - 0.45) * 64.0, 3.0);
    EXPECT_FALSE(w.barrelSmokeActive);
}

TEST_F(WeaponViewTest, AMeleeWeaponPlaysNoSightsSoundsAndKeepsItsHipSwayWhileAiming) {
    constexpr int kMachete = 13;
    WeaponBehavior& machete = *weapons->weaponOrder[kMachete]->getComponent<WeaponBehavior>();
    // The positive swing delay is what makes this a melee weapon, so the test means nothing
    // without it.
    ASSERT_GT(machete.meleeSwingDelay, 0.0f);
    machete.haveWeapon = true;
    weapons->startRoutine(weapons->SelectWeapon(kMachete));
    engine.runFor(1.5);
    ASSERT_EQ(weapons->currentWeapon, kMachete);
    engine::AudioMixer& mixer = engine.module<engine::AudioMixer>();
    // Cleared after the switch of weapons, so that the counts cover the aiming alone.
    mixer.clearRecords();
    input().ZoomIn();
    float sway = 0.0f;
    for (int i = 0; i < 128; ++i) {
        engine.step();
        sway = std::max(sway, std::abs(sights().idleY));
    }
    EXPECT_TRUE(state().zoomed);
    input().ZoomOut();
    engine.runFor(0.5);
    EXPECT_EQ(mixer.count(engine::AudioAction::PlayOneShot, "wpn/sights_up"), 0);
    EXPECT_EQ(mixer.count(engine::AudioAction::PlayOneShot, "wpn/sights_down"), 0);
    // The hip sway's size (0.0012), not the sights' (0.0005).
    EXPECT_GT(sway, 0.0008f);
    EXPECT_LE(sway, 0.0012f * machete.idleSwayAmt + 1e-6f);
}

TEST_F(WeaponViewTest, InThirdPersonTheFlashWaitsForTheBodyModelsPermissionAndShowsOnTheHandHeldGun) {
    WeaponBehavior& w = pistol();
    rig->thirdPersonActive = true;
    engine.runFor(1.0);
    ASSERT_TRUE(w.TPmuzzleRenderer);
    engine::Renderer& held = *w.TPmuzzleRenderer;
    engine::Renderer& firstPerson = *w.FPmuzzleRenderer;
    Input::setButton("Fire", true);
    bool shown = false;
    bool heldBack = false;
    // Waits at most 48 frames, 0.75 s, and stops at the first one that shows the flash. The button
    // goes up after one frame, so the flash that appears belongs to the one shot that was held
    // back.
    for (int i = 0; i < 48 && !shown; ++i) {
        engine.step();
        Input::setButton("Fire", false);
        // The body model allows the flash only once the raised gun faces the aim.
        if (!w.muzzActive) {
            heldBack = true;
            EXPECT_FALSE(held.enabled()) << i;
        }
        EXPECT_FALSE(firstPerson.enabled()) << i;
        shown = held.enabled();
    }
    // Without this the test could pass with the muzzle free from the first frame, and the check
    // inside the loop would never have run.
    EXPECT_TRUE(heldBack);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(w.muzzleLightComponent->enabled());  // no first-person light in third person
}
