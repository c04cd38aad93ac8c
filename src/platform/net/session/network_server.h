// The server's side of a room: its connections, their messages and the objects it spawns. NetworkManager starts it.
#pragma once

#include <deque>

#include "platform/net/session/layer_messages.h"
#include "platform/net/session/message_handlers.h"
#include "platform/net/session/network_connection.h"
#include "platform/net/transport/door_limits.h"

namespace platform::net {

class NetworkManager;

// Handlers take (NetworkConnection&, const T&), and hear only admitted connections.
class NetworkServer final : public Referable, public MessageHandlers<NetworkConnection&> {
public:
    // Addresses whose failures it keeps.
    static constexpr int kMostRemembered = 4096;
    // Why a connection is refused when its address holds DoorLimits::mostAdmittedOfAnAddress already.
    static constexpr std::string_view kTooManyOfAnAddress = "too many connections from one address";

    static NetworkServer& Instance();
    // Whether a server runs on this device, headless or as a host.
    static bool Active();

    NetworkServer();

    // The admitted ones, a host's own among them, in the order of their numbers.
    std::vector<Ref<NetworkConnection>> Connections() const;
    // What one address may cost it before its peers are admitted: the defaults, unless the operator's settings move
    // them.
    void SetDoor(const DoorLimits& limits);
    int ConnectionCount() const { return static_cast<int>(Connections().size()); }
    Ref<NetworkConnection> LocalConnection() const;

    template <NamedMessage T>
    void SendToAll(const T& message) {
        const Bytes packet = Pack(message);
        for (const auto& connection : Connections()) connection->SendPacket(packet);
    }

    // Makes an object, instantiated from a Spawnable, appear on every client with the pose and fields it has now.
    void Spawn(Object& object, const Ref<NetworkConnection>& owner = nullptr);
    // Instantiates and spawns.
    Object& Spawn(const Template& spawnable, const Placement& placement, const Ref<NetworkConnection>& owner = nullptr);
    // Runs the stop hooks at once and destroys it everywhere. Object::Destroy does the same at the frame's end.
    void Destroy(Object& object);

    // Spawns `player` if need be. The player it replaces lives on and stays the connection's own.
    void SetPlayerForConnection(NetworkConnection& connection, Object& player);
    void DestroyOwnedObjects(const NetworkConnection& connection);

private:
    friend class NetworkBehaviour;
    friend class NetworkClient;
    friend class NetworkConnection;
    friend class NetworkIdentity;
    friend class NetworkManager;
    friend class RemoteCall;
    friend struct NetworkTime;

    // What an address has got wrong at the door.
    struct Failures {
        int count = 0;
        double lastAt = 0;
        double nextVerdictAt = 0;
    };

    void Start(NetworkManager& starter);
    void Stop();
    void Accept(ConnectionId id);
    void Receive(ConnectionId id, ByteView packet);
    void ReceiveLocal();
    void Admit(NetworkConnection& connection, ByteView packet);
    void JudgeWaiting();
    void Judge(NetworkConnection& connection);
    void RefuseAdmission(NetworkConnection& connection, std::string_view reason);
    Failures& Remember(const std::string& address);
    bool IsTurnedAway(const std::string& address);
    void Drop(ConnectionId id);
    void DropSilent();
    // Those admitted seatSeconds ago that have not taken a seat.
    void DropSeatless();
    void AnnounceScene(const std::string& name);

    void OnReady(NetworkConnection& connection, const wire::Ready& ready);
    void OnAddPlayer(NetworkConnection& connection, const AddPlayerMessage& request);

    void ShowObjects(NetworkConnection& connection);
    void OnSceneLoaded(const std::string& name);
    void Enlist(NetworkIdentity& identity);
    void Publish(NetworkIdentity& identity);
    void Despawn(NetworkIdentity& identity);
    void SendRole(NetworkIdentity& identity, NetworkConnection& connection);
    void SendSpawn(const NetworkIdentity& identity, NetworkConnection& connection, bool more);
    void SendChanges();
    // Those that `wanted` picks among the ready ones.
    template <class Filter>
    auto ReadyConnections(Filter wanted) const {
        return connections | std::views::values | std::views::filter([wanted](const auto& connection) {
                   return connection->ready && wanted(*connection);
               });
    }

    Ref<NetworkManager> manager;
    DoorLimits door;
    Transport transport{{.maxConnections = 64, .firstPacketTimeout = DoorLimits().firstWordSeconds}};
    std::map<std::string, Failures> failures;
    std::map<ConnectionId, std::shared_ptr<NetworkConnection>> connections;
    std::deque<Bytes> fromLocalClient;
    Ref<NetworkConnection> sender;
    wire::Scene scene;
    double startedAt = 0;
    std::optional<std::uint64_t> loadedInFrame;
    NetId lastId = 0;
    bool active = false;
};

}  // namespace platform::net
