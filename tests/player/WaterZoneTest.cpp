#include <gtest/gtest.h>

#include "platform/physics/Collider.h"
#include "platform/render/RenderSettings.h"
#include "player/GamePlayFixture.h"
#include "player/WaterZone.h"

using namespace engine;

namespace {

// A pond in the real gameplay scene: a trigger box whose top sits at a chosen height above the ground.
class WaterZoneTest : public GamePlayFixture {
  protected:
    WaterZone& pond(Vector3 center, float depth) {
        Engine::BuildScope scope(engine);
        GameObject& go = engine.createObject("Pond");
        go.transform().setPosition(center);
        auto& box = go.addComponent<BoxCollider>();
        box.setSize({6.0f, depth, 6.0f});
        box.setIsTrigger(true);
        auto& w = go.addComponent<WaterZone>();
        w.underwaterFogEnabled = true;
        w.underwaterFogDensity = 0.2f;
        return w;
    }
};

}  // namespace

TEST_F(WaterZoneTest, ShallowWaterWadesDeepWaterSwimsAndTheLookFollowsTheCamera) {
    settle();
    RenderSettings::current().fog = false;
    const Vector3 feet = player->position();
    // Knee-deep water at the start: wading only.
    auto& shallow = pond(feet + Vector3(0.0f, 0.0f, 0.0f), 0.6f);
    engine.runFor(0.1);
    EXPECT_TRUE(walker().inWater);
    EXPECT_FALSE(walker().swimming);
    EXPECT_FALSE(shallow.effectsState);

    // Deep water 20 m away: swimming and diving with the eyes under, the look on while the camera is.
    auto& deep = pond(feet + Vector3(20.0f, 0.0f, 0.0f), 8.0f);
    teleport(feet + Vector3(20.0f, 0.0f, 0.0f));
    engine.runFor(0.1);
    EXPECT_FALSE(shallow.effectsState);
    EXPECT_TRUE(walker().inWater);
    EXPECT_TRUE(walker().swimming);
    EXPECT_TRUE(walker().holdingBreath);
    EXPECT_TRUE(deep.effectsState);
    EXPECT_TRUE(RenderSettings::current().fog);
    EXPECT_FLOAT_EQ(RenderSettings::current().fogDensity, 0.2f);  // the shallow zone leaves the look alone

    teleport(feet + Vector3(-20.0f, 0.0f, 0.0f));  // out of both
    engine.runFor(0.2);
    EXPECT_FALSE(walker().inWater);
    EXPECT_FALSE(walker().swimming);
    EXPECT_FALSE(deep.effectsState);
    EXPECT_FALSE(RenderSettings::current().fog);
}
