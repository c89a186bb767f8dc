#pragma once
// The interface sound service of a scene (menu and gameplay each carry one): the looping background music
// on its own source, one-shot interface sounds by type that lower the music while they play, and the
// music and sound sliders of the settings.
//
// The music level differs by path, as the settings have always behaved: the stored "Music" × 0.81 after
// start, × 0.9 once a lowered sound has ended, × 0.4 after the slider moved.

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

class MenuSoundController : public engine::Component {
  public:
    enum class SoundType {
        WindowSwitch = 0,
        ButtonClick = 1,
        PopUpItem = 2,
        LevelUp = 3,
        MergeItems = 4,
        MiniWindowOpen = 5,
        DropItem = 6,
        MiniWindowClose = 7,
        CoinDropSingle = 8,
        CoinDropMultiple = 9,
        BoxWindowOpen = 10,
        BoxWindowClose = 11,
        GameWin = 12,
        GameFail = 13,
        GunMergeSnd = 14,
    };

    // ---- tuning ----------------------------------------------------------------------------------------
    static constexpr float kStoredMusicScale = 0.9f;    // stored "Music" to musicVolume at start
    static constexpr float kMusicSourceScale = 0.9f;    // musicVolume to the source when the music starts
    static constexpr float kSliderMusicScale = 0.4f;    // music slider to musicVolume
    static constexpr float kDuckedMusicVolume = 0.15f;  // the music while an interface sound plays
    static constexpr float kLoudSoundsAbove = 0.7f;     // sound levels above this play quieter...
    static constexpr float kLoudSoundsCut = 0.4f;       // ...by this much

    // ---- editor-set ------------------------------------------------------------------------------------
    std::vector<engine::AudioClip*> mainMenuSoundClip;  // music tracks; one is chosen at random
    float waitTimeToPlayMainMenuSound = 0.0f;           // seconds of scaled time before the music
    engine::AudioClip* windowSwitchAudioClip = nullptr;
    engine::AudioClip* buttonClickAudioClip = nullptr;
    engine::AudioClip* boxWindowOpenAudioClip = nullptr;
    engine::AudioClip* boxWindowCloseAudioClip = nullptr;
    engine::AudioClip* popUpItemAudioClip = nullptr;
    engine::AudioClip* levelUpAudioClip = nullptr;
    engine::AudioClip* mergeItemsAudioClip = nullptr;
    engine::AudioClip* miniWindowOpenAudioClip = nullptr;
    engine::AudioClip* miniWindowCloseAudioClip = nullptr;
    engine::AudioClip* dropItemAudioClip = nullptr;
    engine::AudioClip* coinDropSingleAudioClip = nullptr;
    engine::AudioClip* coinDropMultipleAudioClip = nullptr;
    engine::AudioClip* gameWinAudioClip = nullptr;
    engine::AudioClip* gameFailAudioClip = nullptr;
    engine::AudioClip* GunMergeSound = nullptr;

    // ---- state -----------------------------------------------------------------------------------------
    float musicVolume = 1.0f;   // the level restored after lowering; at 0 interface sounds are silent too
    float soundsVolume = 1.0f;  // the interface sound level
    engine::Ref<engine::AudioSource> thisAudioSource;  // the music source, taken at start

    // Takes the music source, reads the stored levels and starts the music routine.
    void Start() override;

    // ---- handlers (callers and interface bindings) -----------------------------------------------------
    // Plays the clip of that type; a value outside the enumeration does nothing.
    void PLaySound(SoundType soundType);
    // Plays one interface sound on a short-lived "GameSound" object, lowering the music meanwhile.
    void GenrateSound(engine::AudioClip* audioClip);
    // Bound to the music slider (0..1).
    void MusicVolumeControl(float vol);
    // Bound to the sound slider (0..1).
    void SoundsVolumeControl(float vol);
    // Starts the music routine again.
    void PlayMainMenuSound();

    // The clip of a sound type, or nullptr (outside the enumeration or not set).
    engine::AudioClip* clipFor(SoundType soundType) const;

    // Waits, then loops a random track at musicVolume × 0.9.
    engine::Routine PlayMusic();
    // The music at 0.15 for the clip's length, then back to musicVolume.
    engine::Routine LowerMusic(float clipLength);
};
