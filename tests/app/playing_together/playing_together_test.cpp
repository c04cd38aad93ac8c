// Friends at three phones, against the real servers over real sockets.

#include <gmock/gmock.h>

#include "game/room/session/vaded_network_manager.h"
#include "support/room_goers.h"
#include "support/server_processes.h"

namespace game::hosting {
namespace {

using testing::HasSubstr;
using testing::Not;
using tools::Party;
using tools::Stage;

class PlayingTogether : public testing::TestWithParam<DedicatedServerType> {};

TEST_P(PlayingTogether, ThreeFriendsPlayInALockedRoomAndLeaveItsSlotFree) {
    support::ServerProcesses servers(GetParam(), 1);
    support::RoomGoers friends({.settings = servers.PhoneSettings(), .real = true});
    // The phones belong to the RoomGoers; these are only pointers to them, for the calls that take
    // the whole group.
    const std::vector<Device*> all{&friends.AddPhone(), &friends.AddPhone(), &friends.AddPhone()};
    Device &ana = *all[0], &ben = *all[1], &cy = *all[2];

    friends.Create(ana, {.roomName = "Den",
                         .roomCode = "ABCDEF",
                         .maxPlayers = 3,
                         .password = "open sesame",
                         .hostName = "Ana",
                         .gameString = "MonsterGame"});
    friends.AwaitSeated({&ana}, 1);
    GameContainer card = friends.AwaitListed(ben, "Den");
    // The public list says that the room is locked, but gives away neither its password nor its
    // code.
    EXPECT_EQ(card.password, GameContainer::kLockedMarker);
    EXPECT_EQ(card.roomCode, "");

    // Ben's card came from the list, so he has to fill in the password himself. The first try must
    // be refused and counted exactly once, and must not stop the second.
    card.password = "open barley";
    friends.Join(ben, card);
    friends.Await("the refusal", [&] { return friends.WrongPasswords(ben) == 1; });
    card.password = "open sesame";
    friends.Join(ben, card);
    // Cy gives the code and no password, and is expected to be seated all the same.
    friends.JoinByCode(cy, "ABCDEF");
    friends.AwaitSeated(all, 3);

    friends.PressStart(all);
    friends.AwaitStage(all, Stage::EndBoard);
    EXPECT_EQ(Party::Points(ana).size(), 3u);
    EXPECT_EQ(Party::Points(ben), Party::Points(ana));
    EXPECT_EQ(Party::Points(cy), Party::Points(ana));

    friends.Wait(1);
    // Replay is asked for on each phone, and the same three must be seated again before the next
    // start.
    for (const Device* phone : all) phone->Do([] { VadedNetworkManager::Instance()->Replay(); });
    friends.AwaitSeated(all, 3);
    friends.PressStart(all);
    // The second series is left in the middle of a match, so the room has to end because its
    // players went, not because it was over.
    friends.AwaitStage(all, Stage::Match);

    // Both series ran in one and the same room process.
    EXPECT_EQ(servers.Rooms().size(), 1u);
    for (Device* phone : all) friends.Leave(*phone);
    friends.Await("the room's process to end", [&] {
        friends.Wait(0.25);
        return servers.Rooms().empty();
    });
    friends.Create(ben, {.roomName = "Next", .roomCode = "BCDEFG", .maxPlayers = 2, .password = "open sesame"});
    friends.AwaitSeated({&ben}, 1);
    // Both passwords that were typed, the right and the wrong one, begin with "open ", so one
    // search covers them.
    EXPECT_THAT(servers.Log(), testing::AllOf(HasSubstr("Den"), Not(HasSubstr("open ")), Not(HasSubstr("Exception"))));
}

INSTANTIATE_TEST_SUITE_P(BackEnds, PlayingTogether,
                         testing::Values(DedicatedServerType::VANTOR, DedicatedServerType::GAMELIFT),
                         [](const auto& test) { return std::string(EnumName(test.param)); });

}  // namespace
}  // namespace game::hosting
