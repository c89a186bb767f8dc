/*
 * Instantiates the player rig, walks its arsenal slot by slot, and instantiates the drop template
 * of each carried weapon to see that the pickup carries the number of the slot it came from. With
 * a wrong number, a weapon thrown down would come back as another one. The try-out pickup is
 * checked last: its list of guns must point at existing slots of the same arsenal.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/ContentRegistry.h"
#include "content/rig/PlayerRig.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Engine.h"
#include "platform/scene/ObjectTemplate.h"
#include "player/TryWeapon.h"
#include "player/WeaponPickup.h"
#include "weapons/PlayerWeapons.h"
#include "weapons/WeaponBehavior.h"

using namespace engine;

TEST(PickupTemplatesTest, EveryCarriedWeaponIsThrownDownAsThePickupOfItsOwnSlot) {
    ContentRegistry::registerAll();
    Engine engine{EngineOptions::atFrameTime(1.0 / 64.0)};
    GameObject* rig = engine.instantiate(*Resources::load(kPlayerRigPath));
    ASSERT_NE(rig, nullptr);
    const PlayerWeapons& arsenal = *rig->getComponentInChildren<PlayerWeapons>(true);
    for (int slot = 0; slot < static_cast<int>(arsenal.weaponOrder.size()); ++slot) {
        const WeaponBehavior& w = *arsenal.weaponOrder[std::size_t(slot)]->getComponent<WeaponBehavior>();
        // Slot 0 and the slots from 14 up are not carried, and they must have no drop template at
        // all.
        const bool carried = slot >= 1 && slot <= 13;
        EXPECT_EQ(w.addsToTotalWeaps, carried) << slot;
        EXPECT_EQ(w.droppable, carried) << slot;
        if (!carried) {
            EXPECT_EQ(w.weaponDropObj, nullptr) << slot;
            continue;
        }
        ASSERT_NE(w.weaponDropObj, nullptr) << slot;
        // Slot 5, for example, must drop "Pickup/Weapon_5", so reordering the arsenal means
        // renumbering the pickups as well.
        EXPECT_EQ(w.weaponDropObj->path, "Pickup/Weapon_" + std::to_string(slot));
        GameObject* dropped = engine.instantiate(*w.weaponDropObj);
        EXPECT_TRUE(dropped->compareTag("Usable")) << slot;
        EXPECT_EQ(dropped->getComponent<WeaponPickup>()->weaponNumber, slot);
        EXPECT_NE(dropped->getComponent<Rigidbody>(), nullptr) << "thrown, so it has a body";
    }
    const ObjectTemplate* trial = Resources::load("Pickup/TryWeapon");
    ASSERT_NE(trial, nullptr);
    GameObject* t = engine.instantiate(*trial);
    for (int slot : t->getComponent<TryWeapon>()->GunsToShow) {
        // Fatal because the next line indexes the arsenal with this number.
        ASSERT_LT(slot, static_cast<int>(arsenal.weaponOrder.size()));
        EXPECT_NE(arsenal.weaponOrder[std::size_t(slot)]->getComponent<WeaponBehavior>(), nullptr) << slot;
    }
}
