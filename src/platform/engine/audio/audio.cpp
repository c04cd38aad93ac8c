/*
 * Maps clip names to asset files, measures their length and keeps track of the voices in use.
 * Start gives the caller the only owning pointer and keeps a weak one, so a voice leaves Voices as
 * soon as its owner lets go of it.
 */
#include "platform/engine/audio/audio.h"

#include <cctype>
#include <cstring>

#include "platform/engine/runtime.h"

namespace platform::engine {
namespace {

// The asset cache keys on type and path, so a type of its own keeps these entries apart from
// anything else made from the same file.
struct Duration {
    double seconds = 0;
};

// The sound renderer writes the plain header, with the samples straight after it.
Duration MeasureWave(const std::string& file) {
    constexpr std::size_t kByteRateAt = 28;
    constexpr std::size_t kHeaderSize = 44;
    const std::string wave = Assets::Instance().Exists(file) ? Assets::Instance().Read(file) : "";
    std::uint32_t byteRate = 0;
    if (wave.size() >= kHeaderSize && wave.starts_with("RIFF")) {
        std::memcpy(&byteRate, &wave[kByteRateAt], sizeof byteRate);
    }
    // Zero stands for a missing file, a short one or one without the RIFF mark, and must not reach
    // the division. Otherwise 88200 bytes of samples at 44100 bytes per second last 2 seconds.
    if (byteRate == 0) {
        Log::Error("The sound {} is missing or damaged", file);
        return {};
    }
    return {static_cast<double>(wave.size() - kHeaderSize) / byteRate};
}

}  // namespace

std::string ClipFile(std::string_view clip) {
    std::string stem(clip.substr(0, clip.rfind('.')));
    for (char& letter : stem) letter = letter == ' ' ? '_' : std::tolower(static_cast<unsigned char>(letter));
    return (stem.starts_with("modes/") ? "" : "sounds/") + stem + ".wav";
}

double ClipLength(std::string_view clip) {
    // A failed measurement is cached as 0 too, so the error is not logged again until the cache is
    // cleared.
    return Assets::Instance().Cached<Duration>(ClipFile(clip), MeasureWave)->seconds;
}

Audio& Audio::Instance() {
    return Service<Audio>();
}

std::shared_ptr<Voice> Audio::Start(Voice voice) {
    // Expired entries are cleared here so that the list does not grow with every sound.
    std::erase_if(voices, [](const auto& other) { return other.expired(); });
    auto started = std::make_shared<Voice>(std::move(voice));
    voices.push_back(started);
    return started;
}

std::vector<std::shared_ptr<const Voice>> Audio::Voices() const {
    std::vector<std::shared_ptr<const Voice>> owned;
    for (const auto& voice : voices) {
        if (auto locked = voice.lock()) owned.push_back(std::move(locked));
    }
    return owned;
}

}  // namespace platform::engine
