#include <gtest/gtest.h>

#include "ArsenalFixture.h"
#include "foundation/DataBaseStrings.h"
#include "missions/GamePlayManager.h"
#include "platform/scene/Time.h"
#include "platform/ui/Ui.h"
#include "weapons/GrenadeObject.h"
#include "weapons/TazmoObjectPool.h"

namespace {

constexpr int kGrenadePool = 10;

// The grenades of the pool that are out (active), in hand-out order.
std::vector<engine::GameObject*> grenadesOut() {
    std::vector<engine::GameObject*> out;
    for (const auto& g : TazmoObjectPool::instance->objRegistry[kGrenadePool].pooledObjs)
        if (g && g->activeSelf()) out.push_back(g.get());
    return out;
}

}  // namespace

class GrenadeThrowTest : public ArsenalFixture {
  protected:
    void loadWithGrenades(int count) {
        store().setInt("ISWeaponPurchasedPistol", 1);
        store().setInt(DataBaseStrings::GrenadeCount, count);
        load();
    }
    int stored() { return store().getInt(DataBaseStrings::GrenadeCount, -1); }
    std::string hudCount() const { return engine::Ui::text("HUD/Readouts/GrenadesCount"); }
};

TEST_F(GrenadeThrowTest, ATapOfTheGrenadeButtonThrowsOneGrenadeAndTheStoredCountFollowsTwoSecondsLater) {
    loadWithGrenades(3);
    ASSERT_EQ(weapons->currentWeapon, 1);
    ASSERT_EQ(hudCount(), "3");
    ASSERT_TRUE(engine::Ui::pointerDown("HUD/Controls/GrenadeButton"));
    engine.step();
    engine::Ui::pointerUp("HUD/Controls/GrenadeButton");
    EXPECT_EQ(hudCount(), "2");  // at once
    EXPECT_TRUE(weapons->offhandThrowActive);
    engine.runFor(0.5);
    EXPECT_EQ(weapons->currentWeapon, 14);  // the grenade came up
    EXPECT_TRUE(grenadesOut().empty());     // still pulled
    engine.runFor(1.0);
    ASSERT_EQ(grenadesOut().size(), 1u);
    engine::GameObject& grenade = *grenadesOut().front();
    // Not held: the fuse is the weapon's fuse time plus 0.2 s, minus the one frame it was held.
    EXPECT_NEAR(grenade.getComponent<GrenadeObject>()->fuseTimeAmt, 2.2f, 0.02f);
    EXPECT_GT(grenade.getComponent<engine::Rigidbody>()->velocity().magnitude(), 8.0f);
    EXPECT_EQ(slot(14).ammo, 2);
    EXPECT_EQ(stored(), 3);
    engine.runFor(0.8);
    EXPECT_EQ(weapons->currentWeapon, 1);  // back to the pistol
    EXPECT_FALSE(weapons->offhandThrowActive);
    EXPECT_EQ(stored(), 2);  // two seconds after the throw
    EXPECT_EQ(weapons->totalGrenade, 2);
    engine.runFor(2.5);
    EXPECT_TRUE(grenadesOut().empty());  // blasted and back in its pool
}

TEST_F(GrenadeThrowTest, TwoThrowsWithinTheStoreDelayLowerTheStoredCountTwice) {
    loadWithGrenades(3);
    Input::tapButton("Throw Grenade");
    engine.runFor(1.0);
    ASSERT_EQ(weapons->currentWeapon, 14);
    // The next throw can start once the pistol is back and ready to switch again.
    for (int i = 0; i < 200 && (weapons->switching || weapons->currentWeapon != 1); ++i) engine.step();
    ASSERT_EQ(stored(), 3);
    Input::tapButton("Throw Grenade");  // the first throw is not stored yet
    engine.step();
    EXPECT_EQ(hudCount(), "1");
    engine.runFor(0.3);
    EXPECT_EQ(stored(), 2);  // the first one; the second is still in hand
    EXPECT_EQ(hudCount(), "1");
    engine.runFor(2.5);
    EXPECT_EQ(stored(), 1);
    EXPECT_EQ(weapons->totalGrenade, 1);
    EXPECT_EQ(hudCount(), "1");
    EXPECT_EQ(slot(14).ammo, 1);
}

TEST_F(GrenadeThrowTest, AStoreStillPendingWhenTheSceneGoesIsWritten) {
    loadWithGrenades(2);
    Input::tapButton("Throw Grenade");
    engine.runFor(1.5);
    ASSERT_EQ(slot(14).ammo, 1);
    ASSERT_EQ(stored(), 2);
    engine.loadSceneNow(SceneNames::GamePlay);
    EXPECT_EQ(stored(), 1);
}

TEST_F(GrenadeThrowTest, AGrenadeHeldForTheWholeHoldGoesOffSoonAfterTheThrow) {
    loadWithGrenades(1);
    Input::setButton("Throw Grenade", true);
    engine.runFor(4.0);  // longer than the 3 s hold that counts, shorter than the 5 s that lets go
    EXPECT_TRUE(weapons->pullGrenadeState);
    EXPECT_TRUE(grenadesOut().empty());
    EXPECT_FLOAT_EQ(slot(14).fireHoldMult, 1.0f);
    Input::setButton("Throw Grenade", false);
    engine.runFor(0.6);
    ASSERT_EQ(grenadesOut().size(), 1u);
    EXPECT_NEAR(grenadesOut().front()->getComponent<GrenadeObject>()->fuseTimeAmt, 0.2f, 1e-4f);
    engine.runFor(0.6);  // fuse and blast delay
    EXPECT_TRUE(grenadesOut().empty());
}

TEST_F(GrenadeThrowTest, NoThrowWithoutGrenadesNorWhileTheInjectionIsInHand) {
    loadWithGrenades(0);
    Input::tapButton("Throw Grenade");
    engine.runFor(2.0);
    EXPECT_EQ(weapons->currentWeapon, 1);
    EXPECT_FALSE(weapons->offhandThrowActive);

    store().setInt(DataBaseStrings::GrenadeCount, 2);
    weapons->UpdateGrenadeCount();
    weapons->injectionSwitchWeapon();
    engine.step();
    Input::tapButton("Throw Grenade");
    engine.runFor(0.5);
    EXPECT_FALSE(weapons->offhandThrowActive);
    engine.runFor(3.0);
    EXPECT_EQ(weapons->currentWeapon, 1);  // the injection returned to the pistol
    EXPECT_EQ(stored(), 2);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(GrenadeThrowTest, TheBlastOfAThrownGrenadeHurtsTheTargetItLandsBy) {
    loadWithGrenades(1);
    CharacterDamage& dummy = target();
    engine.step();
    rig->MouseLookComponent->rotationY = -10.0f;  // a little down, so it lands short of the target
    Input::tapButton("Throw Grenade");
    engine.runFor(5.0);
    EXPECT_LT(dummy.hitPoints, 1000.0f);
}

TEST_F(GrenadeThrowTest, HeldForTheLongestFuseAGrenadeLetsGoByItself) {
    loadWithGrenades(1);
    slot(14).maxHoldTime = 6.0f;  // longer than the 5 whole seconds after which a held grenade lets go
    Input::setButton("Throw Grenade", true);
    engine.runFor(5.0);
    EXPECT_TRUE(weapons->pullGrenadeState);
    engine.runFor(0.5);
    EXPECT_FALSE(weapons->pullGrenadeState);  // five whole seconds of hold
    for (int i = 0; i < 64 && grenadesOut().empty(); ++i) engine.step();
    Input::setButton("Throw Grenade", false);
    ASSERT_EQ(grenadesOut().size(), 1u);  // thrown while the button was still down
    // Five of the six seconds of hold count: a short fuse.
    EXPECT_NEAR(grenadesOut().front()->getComponent<GrenadeObject>()->fuseTimeAmt,
                2.0f * (1.0f / 6.0f) + 0.2f, 0.02f);
}
