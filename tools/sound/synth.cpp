/*
 * Renders one note to mono samples. For each sample the pitch offset steers one or two
 * oscillators, noise is blended in, and the result passes a low-pass, a high-pass and the
 * envelope. Oscillators and filters carry state from one sample to the next, so they must be
 * called once per sample, in order, and start afresh with each note.
 */
#include "sound/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace tools::sound {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
// 19845 Hz, short of half the sample rate, where the filter's tangent would blow up. It also keeps
// a step below half a turn, so the two zones in EdgeCorrection cannot overlap.
constexpr float kHighestFrequency = 0.45f * kSampleRate;

float Wrap(float phase) {
    return phase - std::floor(phase);
}

// Rounds off the jump of a saw or a square, which would otherwise fold back as harsh aliases.
float EdgeCorrection(float phase, float step) {
    // At phase 0 this is -1, which lifts the saw from -1 to 0; just before phase 1 the other
    // branch brings it from 1 to 0, so both sides meet.
    if (phase < step) return -std::pow(1 - phase / step, 2.f);
    if (phase > 1 - step) return std::pow(1 - (1 - phase) / step, 2.f);
    return 0;
}

float Oscillate(Wave wave, float phase, float step) {
    const auto saw = [step](float at) { return 2 * at - 1 - EdgeCorrection(at, step); };
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTurn * phase);
        case Wave::Triangle:
            return 1 - 4 * std::abs(Wrap(phase + 0.25f) - 0.5f);
        case Wave::Square:
            // Two saws half a turn apart differ by a constant 1 or -1 away from the edges, which
            // gives a square of ±0.6.
            return 0.6f * (saw(Wrap(phase + 0.5f)) - saw(phase));
        case Wave::Saw:
            return saw(phase);
    }
    return 0;
}

class Oscillator {
public:
    float Next(const Instrument& instrument, float pitch, float time) {
        const float step = std::min(440 * std::exp2((pitch - 69) / 12), kHighestFrequency) / kSampleRate;
        // The division turns fm from radians into turns, the unit of phase.
        const float depth = instrument.fm * std::exp(-time / instrument.fmDecay) / kTurn;
        const float value = Oscillate(instrument.wave, Wrap(phase + depth * std::sin(kTurn * modulator)), step);
        // Adding up steps keeps the wave unbroken while the pitch moves; working the phase out
        // from time would make it jump.
        phase = Wrap(phase + step);
        modulator = Wrap(modulator + step * instrument.fmRatio);
        return value;
    }

private:
    float phase = 0;
    float modulator = 0;
};

// A state-variable filter, which stays stable while its cut-off moves.
class Filter {
public:
    struct Output {
        float low = 0;
        float high = 0;
    };

    Output Next(float input, float cutoff, float resonance) {
        const float g = std::tan(kTurn / 2 * std::clamp(cutoff, 1.f, kHighestFrequency) / kSampleRate);
        // Without resonance this is the square root of 2, which gives no peak at the cut-off. The
        // cap keeps some damping, so that ringing dies away.
        const float damping = std::numbers::sqrt2_v<float> * (1 - std::min(resonance, 0.95f));
        const float high = (input - (damping + g) * bandState - lowState) / (1 + g * (g + damping));
        const float band = g * high + bandState;
        const float low = g * band + lowState;
        bandState = g * high + band;
        lowState = g * band + low;
        return {low, high};
    }

private:
    float bandState = 0;
    float lowState = 0;
};

float PitchOffset(const Instrument& instrument, float time) {
    return instrument.bend * std::exp(-time / instrument.bendTime) + instrument.slide * time +
           instrument.vibrato * std::sin(kTurn * instrument.vibratoRate * time);
}

float Envelope(const Instrument& instrument, float time, float heldFor) {
    const float rise = std::min(time / instrument.attack, 1.f);
    const float decayed = std::exp(-std::max(time - instrument.attack, 0.f) / instrument.decay);
    // Stays 1 while the note is held. As a factor of its own, it also lets a note shorter than its
    // attack fade from the level it has reached.
    const float fall = 1 - std::clamp((time - heldFor) / instrument.release, 0.f, 1.f);
    return rise * std::lerp(instrument.sustain, 1.f, decayed) * fall * fall;
}

}  // namespace

std::vector<float> Synthesize(const Instrument& instrument, float pitch, float seconds) {
    std::vector<float> samples(static_cast<std::size_t>((seconds + instrument.release) * kSampleRate));
    Oscillator first, second;
    Filter lowPass, highPass;
    // The default seed gives every note the same noise, so equal arguments give equal samples.
    std::minstd_rand hiss;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float time = static_cast<float>(i) / kSampleRate;
        const float pitchNow = pitch + PitchOffset(instrument, time);
        float value = first.Next(instrument, pitchNow - instrument.detune / 2, time);
        if (instrument.detune != 0) {
            value = (value + second.Next(instrument, pitchNow + instrument.detune / 2, time)) / 2;
        }
        value = std::lerp(value, 2.f * hiss() / static_cast<float>(hiss.max()) - 1, instrument.noise);
        // With a cutoff of 500 and a sweep of 2, the filter starts at 2000 Hz and settles towards
        // 500.
        const float cutoff = instrument.cutoff * std::exp2(instrument.sweep * std::exp(-time / instrument.sweepTime));
        value = lowPass.Next(value, cutoff, instrument.resonance).low;
        samples[i] = highPass.Next(value, instrument.highpass, 0).high * Envelope(instrument, time, seconds);
    }
    return samples;
}

}  // namespace tools::sound
