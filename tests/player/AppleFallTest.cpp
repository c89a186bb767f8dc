/*
 * Hangs a prop in the air, hits it twice by two routes, and checks that it starts falling and
 * sounds once.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Engine.h"
#include "player/AppleFall.h"

using namespace engine;

TEST(AppleFallTest, AHangingPropShotTwiceFallsOnceWithOneSound) {
    Engine engine{EngineOptions::atFrameTime(1.0 / 64.0)};
    AudioClip& thud = AudioClip::create("apple_fall", 0.5f);
    GameObject& go = engine.createObject("Apple");
    go.transform().setPosition({0.0f, 5.0f, 0.0f});
    go.addComponent<SphereCollider>().setRadius(0.1f);
    auto& body = go.addComponent<Rigidbody>();
    body.setUseGravity(false);
    auto& source = go.addComponent<AudioSource>();
    // Otherwise a play at start-up could be counted as the fall's sound.
    source.setPlayOnAwake(false);
    source.setClip(&thud);
    auto& apple = go.addComponent<AppleFall>();
    engine.runFor(0.5);
    EXPECT_FLOAT_EQ(go.transform().position().y, 5.0f);

    apple.ApplyDamage(10.0f);
    // The second hit arrives by message name and finds the prop already released, so it must not
    // play the clip again.
    go.sendMessage("ApplyDamage", 5.0f);
    EXPECT_TRUE(body.useGravity());
    EXPECT_EQ(engine.module<AudioMixer>().count(AudioAction::Play, "apple_fall"), 1);
    EXPECT_GE(source.pitch(), 0.75f);
    EXPECT_LE(source.pitch(), 1.0f);
    engine.runFor(0.5);
    // Half a second of free fall at 9.8 m/s² is about 1.2 m, so from 5 it ends below 4.
    EXPECT_LT(go.transform().position().y, 4.0f);
}
