// The master server's listening end. A peer that floods it, crowds it or falls silent is dropped.
#pragma once

#include <set>

#include "game/hosting/link/vantor_endpoint.h"
#include "platform/net/transport/door_limits.h"

namespace game::hosting {

using SendToAllFinishedCallbackHandler = std::function<void(CallbackStatus)>;

class VantorServer final : public VantorEndpoint {
public:
    // Of one address other than this machine's. A household or a classroom shares one.
    static constexpr int kMostConnectionsOfAnAddress = 64;

    // For every address, this machine's too. A peer waits at the door until it has said a word. Set before it starts.
    DoorLimits door;

    // Throws a NetworkError when the port cannot be had. With `port` 0 it stores there the one it got.
    void StartVantor() override;
    void StopVantor() override;

    // False when it is not listening, or has no such connection.
    template <std::derived_from<Message> T>
    bool SendToClient(ConnectionId id, const T& message, CallbackHandler callback = {}) {
        if (!CheckListening() || !connections.contains(id)) return false;
        return connections.at(id).Send(PackRequest(id, message, std::move(callback)));
    }

    // `finished` goes with a callback. It hears Success once everybody has replied, or else Timeout.
    template <std::derived_from<Message> T>
    bool SendToAll(const T& message, const CallbackHandler& callback = {},
                   SendToAllFinishedCallbackHandler finished = {}) {
        if (!CheckListening()) return false;
        std::set<int> requiredCallbackIds;
        for (const auto& [id, connection] : connections) {
            SendToClient(id, message, callback);
            requiredCallbackIds.insert(callbackIdIndex);
        }
        if (callback && finished) {
            sendToAllFinishedCallbacks.push_back(
                {callback.owner, std::move(finished), std::move(requiredCallbackIds), Time::Real() + kCallbackTimeout});
        }
        return true;
    }

    void Disconnect(ConnectionId id) { transport.ServerDisconnect(id); }
    // The peer's address. Every process of this machine has a loopback one.
    std::string GetConnectionInfo(ConnectionId id) const { return transport.AddressOf(id); }
    bool IsFromThisMachine(ConnectionId id) const { return IsLoopback(GetConnectionInfo(id)); }

private:
    struct SendToAllFinishedCallbackData {
        Ref<const Referable> owner;
        SendToAllFinishedCallbackHandler callback;
        std::set<int> requiredCallbackIds;  // still to come
        double timeout;
    };

    struct Traffic {
        double heardAt = Time::Real();
        double recentPackets = 0;
        bool heard = false;
    };

    void OnCreate() override;
    void OnUpdate() override;
    void OnQuit() override;
    bool TransportSend(ConnectionId to, ByteView packet) override { return transport.ServerSend(to, packet); }

    bool CheckListening() const;
    void Accept(ConnectionId id);
    void Drop(ConnectionId id);
    void Receive(ConnectionId id, ByteView packet);
    bool IsFlooding(ConnectionId id, ByteView packet);
    void FinishOneGroup();

    std::map<ConnectionId, VantorNetworkConnection> connections;
    std::map<ConnectionId, Traffic> traffic;
    std::vector<SendToAllFinishedCallbackData> sendToAllFinishedCallbacks;
};

}  // namespace game::hosting
