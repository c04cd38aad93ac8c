#include "support/net_room.h"

namespace support {
namespace {

Device& Join(NetRoom& room, const std::function<void(BareRoomManager&)>& prepare = [](auto&) {}) {
    Device& phone = room.AddPhone();
    prepare(NetRoom::ManagerOf(phone));
    phone.Do([&] { NetRoom::ManagerOf(phone).StartClient(); });
    return phone;
}

std::vector<int> Seats(const Device& device) {
    std::vector<int> seats;
    for (const auto& player : NetRoom::ManagerOf(device).roomSlots) seats.push_back(player->index);
    return seats;
}

TEST(Admission, AClientThatIsTurnedAwayLearnsWhyAndNeverConnects) {
    NetRoom room{{.players = 1}};
    const auto refusalOf = [&](const std::function<void(BareRoomManager&)>& prepare) {
        Device& phone = Join(room, prepare);
        room.Run(0.5);
        EXPECT_EQ(phone.Logged("connected"), 0);
        EXPECT_EQ(phone.Logged("lost, player false"), 1);
        return phone.Do([] { return NetworkClient::Instance().Refusal().value_or("none"); });
    };
    NetRoom::ManagerOf(room.Server()).password = "sesame";
    EXPECT_EQ(refusalOf([](auto& manager) { manager.credential = "barley"; }), "wrong password");
    EXPECT_EQ(refusalOf([](auto& manager) { ++manager.protocolChecksum; }), NetworkClient::kWrongVersion);
    EXPECT_EQ(refusalOf([](auto& manager) { ++manager.port; }), "none");
    EXPECT_EQ(room.Server().Logged("left:") + room.Server().Logged("barley"), 0);

    const auto withPassword = [](auto& manager) { manager.credential = "sesame"; };
    NetRoom::ManagerOf(room.Server()).maxConnections = 1;
    EXPECT_EQ(refusalOf(withPassword), "none");
    NetRoom::ManagerOf(room.Server()).maxConnections = 6;
    room.Play();
    EXPECT_EQ(refusalOf(withPassword), "none");
}

// A behaviour as one build has it; another may have changed its call's argument, its field or its call's name.
template <class Argument, class Field, bool kRenamed = false>
class Signpost final : public NetworkBehaviour {
public:
    Command<Argument> CmdPoint{this, kRenamed ? "CmdTurn" : "CmdPoint", [](Argument) {}};
    Rpc<> RpcShine{this, "RpcShine", [] {}};
    Synced<Field> colour{this};
};

template <class T>
CensusEntry Entered(std::string name = "Signpost") {
    return {std::move(name), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }};
}

TEST(Admission, TwoBuildsWhoseBehavioursDifferInOneCallOrFieldRefuseToConnect) {
    const auto sumWith = [](const CensusEntry& entry) {
        std::vector<CensusEntry> census = Census();
        census.push_back(entry);
        return ProtocolChecksum<LayerMessages>(census);
    };
    const std::uint32_t thisBuild = sumWith(Entered<Signpost<float, int>>());
    EXPECT_EQ(sumWith(Entered<Signpost<float, int>>()), thisBuild);
    const std::vector<std::pair<const char*, CensusEntry>> changes{
        {"an argument", Entered<Signpost<double, int>>()},
        {"a field", Entered<Signpost<float, std::string>>()},
        {"a call's name", Entered<Signpost<float, int, true>>()},
        {"the behaviour's name", Entered<Signpost<float, int>>("Sign")},
    };
    for (const auto& [change, other] : changes) EXPECT_NE(sumWith(other), thisBuild) << change;

    NetRoom room{{.players = 0}};
    BareRoomManager& server = NetRoom::ManagerOf(room.Server());
    EXPECT_EQ(server.protocolChecksum, ProtocolChecksum<LayerMessages>(Census()));
    EXPECT_TRUE(std::ranges::any_of(Census(), [](const auto& entry) { return entry.name == "support::Pawn"; }))
        << "every behaviour that the code adds is counted";
    server.protocolChecksum = thisBuild;
    Device& phone =
        Join(room, [&](auto& manager) { manager.protocolChecksum = sumWith(Entered<Signpost<double, int>>()); });
    room.Run(0.5);
    EXPECT_EQ(phone.Do([] { return NetworkClient::Instance().Refusal().value_or("none"); }),
              NetworkClient::kWrongVersion);
    EXPECT_EQ(phone.Logged("The server turned this client away: wrong version"), 1);
    EXPECT_EQ(room.Server().Logged("wrong version"), 1);
    EXPECT_EQ(phone.Logged("connected"), 0);
}

TEST(Room, SeatsCountTheBotsAndStayAsTheyWereGiven) {
    NetRoom room{{.players = 2}};
    NetRoom::ManagerOf(room.Server()).NumBot = 1;
    NetRoom::ManagerOf(room.Server()).maxConnections = 4;
    Device& third = Join(room);
    Join(room);
    Join(room);
    room.Run(0.5);
    EXPECT_EQ(Seats(third), (std::vector{0, 1, 3, 4}));

    room.Player(1).Do([&] { NetRoom::ManagerOf(room.Player(1)).StopClient(); });
    room.Run(0.5);
    EXPECT_EQ(Seats(third), (std::vector{0, 3, 4}));
    EXPECT_EQ(room.Player(1).Logged("lost"), 0);
}

TEST(Room, IsReadyWhenEverybodyIsUntilSomebodyLeaves) {
    NetRoom room;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(room.Server().Logged("all ready"), 0);
        room.Player(i).Do(
            [&] { NetRoom::Copy<NetworkRoomPlayer>(room.Player(i), room.PlayerId(i))->CmdChangeReadyState(true); });
        room.Settle();
    }
    EXPECT_EQ(room.Server().Logged("all ready"), 1);
    room.Player(2).Kill();
    room.Settle();
    EXPECT_FALSE(NetRoom::ManagerOf(room.Player(0)).roomSlots[1]->readyToBegin);
}

TEST(Room, StartPositionsComeInTurnInTheOrderOfTheScene) {
    NetRoom room{{.players = 1}};
    BareRoomManager& manager = NetRoom::ManagerOf(room.Server());
    manager.playerSpawnMethod = PlayerSpawnMethod::RoundRobin;
    room.Server().Do([&] {
        EXPECT_FALSE(manager.GetStartPosition());
        for (const char* name : {"a", "b"}) CreateObject(name).Add<NetworkStartPosition>();
        for (const char* name : {"a", "b", "a"}) EXPECT_EQ(manager.GetStartPosition()->name, name);
    });
}

TEST(Room, CustomSpawnPointsComeInTurnWhateverTheMethod) {
    NetRoom room{{.players = 1}};
    BareRoomManager& manager = NetRoom::ManagerOf(room.Server());
    manager.playerSpawnMethod = PlayerSpawnMethod::Random;
    room.Server().Do([&] {
        auto& custom = CreateObject("Points").Add<CustomSpawnPoints>();
        custom.spawnPoints = {CreateObject("a"), CreateObject("b")};
        EXPECT_FALSE(manager.GetStartPosition());
        CreateObject("Start").Add<NetworkStartPosition>();
        for (const char* name : {"a", "b", "a"}) EXPECT_EQ(manager.GetStartPosition()->name, name);
    });
}

TEST(Session, AClientThatLagsBehindSceneChangesEndsUpWithOnePlayerAndNoGhosts) {
    NetRoom room{{.line = {.latency = 0.2}}};
    BareRoomManager& manager = NetRoom::ManagerOf(room.Server());
    room.Server().Do([&] { manager.ServerChangeScene("GameA"); });
    room.Player(2).Kill();
    room.Run(0.3);
    room.Server().Do([&] { manager.ServerChangeScene("GameB"); });
    room.Run(2);
    for (Device* device : {&room.Server(), &room.Player(0), &room.Player(1)}) {
        EXPECT_EQ(device->Do([] { return FindComponents<TransformSmoother>().size(); }), 2u);
        EXPECT_EQ(Seats(*device), (std::vector{0, 1}));
        EXPECT_EQ(device->Logged("Cannot spawn"), 0);
    }
}

TEST(Session, AHostCanStartAgainAndASecondManagerGivesWay) {
    NetRoom room{{.players = 1, .host = true}};
    BareRoomManager& manager = NetRoom::ManagerOf(room.Server());
    room.Play();
    room.Server().Do([&] { manager.StopHost(); });
    const Ref<Object> second = room.Server().Do([] { return &CreateObject("Second").Add<BareRoomManager>().Self(); });
    room.Step(2);
    EXPECT_FALSE(second);

    EXPECT_TRUE(room.Server().Do([&] { return manager.StartHost(); }));
    room.Run(0.2);
    EXPECT_EQ(Seats(room.Server()), std::vector{0});
    room.Play();

    Device& rival = room.AddPhone();
    EXPECT_FALSE(rival.Do([&] { return NetRoom::ManagerOf(rival).StartServer(); }));
    EXPECT_EQ(rival.Logged("Address already in use"), 1);
}

TEST(Session, IdsSkipThoseOfTheBots) {
    NetRoom room{{.players = 0}};
    room.Server().Do([] {
        for (int i = 0; i < 120; ++i) {
            const NetId id = NetIdOf(NetworkServer::Instance().Spawn(NetRoom::Prop(), Placement{}));
            EXPECT_TRUE((id > 0 && id < 100) || id > 299) << id;
        }
    });
}

TEST(Session, PingsKeepTheTimeAndTheLinkWhileSilenceEndsIt) {
    NetRoom room{{.line = {.latency = 0.1, .jitter = 0.01}}};
    room.Player(1).PullCable();
    room.Player(2).Pause();
    room.Run(17.5);
    EXPECT_EQ(room.Player(1).Logged("lost, player true"), 1);
    room.Player(2).Resume();
    room.Run(30);
    EXPECT_EQ(room.Server().Logged("left:"), 1);

    for (const int i : {0, 2}) {
        EXPECT_NEAR(room.Player(i).Do(NetworkTime::RoundTrip), 0.22, 0.03);
        EXPECT_NEAR(room.Player(i).Do(NetworkTime::Now), room.Server().Do(NetworkTime::Now), 0.02);
    }
}

TEST(Session, BadMessagesAreDroppedAndTheirSenderInTheEnd) {
    NetRoom room;
    room.Play();
    const NetId id = room.PlayerId(0);
    const auto call = [&](std::uint8_t behaviour, std::uint8_t index, const Bytes& arguments) {
        Writer writer{Pack(wire::Call{.id = id, .behaviour = behaviour, .call = index})};
        writer.WriteRaw(arguments);
        return writer.bytes;
    };
    const std::pair<Bytes, std::string_view> cases[] = {
        {{1}, "ends too soon"},
        {{1, 2, 3}, "no handler"},
        {call(9, 0, {}), "no such behaviour"},
        {call(0, 99, {}), "no such call"},
        {call(0, 2, {1, 0}), "RPC RpcSay called on server."},
        {call(0, 0, {1, 0, 7}), "left over"},
        {call(0, 1, {0, 0, 0xC0, 0x7F, 0}), "not finite"},
        {Pack(AddPlayerMessage{}), "may not ask for a player"},
    };
    const auto send = [&](int player, const Bytes& packet, int times) {
        for (int i = 0; i < times; ++i) room.Player(player).Do([&] { NetworkClient::Instance().SendPacket(packet); });
        room.Settle();
    };
    // Each is a refusal, which the server forgives as time goes by.
    for (const auto& [packet, complaint] : cases) {
        send(0, packet, 1);
        EXPECT_EQ(room.Server().Logged(complaint), 1) << complaint;
        room.Run(1 / Refusals::kForgivenASecond);
    }
    EXPECT_EQ(room.Server().Logged("left:"), 0);

    send(0, cases[0].first, 20);
    send(1, Pack(wire::Ping{}), 40'000);
    EXPECT_EQ(room.Server().Logged("left:"), 2);
    EXPECT_EQ(room.Player(2).Logged("lost"), 0);
}

}  // namespace
}  // namespace support
