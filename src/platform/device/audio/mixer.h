// Makes the device's voices heard. Where there is no sound device it does nothing, and the game goes on in silence.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/device/audio/limiter.h"
#include "platform/device/peripheral.h"
#include "platform/engine/audio/audio.h"
#include "platform/engine/ref.h"

namespace platform::device {

class Mixer : public Peripheral, public Referable {
public:
    Mixer();
    ~Mixer() override;

    void OnStepped() override;

private:
    class Samples;

    // A voice keeps its channel until it is dropped, also after its clip has ended.
    struct Channel {
        std::weak_ptr<const Voice> voice;
        std::shared_ptr<Samples> samples;
    };

    void OnPause(bool paused);
    void Start(const std::shared_ptr<const Voice>& voice);
    void Follow(int index);
    std::shared_ptr<Samples> Load(const Voice& voice);

    bool open = false;
    Limiter limiter;
    std::vector<Channel> channels;
    std::map<std::pair<std::string, float>, std::shared_ptr<Samples>> effects;  // by clip and pitch
};

}  // namespace platform::device
