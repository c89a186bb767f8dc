// The props yard of an environment with the real player rig: climbing its ledge by the edge, the rocket
// prop's push and the weapon spawn's template.

#include <gtest/gtest.h>

#include "content/EnvironmentFixture.h"
#include "platform/physics/Collider.h"
#include "player/EdgeClimbTrigger.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/RPGScript.h"
#include "player/SmoothMouseLook.h"
#include "player/WeaponPickup.h"
#include "player/WeaponSpawn.h"

using namespace engine;

namespace {

// Each test starts from the DINODesert environment that the base fixture is given. The helper
// turns an object's name into a reference, so the tests can read colliders and positions from the
// content itself instead of repeating coordinates.
class PropsYardTest : public EnvironmentFixture {
  protected:
    PropsYardTest() : EnvironmentFixture("Assets/DINODesert") {}

    // Looks below PropsYard first and falls back to the same name from the environment's root, so
    // a test need not know which of the two holds the object.
    GameObject& yardObject(const char* name) {
        Transform* t = environment->transform().find(std::string("PropsYard/") + name);
        if (!t) t = environment->transform().find(name);
        EXPECT_NE(t, nullptr) << name;
        return t->gameObject();
    }
};

}  // namespace

TEST_F(PropsYardTest, WalkingIntoTheEdgeLiftsThePlayerOntoTheLedgeAndTheEdgeWaitsForItsActivator) {
    GameObject& ledge = yardObject("Ledge");
    GameObject& edge = yardObject("Edge");
    auto* box = edge.getComponent<BoxCollider>();
    ASSERT_NE(edge.getComponent<EdgeClimbTrigger>(), nullptr);
    const Vector3 foot = yardObject("EdgeActivator").transform().position();
    // Only x and z come from the activator. The player is put at height 0 and gets half a second
    // to settle before the walk starts.
    teleport({foot.x, 0.0f, foot.z});
    rig->MouseLookComponent->rotationX = 0.0f;  // facing the ledge (+z)
    engine.runFor(0.5);

    Input::setButton("Forward", true);
    const float ledgeTop = ledge.getComponent<BoxCollider>()->bounds().max().y;
    // Both conditions are needed: height alone would also accept a player who rises in front of
    // the ledge, and z alone one who passes it at ground level. The walk may take six seconds at
    // most.
    const bool onTop = engine.runUntil(
        [&] {
            const Vector3 p = player->transform().position();
            return p.y > ledgeTop && p.z > ledge.transform().position().z - 0.2f;
        },
        6.0);
    Input::setButton("Forward", false);
    EXPECT_TRUE(onTop);
    // The extra second lets the climb end, since the condition above can already hold while the
    // player is still climbing.
    engine.runFor(1.0);
    EXPECT_FALSE(player->getComponent<FPSRigidBodyWalker>()->climbing);
    EXPECT_FALSE(box->enabled());  // spent until the player passes the activator again

    // Going back to the activator is what arms the edge again; 0.2 s is enough for the box to be
    // enabled.
    teleport({foot.x, 0.0f, foot.z});
    engine.runFor(0.2);
    EXPECT_TRUE(box->enabled());
}

TEST_F(PropsYardTest, TheRocketPropShootsAtItsBackstopAndStaysThere) {
    GameObject& rocket = yardObject("RocketProp");
    GameObject& backstop = yardObject("RocketBackstop");
    ASSERT_NE(rocket.getComponent<RPGScript>(), nullptr);
    const Vector3 from = rocket.transform().position();
    engine.runFor(3.0);
    EXPECT_FALSE(rocket.getComponent<RPGScript>()->launch);
    const Vector3 at = rocket.transform().position();
    // The rocket flies towards -z, so the side of the backstop it meets is the one with the
    // greatest z.
    const float face = backstop.getComponent<BoxCollider>()->bounds().max().z;
    EXPECT_LT(at.z, from.z - 1.0f);  // it flew forward, toward the backstop
    EXPECT_GT(at.z, face - 0.1f);    // and is held there
    // With y and z set to zero on both sides this measures sideways drift alone.
    EXPECT_LT(Vector3::distance({at.x, 0.0f, 0.0f}, {from.x, 0.0f, 0.0f}), 0.5f);
    // A second wait of the same length shows that the rocket has come to rest and is not still
    // sliding or bouncing.
    engine.runFor(3.0);
    EXPECT_LT(Vector3::distance(rocket.transform().position(), at), 0.3f);
}

TEST_F(PropsYardTest, TheWeaponSpawnPutsTheRevolversPickupInPlace) {
    auto* spawn = yardObject("WeaponSpawn").getComponent<WeaponSpawn>();
    if (!Resources::load("Pickup/Weapon_2")) {
        EXPECT_EQ(spawn, nullptr);
        GTEST_SKIP() << "the build carries no \"Pickup/Weapon_2\" yet";
    }
    ASSERT_NE(spawn, nullptr);
    EXPECT_FLOAT_EQ(spawn->spawnTime, 30.0f);
    EXPECT_EQ(spawn->gunTemplate, Resources::load("Pickup/Weapon_2"));
    engine.step();
    ASSERT_TRUE(spawn->gunInstance);
    EXPECT_LT(Vector3::distance(spawn->gunInstance->transform().position(), spawn->transform().position()),
              1.0f);
    const auto* pickup = spawn->gunInstance->getComponent<WeaponPickup>();
    ASSERT_NE(pickup, nullptr);
    EXPECT_EQ(pickup->weaponNumber, 2);  // the Revolver

    // Taken, it is back half a minute later.
    engine::destroy(*spawn->gunInstance);
    // The two waits bracket the spawn time of 30 s: at 29.5 s nothing may be there yet, and at
    // 30.2 s the new pickup must be.
    engine.runFor(29.5);
    EXPECT_FALSE(spawn->gunInstance);
    engine.runFor(0.7);
    EXPECT_TRUE(spawn->gunInstance);
}
