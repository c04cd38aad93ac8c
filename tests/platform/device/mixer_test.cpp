#include "platform/device/audio/mixer.h"

#include <fstream>
#include <thread>

#include "support/test_device.h"

namespace platform::device {
namespace {

// Records what the speakers would get, many times faster than they would.
class Speakers : public support::DeviceTest {
protected:
    Speakers() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", tape.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);
    }

    // The peak of about the next half second. A recording that has stalled fails the test.
    float Listen() const {
        constexpr std::size_t kHalfSecond = 44100 * sizeof(float);
        const std::size_t from = std::filesystem::file_size(tape) / sizeof(float) * sizeof(float);
        for (int patience = 10'000; std::filesystem::file_size(tape) < from + kHalfSecond; --patience) {
            if (patience == 0) throw std::runtime_error("nothing is being recorded");
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        std::vector<float> samples(kHalfSecond / sizeof(float));
        // Only that stretch: on a busy machine the tape grows faster than all of it can be read.
        std::ifstream(tape, std::ios::binary).seekg(from).read(reinterpret_cast<char*>(samples.data()), kHalfSecond);
        return std::max(std::ranges::max(samples), -std::ranges::min(samples));
    }

    // What was mixed before a change is still on its way to the tape.
    float ListenOnceSettled() const {
        Listen();
        return Listen();
    }

    support::TempFolder folder;
    std::filesystem::path tape = folder.Path() / "tape.raw";
};

TEST_F(Speakers, ATuneIsHeardWhileItIsOwnedSwitchedOnAndNotPaused) {
    Mixer mixer;
    auto tune = Audio::Instance().Start({.clip = "music/waiting_room", .loop = true});
    const auto heard = [&] {
        if (!device.runtime.IsPaused()) mixer.OnStepped();
        return ListenOnceSettled() > 0.05f;
    };
    EXPECT_TRUE(heard());
    tune->volume = 0;
    EXPECT_FALSE(heard());
    tune->volume = 1;
    EXPECT_TRUE(heard());
    device.runtime.SetPaused(true);
    EXPECT_FALSE(heard());
    device.runtime.SetPaused(false);
    EXPECT_TRUE(heard());
    tune.reset();
    mixer.OnStepped();
    // The fade takes real time.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(heard());
}

TEST_F(Speakers, EightExplosionsAtOnceDoNotClip) {
    Mixer mixer;
    std::vector<std::shared_ptr<Voice>> voices;
    voices.reserve(8);
    for (int i = 0; i < 8; ++i) voices.push_back(Audio::Instance().Start({.clip = "dibomb_explosions", .loop = true}));
    mixer.OnStepped();
    const float peak = std::max({Listen(), Listen(), Listen(), Listen()});
    EXPECT_GT(peak, 0.5f);
    EXPECT_LT(peak, 1);
}

TEST_F(Speakers, ADamagedClipOrNoSoundDeviceMeansSilence) {
    device.AddAsset("sounds/damaged.wav", "RIFF and no more");
    const auto voice = Audio::Instance().Start({.clip = "damaged"});
    for (const char* driver : {"disk", "none"}) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        Mixer mixer;
        mixer.OnStepped();
        mixer.OnStepped();
    }
    EXPECT_EQ(device.Logged("Cannot play damaged"), 1);
    EXPECT_EQ(device.Logged("Playing in silence"), 1);
}

}  // namespace
}  // namespace platform::device
