// The pool of channels that short effects share.
#pragma once

#include <array>
#include <functional>
#include <set>

#include "platform/engine/audio/audio.h"

namespace platform::engine {

class AudioPlayer {
public:
    static constexpr int numChannels = 8;

    static AudioPlayer& Instance();

    // The player's sound switch, asked at every play.
    std::function<bool()> isSoundOn = [] { return true; };

    // Only a loaded clip plays. One that is missing is logged, and can be tried again.
    void Load(const std::string& clip);
    void UnLoad(const std::string& clip) { loaded.erase(clip); }

    // Cuts whatever the channel was playing, even when the new clip stays silent.
    void Play(int channel, Voice voice);
    void Stop(int channel) { streams.at(channel).reset(); }
    // Null for an idle channel. A clip that ended by itself stays until its channel is used again.
    const Voice* Stream(int channel) const { return streams.at(channel).get(); }

    void Pause();
    void Resume();
    // With this off, what was paused is dropped instead of resumed.
    bool GetSound() const { return sound; }
    void SetSound(bool flag) { sound = flag; }

private:
    std::set<std::string> loaded;
    std::array<std::shared_ptr<Voice>, numChannels> streams;
    bool paused = false;
    bool sound = true;
};

}  // namespace platform::engine
