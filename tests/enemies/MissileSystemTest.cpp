/*
 * Tests the rocket launcher from its timing to the blast. The first fixture uses an empty scene
 * with a bare player capsule, and builds a launcher whose rockets come from a local template;
 * tests either let its timer run or push waitTime past the interval to fire at once. Rockets then
 * steer for the object tagged as the player, and leave a blast and a separate sound object when
 * they burst. The second fixture repeats the path in the gameplay scene with the loaded launcher
 * template, and checks the damage as well.
 */
#include <gtest/gtest.h>

#include "enemies/MissileSystem.h"
#include "enemies/RocketController.h"
#include "enemies/RocketSound.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Engine.h"
#include "platform/scene/ObjectTemplate.h"
#include "player/GamePlayFixture.h"

using namespace engine;

namespace {

// A launcher at the origin facing along +x, the player 20 m ahead along +z, and a rocket template that
// turns 3 degrees a step at 15 m/s.
class MissileSystemTest : public ::testing::Test {
  protected:
    // The tag is what rockets find their target by: the test that removes it gets a rocket without
    // one.
    void SetUp() override {
        player.setTag("Player");
        player.setLayer(11);
        player.transform().setPosition({0.0f, 1.0f, 20.0f});
        auto& capsule = player.addComponent<CapsuleCollider>();
        capsule.setHeight(2.0f);
        capsule.setRadius(0.45f);
    }

    MissileSystem& launcher(float start, float interval) {
        Engine::BuildScope scope(engine);
        GameObject& go = engine.createObject("MissileLauncher");
        go.transform().setPosition({0.0f, 1.0f, 0.0f});
        go.addComponent<AudioSource>().setPlayOnAwake(false);
        auto& sound = go.addComponent<RocketSound>();
        sound.RocketLaunchSound = &launchClip;
        sound.RocketBlastSound = &blastClip;
        GameObject& muzzle = engine.createObject("RocketPoint", &go.transform());
        muzzle.transform().setLocalPosition({0.0f, 0.5f, 0.0f});
        // Turning by 90 degrees about y swings forward from +z to +x, so rockets leave at a right
        // angle to the player and have to steer. The muzzle sits at 1 + 0.5 = 1.5 m.
        muzzle.transform().setRotation(Quaternion::euler(0.0f, 90.0f, 0.0f));
        auto& m = go.addComponent<MissileSystem>();
        m.rocket = &rocketTemplate;
        m.rocketPosAndRot = &muzzle;
        m.startTime = start;
        m.intervalTime = interval;
        return m;
    }

    int rockets() const { return int(engine.findObjectsOfType<RocketController>().size()); }
    int countNamed(const std::string& name) const {
        int n = 0;
        for (GameObject* g : engine.allObjects()) n += g->name() == name;
        return n;
    }

    ObjectTemplate boomTemplate{"FX/Boom", true, [](GameObject&) {}};
    // The setup runs for each rocket launched and points it at the blast template held by the
    // fixture.
    ObjectTemplate rocketTemplate{"Weapons/Rocket", true, [this](GameObject& root) {
                                      root.addComponent<SphereCollider>().setRadius(0.2f);
                                      auto& body = root.addComponent<Rigidbody>();
                                      body.setUseGravity(false);
                                      auto& c = root.addComponent<RocketController>();
                                      c.rocketRigidbody = &body;
                                      c.turn = 3.0f;
                                      c.rocketVelocity = 15.0f;
                                      c.Explositin = &boomTemplate;
                                  }};
    // A frame of 1/64 s is exact in binary, so adding up frames brings no rounding drift into the
    // timing checks.
    Engine engine{EngineOptions::atFrameTime(1.0 / 64.0)};
    GameObject& player = engine.createObject("Player");
    AudioClip& launchClip = AudioClip::create("rocket_launch", 1.0f);
    AudioClip& blastClip = AudioClip::create("rocket_blast", 1.5f);
};

}  // namespace

TEST_F(MissileSystemTest, TheFirstRocketLeavesAfterTheDelayAndTheIntervalThenOneEachInterval) {
    launcher(2.0f, 5.0f);
    player.transform().setPosition({0.0f, 1.0f, 500.0f});  // far: the rockets stay in the air
    // Delay and interval add up to 2 + 5 = 7 s: no rocket at 6.9 s, one at 7.1 s. The next is due
    // at 12 s, so there is still one at 11.9 s and a second by 12.2 s.
    engine.runFor(6.9);
    EXPECT_EQ(rockets(), 0);
    engine.runFor(0.2);
    EXPECT_EQ(rockets(), 1);
    EXPECT_EQ(engine.module<AudioMixer>().count(AudioAction::Play, "rocket_launch"), 1);
    engine.runFor(4.8);
    EXPECT_EQ(rockets(), 1);
    engine.runFor(0.3);
    EXPECT_EQ(rockets(), 2);
}

TEST_F(MissileSystemTest, ARocketTurnsOntoThePlayerAndBurstsOnce) {
    MissileSystem& m = launcher(0.0f, 100.0f);
    engine.runFor(0.1);
    EXPECT_EQ(engine.findObjectOfType<RocketController>(), nullptr);  // the first leaves after the interval
    // The wait is pushed past the interval of 100, so the next step launches.
    m.waitTime = 200.0f;                                              // fire now
    engine.step();
    auto* rocket = engine.findObjectOfType<RocketController>();
    ASSERT_NE(rocket, nullptr);
    EXPECT_TRUE(rocket->Sound);
    const Vector3 start = rocket->transform().position();
    EXPECT_NEAR(start.y, 1.5f, 1e-4f);
    engine.runFor(0.25);
    // Heading along +x at first, it swings toward the player (+z) by at most 3 degrees a step.
    const Vector3 nose = rocket->transform().rotation() * Vector3::forward();
    // A z above 0.2 means it has turned by about 12 degrees or more, at least four steps; a
    // positive x means it hasn't yet swung past the player's direction.
    EXPECT_GT(nose.z, 0.2f);
    EXPECT_GT(nose.x, 0.0f);

    ASSERT_TRUE(
        engine.runUntil([&] { return engine.findObjectOfType<RocketController>() == nullptr; }, 10.0));
    EXPECT_EQ(countNamed("Boom"), 1);
    GameObject* boom = engine.findObject("Boom");
    ASSERT_NE(boom, nullptr);
    EXPECT_LT(Vector3::distance(boom->transform().position(), player.transform().position()), 2.0f);
    EXPECT_EQ(engine.module<AudioMixer>().count(AudioAction::Play, "rocket_blast"), 1);
    // The sound plays on an object of its own, so it can go on after the rocket is gone. A spatial
    // blend of 0 makes it equally loud at any distance.
    GameObject* blast = engine.findObject("blastSound");
    ASSERT_NE(blast, nullptr);
    EXPECT_FLOAT_EQ(blast->getComponent<AudioSource>()->spatialBlend(), 0.0f);
    // The blast clip lasts 1.5 s, so its object must have been removed by now.
    engine.runFor(1.6);
    EXPECT_EQ(engine.findObject("blastSound"), nullptr);  // gone after the clip
}

TEST_F(MissileSystemTest, ARocketWithoutAPlayerFliesStraight) {
    // The tag has to go before the launch, so that the rocket finds no target.
    player.setTag("Untagged");
    launcher(0.0f, 100.0f).waitTime = 200.0f;  // one rocket, at once
    engine.runFor(0.1);
    // Held as a reference and not a plain pointer, so that the second check can tell whether the
    // rocket still exists after half a second of flight.
    Ref<RocketController> rocket = engine.findObjectOfType<RocketController>();
    ASSERT_TRUE(rocket);
    EXPECT_FALSE(rocket->rocketTraget);
    engine.runFor(0.5);
    ASSERT_TRUE(rocket);
    const Vector3 nose = rocket->transform().rotation() * Vector3::forward();
    EXPECT_NEAR(nose.x, 1.0f, 1e-3f);
}

namespace {
class MissileLauncherTemplateTest : public GamePlayFixture {};
}  // namespace

TEST_F(MissileLauncherTemplateTest, TheLauncherTemplateHitsThePlayerAfterItsDelayAndInterval) {
    settle();
    state().hitPoints = 100.0f;
    const ObjectTemplate* t = Resources::load("Ord/MissileLauncher");
    ASSERT_NE(t, nullptr);
    // Placed 25 m ahead and turned by 180 degrees to face the player.
    engine::instantiate(*t, player->position() + Vector3(0.0f, -1.0f, 25.0f),
                        Quaternion::euler(0.0f, 180.0f, 0.0f));
    // The first launch is due at 5 + 8 = 13 s, so 12.9 s is just before it: no rocket and no
    // damage yet.
    engine.runFor(12.9);  // 5 s start delay and 8 s interval
    EXPECT_EQ(engine.findObjectOfType<RocketController>(), nullptr);
    EXPECT_FLOAT_EQ(state().hitPoints, 100.0f);
    // The four seconds cover the last 0.1 s of waiting and the flight. The hit then costs 10, from
    // 100 to 90.
    ASSERT_TRUE(engine.runUntil([&] { return engine.findObject("RocketBlast") != nullptr; }, 4.0));
    EXPECT_FLOAT_EQ(state().hitPoints, 90.0f);
}
