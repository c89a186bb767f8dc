#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/render/ParticleSimulation.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Engine.h"

using namespace engine;

namespace {

class ParticlesTest : public ::testing::Test {
  protected:
    Engine engine{EngineOptions::atFrameTime(1.0 / 64.0)};

    // An effect object built inactive, as pooled effects are, with two child systems.
    GameObject& effect = [this]() -> GameObject& {
        Engine::BuildScope scope(engine);
        GameObject& root = engine.createObject("Impact");
        root.setActive(false);
        GameObject& sparks = engine.createObject("Sparks", &root.transform());
        auto& s = sparks.addComponent<ParticleSystem>();
        s.emissionRate = 0.0f;
        s.startSpeed = 4.0f;
        s.startLifetime = 0.5f;
        GameObject& smoke = engine.createObject("Smoke", &root.transform());
        auto& m = smoke.addComponent<ParticleSystem>();
        m.emissionRate = 32.0f;
        m.startLifetime = 1.0f;
        m.loop = false;
        m.duration = 0.5f;
        return root;
    }();
    ParticleSystem& sparks = *effect.transform().find("Sparks")->gameObject().getComponent<ParticleSystem>();
    ParticleSystem& smoke = *effect.transform().find("Smoke")->gameObject().getComponent<ParticleSystem>();
};

}  // namespace

TEST_F(ParticlesTest, SystemsPlayWhenTheirObjectIsActivatedAndClearWhenItIsSwitchedOff) {
    EXPECT_FALSE(smoke.isPlaying());
    effect.setActive(true);
    EXPECT_TRUE(smoke.isPlaying());
    EXPECT_TRUE(smoke.isEmitting());

    engine.runFor(0.25);
    EXPECT_EQ(smoke.particleCount(), 8);  // 32 per second
    engine.runFor(0.25);
    EXPECT_EQ(smoke.emittedTotal(), 16);
    EXPECT_FALSE(smoke.isEmitting());  // its half-second duration is over
    EXPECT_TRUE(smoke.isPlaying());    // while its particles live on
    engine.runFor(1.0);
    EXPECT_EQ(smoke.particleCount(), 0);
    EXPECT_FALSE(smoke.isPlaying());

    smoke.play();
    engine.runFor(0.25);
    EXPECT_GT(smoke.particleCount(), 0);
    effect.setActive(false);
    EXPECT_EQ(smoke.particleCount(), 0);
    EXPECT_FALSE(smoke.isPlaying());
}

TEST_F(ParticlesTest, EmittedParticlesMoveAlongTheSystemAndCanBeRewrittenThroughABuffer) {
    effect.setActive(true);
    GameObject& s = sparks.gameObject();
    s.transform().setPosition({1.0f, 2.0f, 3.0f});
    s.transform().setRotation(Quaternion::euler(0.0f, 90.0f, 0.0f));  // forward is +x
    sparks.maxParticles = 5;
    sparks.emit(3);
    sparks.emit(4);  // capped
    EXPECT_EQ(sparks.particleCount(), 5);

    std::vector<Particle> buffer(256);
    const int n = sparks.getParticles(buffer);
    ASSERT_EQ(n, 5);
    EXPECT_NEAR(buffer[0].velocity.x, 4.0f, 1e-5f);
    EXPECT_NEAR(buffer[0].position.y, 2.0f, 1e-5f);

    // Turn the first two upward, kill the third.
    buffer[0].velocity = {0.0f, 8.0f, 0.0f};
    buffer[1].velocity = {0.0f, 8.0f, 0.0f};
    buffer[2].remainingLifetime = 0.0f;
    sparks.setParticles(buffer, n);
    EXPECT_EQ(sparks.particleCount(), 4);
    engine.runFor(0.25);
    sparks.getParticles(buffer);
    EXPECT_NEAR(buffer[0].position.y, 4.0f, 1e-4f);
    EXPECT_NEAR(buffer[2].position.x, 2.0f, 1e-4f);

    engine.runFor(0.25);  // their half-second lifetime has run
    EXPECT_EQ(sparks.particleCount(), 0);

    sparks.gravityModifier = 1.0f;
    sparks.startLifetime = 5.0f;
    sparks.emit(1);
    engine.runFor(0.5);
    ASSERT_EQ(sparks.getParticles(buffer), 1);
    EXPECT_NEAR(buffer[0].velocity.y, -9.81f * 0.5f, 1e-3f);
}

TEST_F(ParticlesTest, PlayAndStopReachChildSystemsAndEmitWorksOnAStoppedSystem) {
    effect.setActive(true);
    ParticleSystem& root = effect.addComponent<ParticleSystem>();
    root.emissionRate = 0.0f;
    root.stop();
    EXPECT_FALSE(smoke.isEmitting());
    EXPECT_FALSE(sparks.isPlaying());
    sparks.emit(2);
    EXPECT_EQ(sparks.particleCount(), 2);
    root.play();
    EXPECT_TRUE(smoke.isEmitting());
    root.stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(sparks.particleCount(), 0);
    EXPECT_TRUE(smoke.isStopped());
}

TEST_F(ParticlesTest, AnEndlessEmissionRateFillsTheSystemAndNoMore) {
    sparks.emissionRate = std::numeric_limits<float>::infinity();
    sparks.maxParticles = 50;
    effect.setActive(true);
    engine.step();
    EXPECT_EQ(sparks.particleCount(), 50);
    sparks.emissionRate = 3e38f;  // finite, but its carry is far beyond any count
    engine.step();
    EXPECT_EQ(sparks.particleCount(), 50);
}
