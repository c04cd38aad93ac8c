// Each of the real servers killed outright while two friends are in a room: in its waiting room, mid-match and on the
// end board. Whatever dies, the phones carry on where they can, go home to say why where they cannot, and keep every
// coin that they had. romp-drive shows the notice itself.

#include <csignal>

#include <gmock/gmock.h>

#include "game/data/account/firebase_player.h"
#include "game/room/session/vaded_network_manager.h"
#include "sim/party.h"
#include "support/room_goers.h"
#include "support/server_processes.h"

namespace support {
namespace {

using tools::Party;
using tools::Stage;

enum class Server { Cloud, Master, Room };

struct Case {
    Server killed;
    Stage stage;  // of both phones when it is killed
};

int CoinsOf(const net::Device& phone) {
    return phone.Do([] { return game::FirebasePlayer::Instance().GetCurrCoin(); });
}

// What the home screen will tell the player on arrival.
game::BackToHomeReason ReasonOf(const net::Device& phone) {
    return phone.Do([] { return game::VadedNetworkManager::Instance()->backToHomeReason; });
}

class ServerKills : public testing::TestWithParam<Case> {
protected:
    ~ServerKills() override {
        // A room that outlived its master is nobody's child now.
        for (const int room : orphans) kill(room, SIGKILL);
    }

    void Kill(Server server) {
        switch (server) {
            case Server::Cloud:
                return servers.Cloud().Kill();
            case Server::Master:
                orphans = servers.Rooms();
                return servers.Master().Signal(SIGKILL);
            case Server::Room:
                for (const int room : servers.Rooms()) kill(room, SIGKILL);
                return;
        }
    }

    ServerProcesses servers{game::DedicatedServerType::VANTOR, 1};
    RoomGoers friends{{.settings = servers.PhoneSettings(), .real = true}};
    std::vector<int> orphans;
};

TEST_P(ServerKills, ThePhonesGoOnWhereTheyCanSayWhyWhereTheyCannotAndKeepTheirCoins) {
    const auto [killed, stage] = GetParam();
    const std::vector<net::Device*> both =
        friends.SeatTwo({.roomName = "Den", .maxPlayers = 2, .hostName = "Ana", .gameString = "MonsterGame"});
    net::Device &ana = *both[0], &ben = *both[1];
    const int coinsBefore = CoinsOf(ana) + CoinsOf(ben);
    if (stage != Stage::WaitingRoom) {
        friends.PressStart(both);
        friends.AwaitStage(both, stage, 180);
    }
    const int coinsAtKill = CoinsOf(ana) + CoinsOf(ben);
    EXPECT_EQ(coinsAtKill > coinsBefore, stage == Stage::EndBoard) << "a series pays at its end, and only then";

    Kill(killed);
    const bool roomDied = killed == Server::Room && stage != Stage::EndBoard;
    if (roomDied) {
        // Straight home, told why.
        friends.AwaitStage(both, Stage::Home, 30);
        for (const net::Device* phone : both)
            EXPECT_EQ(ReasonOf(*phone), game::BackToHomeReason::UNKNOW) << phone->Name();
        EXPECT_EQ(CoinsOf(ana) + CoinsOf(ben), coinsAtKill);
        return;
    }

    // A room needs neither the back-end nor its master to play on; a room's end board needs no room at all.
    if (stage == Stage::WaitingRoom) {
        friends.Wait(2);
        friends.PressStart(both);
    }
    friends.AwaitStage(both, Stage::EndBoard, 180);
    friends.Wait(3);
    for (const net::Device* phone : both) EXPECT_EQ(Party::StageOf(*phone), Stage::EndBoard) << phone->Name();
    EXPECT_EQ(Party::Points(ben), Party::Points(ana));
    const int coinsAfter = CoinsOf(ana) + CoinsOf(ben);
    EXPECT_GT(coinsAfter, coinsBefore);
    EXPECT_GE(coinsAfter, coinsAtKill);
}

std::string NameOf(const testing::TestParamInfo<Case>& test) {
    const char* server[] = {"Cloud", "Master", "Room"};
    return fmt::format("{}In{}", server[static_cast<int>(test.param.killed)], EnumName(test.param.stage));
}

INSTANTIATE_TEST_SUITE_P(Stages, ServerKills,
                         testing::Values(Case{Server::Cloud, Stage::WaitingRoom}, Case{Server::Cloud, Stage::Match},
                                         Case{Server::Cloud, Stage::EndBoard}, Case{Server::Master, Stage::WaitingRoom},
                                         Case{Server::Master, Stage::Match}, Case{Server::Master, Stage::EndBoard},
                                         Case{Server::Room, Stage::WaitingRoom}, Case{Server::Room, Stage::Match},
                                         Case{Server::Room, Stage::EndBoard}),
                         NameOf);

}  // namespace
}  // namespace support
