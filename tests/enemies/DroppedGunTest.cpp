// The gun a dinosaur carries falls as a pickup when it dies into a ragdoll, and a weapon pickup goes
// after the stay time through its own removal.

#include <gtest/gtest.h>

#include "enemies/EnemyArena.h"
#include "enemies/LocationDamage.h"
#include "player/WeaponPickup.h"

using engine::Vector3;

namespace {

class DroppedGunTest : public EnemyArena {
  protected:
    // A raptor holding a gun model that falls as `item` when it dies.
    AI& armedRaptor(const char* item, float stayTime) {
        AI& ai = raptor({0, 0, 10});
        engine::GameObject& gun = engine.createObject("Gun", &ai.transform());
        gun.transform().setLocalPosition({0.0f, 1.0f, 0.5f});
        hp(ai).gunObj = &gun;
        hp(ai).gunItem = engine::Resources::load(item);
        hp(ai).gunStayTime = stayTime;
        return ai;
    }
    void kill(AI& ai) {
        engine.step();
        for (LocationDamage* part : ai.gameObject().getComponentsInChildren<LocationDamage>(true)) {
            if (part->gameObject().name() != "Body") continue;
            part->ApplyDamage(500.0f, Vector3::forward(), Vector3(0, 1, 0), &player.transform(), true, false);
        }
        engine.runFor(0.1);
    }
};

}  // namespace

TEST_F(DroppedGunTest, AWeaponPickupDroppedByADinosaurGoesAfterItsStayTime) {
    AI& ai = armedRaptor("Pickup/Weapon_4", 3.0f);
    kill(ai);
    ASSERT_TRUE(hp(ai).gunInst);
    engine::Ref<engine::GameObject> gun = hp(ai).gunInst;
    ASSERT_NE(gun->getComponent<WeaponPickup>(), nullptr);
    EXPECT_FALSE(hp(ai).gunObj->activeSelf()) << "the model it held is hidden";
    run(2.8);
    EXPECT_TRUE(gun);
    run(0.2);
    EXPECT_FALSE(gun);
}

TEST_F(DroppedGunTest, AWeaponPickupWithoutAStayTimeAndOtherDropsStay) {
    struct Case {
        const char* item;
        float stayTime;
    } cases[] = {{"Pickup/Weapon_4", -1.0f}, {"Pickup/Health", 3.0f}};
    for (const Case& c : cases) {
        AI& ai = armedRaptor(c.item, c.stayTime);
        kill(ai);
        engine::Ref<engine::GameObject> gun = hp(ai).gunInst;
        ASSERT_TRUE(gun) << c.item;
        run(4.0);
        EXPECT_TRUE(gun) << c.item;
        engine::destroy(*gun);
    }
}
