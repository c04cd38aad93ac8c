// A sound as it is written down in assets/sounds. docs/sound.md describes the format.
#pragma once

#include <filesystem>
#include <vector>

namespace tools::sound {

enum class Wave { Sine, Triangle, Square, Saw };

// Times are in seconds, intervals in semitones and frequencies in hertz.
struct Instrument {
    Wave wave = Wave::Sine;
    float pitch = 60;  // what "x" plays, as a MIDI note
    float detune = 0;  // of a second oscillator
    float noise = 0;   // its share against the wave

    float fm = 0;
    float fmRatio = 1;
    float fmDecay = 1;

    float bend = 0;  // where the pitch starts from
    float bendTime = 0.05f;
    float slide = 0;  // a second
    float vibrato = 0;
    float vibratoRate = 6;

    float cutoff = 12000;
    float sweep = 0;  // octaves above the cut-off that the filter starts from
    float sweepTime = 0.1f;
    float resonance = 0;
    float highpass = 20;

    float attack = 0.004f;
    float decay = 0.2f;
    float sustain = 0;
    float release = 0.08f;

    float gain = 1;
    float pan = 0;
    float room = 0.1f;
    float step = 0.5f;  // beats to each written note
};

struct Note {
    double beat = 0;
    double beats = 0;
    float pitch = 0;
    float strength = 1;
};

struct Track {
    Instrument instrument;
    std::vector<Note> notes;
    double beats = 0;
};

struct Recipe {
    float tempo = 60;  // so that an effect's beats are seconds
    float swing = 0;
    float loudness = 0;  // decibels away from the level of the other sounds
    bool loop = false;
    std::vector<Track> tracks;

    double Beats() const;
};

// Throws an error that names the file and the line.
Recipe ReadRecipe(const std::filesystem::path& file);

}  // namespace tools::sound
