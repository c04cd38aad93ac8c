// Rooms as game sessions: phones, the cloud's service and its pool of room servers, on the simulated network.

#include <gmock/gmock.h>

#include "backend/backend.h"
#include "game/hosting/fleet/game_lift_server.h"
#include "game/hosting/fleet/session_list.h"
#include "game/hosting/setup/build_setup.h"
#include "game/hosting/setup/vantor_args.h"
#include "game/hosting/switch/dedicated_server_communication_manager.h"
#include "game/room/room_services.h"
#include "game/room/session/vaded_network_manager.h"
#include "game/room/state/room_additional_data.h"
#include "platform/engine/settings.h"
#include "support/room_goers.h"
#include "support/simulated_launcher.h"
#include "support/test_cloud.h"
#include "support/tiny_game.h"

namespace game::hosting {
namespace {

using cloud::ErrorCode;
using testing::IsEmpty;
using tools::Stage;
namespace method = cloud::method;

constexpr char kHost[] = "10.0.0.1";
constexpr char kOperatorKey[] = "the operator's key";
constexpr char kCannotCreate[] = "Can't connect to server!";
// The password and the code are distinctive words, so finding either in an answer or a log means
// that it leaked. Three places are few enough for a test to fill.
const GameContainer kDen{.roomName = "Den", .roomCode = "ABCDEF", .maxPlayers = 3, .password = "sesame"};

// Joins phones, the cloud service and its room processes on one simulated network. OpenFleet gives
// the backend a launcher, the launcher starts a device for each room process, and the callback
// below sets that device up as a room server. Tests act through phones or send raw requests with
// Call, and read the results from screens, logs and process states.
class Fleet : public testing::Test, public support::RoomGoers {
protected:
    Fleet()
        : RoomGoers({.miniGames = {support::TinyGame()},
                     .settings = Json::Parse(R"({"hosting": {"currServer": "GAMELIFT"}})")}) {
        connectToCloud = [this](Device& device) { server.Connect(device); };
    }

    // Runs on the server's device, whose settings supply the names that tests later put into their
    // requests, so it has to come before any use of names. The fleet is given only a hash of the
    // operator's key, while requests carry the key itself.
    void OpenFleet(int maxProcesses = 5) {
        server.Device().Do([&] {
            names = Settings::Instance().Section<cloud::GameSessionSettings>("gameSessions");
            const backend::FleetSettings settings{
                .maxProcesses = maxProcesses, .program = "room", .operatorKeySha256 = cloud::Sha256(kOperatorKey)};
            server.Backend().gameSessions.emplace(server.Backend().hub,
                                                  backend::FleetOptions{settings, names, launcher});
        });
    }

    // Numbers the address by the devices that exist already, so phones added one after another get
    // different hosts.
    Device& AddPhone() { return RoomGoers::AddPhone(fmt::format("10.0.1.{}", Devices().size())); }

    // Creates the room, waits until its creator is seated alone, and returns the newest living
    // process that is serving. The iterator is dereferenced without a check, so one such process
    // must exist; the awaited seat is what ensures it. Being alive is tested first, so nothing is
    // run on a dead device.
    Device& Open(Device& phone, const GameContainer& room) {
        Create(phone, room);
        AwaitSeated({&phone}, 1);
        const auto serves = [](const Device* each) { return each->IsAlive() && each->Do(NetworkServer::Active); };
        return **std::ranges::find_if(processes | std::views::reverse, serves);
    }

    // Sends a request straight from a device, past the game's own client code, so a test can pass
    // keys, tokens and ids of its choosing. The call starts inside Do, but the wait is outside it,
    // where simulated time can advance until the answer is ready.
    cloud::Result<Json> Call(const Device& from, const char* name, const auto& arguments) {
        const auto answer = from.Do([&] { return cloud::Connection::Instance().Call<Json>(name, ToJson(arguments)); });
        Await(name, [&] { return answer.IsReady(); });
        return answer.Result();
    }

    int Alive() const { return static_cast<int>(std::ranges::count_if(processes, &Device::IsAlive)); }
    // Reads the token from the process's own command line. Tests use it to look for leaks and to
    // act in the name of another process.
    static std::string TokenOf(const Device& process) {
        return process.Do([] { return VantorArgs::Instance().ExtractValue(cloud::kProcessTokenFlag); });
    }

    support::TestCloud server{*this, kHost};
    cloud::GameSessionSettings names;
    // Holds each process ever started, in order of starting. Dead ones stay, so size() counts
    // starts while Alive() counts the living.
    std::vector<Device*> processes;
    // Runs on the new process before its room services start. A test replaces it to add something
    // to the process or to make the start fail by throwing.
    std::function<void(Device&)> onProcessStart = [](Device&) {};
    std::shared_ptr<support::SimulatedLauncher> launcher =
        std::make_shared<support::SimulatedLauncher>(*this, kHost, [this](Device& process) {
            // The process is recorded first, so even one whose start fails is counted. The cloud
            // connection and the settings override come before the services that follow.
            processes.push_back(&process);
            server.Connect(process);
            Settings::Instance().Override(Json::Parse(R"({"master": {"address": "0.0.0.0"}})"), "the test");
            onProcessStart(process);
            StartRoomServices(options.miniGames);
            BuildSetup::Instance().SetupServerBuild();
        });
};

TEST_F(Fleet, ALockedRoomAdmitsByPasswordOrCodeAndShowsNeither) {
    OpenFleet();
    Device &ana = AddPhone(), &ben = AddPhone(), &cy = AddPhone();
    EXPECT_THAT(List(ben), testing::Optional(IsEmpty()));
    const double asked = Now();
    const std::string token = TokenOf(Open(ana, kDen));
    EXPECT_LT(Now() - asked, 1.5) << "a warm process needs no polling";

    GameContainer card = AwaitListed(ben, "Den");
    // The list carries a marker in place of the password, which tells a phone that the room is
    // locked without saying more.
    EXPECT_EQ(card.password, GameContainer::kLockedMarker);
    EXPECT_EQ(card.currentPlayers, 1);
    // The raw answer is searched and not the parsed card, so a leak in a field that the card
    // ignores would be found too.
    const std::string seen =
        Call(ben, method::kDescribeSession, cloud::Lookup{names.identityPool, card.uniqueId})->Dump();
    EXPECT_THAT(seen, AllOf(testing::HasSubstr("Den"), Not(testing::ContainsRegex("sesame|ABCDEF"))));

    // The card is used just as it was listed, so the marker itself is sent as the password and has
    // to be refused like any wrong one.
    Join(ben, card);
    Await("the marker's refusal", [&] { return WrongPasswords(ben) == 1; });
    card.password = "sesame";
    Join(ben, card);
    // The code alone is enough; no password goes with it.
    JoinByCode(cy, "ABCDEF");
    AwaitSeated({&ana, &ben, &cy}, 3);
    // Looks through the logs of all devices, so the server and the room processes are covered as
    // well as the phones.
    for (const Device& device : Devices()) {
        EXPECT_EQ(device.Logged("sesame") + device.Logged("ABCDEF") + device.Logged(token), 0) << device.Name();
    }
}

TEST_F(Fleet, ARoomIsHiddenWhileItPlaysAndItsSlotIsFreeAfterwards) {
    // With a limit of one process the first room fills the fleet, and a second cannot be placed
    // until that process ends.
    OpenFleet(1);
    Device &ana = AddPhone(), &ben = AddPhone(), &cy = AddPhone();
    Device& room = Open(ana, {.roomName = "Yard", .maxPlayers = 6, .gameString = support::TinyGame().gameScene});
    const GameContainer card = AwaitListed(ben, "Yard");
    Join(ben, card);
    AwaitSeated({&ana, &ben}, 2);

    Create(cy, kDen);
    Await("the notice", [&] { return Shows(cy, kCannotCreate); });
    // The phone tries three times and then withdraws its placement once. The withdrawal matters
    // later: a placement left waiting would take the process that replaces the ended one, and the
    // count of two at the end would not hold.
    EXPECT_EQ(cy.Logged("Try "), 3);
    EXPECT_EQ(cy.Logged("CANCELLED Stop request"), 1);

    PressStart({&ana, &ben});
    AwaitStage({&ana, &ben}, Stage::Match);
    EXPECT_THAT(List(cy), testing::Optional(IsEmpty()));
    Leave(ana);
    Leave(ben);
    Await("the room's end", [&] { return !room.IsAlive(); });
    EXPECT_EQ(room.Logged("GAME SESSION TERMINATED"), 1);

    // The card is from before the match, so it names a session that is gone by now. Joining must
    // end in a notice.
    Join(cy, card);
    Await("the notice", [&] { return Shows(cy, "Can't join this room!"); });
    Open(cy, kDen);
    EXPECT_EQ(processes.size(), 2u) << "the stopped placement took no process";
}

TEST_F(Fleet, AProcessThatCannotGetItsPortIsPassedOver) {
    // Shares the host with the room processes, because only there can it compete for their ports.
    Device& squatter = Add({.name = "squatter", .host = kHost});
    OpenFleet();
    Device& ana = AddPhone();
    Await("a warm process", [&] { return processes[0]->Logged("ProcessReady success") == 1; });
    const auto fleet = Call(ana, method::kDescribeInstances, cloud::FleetQuery{kOperatorKey, names.fleetId});
    const std::uint16_t port = FromJson<std::vector<cloud::FleetInstance>>(*fleet).at(0).port;
    // The warm process has reported this port but is not listening on it yet, so the squatter gets
    // it first. The process then fails when a room is placed on it, and another one has to serve.
    squatter.Do([&] { Service<Transport>().Listen(port, kAnyAddress); });

    EXPECT_NE(&Open(ana, kDen), processes[0]);
    EXPECT_FALSE(processes[0]->IsAlive());
}

TEST_F(Fleet, AWarmProcessWaitsForGoodAndIsReplacedWhenItDiesHangsOrLosesTheCloud) {
    OpenFleet();
    // Idling for a minute must neither end the process nor start a second one.
    Wait(60);
    ASSERT_EQ(processes.size(), 1u);
    // One ends the process at once, one leaves it hanging and one cuts it off from the cloud while
    // it runs. The wait below also demands that the victim is dead, so the last two must be ended
    // and not merely joined by a successor.
    const std::function<void(Device&)> mishaps[] = {&Device::Kill, &Device::Pause, &Device::PullCable};
    for (const auto& mishap : mishaps) {
        Device& victim = *processes.back();
        mishap(victim);
        Await("its successor", [&] { return !victim.IsAlive() && Alive() == 1; }, 60);
        Wait(1);
    }
    // The first process and one successor for each of the three mishaps make four, so no mishap
    // started more than one.
    EXPECT_EQ(processes.size(), 4u);
    Open(AddPhone(), kDen);
}

TEST_F(Fleet, AProgramThatDoesNotStartIsTriedEverMoreSlowly) {
    std::vector<double> tries;
    onProcessStart = [&](Device&) {
        tries.push_back(Now());
        throw std::runtime_error("broken");
    };
    OpenFleet();
    Wait(20);
    ASSERT_GT(tries.size(), 3u);
    // Compares each gap with the one before it, so it starts at the third try. Tries at 0, 1 and 3
    // seconds give gaps of 1 and 2, which passes because 2 is more than 1.5 times 1.
    for (std::size_t i = 2; i < tries.size(); ++i) {
        EXPECT_GT(tries[i] - tries[i - 1], 1.5 * (tries[i - 1] - tries[i - 2])) << "try " << i;
    }
    // Slowing down must not turn into giving up: the next try succeeds. The old hook also refers
    // to the local list of tries, which the fixture would otherwise outlive.
    onProcessStart = [](Device&) {};
    Await("a process", [&] { return Alive() == 1; });
}

TEST_F(Fleet, AnImpossibleRoomIsNotOpened) {
    OpenFleet();
    Device& ana = AddPhone();
    // Seven players are one more than the six that other tests use, four bots in a room for four
    // leave no place for a person, and the third has an overlong name. The room opened afterwards
    // shows that refusals leave the fleet working.
    for (const GameContainer& room : {GameContainer{.maxPlayers = 7}, GameContainer{.maxPlayers = 4, .numBot = 4},
                                      GameContainer{.roomName = std::string(5000, 'x'), .maxPlayers = 4}}) {
        Create(ana, room);
        Await("the notice", [&] { return Shows(ana, kCannotCreate); });
    }
    Open(ana, kDen);
}

TEST_F(Fleet, OnlyASessionsProcessUpdatesItAndOnlyTheOperatorSeesTheFleet) {
    OpenFleet();
    Device &ana = AddPhone(), &eve = AddPhone();
    const Device& room = Open(ana, {.roomName = "Yard", .maxPlayers = 6});
    // Gives the room time to take in bots and to report its new size to the service.
    Wait(50);
    const cloud::GameSession session = *AwaitListed(eve, "Yard").gameSession;
    const int bots = room.Do([] { return static_cast<int>(VadedNetworkManager::Instance()->NumBot); });
    ASSERT_GT(bots, 0);
    // Bots use up places that the list would otherwise offer, so with two bots a room for six is
    // listed as one for four.
    EXPECT_EQ(session.maxPlayers, 6 - bots);

    // The newest process is the warm one waiting for the next room. Its token is genuine but
    // belongs to no session of this room, and the check below makes sure it is not the room's own.
    const std::string warmToken = TokenOf(*processes.back());
    ASSERT_NE(warmToken, TokenOf(room));
    // No token, an invented one and a genuine one from another process must all be turned away
    // alike.
    for (const std::string& token : {std::string(), std::string("guess"), warmToken}) {
        EXPECT_TRUE(Call(eve, method::kUpdateSession, cloud::SessionUpdate{token, session.id}).Is(ErrorCode::Denied));
    }
    for (const char* name :
         {method::kProcessReady, method::kActivateSession, method::kReportHealth, method::kProcessEnding}) {
        // The report names a port but carries no token.
        EXPECT_TRUE(Call(eve, name, cloud::ProcessReport{.port = 8000}).Is(ErrorCode::Denied)) << name;
    }
    EXPECT_TRUE(Call(eve, method::kDescribeInstances, cloud::FleetQuery{"", names.fleetId}).Is(ErrorCode::Denied));
    EXPECT_TRUE(Call(eve, method::kDescribeSession, cloud::Lookup{"another", session.id}).Is(ErrorCode::Denied));

    const cloud::PlacementRequest request{names.identityPool, names.testQueueId, "mine", 6};
    EXPECT_TRUE(Call(ana, method::kStartPlacement, request)->Find("session"));
    // The id is right but the placement belongs to another player, and the answer is the same as
    // for one that does not exist.
    EXPECT_TRUE(Call(eve, method::kStopPlacement, cloud::Lookup{names.identityPool, "mine"}).Is(ErrorCode::NotFound));
    const cloud::SessionSearch search{names.identityPool, names.alias, "creationTimeMillis ASC"};
    EXPECT_EQ(Call(eve, method::kSearchSessions, search)->AsArray().size(), 1u) << "the test queue has its own alias";
}

TEST_F(Fleet, TheOperatorLearnsWhereAProcessRunsAndKeepsTheListOfWhatTheHostsLetIn) {
    using cloud::IpPermission;
    using cloud::PortProtocol;
    OpenFleet();
    // Setting this after OpenFleet is early enough, because the first process starts only when
    // simulated time moves on.
    onProcessStart = [](Device&) { Instantiate({}).Add<CheckGameliftServer>(); };
    Device &ana = AddPhone(), &eve = AddPhone();
    Await("a warm process", [&] { return processes.size() == 1 && processes[0]->Logged("ProcessReady success"); });
    const auto fleet = Call(ana, method::kDescribeInstances, cloud::FleetQuery{kOperatorKey, names.fleetId});
    const auto instance = FromJson<std::vector<cloud::FleetInstance>>(*fleet).at(0);
    const std::string id = std::to_string(instance.processId);
    EXPECT_THAT(instance.logPaths, testing::ElementsAre(testing::EndsWith("/.romp/logs/server.log")))
        << "where a process without -isProd logs";
    const auto access = Call(ana, method::kInstanceAccess, cloud::InstanceQuery{kOperatorKey, names.fleetId, id});
    EXPECT_EQ(FromJson<cloud::InstanceAccess>(*access).instanceId, id);
    EXPECT_FALSE(FromJson<cloud::InstanceAccess>(*access).userName.empty());
    // One more digit makes a number that no process of the fleet has.
    EXPECT_TRUE(Call(ana, method::kInstanceAccess, cloud::InstanceQuery{kOperatorKey, names.fleetId, id + "0"})
                    .Is(ErrorCode::NotFound));

    const IpPermission shell{22, 22, PortProtocol::TCP, "203.0.113.0/24"};
    // The same entry is sent twice, yet the list read below holds it once, so repeating a request
    // changes nothing.
    for (int twice = 0; twice < 2; ++twice) {
        ASSERT_TRUE(Call(ana, method::kOpenPorts, cloud::PortsUpdate{kOperatorKey, names.fleetId, {shell}}).Ok());
    }
    const auto ports = Call(ana, method::kDescribePorts, cloud::FleetQuery{kOperatorKey, names.fleetId});
    EXPECT_THAT(FromJson<std::vector<IpPermission>>(*ports),
                testing::ElementsAre(IpPermission{7777, 8887, PortProtocol::TCP, "0.0.0.0/0"}, shell));
    // In turn: no prefix length, a part above 255, a prefix above 32, a leading zero, text after
    // the range, port 0, and a first port above the last. Each is sent along with a valid entry,
    // which must not be kept either.
    for (const IpPermission& wrong : {IpPermission{22, 22, PortProtocol::TCP, "203.0.113.0"},
                                      IpPermission{22, 22, PortProtocol::TCP, "203.0.113.256/24"},
                                      IpPermission{22, 22, PortProtocol::TCP, "203.0.113.0/33"},
                                      IpPermission{22, 22, PortProtocol::TCP, "203.0.113.01/24"},
                                      IpPermission{22, 22, PortProtocol::TCP, "203.0.113.0/24; true"},
                                      IpPermission{0, 22, PortProtocol::TCP, "203.0.113.0/24"},
                                      IpPermission{23, 22, PortProtocol::UDP, "203.0.113.0/24"}}) {
        EXPECT_TRUE(Call(ana, method::kOpenPorts, cloud::PortsUpdate{kOperatorKey, names.fleetId, {shell, wrong}})
                        .Is(ErrorCode::Invalid))
            << wrong.ipRange;
    }
    EXPECT_EQ(*Call(ana, method::kDescribePorts, cloud::FleetQuery{kOperatorKey, names.fleetId}), *ports)
        << "a list with a wrong one adds nothing";

    EXPECT_TRUE(
        Call(eve, method::kInstanceAccess, cloud::InstanceQuery{"guess", names.fleetId, id}).Is(ErrorCode::Denied));
    EXPECT_TRUE(Call(eve, method::kDescribePorts, cloud::FleetQuery{"", names.fleetId}).Is(ErrorCode::Denied));
    EXPECT_TRUE(Call(eve, method::kOpenPorts, cloud::PortsUpdate{"", names.fleetId, {shell}}).Is(ErrorCode::Denied));
    // A wrong key is denied, whereas the right key with an unknown fleet is told that nothing was
    // found.
    EXPECT_TRUE(Call(ana, method::kDescribePorts, cloud::FleetQuery{kOperatorKey, "another"}).Is(ErrorCode::NotFound));

    // The process that runs the fleet's side marks each of its frames; a phone has no such side.
    const int marks = processes[0]->Logged(CheckGameliftServer::kMarker);
    Wait(1);
    // The limit of 20 leaves some slack below the expected frame rate.
    EXPECT_GE(processes[0]->Logged(CheckGameliftServer::kMarker), marks + 20) << "about 30 frames a second";
    ana.Do([] { Instantiate({}).Add<CheckGameliftServer>(); });
    Wait(1);
    EXPECT_EQ(ana.Logged(CheckGameliftServer::kMarker), 0);
}

TEST_F(Fleet, APlayerSessionIsAcceptedOnceAndRemovedOnceBySessionsOwnProcess) {
    using cloud::PlayerSession;
    OpenFleet();
    Device &ana = AddPhone(), &eve = AddPhone();
    Device& room = Open(ana, kDen);
    const std::string sessionId = AwaitListed(eve, "Den").gameSession->id;
    const auto create = [&] {
        return Call(eve, method::kCreatePlayerSession, cloud::Lookup{names.identityPool, sessionId});
    };
    std::vector<PlayerSession> reserved;
    // All three places can be reserved although the host is already seated, so it is reservations
    // and not seated players that fill the session here.
    for (int i = 0; i < kDen.maxPlayers; ++i) reserved.push_back(FromJson<PlayerSession>(*create()));
    EXPECT_EQ(reserved[0].sessionId, sessionId);
    EXPECT_NE(reserved[0].id, reserved[1].id);
    EXPECT_TRUE(create().Is(ErrorCode::Denied)) << "a full session";
    EXPECT_TRUE(
        Call(eve, method::kCreatePlayerSession, cloud::Lookup{names.identityPool, "another"}).Is(ErrorCode::NotFound));
    EXPECT_TRUE(Call(eve, method::kCreatePlayerSession, cloud::Lookup{"another", sessionId}).Is(ErrorCode::Denied));

    // Runs a call on the room's own device, where Instance() is that process's side of the fleet,
    // and then waits outside Do so that the answer can travel.
    const auto onRoom = [&](auto call) {
        const auto answer = room.Do([&] { return call(*GameLiftServer::Instance()); });
        Await("the service's answer", [&] { return answer.IsReady(); });
        return answer.Result();
    };
    const auto accept = [&](const std::string& id) {
        return onRoom([&](GameLiftServer& server) { return server.AcceptPlayerSession(id); });
    };
    const auto remove = [&](const std::string& id) {
        return onRoom([&](GameLiftServer& server) { return server.RemovePlayerSession(id); });
    };
    // These refer into the vector, so nothing may be added to it from here on.
    const std::string &first = reserved[0].id, &second = reserved[1].id;
    EXPECT_EQ(accept(first)->status, cloud::PlayerSessionStatus::ACTIVE);
    // Accepting works once: the first call makes the player session active, and a repeat is told
    // apart from an unknown id.
    EXPECT_TRUE(accept(first).Is(ErrorCode::AlreadyExists));
    EXPECT_TRUE(accept("psess-unknown").Is(ErrorCode::NotFound));
    EXPECT_TRUE(remove(first).Ok());
    EXPECT_EQ(room.Logged("RemovePlayerSession for player session id: " + first), 1);
    EXPECT_EQ(room.Logged("PLAYER SESSION REMOVED"), 1);
    // Once removed, a player session answers just like one that never existed, to both calls.
    for (const std::string& gone : {first, std::string("psess-unknown")}) {
        EXPECT_TRUE(remove(gone).Is(ErrorCode::NotFound)) << gone;
        EXPECT_TRUE(accept(gone).Is(ErrorCode::NotFound)) << gone;
    }
    // One line for each of the two failed removals in the loop; the failed accepts there do not
    // add to it.
    EXPECT_EQ(room.Logged("PLAYER SESSION REMOVE FAILED. RemovePlayerSession() returned The game session has no such "
                          "player session."),
              2);
    EXPECT_TRUE(remove(second).Ok()) << "one that was never accepted";
    EXPECT_TRUE(create().Ok()) << "a removed one gives its place back";

    // Only the session's own process accepts or removes its player sessions.
    const std::string warmToken = TokenOf(*processes.back());
    ASSERT_NE(warmToken, TokenOf(room));
    // A genuine token from another process finds no such player session among its own, while an
    // invented token is denied outright.
    for (const char* name : {method::kAcceptPlayerSession, method::kRemovePlayerSession}) {
        EXPECT_TRUE(Call(eve, name, cloud::PlayerSessionReport{warmToken, reserved[2].id}).Is(ErrorCode::NotFound));
        EXPECT_TRUE(Call(eve, name, cloud::PlayerSessionReport{"guess", reserved[2].id}).Is(ErrorCode::Denied));
    }

    // A call that never reaches the service fails too, as an exception.
    room.Do([] { cloud::Connection::Instance().GoOffline(); });
    const cloud::Result<> unreached = remove(reserved[2].id);
    ASSERT_FALSE(unreached.Ok());
    // Tells a broken link apart from a refusal by the service, which is logged with a different
    // text.
    EXPECT_TRUE(cloud::IsOutOfReach(unreached.GetError()));
    EXPECT_EQ(room.Logged("PLAYER SESSION REMOVE FAILED. RemovePlayerSession() exception \n"), 1);
    room.Do([] { cloud::Connection::Instance().GoOnline(); });
    // The failed attempt removed nothing, so the same call succeeds once the link is back.
    EXPECT_TRUE(remove(reserved[2].id).Ok());
}

TEST_F(Fleet, ARoomOutlastsABreakInItsLinkAndCatchesTheListUp) {
    OpenFleet();
    Device &ana = AddPhone(), &ben = AddPhone(), &cy = AddPhone();
    Device& room = Open(ana, kDen);
    GameContainer card = AwaitListed(ben, "Den");
    // The listed card has only the marker, so the real password must be put in before joining.
    card.password = kDen.password;
    room.Do([] { cloud::Connection::Instance().GoOffline(); });
    Join(ben, card);
    // Joining still works during the break, because the phone deals with the room itself and the
    // room checks the password without the cloud.
    AwaitSeated({&ana, &ben}, 2);
    room.Do([] { cloud::Connection::Instance().GoOnline(); });
    // Leaves time for the reconnected room to report again. The list must then show the player who
    // came during the break.
    Wait(50);
    EXPECT_EQ(AwaitListed(cy, "Den").currentPlayers, 2);
}

TEST_F(Fleet, WithoutTheServiceEveryRequestEndsInAFailure) {
    // The second argument leaves this phone without a connection to the cloud.
    Device& ana = RoomGoers::AddPhone("10.0.1.1", false);
    // No result at all is a failed request, unlike the present but empty list that other tests
    // expect when there are no rooms.
    EXPECT_FALSE(List(ana)) << "before the configuration";
    Wait(2);
    EXPECT_FALSE(List(ana));
    EXPECT_FALSE(ana.Do([] { return DedicatedServerCommunicationManager::Instance().CanConnectToServer(); }));
    Create(ana, kDen);
    Await("the notice", [&] { return Shows(ana, kCannotCreate); });
    Join(ana, kDen);
    Await("the notice", [&] { return Shows(ana, "Can't join this room!"); });
}

TEST(GameLiftServer, TheLogPathFollowsTheCommandLine) {
    // Repeats the fallback to the current folder, so the expected paths also hold where HOME is
    // not set.
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : ".";
    // Without -isProd the log goes under the home folder; with it, -linux decides between the two
    // fixed folders. The order of the flags does not matter but their letter case does, so
    // "-isprod" counts as absent. A port adds a folder of its own, as 8001 does in
    // logs/8001/server.log.
    const struct {
        std::vector<std::string> arguments;
        std::optional<std::uint16_t> portFolder;
        std::string path;
    } cases[] = {
        {{"-isProd", "-linux"}, {}, "/local/game/logs/server.log"},
        {{"-linux", "-IsLocal", "-isProd"}, {}, "/local/game/logs/server.log"},
        {{"-isProd"}, {}, R"(C:\game\logs\server.log)"},
        {{"-isProd", "-linux"}, 8001, "/local/game/logs/8001/server.log"},
        {{"-isProd"}, 8001, R"(C:\game\logs\8001\server.log)"},
        {{"-linux"}, {}, home + "/.romp/logs/server.log"},
        {{}, 8001, home + "/.romp/logs/8001/server.log"},
        {{"-isprod", "-linux"}, {}, home + "/.romp/logs/server.log"},
    };
    for (const auto& [arguments, portFolder, path] : cases) {
        EXPECT_EQ(GameLiftServer::LogPathOf(VantorArgs(arguments), portFolder), path)
            << fmt::format("{}", fmt::join(arguments, " "));
    }
}

TEST(SessionList, LeavesOutWhatCannotBeJoinedOrRead) {
    const support::TestDevice device;
    // This is the oldest age still listed. The first copy below is made one millisecond older and
    // must drop out.
    const std::int64_t tenHoursAgo = cloud::UnixMilliseconds(Time::Utc() - std::chrono::hours(10));
    const cloud::GameSession good{.id = "good",
                                  .name = RoomAdditionalData{2, 3, "", "101", "Waiting"}.ConvertToString(),
                                  .status = cloud::SessionStatus::ACTIVE,
                                  .creationTime = tenHoursAgo,
                                  .port = 7800,
                                  .data = R"({"hostName": "Ana", "isFakeRoom": true})"};
    // Seven equal copies, of which the first six are each spoiled in one way. Only the untouched
    // last one may remain.
    std::vector<cloud::GameSession> sessions(7, good);
    --sessions[0].creationTime;
    sessions[1].status = cloud::SessionStatus::TERMINATING;
    sessions[2].name = "no status";
    sessions[3].name = RoomAdditionalData{.roomStatus = "Playing"}.ConvertToString();
    // One is not valid JSON and the other has text where a number belongs. Either must cost only
    // its own session and not the whole list.
    sessions[4].data = "{";
    sessions[5].data = R"({"maxPlayers": "many"})";

    const std::vector<GameContainer> rooms = RoomsOf(sessions);
    ASSERT_EQ(rooms.size(), 1u);
    const GameContainer& room = rooms[0];
    // The player count is the sum of the first two values in the session's name, 2 + 3 = 5. The
    // costume comes from that name too, the host's name from the data, and the port from the
    // session itself.
    EXPECT_EQ(std::tie(room.uniqueId, room.hostName, room.hostCostumeJson, room.currentPlayers, room.networkPort),
              std::tuple("good", "Ana", "101", 5, 7800));
    // The session's data says true here, but the list does not take that claim over.
    EXPECT_FALSE(room.isFakeRoom);
}

}  // namespace
}  // namespace game::hosting
