// The tunes and stingers. Each Wire gives an empty object its source, its switch and its controller.
#pragma once

#include "game/foundation/singleton.h"
#include "game/prelude.h"
#include "platform/engine/audio/audio_source.h"

namespace game::core {

// The home screen's tune, which plays for as long as its object is shown.
class BackgroundAudioController : public FastSingleton<BackgroundAudioController> {
public:
    static void Wire(Object& object);

    Ref<AudioSource> mainMenuBackgroundSound;
};

// The tune of the waiting room and the ready screen. It outlives the scenes.
class VadedBackgroundMusicController : public Singleton<VadedBackgroundMusicController> {
public:
    static void Wire(Object& object);

    Ref<AudioSource> audioSource;

    // Not while it already plays or the music is switched off.
    void Play();
    void Stop() { audioSource->Stop(); }
};

// A mini-game's tune. A headless room server has none.
class BackgroundMusicController : public FastSingleton<BackgroundMusicController> {
public:
    static void Wire(Object& object, std::string gameTitle, std::string backgroundMusic);

    std::string gameTitle;
    std::string backgroundMusic;  // a clip such as "music/home"
    Ref<AudioSource> audioSource;

    void LoadBgSound();
    void StopCurrentBackGroundSound();

protected:
    void OnStart() override;
};

// The stingers of the board at a series' end.
class EndGameAudioSourceController : public Component {
public:
    static EndGameAudioSourceController& Wire(Object& object);

    std::string victorySoundClip = "victory";
    std::string loseSoundClip = "lose";
    Ref<AudioSource> audioSource;

    void PlayVictorySound() { audioSource->PlayOneShot(victorySoundClip); }
    void PlayLoseSound() { audioSource->PlayOneShot(loseSoundClip); }
};

}  // namespace game::core
