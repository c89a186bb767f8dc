// The gameplay scene's arsenal and its pools agree: every pool a weapon launches from or ejects into is
// filled, and every pooled object names the pool it belongs to, so that it is handed back to the right one.

#include <gtest/gtest.h>

#include "content/ContentRegistry.h"
#include "content/SceneNames.h"
#include "platform/scene/Engine.h"
#include "player/AmmoPickup.h"
#include "weapons/ArrowObject.h"
#include "weapons/ExplosiveObject.h"
#include "weapons/PlayerWeapons.h"
#include "weapons/ShellEjection.h"
#include "weapons/TazmoObjectPool.h"
#include "weapons/WeaponBehavior.h"

// References are followed in both directions: from each weapon to the pools it names, then from
// each pooled copy back to the pool that holds it. An index is a position in objRegistry, so
// inserting or reordering pools shifts the later ones and both sides must follow.
TEST(ArsenalPoolsTest, EveryPoolAWeaponUsesIsFilledAndEveryPooledObjectNamesItsOwnPool) {
    ContentRegistry::registerAll();
    engine::Engine engine;
    engine.loadSceneNow(SceneNames::GamePlay);
    engine.step();
    const TazmoObjectPool& pools = *TazmoObjectPool::instance;
    // The range tests come first, so an index outside the registry fails the expectation instead
    // of reading past the vector. A registered pool without copies counts as unfilled too.
    const auto filled = [&](int index) {
        return index >= 0 && index < static_cast<int>(pools.objRegistry.size()) &&
               !pools.objRegistry[static_cast<std::size_t>(index)].pooledObjs.empty();
    };
    const PlayerWeapons& arsenal = *engine.findObjectOfType<PlayerWeapons>();
    ASSERT_EQ(arsenal.weaponOrder.size(), 18u);
    for (const auto& slot : arsenal.weaponOrder) {
        const WeaponBehavior& w = *slot->getComponent<WeaponBehavior>();
        // Index 0 is not looked up, so a weapon left at 0 passes here whatever pool 0 holds.
        if (w.projectilePoolIndex != 0) {
            EXPECT_TRUE(filled(w.projectilePoolIndex)) << w.weaponName;
        }
        if (w.spawnShell && w.shellRBPoolIndex != 0) {
            EXPECT_TRUE(filled(w.shellRBPoolIndex)) << w.weaponName;
        }
    }
    EXPECT_EQ(arsenal.weaponOrder[12]->getComponent<WeaponBehavior>()->projectilePoolIndex, 11);  // arrows

    for (std::size_t index = 0; index < pools.objRegistry.size(); ++index) {
        for (const auto& copy : pools.objRegistry[index].pooledObjs) {
            const int own = static_cast<int>(index);
            // The four lookups are independent: a copy is checked for each of these components it
            // carries, and one with none of them passes.
            if (const auto* explosive = copy->getComponent<ExplosiveObject>()) {
                EXPECT_EQ(explosive->objectPoolIndex, own);
            }
            if (const auto* arrow = copy->getComponent<ArrowObject>()) {
                EXPECT_EQ(arrow->objectPoolIndex, own);
                // A mask of 0 selects no layer, so a ray cast with it could hit nothing.
                EXPECT_NE(arrow->rayMask, 0);
            }
            if (const auto* pickup = copy->getComponent<AmmoPickup>()) {
                EXPECT_EQ(pickup->objectPoolIndex, own);
            }
            if (const auto* shell = copy->getComponent<ShellEjection>()) {
                EXPECT_EQ(shell->RBPoolIndex, own);
            }
        }
    }
}
