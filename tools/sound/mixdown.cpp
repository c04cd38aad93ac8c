/*
 * Turns a recipe into levelled stereo samples, and those into the bytes of a 16-bit WAV file.
 * Notes are synthesized track by track and added both to a dry stereo mix and to a mono send,
 * which rings through echoes and diffusers before it joins the dry mix. Then a loop has its tail
 * folded back, the level is set, and a sound that does not loop loses its quiet end.
 */
#include "sound/mixdown.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "sound/synth.h"

namespace tools::sound {
namespace {

constexpr double kTailSeconds = 3;
constexpr float kInaudible = 0.001f;
constexpr float kCeiling = 0.85f;
// Of the loudest moment, in decibels below full scale. Music stays under the effects.
constexpr float kEffectLevel = -15;
constexpr float kMusicLevel = -18;

std::size_t Frames(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

// Swing holds back the middle of every beat.
double SecondsAt(const Recipe& recipe, double beat) {
    // Whole beats stay put and the middle moves by half the swing: at tempo 120 and swing 0.2,
    // beat 0.5 sounds at 0.3 seconds instead of 0.25.
    const double fromMiddle = std::abs(beat - std::floor(beat) - 0.5);
    return (beat + recipe.swing * (0.5 - fromMiddle)) * 60 / recipe.tempo;
}

struct Desk {
    explicit Desk(std::size_t frames) : dry(2 * frames), room(frames) {}

    void Add(const std::vector<float>& samples, std::size_t at, const Instrument& instrument, float strength) {
        const float gain = instrument.gain * strength;
        // Pan from -1 to 1 becomes a quarter circle, so the total power is the same everywhere;
        // the centre gives each side 0.71 of the gain.
        const float angle = (instrument.pan + 1) * std::numbers::pi_v<float> / 4;
        const float left = gain * std::cos(angle);
        const float right = gain * std::sin(angle);
        for (std::size_t i = 0; i < samples.size() && at + i < room.size(); ++i) {
            dry[2 * (at + i)] += samples[i] * left;
            dry[2 * (at + i) + 1] += samples[i] * right;
            room[at + i] += samples[i] * gain * instrument.room;
        }
    }

    Stereo dry;
    std::vector<float> room;
};

// In a loop, a short track goes round until the longest has ended.
void PlayTrack(const Recipe& recipe, const Track& track, Desk& desk) {
    // The margin keeps rounding from starting a round too many: an 8-beat loop plays a 4-beat
    // track at 0 and 4, and 8 is past 7.999.
    const double end = (recipe.loop ? recipe.Beats() : track.beats) - 1e-3;
    std::map<std::pair<float, std::size_t>, std::vector<float>> alreadyPlayed;
    for (double round = 0; round < end; round += track.beats) {
        for (const Note& note : track.notes) {
            // Notes have to be in order of their beats, since the first one past the end stops the
            // round.
            if (round + note.beat >= end) break;
            const double start = SecondsAt(recipe, round + note.beat);
            const double length = SecondsAt(recipe, round + note.beat + note.beats) - start;
            std::vector<float>& samples = alreadyPlayed[{note.pitch, Frames(length)}];
            if (samples.empty()) samples = Synthesize(track.instrument, note.pitch, length);
            desk.Add(samples, Frames(start), track.instrument, note.strength);
        }
    }
}

// The line is a ring that gives back what went in one delay ago. Each trip keeps at most 0.76 of
// it and dulls the high tones, so the echoes die away.
void AddEchoes(const std::vector<float>& input, std::size_t delay, std::vector<float>& output) {
    constexpr float kFeedback = 0.76f;
    constexpr float kBrightness = 0.6f;
    std::vector<float> line(delay);
    float dulled = 0;
    for (std::size_t i = 0, at = 0; i < input.size(); ++i, at = at + 1 == delay ? 0 : at + 1) {
        output[i] += line[at] / 4;
        dulled += (line[at] - dulled) * kBrightness;
        line[at] = input[i] + dulled * kFeedback;
    }
}

// An all-pass filter, which smears a click in time but keeps the balance of tones: a lone 1 comes
// out as -0.5 at once, 0.75 after one delay, then 0.375.
void Diffuse(std::vector<float>& samples, std::size_t delay) {
    std::vector<float> line(delay);
    for (std::size_t i = 0, at = 0; i < samples.size(); ++i, at = at + 1 == delay ? 0 : at + 1) {
        const float stored = samples[i] + line[at] / 2;
        samples[i] = line[at] - stored / 2;
        line[at] = stored;
    }
}

// Each ear has delays of its own, which makes the room wide.
void AddRoom(Desk& desk) {
    for (const std::size_t side : {0, 1}) {
        std::vector<float> wet(desk.room.size());
        for (const std::size_t delay : {1103, 1259, 1409, 1583}) AddEchoes(desk.room, delay + 37 * side, wet);
        for (const std::size_t delay : {523, 211}) Diffuse(wet, delay + 13 * side);
        for (std::size_t i = 0; i < wet.size(); ++i) desk.dry[2 * i + side] += wet[i];
    }
}

// What rings on past the end is heard over the beginning, so the loop has no seam.
void FoldTail(Stereo& sound, std::size_t frames) {
    // The span is even, so left folds onto left, and a tail longer than the loop wraps more than
    // once.
    for (std::size_t i = 2 * frames; i < sound.size(); ++i) sound[i % (2 * frames)] += sound[i];
    sound.resize(2 * frames);
}

void TrimSilence(Stereo& sound) {
    while (!sound.empty() && std::max(std::abs(sound.back()), std::abs(sound[sound.size() - 2])) < kInaudible) {
        sound.resize(sound.size() - 2);
    }
}

// The level of the loudest tenth of a second. Deep tones count for less, as they do to the ear.
float Loudness(const Stereo& sound) {
    // Taking away the slow bass follower leaves the higher tones, whose power is then averaged.
    constexpr float kBassFollow = 0.02f;
    constexpr float kPowerFollow = 10.f / kSampleRate;
    float bass = 0, power = 0, most = 0;
    for (std::size_t i = 0; i < sound.size(); i += 2) {
        const float middle = (sound[i] + sound[i + 1]) / 2;
        bass += (middle - bass) * kBassFollow;
        power += ((middle - bass) * (middle - bass) - power) * kPowerFollow;
        most = std::max(most, power);
    }
    return std::sqrt(most);
}

void Level(Stereo& sound, float decibels) {
    const float peak = std::abs(std::ranges::max(sound, {}, [](float sample) { return std::abs(sample); }));
    if (peak == 0) throw std::runtime_error("the recipe is silent");
    // The smaller gain wins: for a target of 0.178, a loudness of 0.089 asks for 2, but a peak of
    // 0.6 allows only 1.42.
    const float gain = std::min(std::pow(10.f, decibels / 20) / Loudness(sound), kCeiling / peak);
    for (float& sample : sound) sample *= gain;
}

}  // namespace

Stereo MixDown(const Recipe& recipe) {
    const double seconds = SecondsAt(recipe, recipe.Beats());
    Desk desk(Frames(seconds + kTailSeconds));
    for (const Track& track : recipe.tracks) PlayTrack(recipe, track, desk);
    AddRoom(desk);

    Stereo sound = std::move(desk.dry);
    if (recipe.loop) FoldTail(sound, Frames(seconds));
    Level(sound, recipe.loudness + (recipe.loop ? kMusicLevel : kEffectLevel));
    if (!recipe.loop) TrimSilence(sound);
    return sound;
}

std::string EncodeWave(const Stereo& sound) {
    constexpr int kChannels = 2;
    constexpr int kSampleBytes = 2;
    std::string wave;
    const auto put = [&](int bytes, std::initializer_list<std::size_t> numbers) {
        for (const std::size_t number : numbers) {
            for (int i = 0; i < bytes; ++i) wave += static_cast<char>(number >> 8 * i);
        }
    };
    const std::size_t dataBytes = sound.size() * kSampleBytes;
    wave += "RIFF";
    put(4, {36 + dataBytes});
    wave += "WAVEfmt ";
    put(4, {16});
    put(2, {1, kChannels});
    put(4, {kSampleRate, kSampleRate * kChannels * kSampleBytes});
    put(2, {kChannels * kSampleBytes, 8 * kSampleBytes});
    wave += "data";
    put(4, {dataBytes});
    // A negative number wraps in the conversion, and its low two bytes are its two's complement
    // form: -1 is written as FF FF.
    for (const float sample : sound) put(kSampleBytes, {static_cast<std::size_t>(std::lround(sample * INT16_MAX))});
    return wave;
}

}  // namespace tools::sound
