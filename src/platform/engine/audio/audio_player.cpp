/*
 * Plays loaded clips on a fixed number of channels, each owning at most one voice. Resetting or
 * replacing that pointer is what ends the sound.
 */
#include "platform/engine/audio/audio_player.h"

#include "platform/engine/runtime.h"

namespace platform::engine {

AudioPlayer& AudioPlayer::Instance() {
    return Service<AudioPlayer>();
}

void AudioPlayer::Load(const std::string& clip) {
    if (loaded.contains(clip)) return;
    if (const std::string file = ClipFile(clip); Assets::Instance().Exists(file)) {
        loaded.insert(clip);
    } else {
        Log::Error("AudioPlayer Load {} there is no {}", clip, file);
    }
}

void AudioPlayer::Play(int channel, Voice voice) {
    Stop(channel);
    if (isSoundOn() && loaded.contains(voice.clip)) streams[channel] = Audio::Instance().Start(std::move(voice));
}

void AudioPlayer::Pause() {
    // The exchange makes a repeated Pause do nothing, and Resume acts only after a Pause.
    if (std::exchange(paused, true)) return;
    for (const auto& stream : streams) {
        if (stream) stream->paused = true;
    }
}

void AudioPlayer::Resume() {
    if (!std::exchange(paused, false)) return;
    // Dropping the voices before the loop keeps them from being resumed.
    if (!sound) streams = {};
    for (const auto& stream : streams) {
        if (stream) stream->paused = false;
    }
}

}  // namespace platform::engine
