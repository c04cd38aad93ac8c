/*
 * Mirrors the voices of the Audio service onto SDL_mixer channels after each step. OnStepped lets
 * Start give a new voice a channel, and Follow then carries over its volume, its pauses and its
 * end. Voices are held weakly, so a dropped one shows as an expired pointer. An index in channels
 * is also the SDL channel number, so the two must grow together. The finished mix runs through the
 * Limiter in SDL's audio callback.
 */
#include "platform/device/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/engine/runtime.h"

namespace platform::device {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;
constexpr int kBufferFrames = 1024;
// A sound that is cut dead clicks.
constexpr int kFadeOutMilliseconds = 60;

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME));
}

// A clip in the mixer's format. Reading it as if it had been recorded at another rate gives it its pitch.
std::vector<Uint8> Decode(const std::string& wave, float pitch) {
    SDL_AudioSpec format;
    Uint8* data = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size())), 1, &format, &data, &size)) {
        throw std::runtime_error(SDL_GetError());
    }
    std::vector<Uint8> bytes(data, data + size);
    SDL_FreeWAV(data);

    SDL_AudioCVT conversion;
    // A clip of 22050 Hz at pitch 2 is declared as 44100 Hz, so it is not resampled and plays in
    // half the time, an octave higher.
    const int rate = static_cast<int>(format.freq * std::clamp(pitch, 0.25f, 4.f));
    if (SDL_BuildAudioCVT(&conversion, format.format, format.channels, rate, AUDIO_F32SYS, kSpeakers, kSampleRate) <
        0) {
        throw std::runtime_error(SDL_GetError());
    }
    // SDL converts in place and needs room for the largest stage in between. len_cvt is the length
    // that remains: 100 bytes of 16-bit mono become 400 of float stereo at the same rate.
    bytes.resize(bytes.size() * conversion.len_mult);
    conversion.buf = bytes.data();
    conversion.len = static_cast<int>(size);
    SDL_ConvertAudio(&conversion);
    bytes.resize(conversion.len_cvt);
    return bytes;
}

}  // namespace

class Mixer::Samples {
public:
    // A clip that cannot be read stays silent.
    explicit Samples(const Voice& voice) {
        try {
            bytes = Decode(Assets::Instance().Read(ClipFile(voice.clip)), voice.pitch);
            chunk.reset(Mix_QuickLoad_RAW(bytes.data(), static_cast<Uint32>(bytes.size())));
        } catch (const std::exception& error) {
            Log::Error("Cannot play {}: {}", voice.clip, error.what());
        }
    }

    Mix_Chunk* Chunk() const { return chunk.get(); }

private:
    // The chunk points into these bytes without copying them, so they must not change once it is
    // made, and must be declared first to outlive it.
    std::vector<Uint8> bytes;
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk{nullptr, Mix_FreeChunk};
};

Mixer::Mixer() {
    // No deviation from the asked format is allowed, so SDL converts for the hardware itself. The
    // cast to float in the callback below relies on this.
    open = Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, kSpeakers, kBufferFrames, nullptr, 0) == 0;
    if (!open) {
        Log::Info("Playing in silence: {}", Mix_GetError());
        return;
    }
    Mix_SetPostMix(
        [](void* limiter, Uint8* stream, int bytes) {
            static_cast<Limiter*>(limiter)->Process({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
        },
        &limiter);
    Runtime::Current().onPause.Subscribe(this, &Mixer::OnPause);
}

Mixer::~Mixer() {
    if (!open) return;
    // The callback goes first, as it uses the limiter. The samples are then freed while the mixer
    // is still open, which leaving them to the members' own destruction would not do.
    Mix_SetPostMix(nullptr, nullptr);
    channels.clear();
    effects.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::OnStepped() {
    if (!open) return;
    for (const auto& voice : Audio::Instance().Voices()) {
        // This also matches a channel whose clip has ended, so a finished effect does not start
        // again while its voice lives. An expired voice locks to null and matches none.
        const auto plays = [&](const Channel& channel) { return channel.voice.lock() == voice; };
        if (std::ranges::none_of(channels, plays)) Start(voice);
    }
    for (int index = 0; index < std::ssize(channels); ++index) Follow(index);
}

// The next step resumes whatever should go on.
void Mixer::OnPause(bool paused) {
    if (paused) Mix_Pause(-1);
}

void Mixer::Start(const std::shared_ptr<const Voice>& voice) {
    // Null samples mark a free slot. A clip that failed to load still has a Samples object, so its
    // slot stays taken.
    const auto index = std::ranges::find(channels, nullptr, &Channel::samples) - channels.begin();
    if (index == std::ssize(channels)) {
        channels.emplace_back();
        Mix_AllocateChannels(static_cast<int>(channels.size()));
    }
    channels[index] = {voice, Load(*voice)};
    // The volume is set before playing, so that the clip does not begin at the level of the slot's
    // last voice.
    Mix_Volume(index, MixerVolume(voice->volume));
    if (Mix_Chunk* chunk = channels[index].samples->Chunk()) Mix_PlayChannel(index, chunk, voice->loop ? -1 : 0);
}

void Mixer::Follow(int index) {
    Channel& channel = channels[index];
    if (const auto voice = channel.voice.lock()) {
        Mix_Volume(index, MixerVolume(voice->volume));
        if (voice->paused != static_cast<bool>(Mix_Paused(index))) (voice->paused ? Mix_Pause : Mix_Resume)(index);
    } else if (!Mix_Playing(index) || Mix_Paused(index) || !Mix_Volume(index, -1)) {
        Mix_HaltChannel(index);
        channel = {};
    } else if (Mix_FadingChannel(index) != MIX_FADING_OUT) {
        Mix_FadeOutChannel(index, kFadeOutMilliseconds);
    }
}

// Effects are kept for the next time. A tune is large, and goes with its voice.
std::shared_ptr<Mixer::Samples> Mixer::Load(const Voice& voice) {
    if (voice.loop) return std::make_shared<Samples>(voice);
    std::shared_ptr<Samples>& kept = effects[{voice.clip, voice.pitch}];
    // A clip that could not be read is kept as well, so it is tried and logged once for each
    // pitch.
    if (!kept) kept = std::make_shared<Samples>(voice);
    return kept;
}

}  // namespace platform::device
