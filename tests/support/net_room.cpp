/*
 * Builds a cluster of one server and its players, each device wired with the same scenes, prefabs
 * and message handlers. Boot prepares a device and leaves it at "Home"; the constructor then
 * starts the server and seats the players one by one, and Play moves everybody into a game scene.
 * Waiting goes through Await, which throws when the condition is not met. Settle sends an echo
 * through each connected player to learn when earlier traffic has arrived.
 */
#include "support/net_room.h"

namespace support {
namespace {

struct Echo {
    static constexpr std::string_view kTypeName = "Test.Echo";
};
BOOST_DESCRIBE_STRUCT(Echo, (), ())

struct Echoes {
    // Kept per device: Settle sets it to 1 before sending, the client's Echo handler takes it back
    // to 0.
    int awaited = 0;
};

void WirePawn(Object& object) {
    object.Add<Pawn>();
    object.Add<TransformSmoother>();
}

void WireGame(Object& scene) {
    for (const float x : {1.f, 2.f, 3.f})
        scene.AddChild("Start").Add<NetworkStartPosition>().Self().SetPosition({x, 0, 0});
    scene.AddChild("Judge").Add<Pawn>();
    scene.AddChild("Secret").Add<Pawn>().Hide();
}

std::shared_ptr<Catalogue> RoomCatalogue() {
    auto catalogue = std::make_shared<Catalogue>();
    catalogue->scenes = {{"Home", {}}, {"Room", {}}, {"GameA", {.wire = WireGame}}, {"GameB", {.wire = WireGame}}};
    return catalogue;
}

}  // namespace

std::optional<std::string> BareRoomManager::OnServerAdmit(NetworkConnection&, const std::string& shown) {
    return shown == password ? std::nullopt : std::optional("wrong password");
}

// Logged before the base class acts, so the line shows whether the connection had a player when it
// was lost.
void BareRoomManager::OnServerDisconnect(NetworkConnection& connection) {
    Log::Info("left: {} remain, player {}", NetworkServer::Instance().ConnectionCount(), bool(connection.Player()));
    NetworkRoomManager::OnServerDisconnect(connection);
}

void BareRoomManager::OnClientConnect() {
    Log::Info("connected");
    NetworkRoomManager::OnClientConnect();
}

void BareRoomManager::OnClientDisconnect(bool hadPlayer) {
    Log::Info("lost, player {}", hadPlayer);
    NetworkRoomManager::OnClientDisconnect(hadPlayer);
}

NetRoom::NetRoom(NetRoomOptions given)
    : TestCluster({.catalogue = RoomCatalogue(), .realTcp = given.realTcp}), options(std::move(given)) {
    Device& server = Boot("server", {.runtime = {.headless = !options.host}});
    server.Do([&] { options.host ? ManagerOf(server).StartHost() : ManagerOf(server).StartServer(); });
    if (options.host) players.push_back(&server);

    // A host already fills players[0], so with three players index 0 boots nothing and indices 1
    // and 2 each add a phone. Waiting for each seat before booting the next keeps the order of
    // joining equal to the index.
    for (int index = 0; index < options.players; ++index) {
        if (index == std::ssize(players)) {
            Device& phone = *players.emplace_back(&AddPhone());
            phone.Do([&] { ManagerOf(phone).StartClient(); });
        }
        Await("a seat", [&] { return PlayerId(index) != 0; });
    }
    Settle();
}

Device& NetRoom::AddPhone() {
    Device& phone = Boot(fmt::format("phone {}", Devices().size()), {.line = options.line});
    // Boot leaves the port at 0, so the phone copies the server's; the server therefore has to be
    // booted first.
    ManagerOf(phone).port = ManagerOf(Server()).port;
    return phone;
}

Device& NetRoom::Boot(std::string name, DeviceOptions wanted) {
    wanted.name = std::move(name);
    wanted.runtime.assetFolders.clear();
    Device& device = Add(std::move(wanted));
    // Makes the new device current for the rest of this method, so that the objects, templates and
    // handlers below belong to it and not to another device.
    const Runtime::Scope scope(device.GetRuntime());

    auto& manager = CreateObject("Manager").Add<BareRoomManager>();
    manager.port = 0;
    manager.hostListens = true;
    manager.maxConnections = 6;
    manager.offlineScene = "Home";
    manager.onlineScene = manager.RoomScene = "Room";
    manager.playerSpawnMethod = PlayerSpawnMethod::RoundRobin;
    manager.roomPlayerPrefab = Spawnable("Seat", {.wire = [](Object& seat) { seat.Add<NetworkRoomPlayer>(); }});
    // `extra` is a copy, so the wiring does not depend on `options` later; it may be empty, hence
    // the test.
    manager.playerPrefab = Spawnable("Player", {.wire = [extra = options.wirePlayer](Object& player) {
                                         WirePawn(player);
                                         if (extra) extra(player);
                                     }});
    // Called for its registration alone, so that each device booted here knows the "Prop"
    // template.
    Prop();

    NetworkServer::Instance().RegisterHandler<Echo>(&manager,
                                                    [](NetworkConnection& from, Echo echo) { from.Send(echo); });
    NetworkClient::Instance().RegisterHandler<Echo>(&manager, [](Echo) { --Service<Echoes>().awaited; });
    Scenes::Instance().Load("Home");
    device.GetRuntime().Step();
    return device;
}

Template NetRoom::Prop() {
    return Spawnable("Prop", {.wire = WirePawn});
}

BareRoomManager& NetRoom::ManagerOf(const Device& device) {
    return *device.Do([] { return NetworkManager::Singleton().As<BareRoomManager>(); });
}

// 0 stands for having no player object yet, which is what the constructor waits to see change.
NetId NetRoom::PlayerId(int index) {
    const Ref<NetworkIdentity> player = Player(index).Do([] { return NetworkClient::Instance().LocalPlayer(); });
    return player ? player->Id() : 0;
}

void NetRoom::Play(const std::string& scene) {
    Server().Do([&] { ManagerOf(Server()).ServerChangeScene(scene); });
    for (int index = 0; index < options.players; ++index) {
        // The scene alone is not enough: until the swap, the player's own object may still be its
        // seat, which is wired without a Pawn. Copy looks for a Pawn and so stays null for a seat.
        Await("a game player", [&] {
            return Player(index).Do([&] { return NetworkManager::IsSceneActive(scene); }) &&
                   Copy(Player(index), PlayerId(index));
        });
    }
    Settle();
}

void NetRoom::Settle() {
    const auto isListening = [](const Device* phone) {
        return phone->IsAlive() && phone->Do([] { return NetworkClient::Instance().IsConnected(); });
    };
    // A phone that is dead or disconnected counts as answered, so losing one midway does not hold
    // up the rest.
    const auto isAnswered = [&](const Device* phone) {
        return !isListening(phone) || phone->Do([] { return Service<Echoes>().awaited == 0; });
    };
    // An echo comes back behind what was sent before it. The first round flushes what was under
    // way, the second what its arrival set off.
    for (int round = 0; round < 2; ++round) {
        for (const Device* phone : players | std::views::filter(isListening)) {
            phone->Do([] {
                // Assigned rather than incremented, so an echo lost with an earlier connection
                // leaves no debt behind.
                Service<Echoes>().awaited = 1;
                NetworkClient::Instance().Send(Echo{});
            });
        }
        Step();
        Await("an echo", [&] { return std::ranges::all_of(players, isAnswered); });
    }
}

void NetRoom::Await(const char* what, const std::function<bool()>& done) {
    if (!RunUntil(done)) throw std::runtime_error(fmt::format("waited in vain for {}", what));
}

}  // namespace support
