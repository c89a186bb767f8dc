/*
 * Plays background music on the component's own audio source and interface sounds on temporary
 * objects, with both levels kept in the settings store. Start loads the levels and launches
 * PlayMusic, which waits before choosing a track. PLaySound maps a type to a clip and hands it to
 * GenrateSound, which plays it and starts LowerMusic for the clip's length. These paths share
 * musicVolume: it sets the music level, decides whether interface sounds play, and is what
 * LowerMusic restores.
 */
#include "foundation/MenuSoundController.h"

#include "foundation/DataBaseStrings.h"
#include "platform/core/Log.h"
#include "platform/math/Random.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/store/SettingsStore.h"

void MenuSoundController::Start() {
    thisAudioSource = getComponent<engine::AudioSource>();
    if (!thisAudioSource) {
        engine::Log::error(
            "MenuSoundController on {0} has no audio source: no music, and the music is not lowered", name());
    }
    // The levels are read even without a source, since interface sounds bring their own and still
    // need them.
    engine::SettingsStore& store = engine::Engine::get().store();
    musicVolume = store.getFloat(DataBaseStrings::Music, 1.0f) * kStoredMusicScale;
    soundsVolume = store.getFloat(DataBaseStrings::Sounds, 1.0f);
    startRoutine(PlayMusic());
}

engine::Routine MenuSoundController::PlayMusic() {
    co_await engine::WaitForSeconds(waitTimeToPlayMainMenuSound);
    // The source is fetched after the wait, so no raw pointer is held while the routine is
    // suspended.
    engine::AudioSource* source = thisAudioSource.get();
    if (!source) co_return;
    source->setVolume(musicVolume * kMusicSourceScale);
    source->setLoop(true);
    // Volume and looping are already set by now; an empty list must leave before the draw, as it
    // has no index to offer.
    if (mainMenuSoundClip.empty()) co_return;
    const int index = engine::Random::range(0, static_cast<int>(mainMenuSoundClip.size()));
    engine::AudioClip* track = mainMenuSoundClip[static_cast<std::size_t>(index)];
    if (!track) {
        engine::Log::warning("MenuSoundController on {0}: music track {1} of {2} is not set; no music",
                             name(), index, mainMenuSoundClip.size());
        co_return;
    }
    source->setClip(track);
    source->play();
}

// The switch has no default, so a value outside the enumeration falls through to the final
// nullptr.
engine::AudioClip* MenuSoundController::clipFor(SoundType soundType) const {
    switch (soundType) {
        case SoundType::WindowSwitch:
            return windowSwitchAudioClip;
        case SoundType::ButtonClick:
            return buttonClickAudioClip;
        case SoundType::PopUpItem:
            return popUpItemAudioClip;
        case SoundType::LevelUp:
            return levelUpAudioClip;
        case SoundType::MergeItems:
            return mergeItemsAudioClip;
        case SoundType::MiniWindowOpen:
            return miniWindowOpenAudioClip;
        case SoundType::DropItem:
            return dropItemAudioClip;
        case SoundType::MiniWindowClose:
            return miniWindowCloseAudioClip;
        case SoundType::CoinDropSingle:
            return coinDropSingleAudioClip;
        case SoundType::CoinDropMultiple:
            return coinDropMultipleAudioClip;
        case SoundType::BoxWindowOpen:
            return boxWindowOpenAudioClip;
        case SoundType::BoxWindowClose:
            return boxWindowCloseAudioClip;
        case SoundType::GameWin:
            return gameWinAudioClip;
        case SoundType::GameFail:
            return gameFailAudioClip;
        case SoundType::GunMergeSnd:
            return GunMergeSound;
    }
    return nullptr;
}

void MenuSoundController::PLaySound(SoundType soundType) {
    const int value = static_cast<int>(soundType);
    // With stray values dropped here, a null clip reaching GenrateSound means an unset one, which
    // it logs. The check relies on these two being the lowest and highest values, so a type added
    // after GunMergeSnd needs the upper bound moved.
    if (value < static_cast<int>(SoundType::WindowSwitch) ||
        value > static_cast<int>(SoundType::GunMergeSnd)) {
        return;
    }
    GenrateSound(clipFor(soundType));
}

void MenuSoundController::GenrateSound(engine::AudioClip* audioClip) {
    // Written as a negated comparison so that NaN returns as well as zero and below.
    if (!(musicVolume > 0.0f)) return;
    if (!audioClip) {
        engine::Log::warning(
            "MenuSoundController on {0}: the interface sound's clip is not set; nothing played", name());
        return;
    }
    engine::GameObject& soundObject = engine::Engine::get().createObject("GameSound");
    auto& source = soundObject.addComponent<engine::AudioSource>();
    // A level of 1.0 plays at about 0.6 and 0.8 at about 0.4, while 0.7 is not above the threshold
    // and stays as it is.
    source.setVolume(soundsVolume > kLoudSoundsAbove ? soundsVolume - kLoudSoundsCut : soundsVolume);
    source.setClip(audioClip);
    startRoutine(LowerMusic(audioClip->length()));
    source.play();
    // The object lives as long as the clip, the same span for which the music is lowered.
    engine::destroy(soundObject, audioClip->length());
}

engine::Routine MenuSoundController::LowerMusic(float clipLength) {
    // Each sound lowers the music on its own; with overlapping sounds the first to end restores it.
    if (engine::AudioSource* source = thisAudioSource.get()) source->setVolume(kDuckedMusicVolume);
    co_await engine::WaitForSeconds(clipLength);
    // musicVolume is read after the wait, so a slider moved during the sound decides the restored
    // level.
    if (engine::AudioSource* source = thisAudioSource.get()) source->setVolume(musicVolume);
}

void MenuSoundController::MusicVolumeControl(float vol) {
    if (engine::AudioSource* source = thisAudioSource.get()) {
        // The raw slider value is stored, not the scaled one: 0.5 gives 0.2 now, but the next
        // Start reads 0.5 and makes musicVolume 0.45. Without a source only the store changes.
        musicVolume = vol * kSliderMusicScale;
        source->setVolume(musicVolume);
    }
    engine::Engine::get().store().setFloat(DataBaseStrings::Music, vol);
}

void MenuSoundController::SoundsVolumeControl(float vol) {
    // Sounds already playing keep the volume they were created with.
    soundsVolume = vol;
    engine::Engine::get().store().setFloat(DataBaseStrings::Sounds, vol);
}

void MenuSoundController::PlayMainMenuSound() {
    // This goes through the full wait again and draws a track anew.
    startRoutine(PlayMusic());
}
