// What one stranger can do to romp-room and romp-master from another process, over loopback. Addresses of 127.0.0.0/8
// stand for the peers of different homes.

#include <thread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "game/hosting/protocol/vantor_network_connection.h"
#include "game/room/messages/room_messages.h"
#include "platform/engine/files.h"
#include "platform/net/session/layer_messages.h"
#include "platform/net/transport/door_limits.h"
#include "support/child_process.h"
#include "support/cloud_process.h"
#include "support/test_device.h"

namespace support {
namespace {

using game::hosting::PackVantor;
using platform::net::Bytes;
using platform::net::ByteView;
using platform::net::MessageId;
using platform::net::Pack;
using platform::net::Reader;
using testing::HasSubstr;
using testing::Not;

// The tests search logs and command lines for this text, which must not turn up in either.
constexpr char kPassword[] = "open sesame";

// Seconds on a clock that does not jump when the time of day is set. Only the difference between
// two calls means anything.
double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A peer that speaks through a bare socket, from an address of its own.
class Peer {
public:
    Peer(const std::string& from, std::uint16_t port) : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET};
        inet_pton(AF_INET, from.c_str(), &address.sin_addr);
        if (bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) throw std::runtime_error("bind");
        address.sin_port = htons(port);
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            throw std::runtime_error("connect");
        }
    }
    // A copy would close the same socket twice. This rules out moving as well, which is why groups
    // of peers are held by pointer.
    Peer(const Peer&) = delete;
    ~Peer() { close(socket); }

    void Send(ByteView packet) const {
        Bytes framed;
        // The length goes first, seven bits to a byte with the lowest first, and the top bit says
        // that another byte follows. A length of 200 becomes 0xC8 0x01. The check for an empty
        // frame makes the loop run once for a packet of no bytes, which still needs its single 0.
        for (std::size_t length = packet.size(); framed.empty() || length > 0; length >>= 7) {
            framed.push_back(static_cast<std::uint8_t>((length & 0x7F) | (length >= 0x80 ? 0x80 : 0)));
        }
        framed.insert(framed.end(), packet.begin(), packet.end());
        // A server that has closed the link may reset it; that is for the next read to find.
        (void)::send(socket, framed.data(), framed.size(), MSG_NOSIGNAL);
    }

    // The next packet, or none when the link closes or nothing comes within `seconds`.
    std::optional<Bytes> Receive(double seconds = 5) {
        // The deadline is set once, so a server that sends a little at a time cannot stretch the
        // wait. Packets already in the inbox are handed out before the link or the time is looked
        // at, so those that arrived just before a close are not lost.
        for (const double deadline = Now() + seconds;;) {
            if (const auto packet = Cut()) return packet;
            if (closed || !Fill(deadline - Now())) return std::nullopt;
        }
    }

    // Whether the server closes the link within `seconds`, whatever it sends before.
    bool IsClosedWithin(double seconds) {
        // What arrives stays in the inbox for a later Receive. With no time left the socket is not
        // looked at, and only a close that was already seen counts. Callers who share one deadline
        // among many peers may well pass zero or less.
        for (const double deadline = Now() + seconds; !closed && Fill(deadline - Now());) {
        }
        return closed;
    }

private:
    // Waits once and reads once. True means that bytes were added, which need not make up a whole
    // packet.
    bool Fill(double seconds) {
        if (seconds <= 0) return false;
        pollfd waiting{.fd = socket, .events = POLLIN};
        // Poll counts whole milliseconds. The extra one keeps a wait of 0.0005 seconds from
        // becoming 0, which would make the loops above spin.
        if (poll(&waiting, 1, static_cast<int>(seconds * 1000) + 1) <= 0) return false;
        std::array<std::uint8_t, 64 * 1024> chunk;
        const ssize_t count = ::recv(socket, chunk.data(), chunk.size(), 0);
        // Zero is an orderly close, and less than zero an error such as a reset. Both mean that
        // the link is gone.
        if (count <= 0) {
            closed = true;
            return false;
        }
        inbox.insert(inbox.end(), chunk.data(), chunk.data() + count);
        return true;
    }

    // Takes the first whole packet off the inbox, or leaves the inbox as it is when the length or
    // the body is still incomplete.
    std::optional<Bytes> Cut() {
        std::size_t length = 0;
        // Undoes the framing of Send for lengths of up to four bytes. 0xC8 0x01 gives 72 + (1 <<
        // 7) = 200, found at prefix 1, so 1 + 1 + 200 = 202 bytes must be there before the packet
        // is cut.
        for (std::size_t prefix = 0; prefix < inbox.size() && prefix < 4; ++prefix) {
            length |= static_cast<std::size_t>(inbox[prefix] & 0x7F) << 7 * prefix;
            if (inbox[prefix] & 0x80) continue;
            if (inbox.size() < prefix + 1 + length) return std::nullopt;
            Bytes packet(inbox.begin() + std::ptrdiff_t(prefix + 1),
                         inbox.begin() + std::ptrdiff_t(prefix + 1 + length));
            // The bytes after the packet stay, as the start of the next one.
            inbox.erase(inbox.begin(), inbox.begin() + std::ptrdiff_t(prefix + 1 + length));
            return packet;
        }
        return std::nullopt;
    }

    int socket;
    Bytes inbox;
    bool closed = false;
};

// False when there is no packet, so a closed link or a timeout reads as "not that message". The id
// is read through a Reader of its own, and the packet can be read again from its start.
template <class T>
bool Is(const std::optional<Bytes>& packet) {
    return packet && Reader(*packet).Read<MessageId>() == platform::net::kMessageId<T>;
}

std::uint16_t PortOf(const std::string& line) {
    return static_cast<std::uint16_t>(std::stoi(line.substr(line.rfind(':') + 1)));
}

std::size_t CountOf(const std::string& text, std::string_view part) {
    std::size_t count = 0;
    // The search moves on by one character, so overlapping matches count: "aa" is found twice in
    // "aaa".
    for (std::size_t at = text.find(part); at != text.npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// A room server that no master started, locked unless its password is empty.
class RoomServer {
public:
    explicit RoomServer(const std::string& password = kPassword, const Json::Members& door = {}) {
        folder.Write("settings.json", Json(Json::Members{{"door", door}}).Dump());
        std::vector<std::string> arguments{
            "--data",     folder.Path() / "data",          "--port",   "1",    "--cloud",      "127.0.0.1:1",
            "--settings", folder.Path() / "settings.json", "-IsLocal", "true", "-NetworkPort", "0"};
        if (!password.empty()) arguments.insert(arguments.end(), {"-Password", password});
        process.emplace("romp-room", arguments, folder.Path() / "log");
        // This blocks until the server has something to say, and its first line ends with the port
        // that the system chose for it.
        const std::optional<std::string> line = process->ReadLine();
        if (!line) throw std::runtime_error("romp-room did not start: " + Log());
        port = PortOf(*line);
        // The test's own build has behaviours of its own, and so another protocol.
        const std::string log = Log();
        const std::string_view said = "for clients of protocol ";
        const auto at = log.find(said);
        if (at == log.npos) throw std::runtime_error("romp-room did not say its protocol: " + log);
        // Eight hexadecimal digits follow the phrase. Every Hello carries this number, so that the
        // server takes the peer for a client of its own protocol.
        checksum = static_cast<std::uint32_t>(std::stoul(log.substr(at + said.size(), 8), nullptr, 16));
    }

    // Admitted, or refused with the reason.
    std::optional<Bytes> Knock(Peer& peer, const std::string& credential) const {
        peer.Send(Hello(credential));
        return peer.Receive();
    }

    // Whether the peer is admitted and given a seat, as a phone asks for one once it has loaded the waiting room.
    bool Seat(Peer& peer, const std::string& credential = {}) const {
        const std::optional<Bytes> welcome = Knock(peer, credential);
        if (!Is<platform::net::wire::Welcome>(welcome)) return false;
        Reader reader(*welcome);
        reader.Read<MessageId>();
        // The visit number from the Welcome is sent back, which tells the server which scene the
        // peer has loaded. The seat is asked for only after that.
        peer.Send(Pack(platform::net::wire::Ready{.visit = reader.Read<platform::net::wire::Welcome>().scene.visit}));
        peer.Send(Pack(platform::net::AddPlayerMessage{.characterId = "100"}));
        // Other objects are spawned for this peer too, and are passed over. Only the spawn marked
        // as the local player is its own seat. The loop gives up when nothing more comes.
        for (std::optional<Bytes> packet; (packet = peer.Receive());) {
            if (!Is<platform::net::wire::Spawn>(packet)) continue;
            Reader spawn(*packet);
            spawn.Read<MessageId>();
            if (spawn.Read<platform::net::wire::Spawn>().role.localPlayer) return true;
        }
        return false;
    }

    Bytes Hello(const std::string& credential) const {
        return Pack(platform::net::wire::Hello{.checksum = checksum, .credential = credential});
    }

    std::string Log() const { return ReadFile(folder.Path() / "log").value_or(""); }

    // Declared before the process, and so removed only after the process object is gone.
    TempFolder folder;
    std::optional<ChildProcess> process;
    std::uint16_t port = 0;
    std::uint32_t checksum = 0;
};

// The silent sockets all share one address and the player has another, so what is held against the
// first must not touch the second.
TEST(StrangersAtARoom, SilentSocketsOfOneAddressAreDroppedAndKeepNobodyOut) {
    RoomServer room;
    const double start = Now();
    std::vector<std::unique_ptr<Peer>> silent;
    silent.reserve(64);
    for (int i = 0; i < 64; ++i) silent.push_back(std::make_unique<Peer>("127.0.0.2", room.port));

    Peer player("127.0.0.3", room.port);
    EXPECT_TRUE(Is<platform::net::wire::Welcome>(room.Knock(player, kPassword)));
    int dropped = 0;
    // All the sockets share one deadline, three seconds from before the first of them connected,
    // so the loop does not grant each a fresh wait. Every true adds 1.
    for (const auto& peer : silent) dropped += peer->IsClosedWithin(start + 3 - Now());
    EXPECT_EQ(dropped, 64);
    // The player has been let in and sends nothing more, but does not count as a silent socket.
    EXPECT_FALSE(player.IsClosedWithin(0.5));
    // Dropping 64 sockets must not write 64 lines.
    EXPECT_LE(CountOf(room.Log(), "timed out"), platform::net::Refusals::kLoggedInABurst);
}

TEST(StrangersAtARoom, WrongPasswordsSlowTheirAddressDownAndThenShutItOut) {
    RoomServer room;
    int refusals = 0;
    double firstAnswer = 0;
    // Each guess comes over a new connection, so the server can only slow it down by its address,
    // not by its link. The time is checked between guesses, and the last one may run past the five
    // seconds.
    for (const double start = Now(); Now() < start + 5;) {
        Peer guesser("127.0.0.4", room.port);
        const double asked = Now();
        // Only a real refusal counts as an answer. A link that is closed or stays silent is tried
        // again after a short pause.
        if (!Is<platform::net::wire::Refusal>(room.Knock(guesser, "guess " + std::to_string(refusals)))) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        if (++refusals == 1) firstAnswer = Now() - asked;
    }
    // A player who mistyped hears it at once, in time for the notice.
    EXPECT_LT(firstAnswer, 0.5);
    // Fewer than three answers would shut out a player who merely mistyped, and more than six
    // would mean that guessing is hardly slowed.
    EXPECT_GE(refusals, 3);
    EXPECT_LE(refusals, 6);

    // By now the address is shut out, and even the right password does not get it in.
    Peer same("127.0.0.4", room.port);
    EXPECT_FALSE(Is<platform::net::wire::Welcome>(room.Knock(same, kPassword)));
    // Another address pays nothing for those guesses: it is admitted, and without delay.
    Peer neighbour("127.0.0.5", room.port);
    const double asked = Now();
    EXPECT_TRUE(Is<platform::net::wire::Welcome>(room.Knock(neighbour, kPassword)));
    EXPECT_LT(Now() - asked, 0.5);
    EXPECT_THAT(room.Log(), Not(HasSubstr(kPassword)));
}

TEST(StrangersAtARoom, APeerThatKeepsSendingWhatIsRefusedIsDroppedAfterAFewLines) {
    RoomServer room;
    Peer watcher("127.0.0.6", room.port), sender("127.0.0.7", room.port);
    ASSERT_TRUE(Is<platform::net::wire::Welcome>(room.Knock(watcher, kPassword)));
    ASSERT_TRUE(Is<platform::net::wire::Welcome>(room.Knock(sender, kPassword)));

    // Send ignores errors, so the loop can run to its end even if the server drops the link
    // halfway.
    for (int i = 0; i < 1000; ++i) sender.Send(Pack(game::room::TestMessage{}));
    EXPECT_TRUE(sender.IsClosedWithin(3));
    int echoes = 0;
    // Reads all that the watcher was sent, until half a second passes with nothing new. None of it
    // may be the sender's message passed on.
    for (std::optional<Bytes> packet; (packet = watcher.Receive(0.5));) echoes += Is<game::room::TestMessage>(packet);
    EXPECT_EQ(echoes, 0);
    const std::string log = room.Log();
    // Both wordings are added up, so a thousand messages may cause fewer than twelve lines between
    // them, however they are split.
    EXPECT_LT(CountOf(log, "receive test") + CountOf(log, "Refused a message"), 12u);
    EXPECT_FALSE(watcher.IsClosedWithin(0.1));
}

TEST(StrangersAtARoom, OneAddressHoldsWhatAHouseholdNeedsAndConnectionsThatTakeNoSeatAreDropped) {
    // Set far enough apart from the length of the test that the drop can be seen without a long
    // wait.
    constexpr double kSeatSeconds = 3;
    RoomServer room("", {{"seatSeconds", kSeatSeconds}});
    // Each says hello and pings on, as a client does, and never asks for a seat.
    std::vector<std::unique_ptr<Peer>> crowd;
    int admitted = 0;
    for (int i = 0; i < 70; ++i) {
        crowd.push_back(std::make_unique<Peer>("127.0.0.2", room.port));
        // More connections are tried than the limit below is expected to allow, so some must be
        // turned away. Those that were not admitted stay in the crowd, and are already closed or
        // soon will be.
        admitted += Is<platform::net::wire::Welcome>(room.Knock(*crowd.back(), ""));
    }
    // Five phones behind one router play together, and a player from elsewhere takes the last seat.
    std::vector<std::unique_ptr<Peer>> players;
    int seated = 0;
    for (int i = 0; i < 5; ++i) {
        players.push_back(std::make_unique<Peer>("127.0.0.3", room.port));
        // The room has no password here, so the default empty credential is the right one.
        seated += room.Seat(*players.back());
    }
    players.push_back(std::make_unique<Peer>("127.0.0.4", room.port));
    seated += room.Seat(*players.back());
    RecordProperty("crowdAdmitted", admitted);
    RecordProperty("playersSeated", seated);
    // The limit is taken from the default DoorLimits, because the settings above change only the
    // seat time.
    EXPECT_LE(admitted, platform::net::DoorLimits().mostAdmittedOfAnAddress);
    // Five from one address and one from another: the crowd may hold connections, but not seats.
    EXPECT_EQ(seated, 6);

    const double start = Now();
    int kept = admitted;
    // Goes round until nobody of the crowd is left, or until two seconds after the seat time. The
    // pings matter: with them a connection is not silent, so what drops it is that it took no
    // seat.
    for (double pingedAt = 0; kept > 0 && Now() < start + kSeatSeconds + 2;) {
        const bool pinging = Now() >= pingedAt + 1;
        if (pinging) pingedAt = Now();
        // Counted anew on each round, so the number that remains is that of the last look.
        kept = 0;
        for (const auto& peer : crowd) {
            if (pinging) peer->Send(Pack(platform::net::wire::Ping{}));
            // Looking for the close also reads what the server has sent, so the replies do not
            // pile up. A millisecond each keeps a round over the whole crowd short.
            kept += !peer->IsClosedWithin(0.001);
        }
    }
    RecordProperty("crowdKept", kept);
    EXPECT_EQ(kept, 0);
    for (const auto& player : players) EXPECT_FALSE(player->IsClosedWithin(0.01));
}

// A flood of messages that a seated player may send, each of which the server heeds and logs.
struct Flood {
    std::string name;
    // A plain function pointer, so the lambdas below can capture nothing. The number lets each
    // message of a flood differ from the last.
    Bytes (*packet)(int number);
    bool inAGame = false;
};

// GoogleTest finds this by the type of its argument, and then names a flood in its output instead
// of dumping the bytes of the structure.
void PrintTo(const Flood& flood, std::ostream* out) {
    *out << flood.name;
}

// Whether the peer follows the server into its next scene within `seconds`.
bool FollowScene(Peer& peer, double seconds) {
    // Anything other than a scene is read and dropped on the way. The answer carries the visit
    // number of the new scene, as Seat does for the first one.
    for (const double deadline = Now() + seconds; Now() < deadline;) {
        const std::optional<Bytes> packet = peer.Receive(deadline - Now());
        if (!Is<platform::net::wire::Scene>(packet)) continue;
        Reader reader(*packet);
        reader.Read<MessageId>();
        peer.Send(Pack(platform::net::wire::Ready{.visit = reader.Read<platform::net::wire::Scene>().visit}));
        return true;
    }
    return false;
}

class LogFloods : public testing::TestWithParam<Flood> {};

TEST_P(LogFloods, CostTheLogABoundedRateOfOnePeerAndItsLinesStay) {
    RoomServer room("");
    Peer watcher("127.0.0.5", room.port), sender("127.0.0.6", room.port);
    ASSERT_TRUE(room.Seat(watcher));
    ASSERT_TRUE(room.Seat(sender));
    if (GetParam().inAGame) {
        // The first to sit is the host.
        watcher.Send(Pack(game::room::StartGameMessage{}));
        // The watcher may have to wait for the game to be set up. Both peers are sent along
        // together, so by then the sender's notice should be there, and one second is enough.
        ASSERT_TRUE(FollowScene(watcher, 20));
        ASSERT_TRUE(FollowScene(sender, 1));
    }
    // Seating the players and starting their series lose no line.
    const std::string seated = room.Log();
    EXPECT_EQ(seated.find("out of the log"), seated.npos);
    // Only what is written after this point is measured, so the lines from seating and starting do
    // not weigh on the rate.
    const std::size_t before = seated.size();

    // Just under what a client may send, for a few seconds.
    constexpr double kSeconds = 4, kBytesASecond = 28 * 1024;
    const double start = Now();
    double sent = 0;
    for (int i = 0; Now() < start + kSeconds; ++i) {
        const Bytes packet = GetParam().packet(i);
        sent += static_cast<double>(packet.size());
        sender.Send(packet);
        // Holds the sender to the rate: after one second 28 * 1024 = 28672 bytes may have gone
        // out, and beyond that it pauses in steps of 5 milliseconds. Only the packets are counted,
        // not their length prefixes.
        if (sent > (Now() - start) * kBytesASecond) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The flood has to stay within what a client is allowed. If the sender were dropped, the log
    // would be short for the wrong reason.
    EXPECT_FALSE(sender.IsClosedWithin(0.5));
    const std::string written = room.Log().substr(before);
    // The time runs from the first message to now, including the half second just waited, so lines
    // that were written late are counted with their time.
    const double bytesASecond = static_cast<double>(written.size()) / (Now() - start);
    RecordProperty("logBytesASecond", static_cast<int>(bytesASecond));
    EXPECT_LT(bytesASecond, 2000);
    EXPECT_NE(written.find("lines of connection"), written.npos) << written.substr(0, 2000);
    EXPECT_FALSE(watcher.IsClosedWithin(0.1));
}

// The names become parts of the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    StrangersAtARoom, LogFloods,
    testing::Values(Flood{"ChatLines",
                          [](int number) {
                              return Pack(game::room::ChattingMessage{.Uid = static_cast<std::uint32_t>(number)});
                          }},
                    Flood{"PauseNoticesInAGame", [](int) { return Pack(game::core::OnPauseResumeMessage{}); }, true}),
    [](const auto& info) { return info.param.name; });

// A master server with one slot, whose rooms are `program`.
class Master {
public:
    // If a program is named, the master is told to start it from this object's own folder in place
    // of a real room server. The test may put it there later, because it is needed only when a
    // room is asked for.
    explicit Master(const std::string& program = {}, Json::Members door = {}) {
        Json::Members settings{{"firstRoomPort", 0}, {"lastRoomPort", 0}};
        if (!program.empty()) {
            settings.insert(settings.end(), {{"serverInstancePath", folder.Path().string()}, {"processName", program}});
        }
        folder.Write("settings.json", Json(Json::Members{{"master", settings}, {"door", door}}).Dump());
        process.emplace("romp-master",
                        std::vector<std::string>{"--port", "0", "--slots", "1", "--cloud", "127.0.0.1:1", "--settings",
                                                 folder.Path() / "settings.json"},
                        folder.Path() / "log");
        // As with the room, the first line means that the master listens, and it ends with the
        // port chosen.
        const std::optional<std::string> line = process->ReadLine();
        if (!line) throw std::runtime_error("romp-master did not start: " + Log());
        port = PortOf(*line);
    }

    std::string Log() const { return ReadFile(folder.Path() / "log").value_or(""); }

    TempFolder folder;
    std::optional<ChildProcess> process;
    std::uint16_t port = 0;
};

TEST(StrangersAtTheMaster, SilentSocketsAreFewAndShortLivedAndAPhoneMayWaitBetweenHeartbeats) {
    constexpr int kMostWaiting = 4;
    const Master master({}, {{"mostWaitingOfAnAddress", kMostWaiting}});
    const double start = Now();
    std::vector<std::unique_ptr<Peer>> silent;
    silent.reserve(40);
    for (int i = 0; i < 40; ++i) silent.push_back(std::make_unique<Peer>("127.0.0.2", master.port));
    Peer phone("127.0.0.3", master.port);
    // One proper message is enough to set the phone apart from the silent sockets.
    phone.Send(PackVantor(game::hosting::Message{}, 7));
    EXPECT_TRUE(phone.Receive().has_value());

    int closedAtOnce = 0;
    // Of 40 sockets 4 may wait and the other 36 must be closed already, so 0.05 seconds is enough
    // to notice it.
    for (const auto& peer : silent) closedAtOnce += peer->IsClosedWithin(0.05);
    EXPECT_EQ(closedAtOnce, 40 - kMostWaiting);
    int dropped = 0;
    // Peers that were found closed above count again, so this is the total: the 36 and the 4 that
    // were allowed to wait.
    for (const auto& peer : silent) dropped += peer->IsClosedWithin(start + 3 - Now());
    EXPECT_EQ(dropped, 40);
    // Phones say a word every five seconds.
    EXPECT_FALSE(phone.IsClosedWithin(std::max(0.0, start + 5 - Now())));
}

TEST(StrangersAtTheMaster, APeerThatKeepsSendingWhatIsRefusedIsDroppedAfterAFewLines) {
    const Master master;
    Peer peer("127.0.0.8", master.port);
    // The peer begins with a message that the master answers, so that it is dropped for what it
    // sends later and not for having been silent.
    peer.Send(PackVantor(game::hosting::Message{}));
    ASSERT_TRUE(peer.Receive().has_value());
    for (int i = 0; i < 60; ++i) {
        // Two kinds of refused packet take turns, so that neither kind gets a count of its own to
        // hide behind. The pause spreads the 60 over about 0.3 seconds.
        peer.Send(i % 2 ? Bytes{0x01} : Bytes{0xEE, 0xEE, 0, 0, 0, 0});
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(peer.IsClosedWithin(2));
    const std::string log = master.Log();
    // The lines for both kinds are added up: fewer than 12 for 60 packets.
    EXPECT_LT(CountOf(log, "Unknown message") + CountOf(log, "Refused a message"), 12u);
}

// The room it starts writes out what it was given, on its command line and by the pipe.
constexpr char kRecorder[] = R"sh(#!/bin/sh
cd "$(dirname "$0")"
(tr '\0' '\n' <&3) >handed.part 2>/dev/null
printf '%s\n' "$@" >args.part
mv handed.part handed && mv args.part args
)sh";

// The script writes to names ending in .part and renames `args` last. Once `args` is there,
// `handed` is there too and both are complete, which is why the second file is read without a
// check.
std::pair<std::string, std::string> AwaitRecorded(const TempFolder& folder) {
    for (const double deadline = Now() + 20; Now() < deadline;) {
        if (const auto args = ReadFile(folder.Path() / "args")) return {*args, *ReadFile(folder.Path() / "handed")};
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    throw std::runtime_error("the room program never ran");
}

TEST(Spawners, HandSecretsToARoomServerByAPipeAndNeverOnItsCommandLine) {
    Master master("recorder");
    master.folder.Write("recorder", kRecorder);
    // The master runs the file as a program, so it must be executable.
    std::filesystem::permissions(master.folder.Path() / "recorder", std::filesystem::perms::owner_all);
    Peer phone("127.0.0.9", master.port);
    // Asking for a room is what makes the master start the recorder.
    phone.Send(PackVantor(game::hosting::RequestSpawnStartMsg{.Password = kPassword,
                                                              .RoomName = "Den",
                                                              .RoomCode = "KLMNAB",
                                                              .MaxPlayers = 2,
                                                              .GameString = "MonsterGame"},
                          1));
    const auto [arguments, handed] = AwaitRecorded(master.folder);
    // The room's name is no secret and shows that the arguments were recorded at all. The password
    // and the code must be missing, and so must the names of their options.
    EXPECT_THAT(arguments, AllOf(HasSubstr("Den"), Not(HasSubstr(kPassword)), Not(HasSubstr("KLMNAB")),
                                 Not(HasSubstr("-Password")), Not(HasSubstr("-RoomCode"))));
    // Options and values come through descriptor 3, each ended by a zero byte that the recorder
    // turns into a line end.
    EXPECT_EQ(handed, fmt::format("-RoomCode\nKLMNAB\n-Password\n{}\n", kPassword));

    // The back-end starts its own game sessions, and the same rule is tested there with a recorder
    // in a folder of its own.
    const TempFolder fleet;
    fleet.Write("recorder", kRecorder);
    std::filesystem::permissions(fleet.Path() / "recorder", std::filesystem::perms::owner_all);
    const Json settings = Json::Members{{"hosting", Json::Members{{"currServer", "GAMELIFT"}}},
                                        {"fleet", Json::Members{{"program", (fleet.Path() / "recorder").string()}}}};
    // Nobody has to ask for a room this time: the back-end starts its fleet's program when it
    // starts itself.
    const CloudProcess cloud(settings.Dump(), fleet.Path() / "log");
    const auto [fleetArguments, fleetHanded] = AwaitRecorded(fleet);
    EXPECT_THAT(fleetArguments, Not(HasSubstr("-ProcessToken")));
    EXPECT_THAT(fleetHanded, testing::StartsWith("-ProcessToken\n"));
    // The name with an empty value would have exactly this length, so anything longer means that a
    // token was really handed over.
    EXPECT_GT(fleetHanded.size(), std::string_view("-ProcessToken\n\n").size());
}

}  // namespace
}  // namespace support
