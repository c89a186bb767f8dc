// The player's use ray and crosshair in the real gameplay scene: the icon it shows for what is in reach,
// a weapon swap that waits for a use press, orders to a friendly character, where the crosshair sits, and the
// aim check that takes what is looked at and presses fire at living dinosaurs.

#include <gtest/gtest.h>

#include "enemies/AI.h"
#include "enemies/LocationDamage.h"
#include "enemies/RemoveBody.h"
#include "missions/GamePlayManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "player/GamePlayFixture.h"
#include "player/HealthPickup.h"
#include "player/PickupLinks.h"
#include "player/WeaponPickup.h"
#include "weapons/PlayerWeapons.h"
#include "weapons/WeaponBehavior.h"

using namespace engine;

namespace {

// Runs each test in the settled gameplay scene and places objects along the camera's aim. view()
// is read live, so a position from aimed() is good only until the camera moves, and tests that
// turn the view ask for it again.
class UseRayTest : public GamePlayFixture {
  protected:
    void SetUp() override {
        settle();
        engine.runFor(2.0);
    }
    PlayerWeapons& arsenal() const { return *PickupLinks::arsenal(); }
    // Goes through the arsenal's weaponOrder, so the index here is the same number that
    // SelectWeapon takes.
    WeaponBehavior& slot(int i) const {
        return *arsenal().weaponOrder[std::size_t(i)]->getComponent<WeaponBehavior>();
    }
    const Transform& view() const { return Camera::main()->transform(); }
    // A point straight along the aim, `ahead` metres from the eye.
    Vector3 aimed(float ahead) const { return view().position() + view().forward() * ahead; }
    // A weapon pickup held still in the aim, within the use reach.
    WeaponPickup& weaponInReach(int s) {
        GameObject* go = engine::instantiate(*Resources::load("Pickup/Weapon_" + std::to_string(s)),
                                             aimed(1.2f), Quaternion::identity());
        // Kinematic, because gravity would otherwise pull the pickup out of the aim before the ray
        // is checked.
        go->getComponent<Rigidbody>()->setIsKinematic(true);
        return *go->getComponent<WeaponPickup>();
    }
    Sprite* reticle() const { return state().crosshairUiImage->sprite(); }
    // Makes the arsenal exactly full. Ownership is marked first, then counted, and the count
    // becomes the limit, so one more weapon has to replace another. A different order would set
    // the limit from an old count.
    void fullArsenalHolding(int s, std::initializer_list<int> owned) {
        for (int o : owned) slot(o).haveWeapon = true;
        arsenal().UpdateTotalWeapons();
        arsenal().maxWeapons = arsenal().totalWeapons;
        // SelectWeapon runs as a routine over several frames, so the run below lets it finish
        // before a test goes on.
        arsenal().startRoutine(arsenal().SelectWeapon(s));
        engine.runFor(1.0);
    }
    // A tap on the HUD's use button.
    void tapUse() {
        // Press and release are each followed by a frame; with both in the same frame the press
        // could go unseen.
        input().PixckUpObject();
        engine.step();
        input().pickUpObjectUsed();
        engine.step();
    }
};

}  // namespace

TEST_F(UseRayTest, AWeaponThatWouldTakeAPlaceShowsTheSwapIconAndWaitsForAUsePress) {
    fullArsenalHolding(3, {1, 2, 3});
    weaponInReach(4);
    engine.runFor(0.5);
    EXPECT_EQ(reticle(), state().swapReticle);
    EXPECT_FALSE(slot(4).haveWeapon) << "looking at it does not swap";

    tapUse();
    engine.runFor(1.0);
    EXPECT_TRUE(slot(4).haveWeapon);
    // The weapon in hand is the one given up, which is why the test holds slot 3.
    EXPECT_FALSE(slot(3).haveWeapon);
    EXPECT_EQ(arsenal().currentWeapon, 4);
    EXPECT_NE(engine.findObjectOfType<WeaponPickup>(), nullptr) << "the revolver lies there, not taken back";
}

TEST_F(UseRayTest, TheReticleNamesWhatAWeaponPickupWouldDo) {
    Sprite& icon = Sprite::create("test/shotgun_icon", 32, 32);
    struct Case {
        bool owned;
        Sprite* own;
        Sprite* expected;
    } cases[] = {{true, nullptr, state().noPickupReticle}, {true, &icon, &icon}};
    for (const Case& c : cases) {
        slot(4).haveWeapon = c.owned;
        // With full ammo an owned weapon has nothing to gain from the pickup, which gives the
        // no-pickup icon. A pickup with an icon of its own shows that one instead, as the second
        // row expects.
        slot(4).ammo = slot(4).maxAmmo;
        WeaponPickup& pickup = weaponInReach(4);
        pickup.weaponPickupReticle = c.own;
        engine.step();
        engine.step();
        EXPECT_EQ(reticle(), c.expected);
        // Removing the pickup empties the aim before the next row and shows that the icon falls
        // back to the normal crosshair.
        engine::destroy(pickup.gameObject());
        engine.step();
        engine.step();
        EXPECT_EQ(reticle(), state().aimingReticle) << "nothing in reach";
    }
}

TEST_F(UseRayTest, AHealthPackInReachShowsItsOwnIconOrThePickupIcon) {
    Sprite& icon = Sprite::create("test/health_icon", 32, 32);
    // The cast gives both entries the type Sprite*; a plain nullptr beside &icon would leave the
    // list without a common type.
    for (Sprite* own : {static_cast<Sprite*>(nullptr), &icon}) {
        state().hitPoints = state().maximumHitPoints;  // at full health it stays where it is
        GameObject* go =
            engine::instantiate(*Resources::load("Pickup/Health"), aimed(1.2f), Quaternion::identity());
        go->getComponent<HealthPickup>()->healthPickupReticle = own;
        engine.step();
        engine.step();
        EXPECT_EQ(reticle(), own ? own : state().pickupReticle);
        engine::destroy(*go);
        engine.step();
    }
}

TEST_F(UseRayTest, UseTellsAFriendlyCharacterToFollowAndThenToStay) {
    GameObject* go =
        engine::instantiate(*Resources::load("NPCS/Raptor"), aimed(6.0f), Quaternion::identity());
    AI& npc = *go->getComponent<AI>();
    npc.factionNum = 1;
    npc.followOnUse = true;
    go->getComponentInChildren<RemoveBody>(true)->IsFriend = true;  // not a target of the automatic fire
    engine.step();
    // Brings a body part of it into the aim, just within reach (it moves on its own between orders).
    Collider* part = go->getComponentInChildren<LocationDamage>()->getComponent<Collider>();
    // Fatal, because the lambda below reads the collider's bounds.
    ASSERT_NE(part, nullptr);
    const auto inReach = [&] {
        // Moves the root by the gap between the body part and the target point. With the part at x
        // = 2 and the target at x = 5, the root shifts by 3 and the part lands on the target.
        go->transform().setPosition(go->transform().position() + (aimed(1.3f) - part->bounds().center));
    };
    inReach();
    engine.step();
    EXPECT_EQ(reticle(), state().pickupReticle);
    ASSERT_FALSE(npc.followPlayer);
    inReach();
    tapUse();
    EXPECT_TRUE(npc.followPlayer);
    engine.runFor(0.6);
    // The character has been following for 0.6 s and has left the aim, so it is put back before
    // the second order.
    inReach();
    tapUse();
    EXPECT_FALSE(npc.followPlayer);
}

TEST_F(UseRayTest, UseHeldTowardOpenGroundSendsTheFollowersThere) {
    // The follower starts behind the player, so the use ray meets the wall and not the character.
    GameObject* go =
        engine::instantiate(*Resources::load("NPCS/Raptor"), player->position() - player->forward() * 6.0f,
                            Quaternion::identity());
    AI& npc = *go->getComponent<AI>();
    npc.factionNum = 1;
    npc.followPlayer = true;
    GameObject& wall = engine.createObject("Wall");
    wall.transform().setPosition(aimed(12.0f));
    wall.addComponent<BoxCollider>().setSize({4.0f, 4.0f, 0.5f});
    engine.step();
    input().PixckUpObject();
    engine.runFor(0.2);
    input().pickUpObjectUsed();
    EXPECT_FALSE(npc.followPlayer);
    // The order goes to the point the ray hits, not to the wall's centre: 12 minus half the
    // thickness of 0.5 is 11.75.
    EXPECT_NEAR((npc.startPosition - aimed(11.75f)).magnitude(), 0.0f, 0.05f);
}

TEST_F(UseRayTest, TheCrosshairAndHitMarkerSitAtTheScreenCentre) {
    RectTransform& cross = *state().crosshairUiRect;
    // Moved away first, so that the check passes only if the frame puts it back in the centre.
    cross.setScreenPosition({10.0f, 10.0f});
    engine.step();
    const Camera& cam = *Camera::main();
    EXPECT_EQ(cross.screenPosition(), Vector2(cam.pixelWidth() * 0.5f, cam.pixelHeight() * 0.5f));
    EXPECT_EQ(state().hitmarkerUiRect->screenPosition(), cross.screenPosition());
    EXPECT_FLOAT_EQ(state().hitmarkerUiImage->color().a, 0.7f);
}

TEST_F(UseRayTest, ABlockShowsItsSparksInFrontOfTheCamera) {
    WeaponBehavior& weapon = *state().WeaponBehaviorComponent;
    weapon.zoomIsBlock = true;
    weapon.blockDefenseAmt = 0.5f;
    weapon.blockCoverage = 0.5f;
    state().zoomed = true;
    state().blockParticlesPos = 0.6f;
    GameObject& attacker = engine.createObject("Attacker");
    // Straight ahead of the player, so the attack falls inside the covered angle.
    attacker.transform().setPosition(player->position() + player->forward() * 3.0f);
    GameObject& sparks = *state().blockParticles;
    const auto emitted = [&] {
        long long n = 0;
        for (ParticleSystem* p : sparks.getComponentsInChildren<ParticleSystem>()) n += p->emittedTotal();
        return n;
    };
    // The particle counts are running totals, so the block is shown by an increase and not by a
    // fixed number.
    const long long before = emitted();
    const float hp = state().hitPoints;
    // Worked out before the hit, so that a camera movement caused by the damage cannot shift the
    // expected point.
    const Vector3 expected = view().position() + view().forward() * 0.6f + player->up() * 0.5f;
    state().ApplyDamage(20.0f, &attacker.transform(), true);
    // A defence of 0.5 lets half of the 20 points through, which leaves 10.
    EXPECT_FLOAT_EQ(state().hitPoints, hp - 10.0f);
    EXPECT_GT(emitted(), before);
    EXPECT_NEAR((sparks.transform().position() - expected).magnitude(), 0.0f, 1e-4f);
}

TEST_F(UseRayTest, TheAimCheckTakesUsablesWithinTheInjectionDistanceAndFiresOnlyAtLivingDinosaurs) {
    // Looking a little up, so nothing of the island stands in the aim.
    look().rotationY = 10.0f;
    state().injectionDistance = 25;  // the mission's own reach aside
    engine.runFor(0.5);
    GameObject& box = engine.createObject("Box");
    box.setTag("Usable");
    box.addComponent<BoxCollider>().setSize({1.0f, 1.0f, 1.0f});
    for (const float ahead : {20.0f, 26.0f}) {
        // Clears the hold left by the row before. Without this the far box could look taken
        // because the near one was.
        input().pickUpObjectUsed();
        box.transform().setPosition(aimed(ahead));
        engine.runFor(0.1);
        // The box is 1 unit deep, so its near face is about half a unit closer than its centre:
        // roughly 19.5 is within the reach of 25, and 25.5 is not.
        EXPECT_EQ(input().useHold, ahead < 25.0f) << ahead;
    }
    engine::destroy(box);

    GamePlayManager& manager = *GamePlayManager::_GamePlayManager;
    ASSERT_TRUE(manager.autoFire);
    manager.autoFire->setIsOn(true);
    look().rotationY = 0.0f;  // level again: the dinosaur keeps to the ground
    engine.runFor(0.5);
    GameObject* raptor =
        engine::instantiate(*Resources::load("NPCS/Raptor"), aimed(8.0f), Quaternion::identity());
    Collider* part = raptor->getComponentInChildren<LocationDamage>()->getComponent<Collider>();
    const auto inAim = [&] {
        raptor->transform().setPosition(raptor->transform().position() +
                                        (aimed(8.0f) - part->bounds().center));
        engine.step();
    };
    // Placed twice, since the animal moves by itself and its body part may have drifted out of the
    // aim after one frame.
    inAim();
    inAim();
    EXPECT_TRUE(input().fireHold) << "a living dinosaur in the aim presses fire";
    // A dead one leaves the fire state as it was, held or not.
    raptor->getComponentInChildren<RemoveBody>(true)->setEnabled(true);
    inAim();
    EXPECT_TRUE(input().fireHold);
    // Fire was still held from before. Letting go and aiming again shows that a dead animal does
    // not press it either.
    input().FirepressUp();
    inAim();
    EXPECT_FALSE(input().fireHold);
    manager.autoFire->setIsOn(false);
    // Pressed by hand with automatic fire switched off, so the release below has to come from the
    // aim check finding nothing.
    input().FirepressDown();
    engine::destroy(*raptor);
    look().rotationY = 10.0f;
    engine.runFor(0.5);
    EXPECT_FALSE(input().fireHold) << "the open sky lets go of fire";
}
