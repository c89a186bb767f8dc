/*
 * Builds each of the three environments from its template and counts the hazards and props in it.
 * One engine serves all three, so each environment is destroyed before the next is made. The path
 * decides the expected counts where the environments differ.
 */
#include <gtest/gtest.h>

#include "content/ContentRegistry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/ObjectTemplate.h"
#include "player/DamageZone.h"
#include "player/InstantDeathCollider.h"
#include "player/MovingElevator.h"
#include "player/WaterZone.h"
#include "weapons/ExplosiveObject.h"

using namespace engine;

TEST(WorldFeaturesTest, EveryEnvironmentCarriesItsDeathVolumeAndPropsYardAndTheIslandItsPond) {
    ContentRegistry::registerAll();
    Engine engine{EngineOptions::atFrameTime(1.0 / 64.0)};
    for (const char* path : {"Assets/DINOISLAND", "Assets/DINODesert", "Assets/DINOSnow"}) {
        const ObjectTemplate* t = Resources::load(path);
        ASSERT_NE(t, nullptr) << path;
        GameObject* env = engine.instantiate(*t);
        ASSERT_NE(env, nullptr);
        EXPECT_EQ(env->getComponentsInChildren<InstantDeathCollider>(true).size(), 1u) << path;
        EXPECT_EQ(env->getComponentsInChildren<MovingElevator>(true).size(), 1u) << path;
        EXPECT_EQ(env->getComponentsInChildren<ExplosiveObject>(true).size(), 2u) << path;
        // These two flags hold the differences: just the island has a water zone, and the desert
        // has two damage zones where the others have one.
        const bool island = std::string(path) == "Assets/DINOISLAND";
        const bool desert = std::string(path) == "Assets/DINODesert";
        EXPECT_EQ(env->getComponentsInChildren<WaterZone>(true).size(), island ? 1u : 0u) << path;
        EXPECT_EQ(env->getComponentsInChildren<DamageZone>(true).size(), desert ? 2u : 1u) << path;
        if (desert) {
            Transform* cactus = env->transform().find("CactusPatch");
            ASSERT_NE(cactus, nullptr);
            // The desert's cactus patch carries a damage zone of its own, so its values are
            // checked as well as its presence.
            const DamageZone& thorns = *cactus->gameObject().getComponent<DamageZone>();
            EXPECT_FLOAT_EQ(thorns.damage, 5.0f);
            EXPECT_FLOAT_EQ(thorns.delay, 1.0f);
        }
        engine::destroy(*env);
        // The step gives the engine a frame to finish the removal before the next environment is
        // created.
        engine.step();
    }
}
