/*
 * Loads the gameplay scene with the pistol in hand and checks how the player's body follows the
 * walker, the weapons and the camera rig. The tests press inputs or write fields on walker(),
 * state(), weapon() or the rig, let game time pass, then read back animator parameters, renderer
 * modes and bone angles. Two bodies are watched side by side: the full model behind anim() and the
 * first-person copy behind fpAnim(), whose shared parameters have to agree. Many values are
 * smoothed, so the length of a run before a check matters as much as the input that came before
 * it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/DataBaseStrings.h"
#include "platform/core/LogCapture.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Time.h"
#include "platform/store/SettingsStore.h"
#include "player/GamePlayFixture.h"
#include "player/PlayerCharacter.h"
#include "weapons/GunSway.h"
#include "weapons/PlayerWeapons.h"
#include "weapons/ThirdPersonWeapons.h"
#include "weapons/WeaponBehavior.h"

using engine::Animator;
using engine::HumanBodyBones;
using engine::Input;
using engine::Mathf;
using engine::ShadowCastingMode;
using engine::Time;

// The real rig's body model with the pistol in hand and three grenades, after the arsenal has settled on it.
class PlayerCharacterTest : public GamePlayFixture {
  protected:
    // The store is filled before the scene loads, so that objects reading their settings at load
    // find the pistol selected and owned. The camera is looked up only after the load and one
    // frame, since rig and player come out of that scene.
    PlayerCharacterTest() {
        engine.store().setInt(DataBaseStrings::WeaponSelected, 0);  // the Pistol
        engine.store().setInt("ISWeaponPurchasedPistol", 1);
        engine.store().setInt(DataBaseStrings::GrenadeCount, 3);
        engine.loadSceneNow(SceneNames::GamePlay);
        engine.step();
        rig = engine::Camera::main()->gameObject().getComponent<CameraControl>();
        player = &rig->playerObj->transform();
        engine.runFor(2.5);
    }

    // These accessors follow the rig's links afresh on each call instead of caching them. After a
    // weapon change weapon() is therefore the new weapon, which the offhand throw test relies on
    // when it waits for number 14.
    PlayerCharacter& body() const { return *rig->PlayerCharacterComponent; }
    Animator& anim() const { return *body().anim; }
    Animator& fpAnim() const { return *body().fpBodyAnim; }
    PlayerWeapons& weapons() const { return *rig->weaponObj->getComponent<PlayerWeapons>(); }
    WeaponBehavior& weapon() const { return *weapons().CurrentWeaponBehaviorComponent; }
    // The slot indexes the model list directly, and tests pass a weaponNumber to it, so the list
    // and the arsenal must share one numbering. Slot 1 is the pistol in both.
    const MultiDimensionalWeapons& entry(int slot) const {
        return body().weaponModels->thirdPersonWeaponModels[static_cast<std::size_t>(slot)];
    }
    // Both animators hold the same value of a parameter they share.
    int both(const char* name) const {
        // Fatal assertions cannot be used in a function that returns a value, so a mismatch is
        // reported and the test goes on with the full model's value. Used inside a wait condition,
        // this compares the two animators at every poll.
        EXPECT_EQ(anim().getInteger(name), fpAnim().getInteger(name)) << name;
        return anim().getInteger(name);
    }
    float bothFloat(const char* name) const {
        // Floats get a small tolerance where the integer version asks for equality.
        EXPECT_NEAR(anim().getFloat(name), fpAnim().getFloat(name), 1e-5f) << name;
        return anim().getFloat(name);
    }
    // The first-person copy's mesh is not in this list: in first person it is expected to have
    // shadows Off while the renderers listed here are ShadowsOnly.
    std::vector<engine::Renderer*> modelRenderers() const {
        return body().gameObject().getComponentsInChildren<engine::Renderer>(true);
    }
    // Runs until the condition holds; the time it took.
    float timeUntil(const std::function<bool()>& condition, double limit = 3.0) {
        // Measured in game time, so the result moves in whole frames and callers compare it within
        // 0.02 s or so. A timeout is reported as a failure but still returns the time waited.
        const float start = Time::time();
        EXPECT_TRUE(engine.runUntil(condition, limit));
        return Time::time() - start;
    }
};

TEST_F(PlayerCharacterTest, TheFirstPersonBodyIsOneCopyWithoutHeadArmsWeaponsOrShadow) {
    // Fatal, because body() dereferences this link in the lines that follow.
    ASSERT_NE(rig->PlayerCharacterComponent.get(), nullptr);
    EXPECT_EQ(walker().PlayerCharacterComponent.get(), &body());
    EXPECT_EQ(rig->PlayerCharacterObj.get(), &body().gameObject());
    // Only the model carries the body component: the copy never copies itself.
    EXPECT_EQ(engine.findObjectsOfType<PlayerCharacter>(true).size(), 1u);
    EXPECT_EQ(engine.findObjectsOfType<ThirdPersonWeapons>(true).size(), 1u);

    engine::GameObject& copy = *body().fpBodyObj;
    EXPECT_TRUE(copy.activeInHierarchy());
    EXPECT_EQ(fpAnim().runtimeAnimatorController(), body().fpBodyController);
    for (HumanBodyBones bone :
         {HumanBodyBones::Head, HumanBodyBones::LeftUpperArm, HumanBodyBones::RightUpperArm}) {
        // The hidden bones are shrunk to almost nothing, which takes their child bones along. The
        // tolerance is a thousandth of the value, so a scale of exactly 0 would fail too.
        EXPECT_NEAR(fpAnim().getBoneTransform(bone)->localScale().x, 0.0001f, 1e-7f);
        // The full model keeps its head and arms, because its shadow has to show them.
        EXPECT_EQ(anim().getBoneTransform(bone)->localScale().x, 1.0f);
    }
    // The copy has no head or arms, so a shadow of its own would lay a second, incomplete one over
    // the model's.
    EXPECT_EQ(body().fpBodySkinnedMesh->shadowCastingMode, ShadowCastingMode::Off);
    EXPECT_TRUE(body().fpBodySkinnedMesh->isVisible());
    // In first person the full model, weapon models included, only throws the player's shadow.
    for (engine::Renderer* r : modelRenderers())
        EXPECT_EQ(r->shadowCastingMode, ShadowCastingMode::ShadowsOnly);
    EXPECT_EQ(copy.transform().position(), body().transform().position());
    EXPECT_TRUE(rig->constantLooking);
}

TEST_F(PlayerCharacterTest, WeaponsGetTheCharactersAnimatorAndTheirThirdPersonEffectPoints) {
    // Index 1 is used in weaponOrder and in entry() alike. If the two lists were ordered
    // differently, the pistol would be given another gun's muzzle, smoke and shell points.
    WeaponBehavior& pistol = *weapons().weaponOrder[1]->getComponent<WeaponBehavior>();
    EXPECT_EQ(pistol.PlayerModelAnim.get(), &anim());
    EXPECT_EQ(pistol.TPmuzzleRenderer.get(), entry(1).muzzleFlashRenderer.get());
    EXPECT_EQ(pistol.thirdPersonSmokePos.get(), entry(1).muzzleSmokePos.get());
    EXPECT_EQ(pistol.shellEjectPositionTP.get(), entry(1).shellEjectPos.get());
    // The models ride in the right hand.
    EXPECT_EQ(body().weaponModels->transform().parent(), anim().getBoneTransform(HumanBodyBones::RightHand));
}

TEST_F(PlayerCharacterTest, AModelWithoutAHeadBoneLogsTheAvatarErrorAndStillRuns) {
    // The capture starts before the component is added, so an error logged on its very first frame
    // is caught.
    engine::LogCapture log;
    engine::GameObject& plain = engine.createObject("PlainModel");
    // This animator has a controller but no bones assigned, which is what makes the head lookup
    // come back null. Running on for 0.2 s shows that later frames cope with the null headBone.
    plain.addComponent<Animator>().setController(body().anim->runtimeAnimatorController());
    plain.addComponent<PlayerCharacter>();
    engine.runFor(0.2);
    EXPECT_TRUE(
        log.contains(engine::LogLevel::Error,
                     "<color=red>Player model avatar error:</color> Please check your player character setup "
                     "and animator avatar reference."));
    EXPECT_EQ(plain.getComponent<PlayerCharacter>()->headBone.get(), nullptr);
}

TEST_F(PlayerCharacterTest, MovementGivesDirectionStateAndSpeedOnBothAnimators) {
    struct Case {
        const char* button;
        bool sprint;
        int moveDir;
        int moveState;
    };
    // MoveDir is 1 forward, 2 left, 3 right, 4 back and 0 at rest. MoveState is 0 for walking and
    // 1 for sprinting, so the two Forward rows differ in the state alone.
    for (const Case c : {Case{"Forward", false, 1, 0}, Case{"Forward", true, 1, 1}, Case{"Back", false, 4, 0},
                         Case{"Right", false, 3, 0}, Case{"Left", false, 2, 0}}) {
        Input::setButton(c.button, true);
        Input::setButton("Sprint", c.sprint);
        // The speed is smoothed; 1.2 s gives it time to climb past the 0.3 checked below.
        engine.runFor(1.2);
        EXPECT_EQ(both("MoveDir"), c.moveDir) << c.button;
        EXPECT_EQ(both("MoveState"), c.moveState) << c.button << c.sprint;
        // This holds for Back as well: standing with a gun, the direction is told by MoveDir and
        // not by the sign of the speed.
        EXPECT_GT(bothFloat("ForwardSpeed"), 0.3f) << c.button;
        Input::setButton(c.button, false);
        Input::setButton("Sprint", false);
        // Letting the body come to rest keeps one row's direction and speed from leaking into the
        // next.
        engine.runFor(1.0);
        EXPECT_EQ(both("MoveDir"), 0);
    }
}

TEST_F(PlayerCharacterTest, BackwardWhileProneOrUnarmedGivesANegativeForwardSpeed) {
    // Back stays pressed through the whole test. The sign of the speed therefore changes with the
    // stance and the weapon type, not with the input.
    walker().prone = true;
    Input::setButton("Back", true);
    engine.runFor(1.5);
    EXPECT_EQ(both("MoveState"), 6);
    EXPECT_LT(bothFloat("ForwardSpeed"), -0.3f);
    walker().prone = false;
    engine.runFor(1.0);
    EXPECT_GT(bothFloat("ForwardSpeed"), 0.3f);  // armed and standing: the speed has no sign
    // Type 0 stands for unarmed. The walker is upright again by now, so the negative sign can come
    // only from this change.
    weapon().tpWeaponAnimType = 0;
    engine.runFor(0.2);
    EXPECT_LT(bothFloat("ForwardSpeed"), -0.3f);
}

TEST_F(PlayerCharacterTest, TurningOnTheSpotStepsTheFeetAndAimedTurningForcesARightStep) {
    engine.runFor(0.5);
    // No movement button is down, so a MoveDir other than 0 comes from the turn itself: 3 for a
    // turn to the right, 2 for one to the left.
    Input::setAxis("Mouse X", 0.5f);  // 2 degrees a frame to the right
    engine.runFor(0.3);
    EXPECT_EQ(both("MoveDir"), 3);
    EXPECT_GT(bothFloat("StrafeAmt"), 0.2f);
    Input::setAxis("Mouse X", -0.5f);
    engine.runFor(0.3);
    EXPECT_EQ(both("MoveDir"), 2);
    // Aiming while turning left for more than 0.6 s: a step of 16.5, to the right.
    state().zoomed = true;
    // Mouse X is still -0.5 here. The run of 0.7 s passes the 0.6 s limit, after which the step
    // goes right although the view keeps turning left.
    engine.runFor(0.7);
    // Compared exactly, because the forced step is a fixed value and not the result of smoothing.
    EXPECT_EQ(body().facingAngleDelta, 16.5f);
    EXPECT_EQ(both("MoveDir"), 3);
    Input::setAxis("Mouse X", 0.0f);
    state().zoomed = false;
    engine.runFor(0.5);
    EXPECT_EQ(both("MoveDir"), 0);
}

TEST_F(PlayerCharacterTest, LyingDownAndGettingUpEachTakeTheirTransitionWithFiringDisabled) {
    EXPECT_EQ(both("ProneTransition"), 0);
    EXPECT_FALSE(weapon().disableFiring);
    walker().prone = true;
    // One frame is enough for the transition to start and for firing to be blocked with it.
    engine.step();
    EXPECT_EQ(both("ProneTransition"), 1);
    EXPECT_TRUE(weapon().disableFiring);
    // The wait calls both(), so the copy has to leave the transition on the same frame as the full
    // model.
    EXPECT_NEAR(timeUntil([&] { return both("ProneTransition") == 0; }), 0.7f, 0.02f);
    EXPECT_FALSE(weapon().disableFiring);
    EXPECT_EQ(both("MoveState"), 6);

    walker().prone = false;
    engine.step();
    EXPECT_EQ(both("ProneTransition"), 2);
    EXPECT_TRUE(weapon().disableFiring);
    // Getting up has two parts. MoveState returns to 0 after 0.56 s while the transition still
    // plays, and the transition ends 0.14 s later, which makes 0.70 s in total, as long as lying
    // down takes.
    EXPECT_NEAR(timeUntil([&] { return both("MoveState") == 0; }), 0.56f, 0.02f);
    EXPECT_EQ(both("ProneTransition"), 2);
    EXPECT_NEAR(timeUntil([&] { return both("ProneTransition") == 0; }), 0.14f, 0.02f);
    // Firing comes back with the end of the transition, not with the earlier change of MoveState.
    EXPECT_FALSE(weapon().disableFiring);
}

TEST_F(PlayerCharacterTest, AfterAShotTheArmsFireThenStayRaisedThenGoDown) {
    // ArmsState as these tests read it: 0 arms down, 1 raised, 2 firing, 3 reloading, 4 switching
    // weapons.
    ASSERT_EQ(anim().getInteger("ArmsState"), 0);
    Input::setButton("Fire", true);
    engine.step();
    Input::setButton("Fire", false);
    ASSERT_TRUE(engine.runUntil([&] { return anim().getInteger("ArmsState") == 2; }, 0.5));
    ASSERT_TRUE(engine.runUntil([&] { return !weapon().shooting; }, 0.5));
    // Read after shooting has ended, so that it is the time of the last shot and cannot move while
    // the poses below are timed.
    const float lastShot = body().fireTime;
    ASSERT_TRUE(engine.runUntil([&] { return anim().getInteger("ArmsState") != 2; }, 1.0));
    EXPECT_NEAR(Time::time() - lastShot, 0.4f, 0.02f);
    EXPECT_EQ(anim().getInteger("ArmsState"), 1);
    ASSERT_TRUE(engine.runUntil([&] { return anim().getInteger("ArmsState") != 1; }, 3.0));
    // Both limits count from the shot, not from the pose before. Firing lasts until 0.4 s and the
    // arms go down at 2.0 s, so they stay raised for about 1.6 s.
    EXPECT_NEAR(Time::time() - lastShot, 2.0f, 0.02f);
    EXPECT_EQ(anim().getInteger("ArmsState"), 0);
}

TEST_F(PlayerCharacterTest, AWeaponSwitchShowsTheSwitchPoseThenTheNewWeaponsModels) {
    state().zoomed = true;  // keeps the arms raised outside the switch
    engine.runFor(0.2);
    ASSERT_EQ(anim().getInteger("ArmsState"), 1);
    // Stamping the switch time is enough to bring up the switch pose; the weapon in hand does not
    // change yet.
    weapons().switchTime = Time::time();
    engine.step();
    EXPECT_EQ(anim().getInteger("ArmsState"), 4);
    EXPECT_NEAR(timeUntil([&] { return anim().getInteger("ArmsState") != 4; }), 0.3f, 0.02f);
    // The raised pose is not expected on the very frame the switch pose ends, but between 0.01 and
    // 0.05 s later.
    EXPECT_NEAR(timeUntil([&] { return anim().getInteger("ArmsState") == 1; }), 0.03f, 0.02f);

    // The models follow the arsenal's current weapon.
    const int number = weapon().weaponNumber;
    EXPECT_TRUE(entry(number).weaponObject->activeSelf());
    // Picks a slot that differs from the one in hand: with the pistol, number is 1 and other
    // becomes 2.
    const int other = number == 2 ? 1 : 2;
    EXPECT_FALSE(entry(other).weaponObject->activeSelf());
    state().zoomed = false;
    // Writes the link directly, without the arsenal's own switch routine, to show that the models
    // follow this pointer. From here on weapon() is the other weapon, which is why number was
    // saved before.
    weapons().CurrentWeaponBehaviorComponent = weapons().weaponOrder[other]->getComponent<WeaponBehavior>();
    engine.runFor(0.1);
    EXPECT_EQ(body().lastWeapon, other);
    EXPECT_TRUE(entry(other).weaponObject->activeSelf());
    EXPECT_FALSE(entry(number).weaponObject->activeSelf());
    // The pistol is expected to have type 3 as well, so WeaponType alone does not tell these two
    // slots apart.
    EXPECT_EQ(both("WeaponType"), 3);
}

TEST_F(PlayerCharacterTest, DeathGivesTheDeadStateAndHidesEveryWeaponModelOnce) {
    const int number = weapon().weaponNumber;
    ASSERT_TRUE(entry(number).weaponObject->activeSelf());
    // Setting the points to 0 without a damage call shows that the body reads death from the hit
    // points on its next frame.
    state().hitPoints = 0.0f;
    engine.step();
    EXPECT_EQ(both("MoveState"), 7);
    EXPECT_TRUE(body().deadState);
    EXPECT_FALSE(entry(number).weaponObject->activeSelf());
    // Only once: a model shown later stays shown.
    entry(number).weaponObject->setActive(true);
    // deadState is already set, so the hiding does not run again. If it ran on each frame, the
    // model shown above would vanish during this half second.
    engine.runFor(0.5);
    EXPECT_TRUE(entry(number).weaponObject->activeSelf());
}

TEST_F(PlayerCharacterTest, TheHeadTurnsAgainstTheBodyAndTheSpineBendsWithThePitchOnTopOfTheAnimation) {
    state().zoomed = true;
    Input::setAxis("Mouse Y", 1.0f);
    engine.runFor(0.5);
    Input::setAxis("Mouse Y", 0.0f);
    // With the mouse still, spineAnglesAmt stops moving and the smoothed spineAngles can catch up
    // to within a degree.
    engine.runFor(0.5);
    // Looking up gives a negative pitch, so the bend has to lie below -10.
    EXPECT_LT(body().spineAnglesAmt.x, -10.0f);
    EXPECT_NEAR(body().spineAngles.x, body().spineAnglesAmt.x, 1.0f);
    const float bent = anim().getBoneTransform(HumanBodyBones::Spine)->localEulerAngles().x;
    // Euler angles may be read back as 0 to 360, so deltaAngle brings them to a signed value
    // first: a bend of -15 read as 345 becomes -15 again.
    EXPECT_NEAR(Mathf::deltaAngle(0.0f, bent), body().spineAngles.x, 0.5f);
    // The bend lasts one frame: the animation of the next frame starts from the authored pose.
    engine.step();
    // If the bend piled up, -15 would read as about -30 after one more frame and miss the
    // half-degree tolerance.
    EXPECT_NEAR(Mathf::deltaAngle(0.0f, anim().getBoneTransform(HumanBodyBones::Spine)->localEulerAngles().x),
                body().spineAngles.x, 0.5f);
}

// ---- third person ---------------------------------------------------------------------------------------

TEST_F(PlayerCharacterTest, ThirdPersonDrawsTheFullModelWithTheGunInHandSeenFromBehind) {
    rig->thirdPersonActive = true;
    // Leaves time for the camera to move out to its orbit; the distances below are checked at its
    // end.
    engine.runFor(1.5);
    for (engine::Renderer* r : modelRenderers()) EXPECT_EQ(r->shadowCastingMode, ShadowCastingMode::On);
    EXPECT_TRUE(body().AllSkinnedMeshes.front()->isVisible());
    // The two bodies swap roles here: the full model is drawn and the headless copy must not be
    // seen inside it.
    EXPECT_FALSE(body().fpBodySkinnedMesh->isVisible());
    EXPECT_TRUE(entry(1).weaponObject->activeInHierarchy());
    EXPECT_TRUE(
        entry(1).weaponObject->transform().isChildOf(*anim().getBoneTransform(HumanBodyBones::RightHand)));
    EXPECT_FALSE(rig->constantLooking);
    EXPECT_TRUE(look().thirdPerson);
    EXPECT_FALSE(rig->GunSwayComponent->enabled());

    // The model stands on the player's feet; the camera orbits behind and over the right shoulder.
    EXPECT_NEAR(body().transform().position().y, player->position().y - 0.45f, 0.05f);
    const engine::Vector3 toCamera = rig->transform().position() - player->position();
    // The dot products split the camera offset along the player's axes: more than 5 units behind,
    // and at least a little to the right.
    EXPECT_LT(engine::Vector3::dot(toCamera, player->forward()), -5.0f);
    EXPECT_GT(engine::Vector3::dot(toCamera, player->right()), 0.2f);
    // The weapon object keeps to the camera in third person too; the gun that is seen is the model
    // in the hand.
    EXPECT_EQ(rig->weaponObj->transform().rotation(), rig->transform().rotation());
    EXPECT_EQ(rig->weaponObj->transform().position(), rig->camPos);
    // The muzzle effects wait while the arms are down and show once the gun is up.
    EXPECT_FALSE(weapon().muzzActive);
    state().zoomed = true;
    engine.runFor(0.5);
    EXPECT_TRUE(weapon().muzzActive);

    // A sudden turn of the view points the gun away from the camera until the body catches up.
    look().rotationX += 120.0f;
    // A few frames only: long enough for the view to jump by 120 degrees, too short for the body
    // to follow.
    engine.runFor(0.05);
    EXPECT_FALSE(weapon().muzzActive);
    EXPECT_TRUE(engine.runUntil([&] { return weapon().muzzActive; }, 3.0));
}

TEST_F(PlayerCharacterTest, HandingBackToFirstPersonPullsTheCameraInAndSnapsTheBody) {
    rig->thirdPersonActive = true;
    engine.runFor(1.5);
    // This flag starts the way back. The rig clears thirdPersonActive by itself once the camera
    // has come in, so the test waits for that instead of clearing it.
    rig->tpSwitching = true;
    ASSERT_TRUE(engine.runUntil([&] { return !rig->thirdPersonActive; }, 5.0));
    // The body's switch time is stamped on the frame the rig lets go.
    EXPECT_NEAR(body().tpswitchTime, Time::time(), 1e-4f);
    EXPECT_EQ(rig->smoothedDistance, 0.0f);
    // The rest of the hand-over, from tpState to the renderers, is checked one frame after
    // thirdPersonActive falls.
    engine.step();
    EXPECT_FALSE(rig->tpState);
    EXPECT_FALSE(look().thirdPerson);
    EXPECT_TRUE(rig->GunSwayComponent->enabled());
    EXPECT_TRUE(rig->constantLooking);
    for (engine::Renderer* r : modelRenderers())
        EXPECT_EQ(r->shadowCastingMode, ShadowCastingMode::ShadowsOnly);
    EXPECT_TRUE(body().fpBodySkinnedMesh->isVisible());
    engine.runFor(0.5);
    // The eye is back at the walker's height offset above the player instead of out on the orbit.
    EXPECT_NEAR(rig->transform().position().y, player->position().y + walker().midPos, 0.05f);
    EXPECT_LT((rig->transform().position() - player->position()).magnitude(), 1.0f);
}

TEST_F(PlayerCharacterTest, AWallBehindThePlayerPullsTheThirdPersonCameraIn) {
    rig->thirdPersonActive = true;
    engine.runFor(1.5);
    const float free = (rig->transform().position() - rig->targetPos2).magnitude();
    EXPECT_GT(free, 5.0f);
    // With nothing behind the player there is no correction. An obstacle makes it negative, by the
    // distance the camera is pulled in.
    EXPECT_EQ(rig->targetDistance, 0.0f);
    engine::GameObject& wall = engine.createObject("Wall");
    wall.transform().setPosition(player->position() - player->forward() * 2.5f);
    // Turning the wall with the player puts its thin side along the view. Its near face is then
    // 2.5 - 0.25 = 2.25 units behind the player, and at 20 units wide the camera cannot look round
    // it.
    wall.transform().setRotation(player->rotation());
    wall.addComponent<engine::BoxCollider>().setSize({20.0f, 20.0f, 0.5f});
    engine.runFor(1.5);
    EXPECT_LT(rig->targetDistance, -3.0f);
    EXPECT_LT((rig->transform().position() - rig->targetPos2).magnitude(), 2.5f);
}

TEST_F(PlayerCharacterTest, AimingInThirdPersonPullsTheCameraToItsNearestAndBack) {
    rig->thirdPersonActive = true;
    engine.runFor(1.0);
    const float orbit = rig->zoomDistance;
    // The resting orbit is 65 percent of maxZoom, so a maxZoom of 10 would give 6.5.
    EXPECT_NEAR(orbit, rig->maxZoom * 0.65f, 1e-4f);
    state().zoomed = true;
    engine.runFor(1.0);
    EXPECT_EQ(rig->zoomDistance, rig->minZoom);
    state().zoomed = false;
    engine.step();
    // Exact after a single frame: zoomDistance goes straight back to its old value, without
    // easing.
    EXPECT_EQ(rig->zoomDistance, orbit);
}

TEST_F(PlayerCharacterTest, AnOffhandThrowPullsWithTheArmsLayerAndTheGunComesBackAfter) {
    ASSERT_TRUE(entry(1).weaponObject->activeSelf());
    // Counted beforehand, so that pulls from the settling time do not matter.
    const int pulls = anim().triggerCount("Pull");
    Input::tapButton("Throw Grenade");
    // Waits for both conditions, because the throw may be under way before the grenade, number 14,
    // is the current weapon.
    ASSERT_TRUE(
        engine.runUntil([&] { return weapons().offhandThrowActive && weapon().weaponNumber == 14; }, 1.0));
    EXPECT_EQ(anim().triggerCount("Pull"), pulls + 1);
    engine.runFor(0.5);
    EXPECT_GT(body().torsoLayerWeight2, 0.9f);
    // The body eases this weight itself and hands the same value to animator layer 2, so the two
    // must be equal.
    EXPECT_EQ(anim().getLayerWeight(2), body().torsoLayerWeight2);
    EXPECT_EQ(anim().getInteger("ArmsState"), 1);  // raised while the grenade is pulled
    ASSERT_TRUE(engine.runUntil([&] { return !weapons().offhandThrowActive; }, 3.0));
    engine.runFor(0.5);
    EXPECT_EQ(body().lastWeapon, 1);
    EXPECT_TRUE(entry(1).weaponObject->activeSelf());
    EXPECT_EQ(both("WeaponType"), 3);
    // The layer has to fade out again, or it would go on covering the pistol's arm pose.
    EXPECT_LT(body().torsoLayerWeight2, 0.1f);
}

TEST_F(PlayerCharacterTest, AScopedWeaponAimsInFirstPersonAndReturnsToThirdPerson) {
    rig->thirdPersonActive = true;
    // This flag makes a weapon aim through the first-person view even while third person is on.
    weapon().fpZoomForTp = true;
    engine.runFor(1.0);
    state().zoomed = true;
    engine.step();
    EXPECT_FALSE(rig->thirdPersonActive);
    // tpScopeState remembers that third person was left for the scope, so that lowering the gun
    // brings it back.
    EXPECT_TRUE(rig->tpScopeState);
    engine.runFor(0.5);
    EXPECT_FALSE(look().thirdPerson);
    EXPECT_TRUE(rig->constantLooking);
    state().zoomed = false;
    engine.step();
    EXPECT_TRUE(rig->thirdPersonActive);
    EXPECT_FALSE(rig->tpScopeState);
    engine.runFor(0.5);
    EXPECT_TRUE(look().thirdPerson);
}

TEST_F(PlayerCharacterTest, TheStanceGivesTheMoveStateAndSwimmingWithTheGunUpTurnsTheBody) {
    struct Case {
        bool crouched, swimming, aiming;
        int moveState;
        float swimFireAngAmt;
    };
    // The angle applies only when swimming and aiming come together, and its expected value is
    // read from the body's own setting. The last row clears the stance, which shows that the turn
    // fades back to 0.
    for (const Case c :
         {Case{true, false, false, 2, 0.0f}, Case{false, true, false, 4, 0.0f},
          Case{false, true, true, 5, body().swimFireAng}, Case{false, false, false, 0, 0.0f}}) {
        walker().crouched = c.crouched;
        walker().swimming = c.swimming;
        state().zoomed = c.aiming;
        engine.runFor(1.0);
        EXPECT_EQ(both("MoveState"), c.moveState) << c.crouched << c.swimming << c.aiming;
        EXPECT_NEAR(body().swimFireAngAmt, c.swimFireAngAmt, 1e-3f) << c.crouched << c.swimming << c.aiming;
    }
    // Falling: in the air.
    teleport(player->position() + engine::Vector3(0.0f, 6.0f, 0.0f));
    // Much too short a time to fall 6 units, so the walker is still in the air when the state is
    // read.
    engine.runFor(0.2);
    EXPECT_EQ(both("MoveState"), 3);
}

TEST_F(PlayerCharacterTest, WalkingAslantTurnsTheBodyTowardTheWalkUnlessTheGunIsUp) {
    Input::setButton("Forward", true);
    Input::setButton("Right", true);
    engine.runFor(1.5);
    // Equal forward and right input points halfway between the two, at 45 degrees. bodyAng is the
    // target and bodyAngAmt the smoothed value that follows it.
    EXPECT_NEAR(body().bodyAng, 45.0f, 1.0f);
    EXPECT_NEAR(body().bodyAngAmt, body().bodyAng, 1.0f);
    // The model's yaw carries the turn on top of the player's.
    EXPECT_NEAR(Mathf::deltaAngle(player->eulerAngles().y, body().transform().eulerAngles().y),
                body().rotAngleAmt + body().bodyAngAmt, 1.0f);
    state().zoomed = true;
    engine.runFor(1.5);
    // The target drops to exactly 0 with the gun up, while the smoothed amount needs the run to
    // get close to it.
    EXPECT_EQ(body().bodyAng, 0.0f);
    EXPECT_NEAR(body().bodyAngAmt, 0.0f, 1.0f);
    Input::setButton("Forward", false);
    Input::setButton("Right", false);
}

TEST_F(PlayerCharacterTest, TheFirstPersonBodyCanWearAnAlternateMaterialInOneSlot) {
    engine::GameObject& model = engine.createObject("SecondModel");
    auto& animator = model.addComponent<Animator>();
    animator.setController(body().anim->runtimeAnimatorController());
    // The Head object has to exist under the model for the bone path below to find it; without
    // that bone this model would end in the avatar error.
    engine.createObject("Head", &model.transform());
    animator.setHuman(true);
    animator.setBonePath(HumanBodyBones::Head, "Head");
    auto& skin = engine.createObject("Mesh", &model.transform()).addComponent<engine::SkinnedMeshRenderer>();
    const engine::MaterialPtr skinMaterial = engine::Material::create("test/skin");
    const engine::MaterialPtr clothes = engine::Material::create("test/clothes");
    skin.setSharedMaterials({skinMaterial, clothes});
    // Added last and set up before time runs on, so that mesh, materials and replacement are in
    // place when the component makes its copy.
    auto& second = model.addComponent<PlayerCharacter>();
    second.alternateBodyMaterial = engine::Material::create("test/sleeves");
    second.materialToReplace = 1;
    engine.runFor(0.2);
    ASSERT_NE(second.fpBodySkinnedMesh.get(), nullptr);
    EXPECT_EQ(second.fpBodySkinnedMesh->sharedMaterials()[0], skinMaterial);
    // Index 1 of the copy is replaced and index 0 above is kept, so materialToReplace counts from
    // 0.
    EXPECT_EQ(second.fpBodySkinnedMesh->sharedMaterials()[1], second.alternateBodyMaterial);
    EXPECT_EQ(skin.sharedMaterials()[1], clothes);  // the full model keeps its own
    EXPECT_NEAR(second.fpBodyAnim->getBoneTransform(HumanBodyBones::Head)->localScale().x, 0.0001f, 1e-7f);
}

TEST_F(PlayerCharacterTest, AReloadPlaysOnTheHandHeldGunAndHoldsTheReloadPoseForThePistolsTime) {
    auto& controller = engine::AnimatorController::create("test/tpPistol");
    // The gun needs a controller of its own with both triggers declared, since the test counts how
    // often each one is set.
    controller.addTrigger("Reload").addTrigger("Idle");
    controller.addState("Idle", 1.0f, true);
    auto& gunAnim = entry(1).weaponObject->addComponent<Animator>();
    gunAnim.setController(&controller);
    weapon().tpPistolAnim = &gunAnim;
    // One round is fired first so that the reload has something to fill. The wait of 2.5 s
    // outlasts the 2.0 s the arms stay up after a shot.
    Input::tapButton("Fire");
    engine.runFor(2.5);  // the arms are down again
    Input::tapButton("Reload");
    ASSERT_TRUE(engine.runUntil([&] { return anim().getInteger("ArmsState") == 3; }, 0.5));
    EXPECT_EQ(gunAnim.triggerCount("Reload"), 1);
    EXPECT_NEAR(timeUntil([&] { return anim().getInteger("ArmsState") != 3; }), body().reloadDurationPistol,
                0.03f);
    // Exactly one Idle trigger must follow the Reload, putting the gun back into its resting
    // animation.
    EXPECT_TRUE(engine.runUntil([&] { return gunAnim.triggerCount("Idle") == 1; }, 3.0));
}
