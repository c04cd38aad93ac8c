/*
 * Builds the audio sources for music and stingers and runs the tunes. Two local helpers do the
 * shared part: one pairs a source with the component that sets its volume from a player's switch,
 * the other adds a looping clip. The controllers keep a reference to the source made for them.
 */
#include "game/core/audio/music.h"

#include "game/core/audio/sound_settings.h"

namespace game::core {
namespace {

AudioSource& AddSource(Object& object, AudioEnum obeys) {
    AudioSource& source = object.Add<AudioSource>();
    object.Add<AudioSettingPolice>().audioEnum = obeys;
    return source;
}

AudioSource& AddTune(Object& object, std::string clip) {
    AudioSource& source = AddSource(object, AudioEnum::Music);
    source.clip = std::move(clip);
    source.loop = true;
    return source;
}

}  // namespace

void BackgroundAudioController::Wire(Object& object) {
    AudioSource& source = AddTune(object, "music/home");
    source.playOnEnable = true;
    object.Add<BackgroundAudioController>().mainMenuBackgroundSound = source;
}

void VadedBackgroundMusicController::Wire(Object& object) {
    auto& music = object.Add<VadedBackgroundMusicController>();
    music.audioSource = AddTune(object, "music/waiting_room");
    music.isDontDestroy = true;
}

void VadedBackgroundMusicController::Play() {
    // The first test keeps a tune that carries over between scenes from starting again.
    if (audioSource->IsPlaying() || !IsSwitchedOn(AudioEnum::Music)) return;
    // AudioSettingPolice sets the volume only when the object is shown. If music was off then, the
    // source still stands at 0 after the player switches it on.
    audioSource->volume = 1;
    audioSource->Play();
}

void BackgroundMusicController::Wire(Object& object, std::string gameTitle, std::string backgroundMusic) {
    auto& music = object.Add<BackgroundMusicController>();
    music.gameTitle = std::move(gameTitle);
    music.backgroundMusic = std::move(backgroundMusic);
    music.audioSource = AddSource(object, AudioEnum::Music);
}

void BackgroundMusicController::LoadBgSound() {
    if (backgroundMusic.empty()) return Log::Info("Not found background music for game {}", gameTitle);
    audioSource->clip = backgroundMusic;
    audioSource->loop = true;
    audioSource->Play();
}

void BackgroundMusicController::StopCurrentBackGroundSound() {
    audioSource->Stop();
    audioSource->loop = false;
}

void BackgroundMusicController::OnStart() {
    // This removes the whole object, its source and volume component included.
    if (Runtime::Current().Options().headless) Self().Destroy();
}

EndGameAudioSourceController& EndGameAudioSourceController::Wire(Object& object) {
    auto& stingers = object.Add<EndGameAudioSourceController>();
    stingers.audioSource = AddSource(object, AudioEnum::Audio);
    return stingers;
}

}  // namespace game::core
