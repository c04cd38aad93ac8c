// A player's side of a room, whether the server is remote or on this device. NetworkManager starts it.
#pragma once

#include <deque>

#include "platform/net/replication/network_identity.h"
#include "platform/net/session/layer_messages.h"
#include "platform/net/session/message_handlers.h"
#include "platform/net/transport/transport.h"

namespace platform::net {

class NetworkManager;

// Handlers take (const T&).
class NetworkClient final : public Referable, public MessageHandlers<> {
public:
    static NetworkClient& Instance();
    // Whether a client runs on this device, connected or still connecting.
    static bool Active();

    NetworkClient();

    // The server has admitted it.
    bool IsConnected() const { return state == State::Connected; }
    bool IsReady() const { return ready; }
    const Ref<NetworkIdentity>& LocalPlayer() const { return localPlayer; }
    // Why the last connect was turned away: kWrongVersion, or what the server's admission hook said.
    const std::optional<std::string>& Refusal() const { return refusal; }
    static constexpr std::string_view kWrongVersion = "wrong version";

    // Dropped with a log line when it is not connected.
    template <NamedMessage T>
    void Send(const T& message) {
        SendPacket(Pack(message));
    }
    void SendPacket(ByteView packet);

    // Says that the scene is loaded, which brings its spawns. Does nothing when it is ready already.
    void Ready();
    // Refused with a log line unless it is ready and has no player.
    bool AddPlayer(const std::string& characterId, const std::string& characterCostumeString);

private:
    friend class NetworkConnection;
    friend class NetworkManager;
    friend class NetworkServer;
    friend struct NetworkTime;

    enum class State { Stopped, Connecting, Connected };

    void Start(NetworkManager& starter, bool onHost);
    void Stop();
    void Transmit(ByteView packet);
    void SayHello();
    void Receive();
    void KeepAlive();
    void OnLinkLost();
    void OnWelcome(const wire::Welcome& welcome);
    void OnPong(const wire::Pong& pong);
    void OnScene(const wire::Scene& scene);

    void OnSpawn(const wire::Spawn& spawn);
    Ref<NetworkIdentity> Materialise(const wire::Spawn& spawn);
    void ApplyRole(NetworkIdentity& identity, const wire::Role& role);
    void OnRole(const wire::Role& role);
    void OnUpdate(const wire::Update& update);
    void OnDespawn(const wire::Despawn& despawn);

    Ref<NetworkManager> manager;
    Transport transport;
    State state = State::Stopped;
    bool local = false;
    bool ready = false;
    bool linkLost = false;
    std::uint32_t visit = 0;
    std::optional<std::string> refusal;
    std::deque<Bytes> inbox;
    std::vector<wire::Spawn> arriving;
    Ref<NetworkIdentity> localPlayer;

    double nextPingAt = 0;
    std::optional<double> unansweredSince;
    std::optional<double> roundTrip;
    double clockOffset = 0;
};

struct NetworkTime {
    // Seconds since the server started, as nearly as this device can tell.
    static double Now();
    // Seconds, smoothed; 0 on a server.
    static double RoundTrip();
};

}  // namespace platform::net
