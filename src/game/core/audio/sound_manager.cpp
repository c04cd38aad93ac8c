/*
 * Plays short effects through the shared AudioPlayer, and hooks that player up to the sound
 * switch, the pause of the app and the click of the buttons.
 */
#include "game/core/audio/sound_manager.h"

#include "game/data/local/core_data.h"
#include "platform/engine/audio/audio_player.h"
#include "platform/ui/input.h"

namespace game::core {

SoundManager& SoundManager::Instance() {
    return Service<SoundManager>();
}

SoundManager::SoundManager() {
    AudioPlayer& pool = AudioPlayer::Instance();
    pool.isSoundOn = [] {
        const CoreData* coreData = Runtime::Current().FindService<CoreData>();
        // Until CoreData exists there is no stored choice to read, and sound counts as on.
        return !coreData || coreData->globalData.IsSoundOn;
    };
    Runtime::Current().onPause.Subscribe(this, [&pool](bool paused) { paused ? pool.Pause() : pool.Resume(); });
    Input::Instance().onClickSound.Subscribe(this, [this] { PlayGameButton(); });
}

void SoundManager::PlaySfx(std::string clip, float volume, float delay) {
    if (delay <= 0) return PlaySingleSound(clip, 1, volume);
    // The lambda owns the clip's name, as the parameter is gone when it runs. The sound switch is
    // read then, not now.
    Invoke(delay, [this, clip = std::move(clip), volume] { PlaySingleSound(clip, 1, volume); });
}

void SoundManager::PlaySingleSound(const std::string& clip, float pitch, float volume) {
    AudioPlayer& pool = AudioPlayer::Instance();
    if (!pool.isSoundOn()) return;
    pool.Load(clip);
    pool.Play(currentChannel, {.clip = clip, .volume = volume, .pitch = pitch});
    // Reached only after a clip was played, so muted calls use up no channel.
    currentChannel = (currentChannel + 1) % AudioPlayer::numChannels;
}

}  // namespace game::core
