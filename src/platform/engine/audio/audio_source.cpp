/*
 * Starts voices for a component and owns them in `playing`, so clearing that list silences them.
 * Ended ones are removed at the next start.
 */
#include "platform/engine/audio/audio_source.h"

#include <algorithm>

#include "platform/engine/time.h"

namespace platform::engine {

void AudioSource::Play() {
    Stop();
    Start(clip, loop);
}

void AudioSource::PlayOneShot(const std::string& oneShot) {
    Start(oneShot, false);
}

bool AudioSource::IsPlaying() const {
    return !std::ranges::all_of(playing, &Playing::HasEnded);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnEndOfFrame() {
    // Copies the volume to the voices each frame, so a change reaches sounds already playing.
    for (const Playing& each : playing) each.voice->volume = volume;
}

void AudioSource::Start(const std::string& name, bool looping) {
    if (name.empty() || !IsRunning()) return;
    std::erase_if(playing, std::mem_fn(&Playing::HasEnded));
    // Pitch shortens the playing time: 3 seconds at pitch 2 end after 1.5. A loop stores 0, which
    // HasEnded does not look at.
    playing.push_back({Audio::Instance().Start({.clip = name, .volume = volume, .pitch = pitch, .loop = looping}),
                       looping ? 0 : Time::Real() + ClipLength(name) / pitch});
}

bool AudioSource::Playing::HasEnded() const {
    return !voice->loop && Time::Real() >= endsAt;
}

}  // namespace platform::engine
