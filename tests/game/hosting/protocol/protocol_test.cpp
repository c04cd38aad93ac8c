/*
 * Pins down the bytes of the master's messages and the way requests, replies and timeouts are
 * matched, with two bare endpoints and no network between them. PackRequest notes a callback and
 * returns the bytes, which the test itself hands to the other endpoint. Replies gather in `sent`
 * until the test carries them back. Callbacks and handlers write into `heard` in the order they
 * run, and time moves only when the test runs the device, which is what makes unanswered requests
 * expire.
 */
#include "game/hosting/protocol/vantor_log.h"
#include "support/bare_endpoint.h"
#include "support/test_device.h"

namespace game::hosting {
namespace {

using support::BareEndpoint;

// A packet is a message id of two bytes, a callback id of four, a mark that the record is present,
// the fields, and the status at the end.
TEST(MasterMessages, KeepTheirBytesWithTheStatusLast) {
    EXPECT_EQ(HexDump(PackVantor(StopMatchMakingMsg{})), "56-31-00-00-00-00-01-00");

    const auto afterId = [](const Bytes& packet) { return HexDump(ByteView(packet).subspan(2)); };
    // 258 is 0x0102 and goes out low byte first as 02-01-00-00. After the presence mark 01 comes
    // "a" as 02-00-61, its length plus one and then its letter. 7777 is 61-1E, the empty string
    // 01-00, and the last 01 is Success.
    EXPECT_EQ(afterId(PackVantor(ChangeServerMsg{{CallbackStatus::Success}, "a", 7777, ""}, 258)),
              "02-01-00-00-01-02-00-61-61-1E-01-00-01");
    // A list that is absent and one that is empty stay distinct on the wire: 01 against 00 ahead
    // of the status.
    EXPECT_EQ(afterId(PackVantor(GameListMsg{})), "00-00-00-00-01-01-00");
    EXPECT_EQ(afterId(PackVantor(GameListMsg{.gamesArray = {{}}})), "00-00-00-00-01-00-00");
}

// Splitting at the dots gives "", "MathGame", " ", "" and "BombGame". The empty pieces and the one
// of a single space are dropped.
TEST(GameContainer, ListsItsGamesWithoutBlanks) {
    EXPECT_EQ(GameContainer{.gameString = ".MathGame. ..BombGame"}.GetListGame(),
              (std::vector<std::string>{"MathGame", "BombGame"}));
}

class Vantor : public support::DeviceTest {
protected:
    // A callback that notes the room id it is answered with.
    CallbackHandler Noting(std::string name) {
        // An expired request calls back with no reply, which is noted as "none".
        return {this, [this, name = std::move(name)](const std::optional<VantorNetworkMessage>& reply) {
                    heard.push_back(name + ":" + (reply ? reply->ReadMessage<JoinGameMsg>()->UniqueID : "none"));
                }};
    }
    // Keeps each received request beside the note, so that a test can reply to it later and in an
    // order of its choice.
    void NoteJoins(BareEndpoint& endpoint) {
        endpoint.RegisterHandler<JoinGameMsg>(this,
                                              [this](const VantorNetworkMessage& received, const JoinGameMsg& join) {
                                                  heard.push_back("handler:" + join.UniqueID);
                                                  requests.push_back(received);
                                              });
    }
    // Empties the list as it returns it, so each check sees only what came since the one before.
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    using Lines = std::vector<std::string>;
    BareEndpoint& master = CreateObject("Master").Add<BareEndpoint>();
    BareEndpoint& phone = CreateObject("Phone").Add<BareEndpoint>();
    Lines heard;
    std::vector<VantorNetworkMessage> requests;
};

// The two requests with a callback get the ids 1 and 2, and the one without gets 0. Each reply
// carries the id it answers as its room id, so the notes show which callback took which reply. Id
// 0 matches no callback and goes to the handler.
TEST_F(Vantor, RepliesFindTheirCallbacksInAnyOrderAndTheRestTheHandler) {
    NoteJoins(master);
    NoteJoins(phone);
    master.ReceiveOnServer(master.Connection(1), phone.PackRequest(0, JoinGameMsg{}, Noting("first")));
    master.ReceiveOnServer(master.Connection(1), phone.PackRequest(0, JoinGameMsg{}, Noting("second")));
    master.ReceiveOnServer(master.Connection(1), phone.PackRequest(0, JoinGameMsg{}));
    // Drops what the master's own handler noted while the requests came in.
    Heard();

    for (const int i : {2, 1, 0}) requests[i].Reply(JoinGameMsg{.UniqueID = std::to_string(requests[i].callbackId)});
    for (const Bytes& reply : master.sent) phone.ReceiveOnClient(phone.Connection(0), reply);
    // Runs past the thirty-second timeout: a callback that has had its reply must not be called
    // again with "none".
    device.Run(31);
    EXPECT_EQ(Heard(), (Lines{"handler:0", "second:2", "first:1"}));
}

// Connection 2 sends the right callback id, 1, but was not the one asked. Its message is treated
// as an ordinary one and goes to the handler, and the callback stays in place for the real reply
// from connection 1.
TEST_F(Vantor, OnlyTheConnectionThatWasAskedCanReply) {
    NoteJoins(master);
    master.PackRequest(1, Message{}, Noting("asked"));
    EXPECT_FALSE(master.ReceiveOnServer(master.Connection(2), PackVantor(JoinGameMsg{.UniqueID = "other"}, 1)));
    EXPECT_EQ(master.ReceiveOnServer(master.Connection(1), PackVantor(JoinGameMsg{.UniqueID = "own"}, 1)), 1);
    EXPECT_EQ(Heard(), (Lines{"handler:other", "asked:own"}));
}

// Both requests are due at the same moment, yet one callback runs per frame, in the order of
// asking.
TEST_F(Vantor, UnansweredRequestsExpireOneAFrameAfterThirtySeconds) {
    phone.PackRequest(0, Message{}, Noting("first"));
    phone.PackRequest(0, Message{}, Noting("second"));
    ASSERT_TRUE(device.RunUntil([&] { return !heard.empty(); }));
    EXPECT_NEAR(Time::Real(), 30, 0.05);
    EXPECT_EQ(Heard(), Lines{"first:none"});
    device.Step();
    EXPECT_EQ(Heard(), Lines{"second:none"});
}

TEST_F(Vantor, BadPacketsReachNoHandler) {
    NoteJoins(master);
    // Moves the clock off zero, so that a `lastMessageTime` of 0 below proves that the refused
    // message did not count as a sign of life.
    device.Step();
    const Bytes sound = PackVantor(JoinGameMsg{.UniqueID = "room"});
    VantorNetworkConnection& connection = master.Connection(4);
    master.ReceiveOnServer(connection, PackVantor(KillSpawnMsg{}));
    EXPECT_EQ(connection.lastMessageTime, 0);

    Bytes absent = sound;
    // Byte 6 follows the two bytes of message id and four of callback id. It is the presence mark,
    // so the record now reads as absent.
    absent[6] = 0;
    master.ReceiveOnServer(connection, absent);
    // Cuts the packet at every length short of the whole. None of the pieces may reach the
    // handler.
    for (std::size_t size = 1; size < sound.size(); ++size) master.ReceiveOnServer(connection, {sound.data(), size});
    EXPECT_EQ(Heard(), Lines{});
    EXPECT_EQ(device.Logged("nobody here handles"), 1);
    EXPECT_EQ(device.Logged("a record is absent"), 1);
    // The rest of the burst is left out of the log.
    EXPECT_EQ(device.Logged("Refused a message of connection 4"), Refusals::kLoggedInABurst);
}

// The limit itself still passes and one byte more does not. An empty packet is refused too, so a
// single send gets through.
TEST_F(Vantor, SendsUpToTheLimit) {
    EXPECT_TRUE(master.Connection(1).Send(Bytes(kMaxVantorPacket)));
    EXPECT_FALSE(master.Connection(1).Send(Bytes(kMaxVantorPacket + 1)));
    EXPECT_FALSE(master.Connection(1).Send({}));
    EXPECT_EQ(master.sent.size(), 1u);
}

TEST_F(Vantor, ALongRoomListArrivesWithOnlyThePresenceOfItsSessions) {
    GameListMsg list;
    list.Load(std::vector(300, GameContainer{.roomName = "Fun", .gameSession = GameSession{}}));
    // The last room loses its session, so that both states, present and absent, make the trip.
    list.gamesArray->back().gameSession.reset();
    const auto rooms = VantorNetworkMessage::Parse(phone.Connection(0), PackVantor(list))->ReadMessage<GameListMsg>();
    ASSERT_EQ(rooms.value().gamesArray->size(), 300u);
    EXPECT_TRUE(rooms->gamesArray->front().gameSession);
    EXPECT_FALSE(rooms->gamesArray->back().gameSession);
}

// Nothing is dumped until the log's threshold is lowered to Info.
TEST_F(Vantor, TheDumpLeavesOutEveryMessageThatCanCarryAPassword) {
    master.ReceiveOnServer(master.Connection(1), PackVantor(Message{}));
    EXPECT_EQ(device.Logged("ConnectionRecv"), 0);

    VantorLog::Instance().threshold = LogLevel::Info;
    MasterMessages::ForEach([&]<class T>(const T& message) {
        // The room list is marked by hand, since its passwords lie inside the room records and not
        // among the message's own fields. For the other messages a field name ending in "Password"
        // is what marks them, so a secret under another name would be expected in the dump.
        bool isSecret = std::same_as<T, GameListMsg>;
        ForEachWireField(message, [&](std::string_view name, const auto&) { isSecret |= name.ends_with("Password"); });
        const Bytes packet = PackVantor(message);
        master.ReceiveOnServer(master.Connection(1), packet);
        // The two ids at the front are logged even for a secret message. Finding them exactly once
        // also requires each message type to have an id of its own.
        EXPECT_EQ(device.Logged(HexDump(ByteView(packet).first(6))), 1) << T::kTypeName;
        EXPECT_EQ(device.Logged(HexDump(packet)), isSecret ? 0 : 1) << T::kTypeName;
    });
}

}  // namespace
}  // namespace game::hosting
