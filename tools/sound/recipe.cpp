/*
 * Turns a sound's text file into a Recipe in one pass, so a name has to be defined before the
 * statement that uses it. The file is split into statements, and Reader carries them out in order,
 * keeping instruments and phrases by name and adding a track for each "play". An included file
 * runs through the same Reader, so its definitions and tracks join the others. Problems are thrown
 * where they are found and gain their file and line on the way out through ReadFile.
 */
#include "sound/recipe.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <span>
#include <sstream>

#include <fmt/format.h>

namespace tools::sound {
namespace {

using Words = std::vector<std::string>;

constexpr double kBeatsInBar = 4;
constexpr float kSoftHit = 0.45f;

struct Statement {
    int line = 0;
    Words words;
};

// ReadFile adds the position only to a std::runtime_error, so an error of an unrelated type would
// lose it.
[[noreturn]] void Fail(std::string_view problem, std::string_view word) {
    throw std::runtime_error(fmt::format("{} \"{}\"", problem, word));
}

template <class Map>
auto& Named(Map& map, const std::string& name, std::string_view kind) {
    const auto found = map.find(name);
    if (found == map.end()) Fail(fmt::format("unknown {}", kind), name);
    return found->second;
}

float Number(std::string_view word) {
    const char* end = word.data() + word.size();
    float number = 0;
    // from_chars takes no leading plus, so that is stepped over. The word must be used up, which
    // turns down "3x", and isfinite turns down "inf" and "nan", which from_chars accepts.
    const auto [stop, error] = std::from_chars(word.data() + word.starts_with('+'), end, number);
    if (error != std::errc() || stop != end || !std::isfinite(number)) Fail("expected a number, not", word);
    return number;
}

// "C4" is 60; "F#5" and "Bb2" have accidentals.
float Pitch(std::string_view word) {
    // The index in this string is the number of semitones above C, with blanks for the black keys.
    // F is 5, so "F#5" gives 5 + 1 + 12 * (5 + 1) = 78.
    constexpr std::string_view kKeys = "C D EF G A B";
    const std::size_t key = word.size() < 2 ? kKeys.npos : kKeys.find(word[0]);
    if (key == kKeys.npos) Fail("expected a note, not", word);
    const int accidental = (word[1] == '#') - (word[1] == 'b');
    return static_cast<float>(key) + accidental + 12 * (Number(word.substr(accidental ? 2 : 1)) + 1);
}

void Set(Instrument& instrument, const std::string& setting) {
    using I = Instrument;
    static const std::map<std::string, Wave> kWaves{
        {"sine", Wave::Sine}, {"triangle", Wave::Triangle}, {"square", Wave::Square}, {"saw", Wave::Saw}};
    // clang-format off
    static const std::map<std::string, float I::*> kNumbers{
        {"detune", &I::detune}, {"noise", &I::noise},
        {"fm", &I::fm}, {"fmRatio", &I::fmRatio}, {"fmDecay", &I::fmDecay},
        {"bend", &I::bend}, {"bendTime", &I::bendTime}, {"slide", &I::slide},
        {"vibrato", &I::vibrato}, {"vibratoRate", &I::vibratoRate},
        {"cutoff", &I::cutoff}, {"sweep", &I::sweep}, {"sweepTime", &I::sweepTime},
        {"resonance", &I::resonance}, {"highpass", &I::highpass},
        {"attack", &I::attack}, {"decay", &I::decay}, {"sustain", &I::sustain}, {"release", &I::release},
        {"gain", &I::gain}, {"pan", &I::pan}, {"room", &I::room}, {"step", &I::step}};
    // clang-format on

    const std::size_t equals = setting.find('=');
    if (equals == setting.npos) Fail("expected name=value, not", setting);
    const std::string name = setting.substr(0, equals);
    const std::string value = setting.substr(equals + 1);
    if (name == "wave") {
        instrument.wave = Named(kWaves, value, "wave");
    } else if (name == "pitch") {
        instrument.pitch = Pitch(value);
    } else {
        instrument.*Named(kNumbers, name, "setting") = Number(value);
    }
    // The synthesiser divides by these times, except for step, which at 0 would leave notes
    // without length.
    if (std::min({instrument.step, instrument.attack, instrument.decay, instrument.release, instrument.fmDecay,
                  instrument.bendTime, instrument.sweepTime}) <= 0) {
        Fail("a time must be above 0 in", setting);
    }
}

// A line that starts with a blank goes on with the statement before it.
std::vector<Statement> ReadStatements(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) Fail("cannot read", file.string());
    std::vector<Statement> statements;
    std::string text;
    for (int line = 1; std::getline(stream, text); ++line) {
        std::istringstream words(text);
        bool continues = text.starts_with(' ') && !statements.empty();
        // A statement is only added once there is a word for it, so blank and comment lines leave
        // none and Read can rely on words[0]. A "#" inside a word, as in "F#5", starts no comment.
        for (std::string word; words >> word && !word.starts_with('#'); continues = true) {
            if (!continues) statements.push_back({line, {}});
            statements.back().words.push_back(word);
        }
    }
    return statements;
}

class Reader {
public:
    Recipe recipe;

    void ReadFile(const std::filesystem::path& file) {
        for (const Statement& statement : ReadStatements(file)) {
            try {
                Read(statement.words, file.parent_path());
            } catch (const std::runtime_error& error) {
                // An error from an included file passes through here once for each level, so its
                // message lists the outer file first.
                throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), statement.line, error.what()));
            }
        }
    }

private:
    void Read(const Words& words, const std::filesystem::path& folder) {
        static const std::map<std::string, float Recipe::*> kNumbers{
            {"tempo", &Recipe::tempo}, {"swing", &Recipe::swing}, {"loudness", &Recipe::loudness}};

        const std::string& verb = words[0];
        if (verb == "loop") {
            recipe.loop = true;
            return;
        }
        if (words.size() < 2) Fail("something must follow", verb);
        const std::string& subject = words[1];
        // Words before the colon are settings and those after it are notes. Without a colon, notes
        // stays empty.
        const auto colon = std::find(words.begin() + 2, words.end(), ":");
        const std::span<const std::string> settings(words.begin() + 2, colon);
        const Words notes(colon + (colon != words.end()), words.end());

        if (verb == "include") {
            // The path is taken from the folder of the including file, not from the working
            // directory.
            ReadFile(folder / subject);
        } else if (verb == "instrument") {
            instruments[subject] = Tuned({}, settings);
        } else if (verb == "phrase") {
            phrases[subject] = Expand(notes);
        } else if (verb == "play") {
            // The track gets its own copy of the instrument, so these settings change no other
            // track, and defining the name again later leaves this one alone.
            recipe.tracks.push_back(Arrange(Tuned(Named(instruments, subject, "instrument"), settings), Expand(notes)));
        } else {
            recipe.*Named(kNumbers, verb, "statement") = Number(subject);
            if (recipe.tempo <= 0) Fail("the tempo must be above 0, not", subject);
        }
    }

    static Instrument Tuned(Instrument instrument, std::span<const std::string> settings) {
        for (const std::string& setting : settings) Set(instrument, setting);
        return instrument;
    }

    // Writes out "@phrase" and "anything*times".
    Words Expand(const Words& words) const {
        Words expanded;
        for (const std::string& word : words) {
            const std::size_t star = word.find('*');
            const std::string what = word.substr(0, star);
            // Phrases are stored already written out, so one lookup is enough even when a phrase
            // was built from others.
            const Words once = what.starts_with('@') ? Named(phrases, what.substr(1), "phrase") : Words{what};
            // The count loses any fraction, and a count of 0 drops the word.
            for (int left = star == word.npos ? 1 : Number(word.substr(star + 1)); left > 0; --left) {
                std::ranges::copy(once, std::back_inserter(expanded));
            }
        }
        return expanded;
    }

    static Track Arrange(const Instrument& instrument, const Words& words) {
        Track track{.instrument = instrument};
        // Index of the first note that the current step lengthens. A chord or a rest moves it to
        // the end of the notes before any are struck, while "-" leaves it. With a step of 0.5,
        // "C4,E4 - . G4" holds C4 and E4 for 1 beat, lengthens nothing during the rest and starts
        // G4 at beat 1.5.
        std::size_t firstHeld = 0;
        float transpose = 0;
        for (const std::string& word : words) {
            if (word == "|") {
                CheckBarLine(track.beats);
            } else if (word.starts_with('^')) {
                // Replaces the earlier shift instead of adding to it, and lasts until the next
                // "^".
                transpose = Number(word.substr(1));
            } else {
                if (word != "-") firstHeld = track.notes.size();
                if (word != "-" && word != ".") Strike(track, word, transpose);
                for (Note& held : std::span(track.notes).subspan(firstHeld)) held.beats += instrument.step;
                track.beats += instrument.step;
            }
        }
        if (track.notes.empty()) throw std::runtime_error("there are no notes to play");
        return track;
    }

    static void Strike(Track& track, const std::string& chord, float transpose) {
        std::istringstream names(chord);
        for (std::string name; std::getline(names, name, ',');) {
            const bool hit = name == "x" || name == "o";
            track.notes.push_back({.beat = track.beats,
                                   .pitch = (hit ? track.instrument.pitch : Pitch(name)) + transpose,
                                   .strength = name == "o" ? kSoftHit : 1});
        }
    }

    static void CheckBarLine(double beat) {
        // The remainder is measured from the nearest multiple of four, so a sum of rounded steps
        // passes on either side: 3.9996 gives -0.0004.
        if (std::abs(std::remainder(beat, kBeatsInBar)) < 1e-3) return;
        throw std::runtime_error(fmt::format("bar {} is not four beats long", std::round(beat / kBeatsInBar)));
    }

    std::map<std::string, Instrument> instruments;
    std::map<std::string, Words> phrases;
};

}  // namespace

// Needs at least one track, which ReadRecipe ensures.
double Recipe::Beats() const {
    return std::ranges::max(tracks, {}, &Track::beats).beats;
}

Recipe ReadRecipe(const std::filesystem::path& file) {
    Reader reader;
    reader.ReadFile(file);
    if (reader.recipe.tracks.empty()) Fail("nothing is played in", file.string());
    // A member of a local is not moved on return by itself, so without std::move the tracks would
    // be copied.
    return std::move(reader.recipe);
}

}  // namespace tools::sound
