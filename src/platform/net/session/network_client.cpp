// The link to the server, and its clock. The objects are in network_client_objects.cpp.
#include "platform/net/session/network_client.h"

#include "platform/engine/runtime.h"
#include "platform/engine/time.h"
#include "platform/net/replication/remote_calls.h"
#include "platform/net/replication/replication.h"
#include "platform/net/session/network_manager.h"

namespace platform::net {
namespace {

// Seconds between pings. Each one starts the silence timer if it is not running, so a quiet but
// healthy link is tested several times within kServerTimeout.
constexpr double kPingInterval = 2;
// Seconds without a word from the server, though it was asked for one, after which the link counts as lost.
constexpr double kServerTimeout = 15;
// A slower answer tells of a pause or a stall, and nothing of the line.
constexpr double kLongestRoundTrip = 3;
// The share of a new sample in the smoothed values: a round trip of 0.1 s that meets a sample of
// 0.2 s becomes 0.12 s.
constexpr double kSampleWeight = 0.2;

}  // namespace

NetworkClient& NetworkClient::Instance() {
    return Service<NetworkClient>();
}

// A client service that does not exist counts as stopped.
bool NetworkClient::Active() {
    const NetworkClient* client = Runtime::Current().FindService<NetworkClient>();
    return client && client->state != State::Stopped;
}

NetworkClient::NetworkClient() {
    transport.onClientConnected.Subscribe(this, &NetworkClient::SayHello);
    // Only a flag: Receive acts on it once the inbox is empty, so a Refusal that came just before
    // the break is still read.
    transport.onClientDisconnected.Subscribe(this, [this] { linkLost = true; });
    transport.onError.Subscribe(this, [](const std::string& error) { Log::Warning("Dropping {}", error); });
    // Packets are queued for Receive and not handled here. One of any kind ends the wait for an
    // answer.
    transport.onClientData.Subscribe(this, [this](ByteView packet) {
        unansweredSince.reset();
        inbox.emplace_back(packet.begin(), packet.end());
    });

    Network& network = Network::Instance();
    network.afterReceive.Subscribe(this, &NetworkClient::Receive);
    network.beforeFlush.Subscribe(this, &NetworkClient::KeepAlive);

    RegisterHandler<wire::Refusal>(this, [this](const wire::Refusal& message) {
        Log::Warning("The server turned this client away: {}", message.reason);
        refusal = message.reason;
    });
    RegisterHandler<wire::Welcome>(this, &NetworkClient::OnWelcome);
    RegisterHandler<wire::Pong>(this, &NetworkClient::OnPong);
    RegisterHandler<wire::Scene>(this, &NetworkClient::OnScene);
    RegisterHandler<wire::Spawn>(this, &NetworkClient::OnSpawn);
    RegisterHandler<wire::Role>(this, &NetworkClient::OnRole);
    RegisterHandler<wire::Update>(this, &NetworkClient::OnUpdate);
    RegisterHandler<wire::Despawn>(this, &NetworkClient::OnDespawn);
    // A call's arguments follow it in the same packet, which the ExpectEnd in RegisterHandler
    // would reject, so this one registers a decoder and reads on by itself.
    RegisterDecoder(kMessageId<wire::Call>, *this, [](Reader& reader) { RemoteCall::Dispatch(reader, nullptr); });
}

void NetworkClient::Start(NetworkManager& starter, bool onHost) {
    manager = starter;
    state = State::Connecting;
    // Set before SayHello, because Transmit picks its route by it.
    local = onHost;
    // Cleared here and not in Stop, so that the reason can still be read after the session has
    // ended.
    refusal.reset();
    if (local) {
        // A host has no link to wait for: the server takes the connection first, and the Hello
        // follows at once. A remote client says hello from onClientConnected.
        NetworkServer::Instance().Accept(NetworkConnection::kLocalId);
        SayHello();
    } else {
        transport.Connect(starter.networkAddress, starter.port);
    }
}

void NetworkClient::Stop() {
    // On a host the objects are the server's, which may run on without this client.
    if (!local) Replication::Instance().EndSession();
    transport.Disconnect();
    state = State::Stopped;
    ready = linkLost = false;
    inbox.clear();
    arriving.clear();
    localPlayer = nullptr;
    unansweredSince.reset();
    roundTrip.reset();
}

void NetworkClient::SendPacket(ByteView packet) {
    if (!IsConnected()) {
        Log::Warning("A message was not sent: the client is not connected");
    } else if (packet.size() > transport.limits.maxPacket) {
        Log::Error("A message of {} bytes is too large to send", packet.size());
    } else {
        Transmit(packet);
    }
}

// Has no check of the state, because the Hello must go out while the client is still connecting.
void NetworkClient::Transmit(ByteView packet) {
    if (local) {
        NetworkServer::Instance().fromLocalClient.emplace_back(packet.begin(), packet.end());
    } else {
        transport.ClientSend(packet);
    }
}

void NetworkClient::SayHello() {
    Transmit(Pack(wire::Hello{.checksum = manager->protocolChecksum, .credential = manager->credential}));
    // A server that takes the link but leaves the Hello unanswered is thus given up after
    // kServerTimeout.
    if (!local) unansweredSince = Time::Real();
}

void NetworkClient::Ready() {
    // `ready` is touched only when connected, so a call that comes too early can be repeated after
    // the Welcome.
    if (IsConnected() && !std::exchange(ready, true)) Send(wire::Ready{.visit = visit});
}

bool NetworkClient::AddPlayer(const std::string& characterId, const std::string& characterCostumeString) {
    if (!ready || localPlayer) {
        Log::Error("Cannot ask for a player: the client {}", ready ? "has one already" : "is not ready");
        return false;
    }
    Log::Info("Client add player {}", characterId);
    // True means no more than that the request went to Send. `localPlayer` stays empty until a
    // Spawn or a Role names the player.
    Send(AddPlayerMessage{characterId, characterCostumeString});
    return true;
}

void NetworkClient::Receive() {
    // What a handler makes a host's server send waits for the next frame.
    for (std::size_t left = inbox.size(); left > 0 && !inbox.empty() && !manager->IsLoadingScene(); --left) {
        // Taken out of the queue before it is dispatched, since a handler may stop the client and
        // so clear the inbox. A handler may also begin a scene load, and the rest then waits for
        // its end, so that spawns find their scene objects.
        const Bytes packet = std::move(inbox.front());
        inbox.pop_front();
        try {
            Dispatch(packet);
        } catch (const CodecError& error) {
            Log::Error("Dropped a message from the server: {}", error.what());
        }
    }
    if (unansweredSince && Time::Real() - *unansweredSince > kServerTimeout) {
        Log::Warning("The server has not answered for {} s", kServerTimeout);
        linkLost = true;
    }
    if (linkLost && inbox.empty() && !manager->IsLoadingScene()) OnLinkLost();
}

// The flag and the timer are cleared first, so that one loss is reported once. A failed scene load
// comes here too, with the link still up.
void NetworkClient::OnLinkLost() {
    linkLost = false;
    unansweredSince.reset();
    transport.Disconnect();
    manager->OnClientDisconnect(static_cast<bool>(localPlayer));
}

void NetworkClient::KeepAlive() {
    if (!IsConnected() || local || Time::Real() < nextPingAt) return;
    nextPingAt = Time::Real() + kPingInterval;
    // A timer that runs is left alone. If each ping restarted it, the silence would be measured
    // from the last ping and would not reach 15 s.
    if (!unansweredSince) unansweredSince = Time::Real();
    Send(wire::Ping{.clientTime = Time::Real()});
}

void NetworkClient::OnWelcome(const wire::Welcome& welcome) {
    // A repeated Welcome changes nothing.
    if (std::exchange(state, State::Connected) == State::Connected) return;
    // A first guess that leaves out the travel time. The ping that nextPingAt = 0 makes due brings
    // a better one.
    clockOffset = welcome.serverTime - Time::Real();
    nextPingAt = 0;
    // A host asks the server itself, as the scene may have changed while the Welcome lay in the
    // inbox. The empty name below means that there is no scene to load.
    visit = local ? NetworkServer::Instance().scene.visit : welcome.scene.visit;
    manager->ClientWelcomed(local ? "" : welcome.scene.name);
}

void NetworkClient::OnPong(const wire::Pong& pong) {
    const double trip = Time::Real() - pong.clientTime;
    if (trip < 0 || trip > kLongestRoundTrip) return;
    const double weight = roundTrip ? kSampleWeight : 1;
    roundTrip = std::lerp(roundTrip.value_or(0), trip, weight);
    // Half the trip is taken as the way back. A ping sent at 10.0 and answered with 50.0 arrives
    // at 10.2: the server is then at about 50.1, and the offset is 39.9. The first sample has
    // weight 1 and replaces the guess from the Welcome.
    clockOffset = std::lerp(clockOffset, pong.serverTime + trip / 2 - Time::Real(), weight);
}

void NetworkClient::OnScene(const wire::Scene& scene) {
    // Must fall before the load, or the Ready() that follows it would do nothing and the server
    // would not learn of the new visit.
    ready = false;
    visit = scene.visit;
    manager->ClientChangeScene(scene.name);
}

// Exact where the server runs, a host included. Elsewhere each Pong may shift the offset, so two
// readings in a row can go slightly backwards.
double NetworkTime::Now() {
    if (NetworkServer::Active()) return Time::Real() - NetworkServer::Instance().startedAt;
    return Time::Real() + NetworkClient::Instance().clockOffset;
}

double NetworkTime::RoundTrip() {
    return NetworkClient::Instance().roundTrip.value_or(0);
}

}  // namespace platform::net
