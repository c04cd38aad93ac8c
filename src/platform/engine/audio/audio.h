// What a device is sounding, as plain state. A mixer, where there is one, reads it and makes it heard.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/fwd.h"

namespace platform::engine {

// One playing of a clip. It sounds until the clip ends or its owner lets go of it.
struct Voice {
    std::string clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;
};

// The asset behind a clip's name: "Hit ball.mp3" is "sounds/hit_ball.wav", "music/home" is "sounds/music/home.wav".
// A name below "modes/" stays there, with the rest of its mini-game.
std::string ClipFile(std::string_view clip);
// In seconds; 0, with a log line, for a clip that is missing or damaged.
double ClipLength(std::string_view clip);

class Audio {
public:
    static Audio& Instance();

    [[nodiscard]] std::shared_ptr<Voice> Start(Voice voice);
    // Those that still have an owner, oldest first.
    std::vector<std::shared_ptr<const Voice>> Voices() const;

private:
    std::vector<std::weak_ptr<const Voice>> voices;
};

}  // namespace platform::engine
