/*
 * Drives MenuSoundController frame by frame through a real engine and reads the results from audio
 * sources, the scene's objects and the settings store. The controller looks after one looping
 * music source and creates a separate "GameSound" object for an interface sound. The two are
 * linked: a sound lowers the music while it lasts and its end restores it. Most checks depend on
 * exact frame counts, so the tests step the engine by fixed amounts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/DataBaseStrings.h"
#include "foundation/MenuSoundController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/math/Random.h"
#include "platform/scene/Engine.h"
#include "platform/store/SettingsStore.h"

using engine::AudioClip;
using engine::AudioSource;
using engine::GameObject;
using SoundType = MenuSoundController::SoundType;

namespace {

class MenuSoundControllerTest : public ::testing::Test {
  protected:
    // The scene's sound object: the music source and the service, with two tracks and a click.
    MenuSoundController& makeController(bool withSource = true) {
        // Only the click gets a clip here; a test that needs another sound sets that field itself.
        // Without a source, music keeps its previous value, which is null in a new fixture.
        GameObject& o = engine.createObject("MenuSoundController");
        if (withSource) music = &o.addComponent<AudioSource>();
        auto& c = o.addComponent<MenuSoundController>();
        c.mainMenuSoundClip = {&menuTheme, &jungleTheme};
        c.waitTimeToPlayMainMenuSound = 1.0f;
        c.buttonClickAudioClip = &click;
        return c;
    }

    // The newest live "GameSound" object, or nullptr.
    GameObject* newestGameSound() const {
        auto all = engine.allObjects();
        // The search runs from the back of the list so that the latest match is found first. An
        // object marked destroyed can still be listed until the frame ends, hence the isDestroyed
        // test.
        for (auto it = all.rbegin(); it != all.rend(); ++it) {
            if ((*it)->name() == "GameSound" && !(*it)->isDestroyed()) return *it;
        }
        return nullptr;
    }
    int gameSoundCount() const {
        int n = 0;
        // This counts by name alone, so an object marked for destruction is included for as long
        // as the engine still lists it.
        for (GameObject* o : engine.allObjects()) n += o->name() == "GameSound" ? 1 : 0;
        return n;
    }

    // A frame of 1/64 second is exact in binary, so adding frames reaches 0.25, 0.5 and 1.0
    // without rounding error. The checks one frame before and one frame after a deadline rely on
    // that.
    engine::Engine engine{engine::EngineOptions::atFrameTime(1.0 / 64.0)};
    AudioClip& menuTheme = AudioClip::create("MenuTheme", 90.0f);
    AudioClip& jungleTheme = AudioClip::create("JungleTheme", 120.0f);
    AudioClip& click = AudioClip::create("Click", 0.5f);
    AudioSource* music = nullptr;
};

}  // namespace

// The factor 0.9 applies twice: a stored 1.0 gives a musicVolume of 0.9 and a source volume of
// 0.81, and a stored 0.5 gives 0.45 and 0.405.
TEST_F(MenuSoundControllerTest, MusicStartsAfterTheWaitAtTheStoredLevelTimesPointEightOne) {
    struct Case {
        float stored;
        float musicVolume;
        float sourceVolume;
    };
    for (const Case c : {Case{1.0f, 0.9f, 0.81f}, Case{0.5f, 0.45f, 0.405f}}) {
        engine.store().setFloat(DataBaseStrings::Music, c.stored);
        // With two tracks, 0.75 * 2 = 1.5 selects index 1, which is jungleTheme. The value must be
        // scripted before the frames in which the track is drawn.
        engine::Random::script({0.75f});  // the second of two tracks
        auto& controller = makeController();
        engine.step();  // starts
        EXPECT_FLOAT_EQ(controller.musicVolume, c.musicVolume);
        // This runs 63 frames, one short of the wait of a second, so the music must still be
        // silent.
        engine.runFor(1.0 - 1.0 / 64.0);
        EXPECT_FALSE(music->isPlaying());
        engine.step();  // a second of scaled time after the start
        EXPECT_TRUE(music->isPlaying());
        EXPECT_EQ(music->clip(), &jungleTheme);
        EXPECT_TRUE(music->loop());
        EXPECT_NEAR(music->volume(), c.sourceVolume, 1e-6f);
        // The object is removed at the end of the next frame, so the second case begins without
        // the first controller and its source.
        engine.destroy(controller.gameObject());
        engine.step();
    }
}

TEST_F(MenuSoundControllerTest, WithoutTracksTheSourceIsSetUpButSilent) {
    auto& controller = makeController();
    controller.mainMenuSoundClip.clear();
    engine.runFor(2.0);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(music->loop());
    // Nothing was stored for the music level, so 0.81 also shows that a missing value counts as
    // 1.0.
    EXPECT_NEAR(music->volume(), 0.81f, 1e-6f);
}

TEST_F(MenuSoundControllerTest, InterfaceSoundsPlayQuieterAboveSeventyPercent) {
    auto& controller = makeController();
    engine.step();
    // A row holds the slider value and the resulting source volume. Above 0.7 the volume is 0.4
    // lower, so 1.0 gives 0.6 and 0.71 gives 0.31. Exactly 0.7 is passed through unchanged, which
    // makes a sound at 0.71 quieter than one at 0.7.
    const float table[][2] = {{1.0f, 0.6f}, {0.71f, 0.31f}, {0.7f, 0.7f}, {0.3f, 0.3f}};
    for (const auto& row : table) {
        controller.SoundsVolumeControl(row[0]);
        controller.GenrateSound(&click);
        GameObject* sound = newestGameSound();
        ASSERT_NE(sound, nullptr);
        auto* source = sound->getComponent<AudioSource>();
        EXPECT_NEAR(source->volume(), row[1], 1e-6f) << row[0];
        EXPECT_EQ(source->clip(), &click);
        EXPECT_TRUE(source->isPlaying());
        EXPECT_FLOAT_EQ(source->spatialBlend(), 0.0f);
    }
    // The store holds the slider value of the last row; the fallback of -1 would appear if nothing
    // had been written.
    EXPECT_FLOAT_EQ(engine.store().getFloat(DataBaseStrings::Sounds, -1.0f), 0.3f);
}

TEST_F(MenuSoundControllerTest, MusicIsLoweredForTheClipsLengthThenRestoredAndTheSoundObjectGoes) {
    auto& controller = makeController();
    engine.runFor(2.0);
    ASSERT_NEAR(music->volume(), 0.81f, 1e-6f);
    controller.PLaySound(SoundType::ButtonClick);
    EXPECT_FLOAT_EQ(music->volume(), 0.15f);
    // The click lasts 0.5 seconds, or 32 frames. After 31 of them the music is still lowered, the
    // next frame restores it, and one more frame later the sound's object is gone.
    engine.runFor(0.5 - 1.0 / 64.0);
    EXPECT_FLOAT_EQ(music->volume(), 0.15f);
    EXPECT_NE(newestGameSound(), nullptr);
    engine.step();
    EXPECT_FLOAT_EQ(music->volume(), 0.9f);  // musicVolume, not the 0.81 of the start
    engine.step();
    EXPECT_EQ(gameSoundCount(), 0);
}

TEST_F(MenuSoundControllerTest, WithOverlappingSoundsTheFirstToEndRestoresTheMusic) {
    auto& controller = makeController();
    engine.runFor(2.0);
    controller.GenrateSound(&click);
    engine.runFor(0.25);
    controller.GenrateSound(&click);
    // The first click ends here at 0.5 s, while the second, begun at 0.25 s, runs until 0.75 s.
    // The music goes back to 0.9 at the first end and is not lowered again for the rest of the
    // second click.
    engine.runFor(0.25);
    EXPECT_FLOAT_EQ(music->volume(), 0.9f);
    GameObject* second = newestGameSound();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->getComponent<AudioSource>()->isPlaying());
    engine.runFor(0.25);
    EXPECT_FLOAT_EQ(music->volume(), 0.9f);
}

TEST_F(MenuSoundControllerTest, SlidersSetAndStoreTheLevels) {
    auto& controller = makeController();
    controller.MusicVolumeControl(0.3f);  // before the start there is no music source yet: stored only
    EXPECT_FLOAT_EQ(controller.musicVolume, 1.0f);
    EXPECT_FLOAT_EQ(engine.store().getFloat(DataBaseStrings::Music, -1.0f), 0.3f);
    engine.step();

    controller.MusicVolumeControl(0.5f);
    // A slider value of 0.5 gives 0.2 for both musicVolume and the source, while the store keeps
    // the 0.5, so the stored number is the slider's position and not the volume heard.
    EXPECT_FLOAT_EQ(controller.musicVolume, 0.2f);
    EXPECT_FLOAT_EQ(music->volume(), 0.2f);
    EXPECT_FLOAT_EQ(engine.store().getFloat(DataBaseStrings::Music, -1.0f), 0.5f);

    // The music slider at 0 silences interface sounds too, whatever the sound slider says.
    controller.MusicVolumeControl(0.0f);
    controller.SoundsVolumeControl(1.0f);
    controller.PLaySound(SoundType::ButtonClick);
    EXPECT_EQ(gameSoundCount(), 0);
    // Lowering the music for a sound sets 0.15, which would be an increase from 0. The muted music
    // must therefore stay untouched.
    EXPECT_FLOAT_EQ(music->volume(), 0.0f);
}

TEST_F(MenuSoundControllerTest, EverySoundTypePlaysItsOwnClipAndOthersNothing) {
    using Field = AudioClip* MenuSoundController::*;
    // Pairs a sound type with a pointer to the member that should supply its clip, so one loop can
    // fill the fields and another can check them.
    const std::pair<SoundType, Field> mapping[] = {
        {SoundType::WindowSwitch, &MenuSoundController::windowSwitchAudioClip},
        {SoundType::ButtonClick, &MenuSoundController::buttonClickAudioClip},
        {SoundType::PopUpItem, &MenuSoundController::popUpItemAudioClip},
        {SoundType::LevelUp, &MenuSoundController::levelUpAudioClip},
        {SoundType::MergeItems, &MenuSoundController::mergeItemsAudioClip},
        {SoundType::MiniWindowOpen, &MenuSoundController::miniWindowOpenAudioClip},
        {SoundType::DropItem, &MenuSoundController::dropItemAudioClip},
        {SoundType::MiniWindowClose, &MenuSoundController::miniWindowCloseAudioClip},
        {SoundType::CoinDropSingle, &MenuSoundController::coinDropSingleAudioClip},
        {SoundType::CoinDropMultiple, &MenuSoundController::coinDropMultipleAudioClip},
        {SoundType::BoxWindowOpen, &MenuSoundController::boxWindowOpenAudioClip},
        {SoundType::BoxWindowClose, &MenuSoundController::boxWindowCloseAudioClip},
        {SoundType::GameWin, &MenuSoundController::gameWinAudioClip},
        {SoundType::GameFail, &MenuSoundController::gameFailAudioClip},
        {SoundType::GunMergeSnd, &MenuSoundController::GunMergeSound},
    };
    auto& controller = makeController();
    std::vector<AudioClip*> clips;
    for (const auto& [type, field] : mapping) {
        // A separate clip is created for each type, so a type that played its neighbour's clip
        // would fail the pointer comparison below.
        clips.push_back(&AudioClip::create("Sound" + std::to_string(static_cast<int>(type)), 1.0f));
        controller.*field = clips.back();
    }
    engine.step();
    for (std::size_t i = 0; i < std::size(mapping); ++i) {
        // No frame runs inside this loop, so the earlier sounds are still present and the check
        // depends on newestGameSound returning the latest one.
        controller.PLaySound(mapping[i].first);
        GameObject* sound = newestGameSound();
        ASSERT_NE(sound, nullptr);
        EXPECT_EQ(sound->getComponent<AudioSource>()->clip(), clips[i]) << i;
    }
    const int before = gameSoundCount();
    // Numbers outside the mapped types can reach PLaySound through a cast; they must create no
    // object.
    controller.PLaySound(static_cast<SoundType>(-1));
    controller.PLaySound(static_cast<SoundType>(15));
    EXPECT_EQ(gameSoundCount(), before);
}

TEST_F(MenuSoundControllerTest, MissingClipsAndAMissingSourceAreLoggedAndSkipped) {
    engine::LogCapture log;
    auto& controller = makeController(/*withSource=*/false);
    controller.mainMenuSoundClip = {nullptr};
    engine.step();
    EXPECT_TRUE(log.containsSubstring("has no audio source"));
    engine.runFor(2.0);

    // Without the music source the sound still plays, with no lowering to do.
    controller.GenrateSound(&click);
    ASSERT_NE(newestGameSound(), nullptr);
    engine.runFor(1.0);
    EXPECT_EQ(gameSoundCount(), 0);

    controller.PLaySound(SoundType::GameWin);  // no clip set
    EXPECT_EQ(gameSoundCount(), 0);
    EXPECT_TRUE(log.containsSubstring("clip is not set"));

    // A track entry left empty: a warning when the music would start.
    auto& other = makeController();
    other.mainMenuSoundClip = {nullptr};
    // The log is emptied so that messages from the first controller cannot satisfy the check
    // below.
    log.clear();
    engine.runFor(2.0);
    EXPECT_TRUE(log.containsSubstring("music track 0 of 1 is not set"));
    EXPECT_FALSE(music->isPlaying());
}
