// A room's life on the master server, as phones see it.

#include "game/hosting/master_world.h"
#include "game/hosting/switch/dedicated_server_communication_manager.h"
#include "game/room/session/vaded_network_manager.h"
#include "game/room/state/current_room_data_holder.h"
#include "platform/engine/preferences.h"
#include "platform/ui/probe.h"

namespace game::hosting {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using tools::Party;
using tools::Stage;

constexpr char kConnectionError[] = "Connection error, please try again!";

// `maxPlayers` stays 0, which MasterWorld::Open turns into 6. The room code is the same for every
// room made here.
GameContainer Locked(std::string name, std::string password = "sesame") {
    return {.roomName = std::move(name),
            .roomCode = "ABCDEF",
            .password = std::move(password),
            .gameString = support::TinyGame().gameScene};
}

// Follows one room through its whole life: waiting, match, end board, replay and the last player's
// leaving. The onlooker never joins and sees just what the master lists. The room's name has the
// form of a command-line flag and must still arrive as a name.
TEST(MasterRooms, ARoomIsListedWhileItWaitsAndAgainForAReplay) {
    MasterWorld world;
    Device &ana = world.AddPhone(), &ben = world.AddPhone(), &onlooker = world.AddPhone();
    Device& server = world.Open(ana, Locked("-UsingGamelift"));
    EXPECT_LT(world.Now(), 1);
    EXPECT_THAT(world.ListedNames(onlooker), IsEmpty());

    GameContainer card = world.AwaitListed(ben, "-UsingGamelift");
    // The listed card does not carry the password, so it is filled in as a player would type it.
    // The false address must do no harm: the join has to reach the room regardless.
    card.password = "sesame";
    card.networkAddress = "somewhere.else";
    world.Join(ben, card);
    world.AwaitSeated({&ana, &ben}, 2);
    // Leaves time for the room to report its new player count to the master.
    world.Run(2.1);
    EXPECT_EQ(world.List(onlooker)->at(0).currentPlayers, 2);

    world.PressStart({&ana});
    world.AwaitStage({&ana, &ben}, Stage::Match);
    EXPECT_THAT(world.ListedNames(onlooker), IsEmpty());
    EXPECT_EQ(ben.Do([] { return CurrentRoomDataHolder::Instance().listGame.size(); }), 1u);

    world.AwaitStage({&ana, &ben}, Stage::EndBoard);
    // A minute on the end board does not bring the room back to the list. It takes a player who
    // chooses to replay.
    world.Run(60);
    EXPECT_THAT(world.ListedNames(onlooker), IsEmpty());
    ben.Do([] { VadedNetworkManager::Instance()->Replay(); });
    card = world.AwaitListed(onlooker, "-UsingGamelift");
    // Ana is still on the end board, so Ben alone is counted.
    EXPECT_EQ(card.currentPlayers, 1);
    EXPECT_EQ(card.password, GameContainer::kLockedMarker);

    // With Ben gone nobody is waiting in the room, and the server must end within a second and be
    // unlisted.
    world.Leave(ben);
    world.Run(1);
    EXPECT_FALSE(server.IsAlive());
    EXPECT_THAT(world.ListedNames(onlooker), IsEmpty());
}

// The second password looks like a flag and the third is nothing but spaces. Both must get through
// to the room server unchanged, or the right password would be refused at the end.
TEST(MasterRooms, ALockedRoomAdmitsByPasswordOrCodeAndTellsNeither) {
    for (const std::string password : {"sesame", "-RoomName", "   "}) {
        SCOPED_TRACE(password);
        MasterWorld world;
        support::TestCloud cloud(world, MasterWorld::kHost);
        // Set before the phones are added, so that the hook is there for each of them.
        world.connectToCloud = [&](Device& phone) { cloud.Connect(phone); };
        Device &ana = world.AddPhone(), &ben = world.AddPhone(), &cy = world.AddPhone();
        world.Open(ana, Locked("Den", password));
        GameContainer card = world.AwaitListed(ben, "Den");
        EXPECT_EQ(card.roomCode, "");

        int refusals = 0;
        // The marker comes first because it is what the list shows in place of a password, so
        // sending the card back as it came must not open the door. The others are nothing at all,
        // a different case and one letter short.
        for (const std::string guess : {GameContainer::kLockedMarker, "", "Sesame", "sesam"}) {
            card.password = guess;
            world.Join(ben, card);
            world.Run(6);
            EXPECT_EQ(world.WrongPasswords(ben), ++refusals);
            EXPECT_THAT(ben.Do(VisibleTexts), IsEmpty());
        }
        card.password = password;
        world.Join(ben, card);
        // Cy gives no password: the room code is enough by itself.
        world.JoinByCode(cy, "ABCDEF");
        world.AwaitSeated({&ana, &ben, &cy}, 3);
        EXPECT_FALSE(world.Shows(cy, GameContainer::kLockedMarker));
        // Looks through the log of every device, servers included, for the password as text and as
        // it would appear in a hex dump.
        for (const Device& device : world.Devices()) {
            EXPECT_EQ(device.Logged("sesame") + device.Logged(HexDump(AsBytes("sesame"))), 0) << device.Name();
        }
    }
}

// Each case spoils either the request or the world just before the create. Whatever the cause, the
// phone must show the same notice, hold no connection, and leave no new room server and no cloud
// entry under the room's code.
TEST(MasterRooms, ACreateThatFailsEndsInANoticeAndLeavesNothingBehind) {
    using Spoil = std::function<void(MasterWorld&, GameContainer&)>;
    // Six seats are fine, so one and seven lie outside the range, and six bots in six seats leave
    // none for the host. The NUL password is built with its length of 2, as a plain literal would
    // end at the NUL. For "no slot" another phone first takes the single slot that the settings
    // allow.
    const std::pair<const char*, Spoil> cases[] = {
        {"one seat", [](auto&, auto& room) { room.maxPlayers = 1; }},
        {"seven seats", [](auto&, auto& room) { room.maxPlayers = 7; }},
        {"no seat for the host", [](auto&, auto& room) { room.numBot = 6; }},
        {"a NUL", [](auto&, auto& room) { room.password = std::string("\0a", 2); }},
        {"a long name", [](auto&, auto& room) { room.roomName.resize(1000, 'a'); }},
        {"no program", [](auto& world, auto&) { world.launcher->programIsMissing = true; }},
        {"no slot", [](auto& world, auto&) { world.Open(world.AddPhone(), {}); }},
        {"a silent master", [](auto& world, auto&) { world.master->PullCable(); }},
        {"a dead master", [](auto& world, auto&) { world.master->Kill(), world.Step(3); }},
    };
    for (const auto& [name, spoil] : cases) {
        SCOPED_TRACE(name);
        MasterWorld world(R"({"master": {"slots": 1}})");
        support::TestCloud cloud(world, MasterWorld::kHost);
        world.connectToCloud = [&](Device& phone) { cloud.Connect(phone); };
        Device& phone = world.AddPhone();
        GameContainer room{.roomCode = "ABCDEF", .maxPlayers = 6};
        spoil(world, room);
        // Counted after the spoiling, because the "no slot" case opens a room of its own.
        const std::size_t roomsBefore = world.rooms.size();
        world.Create(phone, room);
        world.Run(1.2);
        EXPECT_TRUE(world.Shows(phone, kConnectionError));
        EXPECT_FALSE(phone.Do(NetworkClient::Active));
        EXPECT_EQ(world.rooms.size(), roomsBefore);
        EXPECT_FALSE(cloud.Read("roomData/ABCDEF").IsObject());
    }
}

// A room server that stalls for three seconds is worth waiting for. One that crashes before its
// set-up never becomes reachable, and the phone has to give up.
TEST(MasterRooms, APhoneWaitsForASlowRoomServerAndGivesUpOnADeadOne) {
    MasterWorld world;
    Device &ana = world.AddPhone(), &ben = world.AddPhone();
    world.onRoomStart = [](Device& room) { room.Stall(3); };
    world.Create(ana, {.maxPlayers = 6});
    // A second press while the first is still under way must not start another server.
    world.Create(ana, {.maxPlayers = 6});
    world.AwaitSeated({&ana}, 1);
    EXPECT_EQ(world.rooms.size(), 1u);

    world.onRoomStart = [](Device&) { throw std::runtime_error("it crashes"); };
    world.Create(ben, {.maxPlayers = 6});
    world.Run(8);
    EXPECT_TRUE(world.Shows(ben, kConnectionError));
    // Noted once the notice is up. The count must not grow in the next five seconds, which shows
    // that the phone has stopped trying.
    const int retries = ben.Logged("Retry to connect");
    world.Run(5);
    EXPECT_EQ(ben.Logged("Retry to connect"), retries);
}

// There are three ports, and two are held by rooms that outlive the old master. The new one starts
// with no record of them and has to learn from the rooms themselves that 7777 to 7779 are not all
// free.
TEST(MasterRooms, AfterARestartWaitingRoomsAreListedAgainAndAMatchGoesOn) {
    MasterWorld world(R"({"master": {"firstRoomPort": 7777, "lastRoomPort": 7779}})");
    Device &ana = world.AddPhone(), &ben = world.AddPhone(), &cy = world.AddPhone(), &dee = world.AddPhone();
    GameContainer room = Locked("Playing");
    // Lists the game twice, joined by a dot, so that the match is long enough to span the restart.
    room.gameString += "." + room.gameString;
    world.Open(ana, room);
    world.Open(cy, Locked("Waiting"));
    GameContainer card = world.AwaitListed(ben, "Playing");
    card.password = "sesame";
    world.Join(ben, card);
    world.AwaitSeated({&ana, &ben}, 2);
    world.PressStart({&ana});
    world.AwaitStage({&ana, &ben}, Stage::Match);

    world.master->Kill();
    world.Run(1);
    EXPECT_EQ(world.List(dee).has_value(), false);
    world.StartMaster();
    // Time for both rooms to find the new master. "Playing" is in its match, so it stays off the
    // list.
    world.Run(8);
    EXPECT_THAT(world.ListedNames(dee), ElementsAre("Waiting"));

    // Its slots are all free, and still it must not hand out the port of an older room.
    world.Open(dee, Locked("New"));
    world.Run(2);
    EXPECT_THAT(world.ListedNames(dee), UnorderedElementsAre("Waiting", "New"));
    world.AwaitStage({&ana, &ben}, Stage::EndBoard);
    // Equal points on both phones show that the match ran to its end in step, though its master
    // was gone for a while.
    EXPECT_EQ(Party::Points(ana), Party::Points(ben));
}

TEST(MasterRooms, ARoomThatNobodyUsesEndsAndFreesItsSlot) {
    struct Case {
        const char* name;
        const char* settings;
        const char* config;  // none: the download fails
        bool isOccupied;
        // In seconds. The room must be alive 3 seconds before this and gone 7 seconds after it:
        // for 20, that is alive at 17 and ended by 27.
        double endsAfter;
    };
    // An unused room ends after 20 seconds, or after the time the downloaded config gives. When
    // the idler's limit is shorter it wins: one minute against 500 seconds. In the last case a
    // player sits in the room and never starts a series, which is allowed for an hour.
    const Case cases[] = {
        {"by default", "{}", nullptr, false, 20},
        {"as configured", "{}", R"({"time_auto_shutdown_normal": 45})", false, 45},
        {"by the idler", R"({"roomServer": {"maxMinutesOfIdle": 1}})", R"({"time_auto_shutdown_normal": 500})", false,
         60},
        {"with no series", R"({"roomServer": {"maxMinutesOfIdle": 1}})", nullptr, true, 3600},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A frame of 0.1 seconds keeps the long case short: an hour takes 36,000 frames instead of
        // 216,000.
        MasterWorld world(test.settings, 0.1);
        support::TestCloud cloud(world, MasterWorld::kHost);
        // With no config the room is never connected to the cloud, which is how its download
        // fails.
        if (test.config) {
            cloud.SetConfig(test.config);
            world.onRoomStart = [&](Device& room) { cloud.Connect(room); };
        }
        Device& phone = world.AddPhone();
        if (test.isOccupied) {
            world.Open(phone, Locked("Den"));
        } else {
            // Asks the master for a room directly, so that a server starts and nobody ever enters
            // it.
            world.Send(phone, RequestSpawnStartMsg{.MaxPlayers = 6});
        }
        world.Run(test.endsAfter - 3);
        EXPECT_TRUE(world.rooms[0]->IsAlive());
        world.Run(10);
        EXPECT_FALSE(world.rooms[0]->IsAlive());
        EXPECT_EQ(world.modules->GetModule<ProcessSpawner>()->GetRunningProcessCount(), 0);
    }
}

TEST(BackEndSwitch, WithNoMasterTheListFailsAndAFakeRoomIsHostedOnThePhone) {
    MasterWorld world;
    world.master->Kill();
    // The base class has to be named, because MasterWorld's own AddPhone hides this one.
    Device& phone = world.RoomGoers::AddPhone("10.0.1.1", false);
    EXPECT_EQ(phone.Do([] { return Preferences::Instance().GetString("SERVER_TYPE"); }), "VANTOR");
    EXPECT_FALSE(world.List(phone).has_value());

    world.Step();
    world.Join(phone, {.roomName = "Made up", .maxPlayers = 6, .currentPlayers = 3, .isFakeRoom = true});
    // Four seats: the phone's own player and the three that the fake room claimed to have.
    world.AwaitSeated({&phone}, 4);
    EXPECT_TRUE(phone.Do(NetworkServer::Active));
}

// A paused master keeps its link and says nothing, unlike a killed one. The list request must fail
// by itself, the silence must end the link exactly once within forty seconds, and the phone must
// connect again after the master resumes.
TEST(BackEndSwitch, AListThatIsNeverAnsweredFailsAndTheLinkComesBack) {
    MasterWorld world;
    Device& phone = world.AddPhone();
    world.master->Pause();
    EXPECT_FALSE(world.List(phone).has_value());
    world.Run(40);
    EXPECT_EQ(phone.Logged("vantorClient disconnected"), 1);
    world.master->Resume();
    world.Run(6);
    EXPECT_TRUE(world.List(phone).has_value());
}

}  // namespace
}  // namespace game::hosting
