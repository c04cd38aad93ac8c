// The module framework, the command line, and the master's optional modules.

#include "game/hosting/master_world.h"
#include "game/hosting/modules/chat.h"
#include "game/hosting/modules/match_making.h"
#include "game/hosting/setup/vantor_args.h"

namespace game::hosting {
namespace {

using testing::ElementsAre;

// Switches the login on and leaves the account to the defaults: the tests get in as root with the
// password "lanterns".
constexpr char kWithLogin[] = R"({"master": {"login": {"enabled": true}}})";

// Initializing one appends its letter to a string service that all of them share, so the string
// spells the order in which the modules started. The using-declarations let a test declare
// dependencies from outside.
template <char kName>
class Named : public VantorModule {
public:
    using VantorModule::AddDependency;
    using VantorModule::AddOptionalDependency;

private:
    void Initialize(VantorServer&, ModuleManager&) override { Service<std::string>() += kName; }
};
// A type of its own that still writes 'a'. It is there to show that a dependency on a base class,
// and a lookup by it, are met by a derived module.
class DerivedFromA final : public Named<'a'> {};

// The modules are added in nearly the reverse of the order they must start in. 'b' has to wait for
// 'a', and 'c' for 'b'. 'd' is added first but starts last, because its optional ChatServer is not
// there: that delays it without stopping it. 'x' and 'y' need each other, so neither starts.
TEST(Modules, StartAfterTheirDependenciesAndACycleKeepsOnlyItselfBack) {
    support::TestCluster cluster;
    const Runtime::Scope scope(cluster.Add({}).GetRuntime());
    Object& master = Instantiate({.wire = [](Object& root) {
        root.Add<VantorServer>();
        root.Add<ModuleManager>();
        root.Add<Named<'d'>>().AddOptionalDependency<ChatServer>();
        root.Add<Named<'c'>>().AddOptionalDependency<Named<'b'>>();
        root.Add<Named<'b'>>().AddDependency<Named<'a'>>();
        root.Add<DerivedFromA>();
        root.Add<Named<'x'>>().AddDependency<Named<'y'>>();
        root.Add<Named<'y'>>().AddDependency<Named<'x'>>();
    }});
    cluster.Step();
    EXPECT_EQ(Service<std::string>(), "abcd");
    // The two are 'x' and 'y'. The server below is up all the same, so a cycle doesn't block the
    // rest.
    EXPECT_EQ(master.Require<ModuleManager>().GetUninitializedModules().size(), 2u);
    EXPECT_TRUE(master.Require<ModuleManager>().GetModule<Named<'a'>>());
    EXPECT_TRUE(master.Require<VantorServer>().isConnected());
}

// A flag that takes a value takes the next word whatever it looks like. So "-RoomName" swallows
// "-UsingGamelift", and "-HostName" swallows the first "-Password", which leaves the second one to
// be the flag with "secret" as its value.
TEST(CommandLine, AValueThatLooksLikeAFlagStaysAValue) {
    const VantorArgs args({"--data", "-IsLocal", "-NumBot", "2", "-RoomName", "-UsingGamelift", "-HostName",
                           "-Password", "-Password", "secret", "-NumBot", "4", "-MaxPlayers", "3x", "-linux",
                           "-GameString"});
    EXPECT_EQ(args.ExtractValue("-RoomName"), "-UsingGamelift");
    EXPECT_EQ(args.ExtractValue("-Password"), "secret");
    EXPECT_FALSE(args.IsProvided("-UsingGamelift"));
    EXPECT_FALSE(args.IsProvided("-IsLocal"));
    EXPECT_TRUE(args.IsProvided("-linux"));
    // Of a repeated flag the first value counts, so 2 wins over the later 4. "3x" is not wholly a
    // number and gives the fallback, as does "-GameString", which has nothing after it.
    EXPECT_EQ(args.ExtractValueInt("-NumBot", 0), 2);
    EXPECT_EQ(args.ExtractValueInt("-MaxPlayers", 6), 6);
    EXPECT_EQ(args.ExtractValue("-GameString", "none"), "none");
    // An unknown flag is passed on together with the word behind it, which is why "-IsLocal" was
    // not provided above.
    EXPECT_THAT(args.Others(), ElementsAre("--data", "-IsLocal"));
    EXPECT_THAT(args.ForLog(), testing::Not(testing::Contains("secret")));
}

// The first peer replies in both rounds and the second only when `allReply` is true, so the other
// round shows that a single silent client holds the result back until the timeout.
TEST(SendToAll, FinishesOnceEverybodyHasRepliedOrElseTimesOut) {
    for (const bool allReply : {true, false}) {
        MasterWorld world;
        for (const bool replies : {true, allReply}) {
            world.AddPeer("10.0.2.1").Do([&] {
                const auto client = FindComponent<VantorClient>();
                if (replies) client->RegisterHandler<ChatMsg>(client.Get(), [](auto& asked, auto&) { asked.Reply(); });
            });
        }
        std::vector<CallbackStatus> outcomes;
        world.master->Do([&] {
            const auto server = FindComponent<VantorServer>();
            server->SendToAll(ChatMsg{}, {server, [](auto&) {}},
                              [&](CallbackStatus status) { outcomes.push_back(status); });
        });
        // The timeout is thirty seconds. After 29 the silent case must still have no outcome, and
        // after 34 it must have one. In the other case the extra time shows that a success is not
        // followed by a late timeout.
        world.Run(29);
        EXPECT_EQ(outcomes.empty(), !allReply);
        world.Run(5);
        EXPECT_THAT(outcomes, ElementsAre(allReply ? CallbackStatus::Success : CallbackStatus::Timeout));
    }
}

// Returns the peer whether or not the login was accepted, so the caller has to check. The three
// frames cover the request and its answer.
Device& LogIn(MasterWorld& world, const std::string& password) {
    Device& user = world.AddPeer<ClientAuthentication, ChatClient>("10.0.2.1");
    user.Do([&] { FindComponent<ClientAuthentication>()->SendLoginMsg("root", password); });
    world.Step(3);
    return user;
}

TEST(Login, OnlyTheAccountGetsInAndChatsUnderItsName) {
    MasterWorld world(kWithLogin);
    Device &member = LogIn(world, "lanterns"), &outsider = LogIn(world, "lantern");
    // 36 characters is the length of a UUID in text: 32 digits and 4 hyphens.
    EXPECT_EQ(member.Do([] { return FindComponent<ClientAuthentication>()->uniqueID.size(); }), 36u);
    EXPECT_EQ(outsider.Logged("Login error"), 1);
    // "lantern" is also the beginning of the right password, so this one search covers both.
    EXPECT_EQ(world.master->Logged("lantern"), 0);

    // Both claim to be "boss". The master puts the account's name in its place, and drops the line
    // of the one who is not logged in.
    for (const Device* user : {&member, &outsider})
        user->Do([] { FindComponent<ChatClient>()->SendChatMsg("boss", "hi"); });
    world.Step(3);
    const auto chatLog = [] { return FindComponent<ChatClient>()->chatLog; };
    EXPECT_EQ(member.Do(chatLog), "root: hi\n");
    EXPECT_EQ(outsider.Do(chatLog), "");
}

// A login that no account may make is answered with no id at all, as is every login when anyone may log in.
TEST(Login, ARefusalOrAnOpenDoorCarriesNoId) {
    // Both rounds send the same wrong password. The expected bytes differ in the last one alone,
    // the status: refused in the first round, success in the second, where authentication is not
    // enforced.
    for (const auto& [settings, reply] : {
             std::pair{kWithLogin, "BA-39-01-00-00-00-01-00-00-02"},
             std::pair{R"({"master": {"login": {"enabled": true, "enforceAuthentication": false}}})",
                       "BA-39-01-00-00-00-01-00-00-01"},
         }) {
        MasterWorld world(settings);
        std::string heard;
        world.AddPeer("10.0.2.1").Do([&] {
            const auto client = FindComponent<VantorClient>();
            client->Send(LoginMsg{.AccountName = "root", .AccountPassword = "lantern"},
                         {client.Get(), [&](const std::optional<VantorNetworkMessage>& answer) {
                              // Builds the answer's packet again from its parts, the message id,
                              // the callback id in four bytes and the body as it came, so that the
                              // comparison covers the whole of it. An answer that never came would
                              // throw at `value()`.
                              Writer packet;
                              packet.Write(static_cast<MessageId>(answer.value().msgType));
                              packet.WriteFixed(answer->callbackId, 4);
                              packet.WriteRaw(answer->body);
                              heard = HexDump(packet.bytes);
                          }});
        });
        world.Step(3);
        EXPECT_EQ(heard, reply) << settings;
    }
}

// Two spawners are on offer, but `full` reports its one thread as taken, so requests for a room
// have to go to `idle`. No room answers the first request, so the match is cancelled and queued
// again. The second request is answered, and the players are sent to that room.
TEST(MatchMaking, AMatchWithNoRoomIsQueuedAgainAndOneWithARoomIsSentThere) {
    MasterWorld world(kWithLogin);
    Device &idle = world.AddPeer<ProcessSpawner>(MasterWorld::kHost), &full = world.AddPeer("10.0.3.1");
    world.Send(full, RegisterSpawnerMsg{.MaxThreads = 1});
    world.Send(full, SpawnerStatusMsg{.CurrentThreads = 1});
    // The message type follows from the vector's element type, so naming the vector is enough to
    // pick the handler.
    const auto noteAll = []<class T>(const Device& device, std::vector<T>& notes) {
        device.Do([&] {
            const auto client = FindComponent<VantorClient>();
            client->RegisterHandler<T>(client.Get(), [&](auto&, const T& message) { notes.push_back(message); });
        });
    };
    std::vector<RequestSpawnStartMsg> requests;
    std::vector<ChangeServerMsg> orders;
    noteAll(idle, requests);
    // Two members and one peer whose login fails. All three ask for a match, which lets the count
    // of orders at the end show who was let in.
    for (const char* password : {"lanterns", "lanterns", "wrong"}) {
        Device& user = LogIn(world, password);
        noteAll(user, orders);
        world.Send(user, StartMatchMakingMsg{});
    }

    world.Await("a second try", [&] { return requests.size() == 2; }, 70);
    EXPECT_EQ(world.master->Logged("Cancelling match"), 1);
    // Plays the part of the room that was asked for. The id is that of the second request, since
    // the first one's match is already cancelled.
    world.Send(idle, RegisterGameMsg{.UniqueID = requests[1].UniqueID, .NetworkPort = 7800});
    world.Run(21);
    // One order for each of the two members and none for the peer with the wrong password.
    ASSERT_EQ(orders.size(), 2u);
    EXPECT_EQ(orders[0].NetworkPort, 7800);
}

}  // namespace
}  // namespace game::hosting
