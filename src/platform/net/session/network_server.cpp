// Connections and their admission. The objects are in network_server_objects.cpp.
#include "platform/net/session/network_server.h"

#include "platform/engine/runtime.h"
#include "platform/engine/time.h"
#include "platform/net/replication/remote_calls.h"
#include "platform/net/replication/replication.h"
#include "platform/net/session/network_manager.h"

namespace platform::net {
namespace {

// Far above what a player sends. What one client floods in would be passed on to all the others.
constexpr double kMostBytesASecond = 32 * 1024;
// At the rate above, a full burst takes 256 / 32 = 8 seconds of silence to drain.
constexpr double kLargestBurst = 256 * 1024;

}  // namespace

NetworkServer& NetworkServer::Instance() {
    return Service<NetworkServer>();
}

bool NetworkServer::Active() {
    // Looks the service up instead of calling Instance(), and counts a missing one as not active.
    const NetworkServer* server = Runtime::Current().FindService<NetworkServer>();
    return server && server->active;
}

NetworkServer::NetworkServer() {
    // Subscribed once here and not in Start, so the events can also arrive while no server runs.
    // That is why handlers such as JudgeWaiting and DropSilent test active first.
    transport.onServerConnected.Subscribe(this, &NetworkServer::Accept);
    transport.onServerData.Subscribe(this, &NetworkServer::Receive);
    transport.onServerDisconnected.Subscribe(this, &NetworkServer::Drop);
    transport.onError.Subscribe(this, [](const std::string& error) { Log::Warning("Dropping {}", error); });

    Network& network = Network::Instance();
    network.onReceive.Subscribe(this, &NetworkServer::ReceiveLocal);
    network.afterReceive.Subscribe(this, &NetworkServer::JudgeWaiting);
    network.afterReceive.Subscribe(this, &NetworkServer::DropSilent);
    network.afterReceive.Subscribe(this, &NetworkServer::DropSeatless);
    network.beforeFlush.Subscribe(this, &NetworkServer::SendChanges);

    RegisterHandler<wire::Ready>(this, &NetworkServer::OnReady);
    RegisterHandler<AddPlayerMessage>(this, &NetworkServer::OnAddPlayer);
    RegisterHandler<wire::Ping>(this, [](NetworkConnection& connection, const wire::Ping& ping) {
        // The client's own time goes back unchanged, so it can measure the round trip without the
        // two clocks agreeing.
        connection.Send(wire::Pong{.clientTime = ping.clientTime, .serverTime = NetworkTime::Now()});
    });
    RegisterDecoder(kMessageId<wire::Call>, *this,
                    [](NetworkConnection& connection, Reader& reader) { RemoteCall::Dispatch(reader, &connection); });
}

std::vector<Ref<NetworkConnection>> NetworkServer::Connections() const {
    std::vector<Ref<NetworkConnection>> admitted;
    for (const auto& [id, connection] : connections) {
        // Connections still at the door are left out, so a scene announcement does not reach a
        // client before its Welcome.
        if (connection->admitted) admitted.emplace_back(*connection);
    }
    return admitted;
}

void NetworkServer::SetDoor(const DoorLimits& limits) {
    door = limits;
    // The transport enforces this limit itself, so it needs its own copy. The others are read from
    // door when they are checked.
    transport.limits.firstPacketTimeout = limits.firstWordSeconds;
}

Ref<NetworkConnection> NetworkServer::LocalConnection() const {
    const auto found = connections.find(NetworkConnection::kLocalId);
    return found == connections.end() ? nullptr : found->second.get();
}

void NetworkServer::Start(NetworkManager& starter) {
    manager = starter;
    active = true;
    startedAt = Time::Real();
    scene = {};
    lastId = 0;
}

void NetworkServer::Stop() {
    // Marked first, so Receive ignores whatever still comes in during the shutdown.
    for (const auto& [id, connection] : connections) connection->closing = true;
    Replication::Instance().EndSession();
    active = false;
    transport.StopListening();
    // A disconnect reported after this finds no entry in Drop and raises no hook. A Receive in
    // progress holds its own reference to its connection.
    connections.clear();
    fromLocalClient.clear();
    // Wrong credentials are not remembered from one run of the server to the next.
    failures.clear();
}

void NetworkServer::Accept(ConnectionId id) {
    const bool isLocal = id == NetworkConnection::kLocalId;
    const std::string address = isLocal ? std::string(kLoopback) : transport.AddressOf(id);
    // Those that one address holds at the door cannot keep the others out.
    const auto isWaitingNeighbour = [&](const auto& entry) {
        const NetworkConnection& other = *entry.second;
        return !other.admitted && !other.closing && !other.IsLocal() && other.address == address;
    };
    // The newcomer is not in the map yet: were the limit 3, the fourth to wait at once would be
    // turned away. It gets no connection object, so a later Drop for its id finds nothing.
    if (!isLocal && (std::ranges::count_if(connections, isWaitingNeighbour) >= door.mostWaitingOfAnAddress ||
                     IsTurnedAway(address))) {
        return transport.ServerDisconnect(id);
    }
    connections[id] = std::make_shared<NetworkConnection>(*this, id, address);
}

void NetworkServer::Receive(ConnectionId id, ByteView packet) {
    const auto found = connections.find(id);
    if (found == connections.end() || found->second->closing) return;
    // A handler may stop the server.
    const std::shared_ptr<NetworkConnection> connection = found->second;

    // Also restarts the silence that DropSilent measures, even when the packet is then ignored.
    const double silence = Time::Real() - std::exchange(connection->heardAt, Time::Real());
    // A tally that drains with time. With 100 KiB on it, one second of silence and a packet of 10
    // KiB leave 100 - 32 + 10 = 78 KiB. It stops at zero, so a long silence earns no credit beyond
    // the burst.
    connection->recentBytes = std::max(0.0, connection->recentBytes - silence * kMostBytesASecond) + packet.size();
    if (connection->recentBytes > kLargestBurst && !connection->IsLocal()) {
        if (transport.MayLogAbout(connection->address))
            Log::Warning("Dropping connection {}: it floods the server", id);
        connection->Disconnect();
        return;
    }

    // A Hello that waits for its verdict has nothing to add.
    if (connection->pendingCredential) return;
    sender = *connection;
    // What its messages make the server write is its own to spend.
    std::optional<LogBudget::Gate> charged;
    // The optional keeps the gate open until this function returns. Lines written before admission
    // are not charged to the connection.
    if (connection->admitted && !connection->IsLocal()) charged.emplace(connection->lines);
    try {
        // Until it is admitted, a connection's packets go to Admit alone and reach none of the
        // registered handlers.
        connection->admitted ? Dispatch(*connection, packet) : Admit(*connection, packet);
    } catch (const CodecError& error) {
        connection->Refuse(error.what());
        // At the door, a packet that cannot be read or is no Hello ends a remote connection.
        if (!connection->admitted && !connection->IsLocal()) connection->Disconnect();
    }
    sender = nullptr;
}

void NetworkServer::ReceiveLocal() {
    // Like a remote client's, a host's player appears only after the scene has started.
    if (!active || manager->IsLoadingScene() || loadedInFrame == Time::Frame()) return;
    // The queue is emptied before the loop, so packets that a handler makes the local client send
    // wait for the next call instead of changing the list being walked.
    for (const Bytes& packet : std::exchange(fromLocalClient, {})) Receive(NetworkConnection::kLocalId, packet);
}

void NetworkServer::Admit(NetworkConnection& connection, ByteView packet) {
    Reader reader(packet);
    if (reader.Read<MessageId>() != kMessageId<wire::Hello>) throw CodecError("it has not been admitted");
    auto hello = reader.Read<wire::Hello>();
    // Compared before the credential is looked at, so a client of another version is not counted
    // as having shown a wrong one.
    if (hello.checksum != manager->protocolChecksum) return RefuseAdmission(connection, NetworkClient::kWrongVersion);

    // An address that has got its credential wrong is judged only after a wait, whatever it shows, so that how soon
    // the answer comes tells nothing.
    const auto failed = connection.IsLocal() ? failures.end() : failures.find(connection.address);
    // Zero means at once. A later time leaves the credential pending until JudgeWaiting finds it
    // due.
    connection.judgedAt = failed == failures.end() ? 0 : failed->second.nextVerdictAt;
    connection.pendingCredential = std::move(hello.credential);
    if (connection.judgedAt <= Time::Real()) Judge(connection);
}

void NetworkServer::JudgeWaiting() {
    if (!active) return;
    // The copy shares ownership, so the connections outlive a hook that stops the server or
    // removes entries. Closing is tested at each step because an earlier verdict may have closed a
    // later connection.
    for (const auto& [id, connection] : std::map(connections)) {
        if (connection->pendingCredential && !connection->closing && connection->judgedAt <= Time::Real()) {
            Judge(*connection);
        }
    }
}

void NetworkServer::Judge(NetworkConnection& connection) {
    // Emptied before anything else, so the same credential is not judged twice and Receive takes
    // packets from this connection again.
    const std::string credential = *std::exchange(connection.pendingCredential, std::nullopt);
    // Asked again after Accept, because other connections from the address may have used up its
    // attempts while this one waited.
    if (!connection.IsLocal() && IsTurnedAway(connection.address)) return connection.Disconnect();
    // Stands unless the hook delivers an answer, so a hook that fails does not admit the client.
    std::optional<std::string> refusal = "the server failed";
    if (connection.IsLocal()) {
        refusal.reset();
    } else {
        Guard("the admission hook", [&] { refusal = manager->OnServerAdmit(connection, credential); });
    }
    // This connection is not yet admitted and so not in the count: were the limit 2, the third
    // would be refused. Closing ones are left out, so a client that reconnects is not blocked by
    // its old link.
    if (!refusal && !connection.IsLocal() && std::ranges::count_if(connections, [&](const auto& entry) {
                                                 const NetworkConnection& other = *entry.second;
                                                 return other.admitted && !other.closing &&
                                                        other.address == connection.address;
                                             }) >= door.mostAdmittedOfAnAddress) {
        // Not a wrong credential: the household has all it needs.
        return RefuseAdmission(connection, kTooManyOfAnAddress);
    }
    if (refusal) {
        Failures& failed = Remember(connection.address);
        failed.lastAt = Time::Real();
        if (++failed.count > door.freeWrongCredentials) {
            // The wait doubles with each further failure. Were three free, the fourth would cost 1
            // second, the fifth 2 and the sixth 4.
            failed.nextVerdictAt = Time::Real() + std::exp2(failed.count - door.freeWrongCredentials - 1);
        }
        // Equality writes the warning as the limit is reached and not again for higher counts,
        // while IsTurnedAway tests for the limit or more.
        if (failed.count == door.mostWrongCredentials) {
            Log::Warning("Turning {} away: it showed {} wrong credentials", connection.address, failed.count);
        }
        return RefuseAdmission(connection, *refusal);
    }
    // A right credential wipes the address's record. The host's own client carries the loopback
    // address without having shown a credential, so it must not wipe that record.
    if (!connection.IsLocal()) failures.erase(connection.address);

    // Set before the hook, so the hook already finds this connection among Connections(). The time
    // starts the clock that DropSeatless reads.
    connection.admitted = true;
    connection.admittedAt = Time::Real();
    Guard("the server's connect hook", [&] { manager->OnServerConnect(connection); });
    // Carries the scene with its visit, which the client's Ready must name. During a scene change
    // this is already the new scene.
    connection.Send(wire::Welcome{.serverTime = NetworkTime::Now(), .scene = scene});
}

void NetworkServer::RefuseAdmission(NetworkConnection& connection, std::string_view reason) {
    if (connection.IsLocal() || transport.MayLogAbout(connection.address)) {
        Log::Info("Refused connection {} from {}: {}", connection.connectionId, connection.address, reason);
    }
    // Sent ahead of the disconnect, so the client can learn the reason.
    connection.Send(wire::Refusal{.reason = std::string(reason)});
    connection.Disconnect();
}

NetworkServer::Failures& NetworkServer::Remember(const std::string& address) {
    // Many addresses can push out the oldest, but never make the server forget an address that keeps on.
    if (!failures.contains(address) && std::ssize(failures) >= kMostRemembered) {
        // Makes room by removing the address whose last failure is the oldest.
        failures.erase(std::ranges::min_element(failures, {}, [](const auto& entry) { return entry.second.lastAt; }));
    }
    // A known address gets its running record, a new one a fresh record. The caller must set
    // lastAt, since both eviction and forgiveness go by it.
    return failures[address];
}

bool NetworkServer::IsTurnedAway(const std::string& address) {
    // Asking also prunes the expired records. A turned-away address is no longer judged, so its
    // lastAt stands still and it is let in again once forgiveAfterSeconds have passed since its
    // last counted failure.
    std::erase_if(failures,
                  [&](const auto& entry) { return Time::Real() - entry.second.lastAt > door.forgiveAfterSeconds; });
    const auto failed = failures.find(address);
    return failed != failures.end() && failed->second.count >= door.mostWrongCredentials;
}

void NetworkServer::Drop(ConnectionId id) {
    // Taken out of the map before the hook runs, so counts no longer include it, while the
    // extracted entry keeps the object alive until this function ends.
    const auto entry = connections.extract(id);
    if (!entry) return;
    NetworkConnection& connection = *entry.mapped();
    connection.closing = true;
    connection.lines.Tell();
    // A connection that was not admitted never had a connect hook, so it gets no disconnect hook
    // either.
    if (connection.admitted) Guard("the server's disconnect hook", [&] { manager->OnServerDisconnect(connection); });
}

void NetworkServer::DropSilent() {
    if (!active || !manager->disconnectInactiveConnections) return;
    for (const auto& [id, connection] : connections) {
        const double silence = Time::Real() - connection->heardAt;
        // Silence of exactly the timeout is still allowed. The host's own connection is exempt.
        if (connection->IsLocal() || connection->closing || silence <= manager->DisconnectInactiveTimeout) continue;
        Log::Warning("Dropping connection {}: it has been silent for {:.0f} s", id, silence);
        connection->Disconnect();
    }
}

void NetworkServer::DropSeatless() {
    if (!active) return;
    for (const auto& [id, connection] : connections) {
        if (!connection->admitted || connection->seated || connection->closing || connection->IsLocal()) continue;
        if (manager->IsSeated(*connection)) {
            // Remembered for good: a connection that gives up its seat later is not dropped for
            // it.
            connection->seated = true;
        } else if (Time::Real() - connection->admittedAt > door.seatSeconds) {
            if (transport.MayLogAbout(connection->address)) {
                Log::Warning("Dropping connection {} from {}: it took no seat in {:.0f} s", id, connection->address,
                             door.seatSeconds);
            }
            connection->Disconnect();
        }
    }
}

void NetworkServer::AnnounceScene(const std::string& name) {
    // The visit tells two loads of the same scene apart, so a Ready for the earlier load does not
    // pass for the later one.
    scene = {.name = name, .visit = scene.visit + 1};
    for (const Ref<NetworkConnection>& connection : Connections()) {
        connection->ready = false;
        // Clients still at the door are not in this list and learn the scene from their Welcome.
        if (!connection->IsLocal()) connection->Send(scene);
    }
}

void NetworkServer::OnReady(NetworkConnection& connection, const wire::Ready& ready) {
    // If visit 5 is announced while a client loads visit 4, its Ready for 4 is ignored without
    // being recorded, the first for 5 is accepted and a second for 5 does nothing.
    if (ready.visit != scene.visit || std::exchange(connection.reportedVisit, ready.visit) == ready.visit) return;
    // Comes before the hook, which counts on the client having been sent the scene's objects.
    ShowObjects(connection);
    manager->OnServerReady(connection);
}

void NetworkServer::OnAddPlayer(NetworkConnection& connection, const AddPlayerMessage& request) {
    // The client must have reported the current visit, so a request sent from the previous scene
    // makes no player in this one. A connection that has a player cannot ask for another.
    if (connection.reportedVisit != scene.visit || connection.player) {
        return connection.Refuse("it may not ask for a player now");
    }
    manager->OnServerAddPlayer(connection, request);
}

}  // namespace platform::net
