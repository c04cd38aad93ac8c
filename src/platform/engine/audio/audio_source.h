// Plays music, stingers and a scene's own sounds, outside the pool. It falls silent when it is disabled.
#pragma once

#include "platform/engine/audio/audio.h"
#include "platform/engine/component.h"
#include "platform/engine/describe.h"

namespace platform::engine {

class AudioSource : public Component {
public:
    std::string clip;
    float volume = 1;  // also changes what is already playing
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;

    // Starts `clip` from its beginning.
    void Play();
    // Plays another clip once, over whatever is playing.
    void PlayOneShot(const std::string& oneShot);
    void Stop() { playing.clear(); }
    bool IsPlaying() const;

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    struct Playing {
        std::shared_ptr<Voice> voice;
        double endsAt = 0;  // in real time

        bool HasEnded() const;
    };

    void OnEndOfFrame() override;
    void Start(const std::string& name, bool looping);

    std::vector<Playing> playing;
};
BOOST_DESCRIBE_STRUCT(AudioSource, (), (clip, volume, pitch, loop, playOnEnable))

}  // namespace platform::engine
