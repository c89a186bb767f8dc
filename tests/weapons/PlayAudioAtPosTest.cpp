/*
 * Plays clips through emitters taken from pool 0 and checks the settings they get, when they
 * switch off and what happens if a clip, a registry or a timer is absent. PlayClipAt needs a pool
 * that has already been filled, so soundPools() goes first; makePools() runs the frame that fills
 * it. The tests then advance the engine at 64 frames a second and read the source, the object's
 * active state and the mixer's records. The last test covers delayed destruction by DestroyObject.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/scene/Time.h"
#include "weapons/DestroyObject.h"
#include "weapons/PlayAudioAtPos.h"
#include "weapons/PoolFixture.h"
#include "weapons/TempAudioTimer.h"

using namespace engine;

namespace {

class PlayAudioAtPosTest : public PoolFixture {
  protected:
    // The one-shot sound emitter of pool 0: a source and the timer that switches the object off.
    ObjectTemplate emitter{"FX/AudioSource", true, [](GameObject& root) {
                               auto& s = root.addComponent<AudioSource>();
                               // The source must not start by itself when its object is switched
                               // on, since the tests count Play records and expect none for a null
                               // clip.
                               s.setPlayOnAwake(false);
                               root.addComponent<TempAudioTimer>().aSource = &s;
                           }};
    AudioClip& bang = AudioClip::create("bang", 0.5f);
    AudioClip& echo = AudioClip::create("echo", 1.0f);
    AudioMixer& mixer = engine.module<AudioMixer>();

    TazmoObjectPool& soundPools(int size) { return makePools({entry(&emitter, size)}); }
};

}  // namespace

TEST_F(PlayAudioAtPosTest, PlaysTheClipWithTheGivenSettingsAndSwitchesTheEmitterOffAfterItsLength) {
    auto& pools = soundPools(2);
    // After the position come volume, spatial blend, pitch, minimum and maximum distance, as the
    // checks below read them back.
    AudioSource* s = PlayAudioAtPos::PlayClipAt(&bang, {3.0f, 1.0f, -2.0f}, 0.7f, 1.0f, 1.2f, 2.0f, 40.0f);
    ASSERT_NE(s, nullptr);
    GameObject& obj = s->gameObject();
    EXPECT_EQ(&obj, pools.objRegistry[0].pooledObjs[0].get());
    EXPECT_EQ(s->clip(), &bang);
    EXPECT_FLOAT_EQ(s->volume(), 0.7f);
    EXPECT_FLOAT_EQ(s->spatialBlend(), 1.0f);
    EXPECT_FLOAT_EQ(s->pitch(), 1.2f);
    EXPECT_FLOAT_EQ(s->minDistance(), 2.0f);
    EXPECT_FLOAT_EQ(s->maxDistance(), 40.0f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FLOAT_EQ(obj.transform().position().x, 3.0f);
    EXPECT_FLOAT_EQ(Quaternion::angle(obj.transform().rotation(), Quaternion::identity()), 0.0f);
    const AudioRecord* play = mixer.last(AudioAction::Play);
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->clip, "bang");
    EXPECT_FLOAT_EQ(play->volume, 0.7f);

    // Half a second is 32 frames, so the emitter is still on after 31 and off after the next. Had
    // the pitch of 1.2 counted, it would have gone off after 0.5 / 1.2 = 0.42 s, about frame 27.
    engine.runFrames(31);
    EXPECT_TRUE(obj.activeSelf());
    engine.step();  // half a second of scaled time
    EXPECT_FALSE(obj.activeSelf());
    EXPECT_EQ(obj.transform().parent(), &pools.transform());  // switched off where it is, not returned
}

TEST_F(PlayAudioAtPosTest, TheSwitchOffIgnoresPitchAndFollowsScaledTime) {
    soundPools(2);
    // At pitch 0.5 the 1 s clip needs 2 s to play through, yet the switch-off comes after 64
    // frames. One frame earlier the playhead stands at 0.5 * 63 / 64 = 0.492 s.
    AudioSource* slow = PlayAudioAtPos::PlayClipAt(&echo, Vector3::zero(), 1.0f, 0.0f, 0.5f, 1.0f, 50.0f);
    ASSERT_NE(slow, nullptr);
    engine.runFor(1.0 - 1.0 / 64.0);
    EXPECT_NEAR(slow->time(), 0.5f - 0.5f / 64.0f, 1e-5f);  // half-way through when...
    engine.step();
    EXPECT_FALSE(slow->gameObject().activeSelf());  // ...the nominal length has run

    Time::setTimeScale(0.5f);  // bullet time: later in real time
    AudioSource* s = PlayAudioAtPos::PlayClipAt(&bang, Vector3::zero(), 1.0f, 0.0f, 1.0f, 1.0f, 50.0f);
    // At half scale 0.75 s of running is only 0.375 s of scaled time, short of the clip's 0.5 s;
    // the next 0.25 s completes it.
    engine.runFor(0.75);
    EXPECT_TRUE(s->gameObject().activeSelf());
    engine.runFor(0.25);
    EXPECT_FALSE(s->gameObject().activeSelf());
}

TEST_F(PlayAudioAtPosTest, AReusedEmitterIsNotCutShortByItsEarlierClipsTimer) {
    // With a pool of one, the second call has to take the emitter that is still playing. The first
    // clip would switch it off at 0.5 s, but the second starts at 0.25 s and lasts 1 s, so the
    // emitter must be on at 0.75 s and off by 1.25 s.
    soundPools(1);
    AudioSource* first = PlayAudioAtPos::PlayClipAt(&bang, Vector3::zero(), 1.0f, 1.0f, 1.0f, 1.0f, 50.0f);
    engine.runFor(0.25);
    AudioSource* again = PlayAudioAtPos::PlayClipAt(&echo, Vector3::zero(), 1.0f, 1.0f, 1.0f, 1.0f, 50.0f);
    EXPECT_EQ(first, again);
    EXPECT_EQ(again->clip(), &echo);
    EXPECT_FLOAT_EQ(again->time(), 0.0f);  // restarted with the new clip

    engine.runFor(0.5);  // the first clip's end has passed
    EXPECT_TRUE(again->gameObject().activeSelf());
    EXPECT_TRUE(again->isPlaying());
    engine.runFor(0.5);
    EXPECT_FALSE(again->gameObject().activeSelf());
    EXPECT_EQ(mixer.count(AudioAction::Play), 2);
}

TEST_F(PlayAudioAtPosTest, AMissingClipPlaysNothingButTakesItsTurnAndLeavesTheEmitterOn) {
    auto& pools = soundPools(2);
    AudioSource* silent = PlayAudioAtPos::PlayClipAt(nullptr, Vector3::zero(), 1.0f, 1.0f, 1.0f, 1.0f, 50.0f);
    ASSERT_NE(silent, nullptr);
    EXPECT_FALSE(silent->isPlaying());
    EXPECT_EQ(mixer.count(AudioAction::Play), 0);
    engine.runFor(5.0);
    EXPECT_TRUE(silent->gameObject().activeSelf());
    // The silent call still used up slot 0, so the next sound takes slot 1.
    EXPECT_EQ(pools.objRegistry[0].nextActive, 1);
}

TEST_F(PlayAudioAtPosTest, WithoutARegistryOrAWorkingEmitterNothingPlays) {
    {
        LogCapture log;
        EXPECT_EQ(PlayAudioAtPos::PlayClipAt(&bang, Vector3::zero(), 1.0f, 1.0f, 1.0f, 1.0f, 50.0f), nullptr);
        EXPECT_TRUE(log.contains(
            LogLevel::Error,
            "PlayAudioAtPos.PlayClipAt: there is no TazmoObjectPool to take a sound object from"));
    }
    // This emitter has a source but no timer, so nothing could switch it off again; the call
    // reports that and returns null without playing.
    ObjectTemplate bare{"FX/Bare", true, [](GameObject& root) { root.addComponent<AudioSource>(); }};
    makePools({entry(&bare, 1)});
    LogCapture log;
    EXPECT_EQ(PlayAudioAtPos::PlayClipAt(&bang, Vector3::zero(), 1.0f, 1.0f, 1.0f, 1.0f, 50.0f), nullptr);
    EXPECT_TRUE(log.contains(
        LogLevel::Error, "PlayAudioAtPos.PlayClipAt: sound object Bare has no TempAudioTimer with a source"));
    EXPECT_EQ(mixer.count(AudioAction::Play), 0);
}

TEST_F(PlayAudioAtPosTest, DestroyAfterRemovesTheObjectLater) {
    GameObject& rocketSound = engine.createObject("RocketSound");
    rocketSound.addComponent<DestroyObject>().DestroyAfter(0.5f);
    const Ref<GameObject> ref(rocketSound);
    engine.runFor(0.25);
    EXPECT_TRUE(ref);
    engine.runFor(0.5);
    EXPECT_FALSE(ref);
}
