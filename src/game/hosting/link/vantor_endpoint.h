// What both ends of the master server's link do as components: start, stop and keep each other company.
#pragma once

#include "game/hosting/protocol/vantor_common.h"

namespace game::hosting {

enum class ConnectState { None, Connecting, Connected, Disconnected };

class VantorEndpoint : public VantorCommon {
public:
    // A client sends a bare Message this often, and the server echoes it. Either end gives the other up after
    // kLongestSilence. Both are real seconds.
    static constexpr double kHeartbeatInterval = 5;
    static constexpr double kLongestSilence = 30;

    bool DontDestroy = true;
    bool AutoStart = true;
    // Where the server listens, or the client connects.
    std::string networkAddress = "localhost";
    std::uint16_t port = 0;

    virtual void StartVantor() = 0;
    virtual void StopVantor() = 0;
    bool isConnected() const { return connectState == ConnectState::Connected; }

protected:
    void OnStart() override {
        if (DontDestroy && !Self().Parent()) Self().KeepAcrossScenes();
        if (AutoStart) StartVantor();
    }

    ConnectState connectState = ConnectState::None;
};

}  // namespace game::hosting
