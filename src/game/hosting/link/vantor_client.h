// The link to the master server of a phone, a room server or a spawner. It is up for as long as its object is active.
#pragma once

#include "game/hosting/link/vantor_endpoint.h"

namespace game::hosting {

class VantorClient final : public VantorEndpoint {
public:
    bool AutoReconnect = true;
    float ReconnectDelayInSeconds = 5;

    void StartVantor() override;
    void StartVantor(std::string address);
    void StopVantor() override;

    // With no link nothing is sent, and the callback is never called.
    template <std::derived_from<Message> T>
    void Send(const T& message, CallbackHandler callback = {}) {
        if (!transport.IsConnected()) return Log::Error("[VantorClient] - Client not connected!");
        vantorNetworkConnection.Send(PackRequest(kConnectionId, message, std::move(callback)));
    }

private:
    static constexpr ConnectionId kConnectionId = 0;

    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override { StopVantor(); }
    void OnQuit() override;
    bool TransportSend(ConnectionId, ByteView packet) override { return transport.ClientSend(packet); }

    void OnConnected();
    void OnDisconnected();
    void KeepAlive();

    VantorNetworkConnection vantorNetworkConnection;
    double reconnectTimer = 0;  // game time of the next attempt
    double nextHeartbeatAt = 0;
    std::optional<double> unansweredSince;
};

}  // namespace game::hosting
