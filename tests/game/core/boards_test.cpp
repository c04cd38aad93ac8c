#include <gmock/gmock.h>

#include "game/core/board/end_game_leader_board_panel.h"
#include "game/core/board/leader_board_manager.h"
#include "game/core/board/mid_game_leader_board_panel.h"
#include "game/core/board/rewards.h"
#include "game/core/costume/character_selector.h"
#include "game/core/match/base_room_controller.h"
#include "game/core/score/player_progress_tracker.h"
#include "game/data/account/firebase_player.h"
#include "game/data/config/remote_config_sdk.h"
#include "game/room/session/vaded_network_manager.h"
#include "game/room/state/current_room_data_holder.h"
#include "platform/ui/probe.h"
#include "support/party.h"
#include "support/test_device.h"

namespace game::core {
namespace {

using support::Party;
using support::Stage;
using support::TinySeries;
using testing::ElementsAre;
using Texts = std::vector<std::string>;

// Gives the participants these scores, in the order they joined, and returns their names.
Texts PlayWith(Party& party, const std::vector<int>& scores) {
    party.RunUntilPlaying();
    return party.Server().Do([&] {
        Texts names;
        for (const auto& player : GlobalGameManager::RoomController()->Participants()) {
            player->visualScore = scores.at(names.size());
            names.push_back(player->playerName);
        }
        return names;
    });
}

Texts Shown(const std::vector<Ref<Text>>& labels) {
    Texts texts;
    for (const auto& label : labels) {
        if (label->Self().IsActive()) texts.push_back(label->text);
    }
    return texts;
}

bool RunUntilShown(Party& party, const std::string& text) {
    return party.RunUntil([&] { return party.Client(0).Do([&] { return static_cast<bool>(FindTarget(text)); }); });
}

std::pair<int, int> CoinsAndCrowns() {
    const FirebasePlayer& player = FirebasePlayer::Instance();
    return {player.GetCurrCoin(), player.playerData->playerProgressData.crown};
}

TEST(LeaderBoard, CountsUpAndFliesEverybodyToTheirPlaceByTotal) {
    Party party{TinySeries(3, {.clients = 1, .bots = 2})};
    const Texts names = PlayWith(party, {3, 2, 1});
    ASSERT_TRUE(RunUntilShown(party, "Round 1"));
    const auto panel = [] { return FindComponent<MidGameLeaderBoardPanel>(); };
    party.Client(0).Do([&] { EXPECT_THAT(Shown(panel()->listScore), ElementsAre("13", "8", "5")); });

    // The first two draw level at 18, and the winner of this game stays ahead.
    PlayWith(party, {1, 2, 3});
    ASSERT_TRUE(RunUntilShown(party, "Round 2"));
    std::vector<Vec3> places;
    party.Client(0).Do([&] {
        EXPECT_THAT(Shown(panel()->listScore), ElementsAre("5", "8", "13"));
        EXPECT_THAT(Shown(panel()->listBonusScore), ElementsAre("+13", "+8", "+5"));
        for (const auto& pot : panel()->charGroup->listCharProjections) places.push_back(pot->Position());
    });

    ASSERT_TRUE(RunUntilShown(party, "Next game will start in 1s..."));
    party.Client(0).Do([&] {
        EXPECT_THAT(Shown(panel()->listName), ElementsAre(names[2], names[0], names[1]));
        EXPECT_THAT(Shown(panel()->listScore), ElementsAre("18", "18", "16"));
        EXPECT_TRUE(panel()->listIsMe[1]->IsActive());
        EXPECT_FALSE(panel()->listIsMe[2]->IsActive());
        const auto& mine = panel()->charGroup->listCharProjections[2];
        EXPECT_LT(glm::distance(mine->Position(), places[1]), 0.001f);
        EXPECT_EQ(mine->characterRenderer->Require<Animator>().State(), AnimationName::END_VICTORY_POS2);
    });
}

TEST(LeaderBoard, AHeadlessServerWaitsForTheShowAndAdvancesTheSeriesOnce) {
    Party party{TinySeries(2, {.clients = 1})};
    party.RunUntilStage(Stage::Board);
    const double openedAt = party.Now();
    const auto isOver = [] { return !LeaderBoardCanvas::Instance()->IsCalculatingLeaderBoard; };
    party.Server().Do([] { LeaderBoardManager::Instance()->ShowLeaderBoard(); });
    ASSERT_TRUE(party.RunUntil([&] { return party.Server().Do(isOver); }));
    EXPECT_NEAR(party.Now() - openedAt, 3.75, 0.15);
    EXPECT_EQ(party.Server().Do([] { return CurrentRoomDataHolder::Instance().currentGameIndex; }), 1);
}

TEST(LeaderBoard, APhoneThatSleepsThroughTheShowKeepsItsTotals) {
    Party party{TinySeries(3, {.clients = 2})};
    party.RunUntilPlaying();
    ASSERT_TRUE(RunUntilShown(party, "Round 2"));
    party.Step(5);
    party.Client(1).Pause();
    party.RunUntilStage(Stage::Loading);
    party.Client(1).Resume();
    party.RunUntilEndBoard();
    EXPECT_EQ(Party::Points(party.Client(1)), Party::Points(party.Client(0)));
}

TEST(EndBoard, PaysThePlayerOnceByFinalPlace) {
    const struct {
        int clients;
        int myScore;
        const char* headline;
        const char* crownsShown;
        int coins;
        int crowns;  // from 3
    } cases[] = {
        {0, 9, "YOU WIN!", "+10", 100, 13},
        {1, 9, "YOU WIN!", "+10", 100, 13},
        {1, 0, "NICE TRY!", "-4", 20, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{} clients, {}", each.clients, each.headline));
        Party party{TinySeries(1, {.clients = each.clients})};
        const Texts names = PlayWith(party, {each.myScore, 5, 4, 3, 2, 1});
        party.Client(0).Do([] { FirebasePlayer::Instance().AddCrown(3); });
        party.RunUntilEndBoard();
        party.Run(5);
        party.Client(0).Do([&] {
            LeaderBoardManager::Instance()->ShowEndGameLeaderBoard();
            EXPECT_EQ(CoinsAndCrowns(), std::pair(each.coins, each.crowns));
            EXPECT_EQ(PlayerProgressTracker::GetNumRoundPlayed(), 1);
            EXPECT_EQ(PlayerProgressTracker::GetWinCount(), each.myScore > 0 ? 1 : 0);
            EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf({each.headline, each.crownsShown}));

            // A remote client has hung up by now, and its characters are gone.
            const auto panel = FindComponent<EndGameLeaderBoardPanel>();
            EXPECT_THAT(Shown(panel->listTextName), testing::UnorderedElementsAreArray(names));
            EXPECT_THAT(Shown(panel->listTextScore), ElementsAre("13", "8", "5", "3", "2", "1"));
            EXPECT_TRUE(panel->character->characterSelector->currentCharacter);
            EXPECT_TRUE(TapTarget("#Home"));
        });
        party.Run(1);
        EXPECT_EQ(Party::StageOf(party.Client(0)), Stage::Home);
    }
}

TEST(EndBoard, WhoeverLeftHasNoRow) {
    Party party{TinySeries(2, {.clients = 2, .bots = 1})};
    party.RunUntilStage(Stage::Board);
    party.RunUntilPlaying();
    party.Client(1).Kill();
    party.RunUntilEndBoard();
    party.Client(0).Do([] { EXPECT_EQ(Shown(FindComponent<EndGameLeaderBoardPanel>()->listTextName).size(), 2u); });
}

TEST(EndBoard, OpensAndPaysNothingWithUnreadablePointsOrNoRowOfOnesOwn) {
    for (const bool isUnreadable : {true, false}) {
        Party party{TinySeries(1, {.clients = 1})};
        party.RunUntilPlaying();
        if (isUnreadable) {
            party.Server().Do([] { GlobalGameManager::GameController()->RpcUpdatePlayerScoresAndShowLeaderBoard({}); });
        } else {
            party.Client(0).Do([] {
                GameScoreManager::Instance().localPlayerId = 0;
                GameScoreManager::Instance().oldDictPlayerScores.clear();
            });
        }
        ASSERT_TRUE(RunUntilShown(party, "#Replay"));
        party.Client(0).Do([&] {
            EXPECT_EQ(Shown(FindComponent<EndGameLeaderBoardPanel>()->listTextName).size(), isUnreadable ? 0u : 6u);
            EXPECT_EQ(CoinsAndCrowns(), std::pair(0, 0));
            EXPECT_EQ(CurrentRoomDataHolder::Instance().currentGameIndex, 1);
        });
    }
}

TEST(Rewards, FollowTheRemoteTableAndFallBackOnTheBuiltInOne) {
    support::TestDevice device;
    const char* const remote = R"({"rewards": [{"coin": 7, "gem": 2}, {"gem": 1}]})";
    const struct {
        const char* table;
        int place;
        std::pair<int, int> coinsAndGems;
    } cases[] = {
        {remote, 1, {7, 2}}, {remote, 2, {0, 1}}, {remote, 3, {0, 0}}, {remote, -1, {0, 0}}, {"{oops", 2, {80, 0}},
    };
    for (const auto& each : cases) {
        RemoteConfigSDK::Data().game_rewards = each.table;
        const GameRewardData reward = GameRewardController::GetRewardByRank(each.place);
        EXPECT_EQ(std::pair(reward.coin, reward.gem), each.coinsAndGems) << each.table << " place " << each.place;
    }
    const CrownCaculationConfig crowns{.listRankIndex = {2, 1, 3}, .listCrownValue = {-5, 9}};
    EXPECT_THAT((std::array{crowns.GetCrownByRank(1), crowns.GetCrownByRank(2), crowns.GetCrownByRank(3),
                            crowns.GetCrownByRank(4)}),
                ElementsAre(9, -5, 0, 0));
}

}  // namespace
}  // namespace game::core
