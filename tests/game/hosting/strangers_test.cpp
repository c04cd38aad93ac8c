// What anybody who can reach the master's port may try.

#include "game/hosting/master_world.h"

namespace game::hosting {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// This address differs from MasterWorld::kHost, so the tests can set a sender from elsewhere
// against one on the master's own machine.
constexpr char kStranger[] = "10.6.6.6";

// The stranger sends from another address and the neighbour from the master's host, and neither is
// the room. What each may do differs, so the order of the messages matters: the one that is obeyed
// comes last.
TEST(Strangers, CannotListChangeUnlistOrEndARoom) {
    MasterWorld world;
    Device& phone = world.AddPhone();
    Device& room = world.Open(phone, {.roomName = "Den", .password = "sesame"});
    const std::string id = world.AwaitListed(phone, "Den").uniqueId;

    Device& stranger = world.AddPeer(kStranger);
    Device& neighbour = world.AddPeer(MasterWorld::kHost);
    world.Send(stranger, RegisterGameMsg{.UniqueID = id, .RoomName = "Forged"});
    world.Send(stranger, KillSpawnMsg{.UniqueID = id});
    // Being on the master's host is not enough here. A status or a start that names the room's id
    // must come from the room itself, so the count stays at 1 and the room stays listed.
    for (const Device* sender : {&stranger, &neighbour}) {
        world.Send(*sender, GameStatusMsg{.UniqueID = id, .CurrentPlayers = 6});
        EXPECT_EQ(world.List(phone)->at(0).currentPlayers, 1);
        world.Send(*sender, GameRoomStartMsg{.UniqueID = id});
    }
    // A spawn request may carry an id that is already taken. It gets its room, but under a fresh
    // id, so "Den" keeps its own entry.
    world.Send(stranger, RequestSpawnStartMsg{.UniqueID = id, .RoomName = "Twin", .MaxPlayers = 2});
    world.Run(2);
    EXPECT_THAT(world.ListedNames(phone), ElementsAre("Den", "Twin"));
    EXPECT_NE(world.List(phone)->at(1).uniqueId, id);

    // A kill from the master's own host is obeyed, while the stranger's identical message above
    // left the room running.
    world.Send(neighbour, KillSpawnMsg{.UniqueID = id});
    EXPECT_FALSE(room.IsAlive());
}

TEST(Strangers, ARoomThatStartsOrGoesDuringItsDelayIsNeverListed) {
    MasterWorld world;
    Device &starts = world.AddPeer(MasterWorld::kHost), &goes = world.AddPeer(MasterWorld::kHost);
    world.Send(starts, RegisterGameMsg{.UniqueID = "a"});
    world.Send(goes, RegisterGameMsg{.UniqueID = "b"});
    // One second after registering, both rooms should still be waiting to be listed. The two
    // seconds further down let that wait run out, so a room that was merely late would show up.
    world.Run(1);
    world.Send(starts, GameRoomStartMsg{.UniqueID = "a"});
    goes.Kill();
    world.Run(2);
    EXPECT_THAT(world.ListedNames(world.AddPhone()), IsEmpty());
}

TEST(Strangers, OneAddressCannotTakeEverySlot) {
    MasterWorld world;
    // Each request comes from a new device at the same address, so the limit of three rooms holds
    // for the address and not for the connection.
    for (int i = 0; i < 6; ++i) world.Send(world.AddPeer(kStranger), RequestSpawnStartMsg{.MaxPlayers = 6});
    EXPECT_EQ(world.rooms.size(), 3u);
    // A phone at another address must still find a free slot after the six requests.
    world.Open(world.AddPhone(), {});
}

TEST(Strangers, GarbageFloodsAndHalfOpenConnectionsCostOnlyTheirSender) {
    // Frames each packet with one length byte, so {1, 2, 3} goes out as 3, 1, 2, 3. A packet must
    // stay below 256 bytes, or the cast would cut its length.
    const auto packets = [](int count, const Bytes& packet) {
        Bytes stream;
        for (int i = 0; i < count; ++i) {
            stream.push_back(static_cast<std::uint8_t>(packet.size()));
            stream.insert(stream.end(), packet.begin(), packet.end());
        }
        return stream;
    };
    struct Case {
        const char* name;
        int connections;
        Bytes sent;
        // Seconds allowed, counted from when the honest phone has its room, until the master must
        // have closed each of the connections.
        double droppedWithin;
    };
    const Case cases[] = {
        {"garbage", 1, Bytes(100, 0xFF), 1},
        {"a flood", 1, packets(5000, PackVantor(GameListMsg{})), 1},
        {"a crowd that says nothing", 1200, {}, 11},
        {"short packets, then silence", 1, packets(3, {1, 2, 3}), 31},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        MasterWorld world;
        Device& early = world.AddPhone();
        // Makes the stranger's runtime the current one, so that the connections below are opened
        // from its address.
        const Runtime::Scope onStranger(world.Add({.name = "stranger", .host = kStranger}).GetRuntime());
        std::vector<std::unique_ptr<Stream>> streams(test.connections);
        for (auto& stream : streams) stream = Network::Instance().Connect(MasterWorld::kHost, MasterWorld::kPort);
        world.Step(2);
        for (auto& stream : streams) {
            // A connection may not be open at this point, and the silent crowd has nothing to
            // send. Both are passed over.
            if (stream->GetState() == Stream::State::Open && !test.sent.empty()) stream->Write(test.sent);
        }
        world.Run(0.3);
        world.Open(world.AddPhone(), {.roomName = "Den", .password = "sesame"});
        // The room must open while the trouble is going on, and within 1.5 seconds of the start.
        EXPECT_LT(world.Now(), 1.5);

        world.Run(test.droppedWithin);
        for (auto& stream : streams) {
            // Drains whatever the master answered before the state is checked. The bytes
            // themselves do not matter.
            for (std::array<std::uint8_t, 4096> answers; stream->Read(answers) > 0;) {
            }
            ASSERT_EQ(stream->GetState(), Stream::State::Closed);
        }
        // The phone that connected before the trouble must still be served over a connection that
        // was never dropped.
        world.AwaitListed(early, "Den");
        EXPECT_EQ(early.Logged("vantorClient disconnected"), 0);
    }
}

}  // namespace
}  // namespace game::hosting
