/*
 * Plays two clips on one object through the name-based Animation player and checks pose, time and
 * state. The steps build on each other: a clip that plays once and stops, a looping one at double
 * speed, then a request for an unknown name. Frames last 1/64 s, which binary floating point holds
 * exactly.
 */
#include "platform/animation/Animation.h"

#include <gtest/gtest.h>

#include "platform/animation/AnimationClip.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"

using namespace engine;

TEST(AnimationTest, TheOlderClipPlayerPlaysAndCrossFadesByName) {
    Engine engine{EngineOptions::atFrameTime(1.0 / 64.0)};
    auto& draw = AnimationClip::create("Draw", 0.5f);
    draw.setLocalPositionCurve("", Vector3Curve{{0.0f, {0.0f, -1.0f, 0.0f}}, {0.5f, {0.0f, 0.0f, 0.0f}}});
    auto& idle = AnimationClip::create("IdleSway", 1.0f, WrapMode::Loop);
    GameObject& arms = engine.createObject("Arms");
    auto& player = arms.addComponent<Animation>();
    player.playAutomatically = false;
    player.addClip(&draw);
    // Registered under a name other than the clip's own; the player finds it by this one.
    player.addClip(&idle, "Idle");
    EXPECT_EQ(player.getClipCount(), 2);
    EXPECT_FLOAT_EQ(player.getClip("Idle")->length(), 1.0f);

    EXPECT_TRUE(player.play("Draw"));
    engine.runFrames(16);
    EXPECT_TRUE(player.isPlaying("Draw"));
    // 16 frames are 0.25 s, halfway along the 0.5 s curve from -1 to 0.
    EXPECT_FLOAT_EQ(arms.transform().localPosition().y, -0.5f);
    engine.runFrames(16);
    EXPECT_FALSE(player.isPlaying());  // a once clip stops at its end, on its last pose
    EXPECT_FLOAT_EQ(arms.transform().localPosition().y, 0.0f);

    player.crossFade("Idle");
    player.state("Idle")->speed = 2.0f;
    engine.runFrames(48);  // 1.5 s of clip time: looping
    EXPECT_TRUE(player.isPlaying("Idle"));
    // 48 frames are 0.75 s, doubled by the speed to 1.5. The normalized time keeps counting past 1
    // when the clip loops.
    EXPECT_FLOAT_EQ(player.state("Idle")->normalizedTime(), 1.5f);
    player.crossFade("Idle");  // already playing: keeps its time
    EXPECT_FLOAT_EQ(player.state("Idle")->normalizedTime(), 1.5f);

    // Created only now, so the count covers the failed call alone.
    LogCapture log;
    EXPECT_FALSE(player.play("Reload"));
    EXPECT_EQ(log.count(LogLevel::Warning), 1);
    EXPECT_TRUE(player.isPlaying("Idle"));
}
