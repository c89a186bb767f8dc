/*
 * Fires the crossbow, the launcher, the machete and an empty pistol in the full arsenal scene and
 * follows what leaves them. A test takes a weapon with take(), holds and releases the trigger with
 * holdFire(), then finds the projectiles with outOf(), which reads the shared pool registry.
 * take() has to come first, because it loads the scene the other helpers work on. The arrow tests
 * go on through the arrow's life: stuck in a target, dropped when its support goes, returned to
 * the pool or launched again.
 */
#include <gtest/gtest.h>

#include "ArsenalFixture.h"
#include "foundation/ValuesSaver.h"
#include "missions/GamePlayManager.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/ObjectTemplate.h"
#include "player/AmmoPickup.h"
#include "weapons/ArrowObject.h"
#include "weapons/TazmoObjectPool.h"

namespace {

constexpr int kLauncherSlot = 11;
constexpr int kCrossbowSlot = 12;
constexpr int kMacheteSlot = 13;
constexpr int kArrowPool = 11;
constexpr int kShellPool = 19;

// Lists the active objects of one pool in slot order, which is not necessarily launch order. Empty
// slots are skipped. An object counts as out until it is switched off, so an arrow stuck in a
// target is still listed.
std::vector<engine::GameObject*> outOf(int pool) {
    std::vector<engine::GameObject*> out;
    for (const auto& g : TazmoObjectPool::instance->objRegistry[static_cast<std::size_t>(pool)].pooledObjs)
        if (g && g->activeSelf()) out.push_back(g.get());
    return out;
}

}  // namespace

class ProjectileWeaponTest : public ArsenalFixture {
  protected:
    // Loads with only the pistol bought and grants the wanted weapon directly through haveWeapon.
    // Selecting it is a routine that takes time, so the engine runs for a second before current()
    // is read.
    WeaponBehavior& take(int weaponSlot) {
        store().setInt("ISWeaponPurchasedPistol", 1);
        load();
        slot(weaponSlot).haveWeapon = true;
        weapons->startRoutine(weapons->SelectWeapon(weaponSlot));
        engine.runFor(1.0);
        return current();
    }
    // Holds fire for `seconds`, then lets go.
    void holdFire(float seconds) {
        Input::setButton("Fire", true);
        engine.runFor(seconds);
        Input::setButton("Fire", false);
        // The extra frame lets the weapon see the button released, which is what launches a
        // crossbow bolt.
        engine.step();
    }
    engine::Transform& launchReference() const {
        return GamePlayManager::_GamePlayManager->MainCamTransform->transform();
    }
};

TEST_F(ProjectileWeaponTest, ACrossbowBoltIsLaunchedOnReleaseAndSticksInWhatItHitsDamagingIt) {
    WeaponBehavior& crossbow = take(kCrossbowSlot);
    ASSERT_EQ(crossbow.weaponName, "Crossbow");
    CharacterDamage& dummy = target();
    engine.step();
    holdFire(0.6);
    EXPECT_TRUE(outOf(kArrowPool).empty());  // nothing leaves while drawn
    // The pull's end, then the release time.
    for (int i = 0; i < 64 && outOf(kArrowPool).empty(); ++i) engine.step();
    ASSERT_EQ(outOf(kArrowPool).size(), 1u);
    ArrowObject& arrow = *outOf(kArrowPool).front()->getComponent<ArrowObject>();
    // The loop above stops at the first frame with an arrow out, so the speed is read close to the
    // launch, before the flight or the impact can change it much.
    EXPECT_NEAR(arrow.myRigidbody->velocity().magnitude(), 20.0f, 1.0f);
    EXPECT_EQ(crossbow.bulletsLeft, 0);
    engine.runFor(0.5);
    EXPECT_TRUE(arrow.hit);
    EXPECT_EQ(dummy.hitPoints, 950.0f);  // the arrow's own 50, not the crossbow's damage
    EXPECT_TRUE(arrow.gameObject().compareTag("Usable"));
    EXPECT_TRUE(arrow.myRigidbody->isKinematic());
    EXPECT_TRUE(arrow.AmmoPickupComponent->enabled());  // it can be picked up again
    ASSERT_TRUE(arrow.transform().parent());
    EXPECT_EQ(arrow.transform().parent()->parent(), &dummy.transform());  // on an anchor in the target
    // Stuck in a character, it sits 0.15 m from the centre of what it struck, toward where it went in.
    EXPECT_NEAR((arrow.transform().position() - dummy.transform().position()).magnitude(), 0.15f, 0.01f);
    engine.runFor(1.5);
    EXPECT_EQ(crossbow.bulletsLeft, 1);  // reloaded from the reserve
    EXPECT_EQ(crossbow.ammo, 19);
}

TEST_F(ProjectileWeaponTest, AnArrowDropsWhenWhatHoldsItIsSwitchedOffAndGoesBackToItsPoolLater) {
    take(kCrossbowSlot);
    CharacterDamage& dummy = target();
    engine.step();
    holdFire(0.6);
    engine.runFor(1.2);
    ASSERT_EQ(outOf(kArrowPool).size(), 1u);
    ArrowObject& arrow = *outOf(kArrowPool).front()->getComponent<ArrowObject>();
    ASSERT_TRUE(arrow.hit);
    // Only the collider goes; the target object itself stays. The arrow has to notice within a
    // frame that nothing holds it any more and become a solid, moving body again.
    dummy.getComponent<engine::BoxCollider>()->setEnabled(false);
    engine.step();
    EXPECT_TRUE(arrow.falling);
    EXPECT_FALSE(arrow.myRigidbody->isKinematic());
    EXPECT_FALSE(arrow.myBoxCol->isTrigger());
    engine.runFor(30.0);
    EXPECT_TRUE(outOf(kArrowPool).empty());
    EXPECT_EQ(arrow.transform().parent(), &TazmoObjectPool::instance->transform());
}

TEST_F(ProjectileWeaponTest, ArrowsStuckInADinosaurLetGoWhenItIsReplacedByItsCorpse) {
    take(kCrossbowSlot);
    // Being static, the corpse template is registered once and stays alive for as long as
    // deadReplacement may point to it.
    static const engine::ObjectTemplate& corpse =
        engine::Resources::add({"Test/Corpse", true, [](engine::GameObject&) {}});
    CharacterDamage& dino = target();
    // An arrow does 50, so 70 leaves 20 after the first hit and the second one kills.
    dino.hitPoints = 70.0f;
    dino.deadReplacement = &corpse;
    engine.step();
    holdFire(0.6);
    engine.runFor(1.2);
    ASSERT_EQ(outOf(kArrowPool).size(), 1u);
    ArrowObject& arrow = *outOf(kArrowPool).front()->getComponent<ArrowObject>();
    ASSERT_EQ(dino.hitPoints, 20.0f);
    engine.runFor(1.5);  // reloaded
    holdFire(0.6);
    engine.runFor(1.2);  // the second arrow kills it
    EXPECT_EQ(outOf(kArrowPool).size(), 2u);
    // A dropped arrow has no parent at all, unlike one that has gone back, which hangs under the
    // pool object.
    EXPECT_EQ(arrow.transform().parent(), nullptr);
    EXPECT_TRUE(arrow.falling);
    EXPECT_TRUE(arrow.gameObject().compareTag("Usable"));
    EXPECT_FALSE(arrow.myRigidbody->isKinematic());
}

TEST_F(ProjectileWeaponTest, TheLauncherFiresAContactShellFromTheLaunchReferenceAndPutsTheReferenceBack) {
    WeaponBehavior& launcher = take(kLauncherSlot);
    ASSERT_EQ(launcher.weaponName, "GrenadeLauncher");
    CharacterDamage& dummy = target();
    // The target moves 3 m further off, which leaves the shell some flight to be measured before
    // it hits.
    dummy.transform().setPosition(dummy.transform().position() + rig->transform().forward() * 3.0f);
    engine.step();
    const Vector3 referenceAt = launchReference().localPosition();
    const Vector3 ahead =
        launchReference().position() + launchReference().forward() * launcher.projSpawnForward;
    holdFire(0.05);
    ASSERT_EQ(outOf(kShellPool).size(), 1u);
    engine::GameObject& shell = *outOf(kShellPool).front();
    // On its way along the reference's forward line from the spawn point.
    const Vector3 travelled = shell.transform().position() - ahead;
    // Taking away the part of the path that lies along forward leaves the sideways drift. With
    // forward (0, 0, 1) and a path of (0.05, 0, 2), the dot product is 2 and the drift is (0.05,
    // 0, 0), within the 0.1 allowed.
    const Vector3 across =
        travelled - launchReference().forward() * Vector3::dot(travelled, launchReference().forward());
    EXPECT_LT(across.magnitude(), 0.1f);
    EXPECT_GT(Vector3::dot(travelled, launchReference().forward()), 0.0f);
    EXPECT_EQ(launchReference().localPosition(), referenceAt);
    EXPECT_FALSE(launcher.rpgBomb->activeSelf());  // the loaded shell left
    engine.runFor(1.0);
    EXPECT_LT(dummy.hitPoints, 1000.0f);  // it went off on contact by the target
    engine.runFor(2.0);
    EXPECT_TRUE(launcher.rpgBomb->activeSelf());  // reloaded
}

TEST_F(ProjectileWeaponTest, TheProjectilesOfOneShotLeaveOneUnitApart) {
    WeaponBehavior& launcher = take(kLauncherSlot);
    launcher.projectileCount = 2;
    rig->MouseLookComponent->rotationY = 60.0f;  // up into the open sky
    engine.runFor(0.5);
    holdFire(0.05);
    const std::vector<engine::GameObject*> shells = outOf(kShellPool);
    ASSERT_EQ(shells.size(), 2u);
    // Both shells fly the same way at the same speed, so the gap they were launched with still
    // holds some frames later. A dot product of -1 with the right vector means that the whole gap
    // points left.
    const Vector3 apart = shells[1]->transform().position() - shells[0]->transform().position();
    EXPECT_NEAR(apart.magnitude(), 1.0f, 0.05f);
    EXPECT_NEAR(Vector3::dot(apart, launchReference().right()), -1.0f, 0.05f);  // the second to the left
}

TEST_F(ProjectileWeaponTest, AMeleeWeaponSwingsWithoutDamageAndWithoutTakingFromTheClip) {
    WeaponBehavior& machete = take(kMacheteSlot);
    CharacterDamage& dummy = target();
    dummy.transform().setPosition(rig->transform().position() + rig->transform().forward() * 1.0f);
    engine.step();
    const int clip = machete.bulletsLeft;
    holdFire(0.05);
    EXPECT_TRUE(machete.shooting);
    engine.runFor(0.5);
    EXPECT_EQ(dummy.hitPoints, 1000.0f);
    EXPECT_EQ(machete.bulletsLeft, clip);
}

TEST_F(ProjectileWeaponTest, AnEmptyWeaponThatMeleesIfOutOfAmmoSwingsSilentlyInsteadOfClicking) {
    // With a damage of 20, a bullet leaving the pistol would bring the target to 980, so the
    // unchanged 1000 below shows that the swing did no harm.
    ValuesSaver::DamageValue = 20;
    store().setInt("ISWeaponPurchasedPistol", 1);
    load();
    WeaponBehavior& pistol = current();
    pistol.offhandMeleeAttack = true;
    pistol.meleeIfNoAmmo = true;
    // Clip and reserve are both emptied, so no reload can supply a bullet in place of the swing.
    pistol.bulletsLeft = 0;
    pistol.ammo = 0;
    CharacterDamage& dummy = target();
    engine.step();
    pressFire();
    EXPECT_TRUE(pistol.meleeActive);
    EXPECT_TRUE(pistol.silentShots);  // dinosaurs do not hear a swing
    engine.runFor(0.5);
    EXPECT_FALSE(pistol.meleeActive);
    EXPECT_EQ(dummy.hitPoints, 1000.0f);
    EXPECT_EQ(pistol.bulletsLeft, 0);
}

TEST_F(ProjectileWeaponTest, AnArrowStillStuckWhenThePoolComesRoundToItFliesAgain) {
    take(kCrossbowSlot);
    target();
    engine.step();
    holdFire(0.6);
    engine.runFor(1.2);
    ASSERT_EQ(outOf(kArrowPool).size(), 1u);
    ArrowObject& first = *outOf(kArrowPool).front()->getComponent<ArrowObject>();
    ASSERT_TRUE(first.hit);
    // The other seven of the pool go out, so the next hand-out is the stuck one.
    TazmoObjectPool& pools = *TazmoObjectPool::instance;
    // The first arrow came from slot 0. Handing out slots 1 to 7 of the eight brings the pool's
    // turn back to slot 0 while that arrow is still stuck in the target.
    const int size = static_cast<int>(pools.objRegistry[kArrowPool].pooledObjs.size());
    for (int i = 1; i < size; ++i)
        pools.SpawnPooledObj(kArrowPool, Vector3(0.0f, 50.0f, 0.0f), engine::Quaternion::identity());
    engine.runFor(1.0);  // reloaded
    holdFire(0.6);
    // Waiting for hit to clear catches the relaunch itself, so the speed below is the fresh launch
    // speed and not that of a later moment.
    for (int i = 0; i < 64 && first.hit; ++i) engine.step();
    EXPECT_FALSE(first.hit);
    EXPECT_FALSE(first.myRigidbody->isKinematic());
    EXPECT_NEAR(first.myRigidbody->velocity().magnitude(), 20.0f, 1.0f);
}
