/*
 * Feeds small recipes through ReadRecipe and MixDown and measures the samples that come out, since
 * pitch and timing are easier to state than wave data. Read supplies the instrument line that each
 * recipe needs, and Frequency turns a stretch of sound into hertz. The last test leaves recipes
 * aside and checks the levels of the wave files among the assets.
 */
#include <gmock/gmock.h>

#include "sound/mixdown.h"
#include "sound/synth.h"
#include "support/test_device.h"

namespace tools::sound {
namespace {

Recipe Read(const std::string& statements) {
    const support::TempFolder folder;
    folder.Write("test.sound", "instrument tone sustain=1 room=0\n" + statements);
    return ReadRecipe(folder.Path() / "test.sound");
}

// Counts the rising zero crossings of the left side.
double Frequency(const Stereo& sound, double from, double to) {
    // Left and right samples alternate, so 2 * frame is the left one and + 2 the next left one.
    // The window must therefore end before the sound's last frame.
    int crossings = 0;
    for (int frame = from * kSampleRate; frame < to * kSampleRate; ++frame) {
        crossings += sound.at(2 * frame) <= 0 && sound.at(2 * frame + 2) > 0;
    }
    return crossings / (to - from);
}

TEST(Recipe, NotesSoundAtTheirPitchAndTime) {
    const Stereo sound = MixDown(Read("tempo 120\nphrase a : A4 -\nplay tone : @a ^12 @a*2\n  ^0 Bb3 - | # the end"));
    // At tempo 120 the eight steps fill 2 s, 0.25 s each: A4 from 0, A5 from 0.5, Bb3 from 1.5.
    // One crossing too many in 0.4 s is 2.5 Hz, which the tolerance of 3 allows.
    EXPECT_NEAR(Frequency(sound, 0.1, 0.5), 440, 3);
    EXPECT_NEAR(Frequency(sound, 0.6, 1.0), 880, 3);
    EXPECT_NEAR(Frequency(sound, 1.6, 2.0), 233, 3);
}

TEST(Recipe, ALoopIsAsLongAsItsLongestTrackAndTheOthersGoRound) {
    const Stereo sound = MixDown(Read("loop\nplay tone step=1 : A4 .\nplay tone step=1 : . A5 . ."));
    EXPECT_EQ(sound.size(), 2u * 4 * kSampleRate);
    // The first track lasts 2 s and the second 4 s, so the A4 heard here is from the first track's
    // second round.
    EXPECT_NEAR(Frequency(sound, 2.2, 2.9), 440, 3);
}

TEST(Recipe, AMistakeIsReportedWithItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"play harp : C4", "unknown instrument \"harp\""},
        {"play tone shine=1 : C4", "unknown setting \"shine\""},
        {"play tone gain=loud : C4", "expected a number"},
        {"play tone step=0 : C4", "a time must be above 0"},
        {"play tone : H4", "expected a note"},
        {"play tone : @chorus", "unknown phrase"},
        {"play tone : C4*8 | C4*7 |", "bar 2 is not four beats long"},
        {"play tone : . .", "there are no notes"},
        {"tempo", "something must follow"},
    };
    for (const auto& [statement, problem] : cases) {
        EXPECT_THAT([&] { Read(statement); }, testing::ThrowsMessage<std::runtime_error>(
                                                  testing::HasSubstr(std::string("test.sound:2: ") + problem)));
    }
}

TEST(Sounds, EveryRenderedOneIsLoudEnoughAndNeverClips) {
    const support::TestDevice device;
    const platform::Assets& assets = platform::Assets::Instance();
    int checked = 0;
    for (const std::string folder : {"sounds", "sounds/music"}) {
        for (const std::string& name : assets.List(folder)) {
            if (!name.ends_with(".wav")) continue;
            const std::string wave = assets.Read(folder + "/" + name);
            int peak = 0;
            for (std::size_t at = 44; at < wave.size(); at += 2) {
                // Samples are little-endian: the high byte carries the sign, and the mask keeps
                // the low byte from being negative. Bytes 00 80 give -32768.
                peak = std::max(peak, std::abs(static_cast<std::int16_t>(wave[at + 1] * 256 + (wave[at] & 0xFF))));
            }
            EXPECT_THAT(peak / 32768.0, testing::AllOf(testing::Gt(0.25), testing::Lt(0.9))) << name;
            ++checked;
        }
    }
    // Without this, folders that list no wave files would pass.
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace tools::sound
