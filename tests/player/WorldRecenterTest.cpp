#include <gtest/gtest.h>

#include "platform/render/ParticleSystem.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "player/WorldRecenter.h"

using namespace engine;

TEST(WorldRecenterTest, PastTheThresholdTheWorldMovesSoThePlayerStandsAboveTheOrigin) {
    Engine engine{EngineOptions::atFrameTime(1.0 / 64.0)};
    GameObject& player = engine.createObject("Player");
    auto& recenter = player.addComponent<WorldRecenter>();
    GameObject& tree = engine.createObject("Tree");
    tree.transform().setPosition({690.0f, 3.0f, 10.0f});
    GameObject& branch = engine.createObject("Branch", &tree.transform());
    branch.transform().setLocalPosition({1.0f, 0.0f, 0.0f});
    GameObject& kept = engine.createObject("Sky");
    kept.setLayer(14);
    kept.transform().setPosition({5.0f, 0.0f, 5.0f});

    player.transform().setPosition({600.0f, 12.0f, 0.0f});
    engine.step();
    EXPECT_FLOAT_EQ(player.transform().position().x, 600.0f);  // within the threshold

    Time::setTimeScale(0.0f);  // paused: nothing moves
    player.transform().setPosition({701.0f, 12.0f, 0.0f});
    engine.step();
    EXPECT_FLOAT_EQ(player.transform().position().x, 701.0f);
    Time::setTimeScale(1.0f);
    engine.step();
    EXPECT_NEAR(player.transform().position().x, 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(player.transform().position().y, 12.0f);
    EXPECT_NEAR(tree.transform().position().x, -11.0f, 1e-3f);
    EXPECT_FLOAT_EQ(tree.transform().position().y, 3.0f);
    EXPECT_NEAR(branch.transform().position().x, -10.0f, 1e-3f);
    EXPECT_FLOAT_EQ(kept.transform().position().x, 5.0f);
    EXPECT_GT(recenter.worldRecenterTime, 0.0f);

    // Diagonally: the horizontal distance counts, not either axis alone.
    player.transform().setPosition({500.0f, 0.0f, 500.0f});
    engine.step();
    EXPECT_NEAR(player.transform().position().z, 0.0f, 1e-3f);
}
