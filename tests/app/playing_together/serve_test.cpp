// scripts/serve as an operator runs it, with two friends in one of its rooms.

#include <csignal>

#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include "game/foundation/unicode.h"
#include "platform/cloud/protocol/endpoint.h"
#include "platform/engine/files.h"
#include "platform/engine/launcher.h"
#include "sim/party.h"
#include "support/child_process.h"
#include "support/room_goers.h"

namespace support {
namespace {

using tools::Party;
using tools::Stage;

// A room that outlives its master is handed to this process, which reaps it.
bool HasEnded(int id) {
    // For a child of this process, waitpid both notices the end and reaps it. For a room that
    // still belongs to its master waitpid fails, and signal 0 only asks whether the process
    // exists. Once reaped, a process fails both calls, so asking again still gives true.
    return waitpid(id, nullptr, WNOHANG) == id || kill(id, 0) != 0;
}

// The address in the line of `log` that begins with `start`.
std::optional<std::string> Announced(const std::filesystem::path& log, std::string_view start) {
    for (const std::string& line : game::Split(ReadFile(log).value_or(""), '\n')) {
        if (line.starts_with(start)) return line.substr(start.size());
    }
    return std::nullopt;
}

struct Case {
    game::DedicatedServerType backEnd;
    int signal;  // that ends the servers
};

// The rooms are the master's, or the back-end's game sessions.
class Serve : public testing::TestWithParam<Case> {
protected:
    Serve() {
        // Descendants that lose their parent are now handed to this process instead of init.
        // HasEnded relies on this to reap rooms, and the destructor to find what is left.
        prctl(PR_SET_CHILD_SUBREAPER, 1);
        const Json hosting = Json::Members{{"currServer", EnumName(GetParam().backEnd)}};
        // With port 0 the system chooses, so that runs do not collide. The real ports are read
        // back from the logs below.
        const Json master = Json::Members{{"port", 0}, {"firstRoomPort", 0}, {"lastRoomPort", 0}};
        folder.Write(
            "settings.json",
            Json(Json::Members{{"backend", Json::Members{{"port", 0}}}, {"master", master}, {"hosting", hosting}})
                .Dump());
        script.emplace(std::string(ROMP_SCRIPTS) + "/serve",
                       std::vector<std::string>{"--programs", ProgramFolder() / "../bin", "--data", data, "--settings",
                                                folder.Path() / "settings.json"},
                       folder.Path() / "log");
        // The script mentions scripts/play once its servers are up, and the logs are then read
        // only once. If the output ends without that line, the missing addresses are reported
        // below.
        while (const std::optional<std::string> line = script->ReadLine()) {
            if (line->find("scripts/play") != std::string::npos) break;
        }
        const std::optional<std::string> cloud = Announced(data / "romp-cloud.log", "romp-cloud listens on ");
        const std::optional<std::string> port = Announced(data / "romp-master.log", "romp-master listens on ");
        if (!cloud || !port) {
            throw std::runtime_error("scripts/serve did not start: " + ReadFile(folder.Path() / "log").value_or(""));
        }
        phones = Json::Members{{"cloud", ToJson(cloud::Endpoint::Parse(*cloud))},
                               {"master", Json::Members{{"port", std::stoi(port->substr(port->rfind(':') + 1))}}},
                               {"hosting", hosting}};
    }

    // The script goes first, so that it can stop its own servers. Whatever outlived it has become
    // a child of this process, and is killed and reaped so that nothing runs on into the next
    // test. The subreaper role is given up last, because finding those children depends on it.
    ~Serve() override {
        script->Signal(SIGTERM);
        script->Wait();
        for (const int orphan : ChildrenOf(getpid())) {
            kill(orphan, SIGKILL);
            waitpid(orphan, nullptr, 0);
        }
        prctl(PR_SET_CHILD_SUBREAPER, 0);
    }

    TempFolder folder;
    // Built from `folder`, so it must be declared after it. The script is declared later still and
    // is therefore destroyed before the folder that it works in.
    const std::filesystem::path data = folder.Path() / "data";
    std::optional<ChildProcess> script;
    Json phones;
};

TEST_P(Serve, ARoomPlaysOnToItsEndBoardWhenItsServersEndAndStopsWithTheScript) {
    RoomGoers friends({.settings = phones, .real = true});
    const std::vector<net::Device*> both =
        friends.SeatTwo({.roomName = "Den", .maxPlayers = 2, .hostName = "Ana", .gameString = "MonsterGame"});
    net::Device &ana = *both[0], &ben = *both[1];
    friends.PressStart(both);
    friends.AwaitStage(both, Stage::Match);

    const std::vector<int> servers = script->Children();
    // One child is the back-end and the other is the master.
    ASSERT_EQ(servers.size(), 2u);
    // The back-end's warm rooms, which have no players, end with it.
    std::vector<int> rooms;
    // The rooms must be noted before their servers die. Afterwards they are children of this
    // process and can no longer be found under a server.
    for (const int server : servers) std::ranges::copy(ChildrenOf(server), std::back_inserter(rooms));
    for (const int server : servers) kill(server, GetParam().signal);
    const auto running = [&] { return std::ranges::count_if(rooms, std::not_fn(HasEnded)); };

    friends.AwaitStage(both, Stage::EndBoard, 120);
    EXPECT_EQ(Party::Points(ana).size(), 2u);
    EXPECT_EQ(Party::Points(ben), Party::Points(ana));
    // Only the room with the two players is left, since the match needs it and nothing else.
    EXPECT_EQ(running(), 1);
    // The script must outlast its servers, or nobody would be left to stop the room.
    EXPECT_FALSE(script->HasEnded());

    // The room has lost the server that started it, and must still stop when the script does.
    script->Signal(SIGTERM);
    friends.Await("the room to end with the script", [&] { return running() == 0 && script->HasEnded(); });
}

// The master's rooms are tried against an outright kill, and the back-end's game sessions against
// an orderly end.
INSTANTIATE_TEST_SUITE_P(BackEnds, Serve,
                         testing::Values(Case{game::DedicatedServerType::VANTOR, SIGKILL},
                                         Case{game::DedicatedServerType::GAMELIFT, SIGTERM}),
                         [](const auto& test) { return std::string(EnumName(test.param.backEnd)); });

}  // namespace
}  // namespace support
