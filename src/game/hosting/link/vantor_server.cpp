#include "game/hosting/link/vantor_server.h"

#include "game/hosting/protocol/vantor_log.h"

namespace game::hosting {
namespace {

// All far above what a phone or a room server sends.
constexpr double kMostPacketsASecond = 10;
constexpr double kLargestBurst = 100;
constexpr std::size_t kLargestRequest = 8 * 1024;

}  // namespace

void VantorServer::OnCreate() {
    transport.onServerConnected.Subscribe(this, &VantorServer::Accept);
    transport.onServerDisconnected.Subscribe(this, &VantorServer::Drop);
    transport.onServerData.Subscribe(this, &VantorServer::Receive);
    transport.onError.Subscribe(this, [](const std::string& error) { Log::Warning("Dropping {}", error); });
    // A client does not echo it back, so it ends here.
    RegisterHandler<Message>(this, [](const VantorNetworkMessage& heartbeat, const Message&) { heartbeat.Reply(); });
}

void VantorServer::StartVantor() {
    VantorLog::Info("[VantorServer] - Start");
    transport.limits.firstPacketTimeout = door.firstWordSeconds;
    transport.Listen(port, networkAddress);
    port = transport.ListeningPort();
    connectState = ConnectState::Connected;
    VantorLog::Info("[VantorServer] - Server started listening");
}

void VantorServer::StopVantor() {
    connections.clear();
    traffic.clear();
    Log::Info("Stop vantor");
    transport.StopListening();
    connectState = ConnectState::Disconnected;
    VantorLog::Info("[VantorServer] - Server stopping");
}

void VantorServer::OnQuit() {
    Log::Info("[VantorServer] Stopping Server");
    transport.StopListening();
}

bool VantorServer::CheckListening() const {
    if (!transport.IsListening()) Log::Error("Server.Send: not connected!");
    return transport.IsListening();
}

void VantorServer::Accept(ConnectionId id) {
    VantorLog::Info("[VantorServer] - Client connected connectionID: {}", id);
    const std::string address = GetConnectionInfo(id);
    const auto isNeighbour = [&](const auto& entry) { return entry.second.address == address; };
    const auto isSilentNeighbour = [&](const auto& entry) {
        return !traffic.at(entry.first).heard && entry.second.address == address;
    };
    if ((!IsLoopback(address) && std::ranges::count_if(connections, isNeighbour) >= kMostConnectionsOfAnAddress) ||
        std::ranges::count_if(connections, isSilentNeighbour) >= door.mostWaitingOfAnAddress) {
        return Disconnect(id);
    }
    connections[id].Initialize(*this, address, 0, id);
    traffic[id] = {};
}

void VantorServer::Drop(ConnectionId id) {
    VantorLog::Info("[VantorServer] - Client disconnected connectionID: {}", id);
    connections.erase(id);
    traffic.erase(id);
}

void VantorServer::Receive(ConnectionId id, ByteView packet) {
    const auto found = connections.find(id);
    if (found == connections.end()) return Log::Error("HandleData: Unknown connectionId: {}", id);
    if (IsFlooding(id, packet)) {
        if (transport.MayLogAbout(found->second.address)) {
            Log::Warning("Dropping connection {} from {}: it floods the server", id, found->second.address);
        }
        return Disconnect(id);
    }
    traffic.at(id).heard = true;
    if (const std::optional<int> answered = ReceiveOnServer(found->second, packet)) {
        for (auto& group : sendToAllFinishedCallbacks) group.requiredCallbackIds.erase(*answered);
    }
    // A handler may have stopped the server.
    const auto still = connections.find(id);
    if (still != connections.end() && still->second.RefusedTooOften()) {
        Log::Warning("Dropping connection {} from {}: it keeps sending what is refused", id, still->second.address);
        Disconnect(id);
    }
}

bool VantorServer::IsFlooding(ConnectionId id, ByteView packet) {
    Traffic& peer = traffic.at(id);
    const double silence = Time::Real() - std::exchange(peer.heardAt, Time::Real());
    peer.recentPackets = std::max(0.0, peer.recentPackets - silence * kMostPacketsASecond) + 1;
    return peer.recentPackets > kLargestBurst || packet.size() > kLargestRequest;
}

void VantorServer::OnUpdate() {
    CheckCallbackTimeouts();
    FinishOneGroup();
    for (const auto& [id, peer] : traffic) {
        if (Time::Real() - peer.heardAt > kLongestSilence) Disconnect(id);
    }
}

void VantorServer::FinishOneGroup() {
    const auto over = std::ranges::find_if(sendToAllFinishedCallbacks, [](const auto& group) {
        return group.requiredCallbackIds.empty() || group.timeout < Time::Real();
    });
    if (over == sendToAllFinishedCallbacks.end()) return;
    const SendToAllFinishedCallbackData group = std::move(*over);
    sendToAllFinishedCallbacks.erase(over);
    if (group.owner)
        group.callback(group.requiredCallbackIds.empty() ? CallbackStatus::Success : CallbackStatus::Timeout);
}

}  // namespace game::hosting
