/*
 * Keeps one link to the master server alive and renews it when it drops. Transport events move the
 * connection state, while OnUpdate either sends heartbeats on a live link or retries a missing
 * one. Both a reported disconnect and too long a silence go through OnDisconnected.
 */
#include "game/hosting/link/vantor_client.h"

#include "game/hosting/protocol/vantor_log.h"

namespace game::hosting {

void VantorClient::OnCreate() {
    transport.onClientConnected.Subscribe(this, &VantorClient::OnConnected);
    transport.onClientDisconnected.Subscribe(this, &VantorClient::OnDisconnected);
    transport.onError.Subscribe(this, [](const std::string& error) { VantorLog::Info("[VantorClient] - {}", error); });
    transport.onClientData.Subscribe(this, [this](ByteView packet) {
        // Any packet proves that the server is there, not just the echo of a heartbeat.
        unansweredSince.reset();
        ReceiveOnClient(vantorNetworkConnection, packet);
    });
}

void VantorClient::StartVantor() {
    connectState = ConnectState::Connecting;
    transport.Connect(networkAddress, port);
    VantorLog::Info("[VantorClient] - Connecting to Vantor Server: {}", networkAddress);
    // Also the deadline for this attempt: begun at game time 100 with a delay of 5, it is started
    // anew after 105 if there is still no link and AutoReconnect is on.
    reconnectTimer = Time::Now() + ReconnectDelayInSeconds;
}

void VantorClient::StartVantor(std::string address) {
    if (address.empty()) {
        return Log::Error("[VantorClient] - Address provided in StartVantor is Null or Empty. Not Starting.");
    }
    networkAddress = std::move(address);
    StartVantor();
}

void VantorClient::StopVantor() {
    transport.Disconnect();
    connectState = ConnectState::Disconnected;
    VantorLog::Info("[VantorClient] - Disconnecting from Vantor Server");
}

void VantorClient::OnUpdate() {
    if (isConnected()) {
        KeepAlive();
    } else if (AutoReconnect && reconnectTimer < Time::Now()) {
        VantorLog::Info("[VantorClient] - Trying to reconnect...");
        StartVantor();
    }
    // Runs with or without a link, so requests still waiting when the link drops are checked too.
    CheckCallbackTimeouts();
}

void VantorClient::KeepAlive() {
    if (unansweredSince && Time::Real() - *unansweredSince > kLongestSilence) return OnDisconnected();
    if (Time::Real() < nextHeartbeatAt) return;
    nextHeartbeatAt = Time::Real() + kHeartbeatInterval;
    // Marks the oldest heartbeat without an answer, so later ones must not move it. If the one at
    // 100 stays unanswered, those at 105 and 110 leave the mark at 100, and the link is given up
    // once 130 has passed.
    if (!unansweredSince) unansweredSince = Time::Real();
    Send(Message{});
}

void VantorClient::OnConnected() {
    Log::Info("[VantorClient] - Connected to Vantor Server");
    vantorNetworkConnection.Initialize(*this, networkAddress, 0, kConnectionId);
    connectState = ConnectState::Connected;
    // Zero makes the KeepAlive below send at once. The mark is cleared as well, since one left
    // from an earlier link could end the new one immediately.
    nextHeartbeatAt = 0;
    unansweredSince.reset();
    // The server gives a peer that says nothing only a moment.
    KeepAlive();
}

void VantorClient::OnDisconnected() {
    // Somebody who plays offline fails to connect every few seconds.
    if (isConnected()) Log::Info("vantorClient disconnected");
    StopVantor();
}

void VantorClient::OnQuit() {
    Log::Info("[VantorClient] Stopping Client");
    StopVantor();
}

}  // namespace game::hosting
