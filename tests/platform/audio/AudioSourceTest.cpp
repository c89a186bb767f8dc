/*
 * Plays clips through an AudioSource in a stepped Engine and checks two views of the result: the
 * source's own state, such as its play head and voice count, and the AudioMixer's record of
 * actions with their volumes and times. Running the engine moves the play heads, while setters and
 * heardVolume are checked directly between frames. The fixture's clips are just names with
 * lengths, 0.5 s for "shot" and 2 s for "music", and the expected times follow from those.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"

using namespace engine;

namespace {

class AudioSourceTest : public ::testing::Test {
  protected:
    // Comes first because the mixer and the speaker are obtained from it. With frames of 1/64 s
    // the durations used here are whole numbers of frames.
    Engine engine{EngineOptions::atFrameTime(1.0 / 64.0)};
    AudioMixer& mixer = engine.module<AudioMixer>();
    AudioClip& shot = AudioClip::create("shot", 0.5f);
    AudioClip& music = AudioClip::create("music", 2.0f);
    GameObject& speaker = engine.createObject("Speaker");
    AudioSource& source = speaker.addComponent<AudioSource>();
};

}  // namespace

TEST_F(AudioSourceTest, PlayHeadFollowsUnscaledTimeAndTheClipEndsAtItsLength) {
    source.setClip(&music);
    Time::setTimeScale(0.0f);  // paused game: the music still plays
    source.play();
    EXPECT_TRUE(source.isPlaying());
    // 1.5 s of a 2 s clip; the further 0.5 s below lands exactly on its length, and that already
    // counts as ended.
    engine.runFor(1.5);
    EXPECT_FLOAT_EQ(source.time(), 1.5f);
    EXPECT_TRUE(source.isPlaying());
    engine.runFor(0.5);
    EXPECT_FALSE(source.isPlaying());

    const AudioRecord* end = mixer.last(AudioAction::End);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->clip, "music");
    // The clip started at time 0, so its end is recorded at its length even with the time scale at
    // 0.
    EXPECT_DOUBLE_EQ(end->time, 2.0);
    EXPECT_EQ(mixer.count(AudioAction::Play, "music"), 1);
}

TEST_F(AudioSourceTest, OneShotsAreSeparateVoicesRecordedWithTheirVolumeAndEndAtTheirClipsEnd) {
    source.setClip(&music);
    source.setLoop(true);
    source.setVolume(0.8f);
    source.play();
    // A one-shot's recorded volume is its own scale times the source's: 0.5 * 0.8 = 0.4. The
    // second call gives no scale and records 0.8.
    source.playOneShot(&shot, 0.5f);
    source.playOneShot(&shot);
    EXPECT_EQ(source.oneShotCount(), 2);

    const auto shots = mixer.records(AudioAction::PlayOneShot);
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_FLOAT_EQ(shots[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(shots[1].volume, 0.8f);
    EXPECT_EQ(shots[0].object, "Speaker");
    EXPECT_EQ(shots[0].source.get(), &source);

    // Exactly the length of the shot, so both voices end, each with its own End record.
    engine.runFor(0.5);
    EXPECT_EQ(source.oneShotCount(), 0);
    EXPECT_EQ(mixer.count(AudioAction::End, "shot"), 2);
    // The looping clip went on undisturbed.
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.time(), 0.5f);
    // 0.5 + 2.0 = 2.5 s, less one clip length of 2 s, gives 0.5 again. A wrap is not an end, so no
    // End record appears for the music.
    engine.runFor(2.0);
    EXPECT_FLOAT_EQ(source.time(), 0.5f);  // wrapped once
    EXPECT_EQ(mixer.count(AudioAction::End, "music"), 0);

    LogCapture log;
    // A null clip adds no voice and logs one warning.
    source.playOneShot(nullptr);
    EXPECT_EQ(source.oneShotCount(), 0);
    EXPECT_EQ(log.count(LogLevel::Warning), 1);
}

TEST_F(AudioSourceTest, ScheduledPlayStartsOnItsAudioClockTimeAndAPastTimePlaysAtOnce) {
    source.setClip(&shot);
    const double start = AudioSettings::dspTime() + 0.25;
    source.playScheduled(start);
    EXPECT_TRUE(source.isScheduled());
    EXPECT_TRUE(source.isPlaying());  // a scheduled source counts as playing
    const AudioRecord* r = mixer.last(AudioAction::PlayScheduled);
    ASSERT_NE(r, nullptr);
    EXPECT_DOUBLE_EQ(r->scheduledTime, start);

    // 15 frames, one short of the start: the play head must still be at 0.
    engine.runFor(0.25 - 1.0 / 64.0);
    EXPECT_TRUE(source.isScheduled());
    EXPECT_FLOAT_EQ(source.time(), 0.0f);
    // 18 frames in all, two past the start on frame 16, hence 2/64 s.
    engine.runFor(1.0 / 64.0 * 3);
    EXPECT_FALSE(source.isScheduled());
    EXPECT_FLOAT_EQ(source.time(), 2.0f / 64.0f);  // counted from the scheduled time, not the frame

    GameObject& other = engine.createObject("Other");
    auto& late = other.addComponent<AudioSource>();
    late.setClip(&shot);
    // A start one second ago skips the scheduled state altogether.
    late.playScheduled(AudioSettings::dspTime() - 1.0);
    EXPECT_FALSE(late.isScheduled());
    EXPECT_TRUE(late.isPlaying());
}

TEST_F(AudioSourceTest, PauseKeepsThePlayHeadAndPitchScalesItsSpeed) {
    source.setClip(&music);
    source.play();
    engine.runFor(0.5);
    // A paused source reports that it is not playing but keeps its place, so the next half second
    // leaves the head at 0.5.
    source.pause();
    EXPECT_FALSE(source.isPlaying());
    engine.runFor(0.5);
    EXPECT_FLOAT_EQ(source.time(), 0.5f);
    source.unPause();
    source.setPitch(0.5f);
    // 0.5 s at pitch 0.5 moves the head by 0.25, from 0.5 to 0.75.
    engine.runFor(0.5);
    EXPECT_FLOAT_EQ(source.time(), 0.75f);
    source.setPitch(0.0f);  // frozen, never ends
    // Longer than the whole clip, to show that pitch 0 holds the head without ending or stopping
    // the sound.
    engine.runFor(5.0);
    EXPECT_FLOAT_EQ(source.time(), 0.75f);
    EXPECT_TRUE(source.isPlaying());

    EXPECT_EQ(mixer.count(AudioAction::Pause), 1);
    EXPECT_EQ(mixer.count(AudioAction::Resume), 1);
    EXPECT_EQ(mixer.count(AudioAction::Pitch), 2);
}

TEST_F(AudioSourceTest, VolumeChangesAreRecordedOnlyWhenTheValueChanges) {
    source.setClip(&music);
    source.play();
    source.setVolume(0.15f);
    // Repeats the value just set, so it adds no record.
    source.setVolume(0.15f);
    engine.runFor(0.25);
    source.setVolume(0.9f);
    // Clamping happens before the comparison with the old value can matter: 0.9 to 1 is a real
    // change and gives the third record.
    source.setVolume(3.0f);  // clamped to 1
    const auto changes = mixer.records(AudioAction::Volume);
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_FLOAT_EQ(changes[0].volume, 0.15f);
    EXPECT_DOUBLE_EQ(changes[0].time, 0.0);
    EXPECT_FLOAT_EQ(changes[1].volume, 0.9f);
    EXPECT_DOUBLE_EQ(changes[1].time, 0.25);
    EXPECT_FLOAT_EQ(changes[2].volume, 1.0f);
}

TEST_F(AudioSourceTest, PositionalSourcesFadeWithDistanceToTheListenerByTheirRollOff) {
    GameObject& ear = engine.createObject("Ear");
    // The ear is never moved, so the speaker's z coordinate is its distance from the listener.
    ear.addComponent<AudioListener>();
    source.setClip(&music);
    source.setLoop(true);
    source.setMinDistance(2.0f);
    source.setMaxDistance(12.0f);
    source.setRolloffMode(AudioRolloffMode::Linear);
    source.play();

    // A blend of 1 applies the full distance fade and 0 ignores distance; values between mix the
    // two.
    struct Case {
        float distance;
        float blend;
        float heard;
    };
    // The linear fade is (max - distance) / (max - min): at 7 that is (12 - 7) / (12 - 2) = 0.5.
    // With blend 0.5 the result lies midway between 1 and 0.5, at 0.75.
    const Case cases[] = {
        {1.0f, 1.0f, 1.0f},   // inside the minimum distance
        {7.0f, 1.0f, 0.5f},   // half-way
        {20.0f, 1.0f, 0.0f},  // past the maximum
        {7.0f, 0.0f, 1.0f},   // flat: distance does not matter
        {7.0f, 0.5f, 0.75f},  // half positional
    };
    for (const auto& c : cases) {
        // No frame runs in this loop, so heardVolume has to work from the current position and
        // blend on each call.
        speaker.transform().setPosition({0.0f, 0.0f, c.distance});
        source.setSpatialBlend(c.blend);
        EXPECT_NEAR(source.heardVolume(), c.heard, 1e-5f)
            << "distance " << c.distance << " blend " << c.blend;
    }

    source.setRolloffMode(AudioRolloffMode::Logarithmic);
    source.setSpatialBlend(1.0f);
    // The logarithmic fade is minimum distance over distance: 2 / 8 = 0.25.
    speaker.transform().setPosition({0.0f, 0.0f, 8.0f});
    EXPECT_NEAR(source.heardVolume(), 0.25f, 1e-5f);

    // The listener's volume multiplies what is heard: 0.25 * 0.5 = 0.125.
    AudioListener::setVolume(0.5f);
    EXPECT_NEAR(source.heardVolume(), 0.125f, 1e-5f);
    // Pausing the listener silences the source and also holds its play head, though the source
    // itself was not paused.
    AudioListener::setPause(true);
    EXPECT_FLOAT_EQ(source.heardVolume(), 0.0f);
    const float before = source.time();
    engine.runFor(0.5);
    EXPECT_FLOAT_EQ(source.time(), before);
    // Lifted first, so that the silence checked next comes from the mute alone.
    AudioListener::setPause(false);
    source.setMute(true);
    EXPECT_FLOAT_EQ(source.heardVolume(), 0.0f);
}

TEST_F(AudioSourceTest, SwitchingTheObjectOffStopsItsSoundAndPlayOnAwakePlaysWhenItComesBack) {
    source.setClip(&music);
    source.play();
    source.playOneShot(&shot);
    // Ends the clip and the one-shot together; the clip's stop is recorded once.
    speaker.setActive(false);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.oneShotCount(), 0);
    EXPECT_EQ(mixer.count(AudioAction::Stop, "music"), 1);

    LogCapture log;
    source.play();  // inactive: refused with a warning
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(log.count(LogLevel::Warning), 1);

    speaker.setActive(true);  // play on awake is on by default
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.time(), 0.0f);

    // Without play on awake, the same off and on switch leaves the source silent.
    source.setPlayOnAwake(false);
    speaker.setActive(false);
    speaker.setActive(true);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, ASourceWithoutAClipPlaysNothing) {
    source.play();
    EXPECT_FALSE(source.isPlaying());
    // Refusing to play without a clip leaves no trace in the mixer.
    EXPECT_TRUE(mixer.records().empty());
    // A clip is findable by name once created, whether or not it was played, and the lookup gives
    // the same object.
    EXPECT_EQ(AudioClip::find("shot"), &shot);
}
