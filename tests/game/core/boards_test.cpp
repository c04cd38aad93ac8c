/*
 * Checks what players see and earn once a game ends: the board between games, the final board, the
 * cards and rows they are made of, and the reward tables. The LeaderBoard and EndBoard tests run a
 * whole Party, in which the match is driven to a board and each device's state is read inside its
 * Do. Scores have to be set after play has begun and before the party runs on, which is the order
 * PlayWith keeps. The remaining tests need no match and call the components on a single test
 * device.
 */
#include <gmock/gmock.h>

#include "game/core/board/end_game_leader_board_panel.h"
#include "game/core/board/leader_board_manager.h"
#include "game/core/board/mid_game_leader_board_panel.h"
#include "game/core/board/player_rank_ui.h"
#include "game/core/board/ranking_ui.h"
#include "game/core/board/rewards.h"
#include "game/core/costume/character_selector.h"
#include "game/core/match/base_room_controller.h"
#include "game/core/score/player_progress_tracker.h"
#include "game/data/account/firebase_player.h"
#include "game/data/config/remote_config_sdk.h"
#include "game/room/session/vaded_network_manager.h"
#include "game/room/state/current_room_data_holder.h"
#include "platform/ui/canvas.h"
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
    // The number of names gathered so far is the index of the player at hand, so scores and names
    // line up. Fewer scores than participants makes at() throw.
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

// Inactive labels are left out, so the size of the result is the number of rows in view.
Texts Shown(const std::vector<Ref<Text>>& labels) {
    Texts texts;
    for (const auto& label : labels) {
        if (label->Self().IsActive()) texts.push_back(label->text);
    }
    return texts;
}

// Watches the first client only, and gives false if the text never turns up in time, so callers
// assert on it.
bool RunUntilShown(Party& party, const std::string& text) {
    return party.RunUntil([&] { return party.Client(0).Do([&] { return static_cast<bool>(FindTarget(text)); }); });
}

// Reads the current device's player, so it has to be called inside that device's Do.
std::pair<int, int> CoinsAndCrowns() {
    const FirebasePlayer& player = FirebasePlayer::Instance();
    return {player.GetCurrCoin(), player.playerData->playerProgressData.crown};
}

TEST(LeaderBoard, CountsUpAndFliesEverybodyToTheirPlaceByTotal) {
    Party party{TinySeries(3, {.clients = 1, .bots = 2})};
    const Texts names = PlayWith(party, {3, 2, 1});
    ASSERT_TRUE(RunUntilShown(party, "Round 1"));
    const auto panel = [] { return FindComponent<MidGameLeaderBoardPanel>(); };
    // Places one, two and three earn 13, 8 and 5 points, and nobody has an earlier total yet.
    party.Client(0).Do([&] { EXPECT_THAT(Shown(panel()->listScore), ElementsAre("13", "8", "5")); });

    // The first two draw level at 18, and the winner of this game stays ahead.
    PlayWith(party, {1, 2, 3});
    ASSERT_TRUE(RunUntilShown(party, "Round 2"));
    std::vector<Vec3> places;
    party.Client(0).Do([&] {
        // The board opens in the order of the game just played: its winner joined last and brings
        // 5 points, while the first to join brings 13 and stands third.
        EXPECT_THAT(Shown(panel()->listScore), ElementsAre("5", "8", "13"));
        EXPECT_THAT(Shown(panel()->listBonusScore), ElementsAre("+13", "+8", "+5"));
        // The places are noted before the flight, because the characters themselves move
        // afterwards.
        for (const auto& pot : panel()->charGroup->listCharProjections) places.push_back(pot->Position());
    });

    ASSERT_TRUE(RunUntilShown(party, "Next game will start in 1s..."));
    party.Client(0).Do([&] {
        // The totals are 5 + 13, 13 + 5 and 8 + 8, so the first to join climbs from third to
        // second and the runner-up drops to third.
        EXPECT_THAT(Shown(panel()->listName), ElementsAre(names[2], names[0], names[1]));
        EXPECT_THAT(Shown(panel()->listScore), ElementsAre("18", "18", "16"));
        EXPECT_TRUE(panel()->listIsMe[1]->IsActive());
        EXPECT_FALSE(panel()->listIsMe[2]->IsActive());
        // The characters keep the order the board opened in, so index 2 is still the client's own,
        // now standing at the second place.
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
    // An extra call after the board stage is reached. The series must still have moved on by one
    // game only, which the index of 1 shows at the end.
    party.Server().Do([] { LeaderBoardManager::Instance()->ShowLeaderBoard(); });
    ASSERT_TRUE(party.RunUntil([&] { return party.Server().Do(isOver); }));
    // Measured on the party's clock from the start of the board stage; 3.6 to 3.9 seconds pass.
    EXPECT_NEAR(party.Now() - openedAt, 3.75, 0.15);
    EXPECT_EQ(party.Server().Do([] { return CurrentRoomDataHolder::Instance().currentGameIndex; }), 1);
}

TEST(LeaderBoard, APhoneThatSleepsThroughTheShowKeepsItsTotals) {
    Party party{TinySeries(3, {.clients = 2})};
    party.RunUntilPlaying();
    ASSERT_TRUE(RunUntilShown(party, "Round 2"));
    // Only the first client reports that the board is up; a few more steps make sure the other
    // phone falls asleep during the show and not ahead of it.
    party.Step(5);
    party.Client(1).Pause();
    party.RunUntilStage(Stage::Loading);
    party.Client(1).Resume();
    party.RunUntilEndBoard();
    EXPECT_EQ(Party::Points(party.Client(1)), Party::Points(party.Client(0)));
}

TEST(EndBoard, PaysThePlayerOnceByFinalPlace) {
    // A score of 9 beats the others' 5 to 1 and takes first place: 3 + 10 = 13 crowns. A score of
    // 0 comes sixth: 3 - 4 would be -1, so the count stops at 0, though the board still shows -4.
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
            // The board has already opened and paid by now. Opening it again must leave the coins,
            // crowns and round count as they were.
            LeaderBoardManager::Instance()->ShowEndGameLeaderBoard();
            EXPECT_EQ(CoinsAndCrowns(), std::pair(each.coins, each.crowns));
            EXPECT_EQ(PlayerProgressTracker::GetNumRoundPlayed(), 1);
            EXPECT_EQ(PlayerProgressTracker::GetWinCount(), each.myScore > 0 ? 1 : 0);
            EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf({each.headline, each.crownsShown}));

            // A remote client has hung up by now, and its characters are gone.
            const auto panel = FindComponent<EndGameLeaderBoardPanel>();
            // The names are in joining order and the rows in order of place, so only the set of
            // names is compared.
            EXPECT_THAT(Shown(panel->listTextName), testing::UnorderedElementsAreArray(names));
            EXPECT_THAT(Shown(panel->listTextScore), ElementsAre("13", "8", "5", "3", "2", "1"));
            EXPECT_TRUE(panel->character->characterSelector->currentCharacter);
            EXPECT_TRUE(TapTarget("#Home"));
        });
        party.Run(1);
        EXPECT_EQ(Party::StageOf(party.Client(0)), Stage::Home);
    }
}

// Three take part, and one is killed during the second game. The final board has two rows, even
// though the third played the first game to its end.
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
            // Empty bytes hold no points to read, so the board has to open without rows.
            party.Server().Do([] { GlobalGameManager::GameController()->RpcUpdatePlayerScoresAndShowLeaderBoard({}); });
        } else {
            party.Client(0).Do([] {
                // With this id and no old scores, none of the six rows counts as the player's own,
                // yet all of them are still shown.
                GameScoreManager::Instance().localPlayerId = 0;
                GameScoreManager::Instance().oldDictPlayerScores.clear();
            });
        }
        ASSERT_TRUE(RunUntilShown(party, "#Replay"));
        party.Client(0).Do([&] {
            EXPECT_EQ(Shown(FindComponent<EndGameLeaderBoardPanel>()->listTextName).size(), isUnreadable ? 0u : 6u);
            // The coins are the telling half: even sixth place would pay 20, whereas a loss of
            // crowns from 0 would not show.
            EXPECT_EQ(CoinsAndCrowns(), std::pair(0, 0));
            EXPECT_EQ(CurrentRoomDataHolder::Instance().currentGameIndex, 1);
        });
    }
}

class RankCard : public support::DeviceTest {
protected:
    PlayerRankUI& NewCard() {
        Object& column = CreateObject("Board").Add<Canvas>().Self();
        return Instantiate(PlayerRankUI::Recipe(), {.parent = column}).Require<PlayerRankUI>();
    }
    // Turns a height into a place counted from 0. Both numbers are negative, so a card at -304
    // with a step of -152 is at place 2.
    static float Place(const PlayerRankUI& card) { return card.Self().LocalPosition().y / card.cardHeight.y; }
};

TEST_F(RankCard, TakesItsPlaceAndItsLookFromTheRow) {
    struct Case {
        PlayerRankData row;
        int index;
        bool withOldScore;
        std::string score, card;
        std::optional<std::string> medal;  // absent when hidden
    };
    // The old score appears only when asked for: Pip has 3 old points but the card reads "4".
    // Fourth place has a card colour of its own and no medal.
    const std::vector<Case> cases{
        {{.IsOwner = true, .Rank = 1, .PlayerName = "Mochi", .Score = 6, .OldScore = 9},
         0,
         true,
         "9 + 6",
         "yellow",
         "yellow"},
        {{.Rank = 2, .PlayerName = "Pip", .Score = 4, .OldScore = 3}, 1, false, "4", "purple", "white"},
        {{.IsOwner = true, .Rank = 3, .PlayerName = "Bảo", .Score = 0}, 2, true, "0 + 0", "orange", "orange"},
        {{.IsOwner = true, .Rank = 4, .PlayerName = "Luna", .Score = 2, .OldScore = 1}, 3, true, "1 + 2", "night", {}},
    };
    for (const Case& sample : cases) {
        PlayerRankUI& card = NewCard();
        card.SetData(sample.row, sample.index, sample.withOldScore);
        SCOPED_TRACE(sample.row.PlayerName);
        EXPECT_FLOAT_EQ(card.cardHeight.y, -30 - 122) << "a card's height and a gap";
        EXPECT_FLOAT_EQ(Place(card), static_cast<float>(sample.index));
        EXPECT_EQ(card.txtRank->text, std::to_string(sample.row.Rank));
        EXPECT_EQ(card.txtPlayerName->text, sample.row.PlayerName);
        EXPECT_EQ(card.txtScore->text, sample.score);
        EXPECT_EQ(card.Self().Require<Box>().tone, sample.card);
        EXPECT_EQ(card.playerIndicator->IsActive(), sample.row.IsOwner);
        EXPECT_EQ(card.badge->Self().IsActive(), sample.medal.has_value());
        if (sample.medal) EXPECT_EQ(card.badge->tone, *sample.medal);
    }
}

TEST_F(RankCard, CountsThePointsIntoTheTotalOneEveryTwentiethOfASecond) {
    PlayerRankUI& card = NewCard();
    const PlayerRankData row{.Rank = 2, .PlayerName = "Pip", .Score = 3, .OldScore = 9};
    card.SetData(row, 1, true);
    card.StartRoutine(card.IEScoreCardAddScoreEffect(row));
    Texts seen;
    for (int frame = 0; frame < 30; ++frame) {
        // Notes a text only when it changes, so the list doesn't depend on how many frames each
        // one stays up.
        if (seen.empty() || seen.back() != card.txtScore->text) seen.push_back(card.txtScore->text);
        device.Step();
    }
    // Each step moves one point across and the sum stays 12; with nothing left to add, the "+ 0"
    // is dropped.
    EXPECT_THAT(seen, ElementsAre("9 + 3", "10 + 2", "11 + 1", "12"));
}

TEST_F(RankCard, SwellsBeforeItFliesToItsNewPlaceAndStepsDownOne) {
    PlayerRankUI& top = NewCard();
    top.SetData({.Rank = 1}, 0, false);
    PlayerRankUI& flier = NewCard();
    flier.SetData({.Rank = 5}, 4, false);
    flier.animationTime = 0.5f;
    // The target place counts from 1 while Place counts from 0, so flying to place 2 ends at 1,
    // one step below the top card.
    flier.StartRoutine(flier.IEScoreCardFlySwitchPlace(top.Self(), 2));
    float largest = 0;
    device.Run(0.05);
    EXPECT_FLOAT_EQ(Place(flier), 4) << "it swells where it is";
    for (int frame = 0; frame < 60; ++frame) {
        // The swelling is over by the end of the flight, so its peak has to be caught frame by
        // frame.
        largest = std::max(largest, flier.Self().LocalScale().x);
        device.Step();
    }
    EXPECT_FLOAT_EQ(largest, 1.5f);
    EXPECT_FLOAT_EQ(flier.Self().LocalScale().x, 1);
    EXPECT_NEAR(Place(flier), 1, 1e-4f) << "second place";

    PlayerRankUI& second = NewCard();
    second.SetData({.Rank = 2}, 1, false);
    second.MoveDownOnePlace();
    device.Run(0.25);
    // Halfway between 1 and 2 after a quarter of a second, so the whole move takes about half a
    // second and is over by the next check.
    EXPECT_NEAR(Place(second), 1.5f, 0.05f) << "at an even pace";
    device.Run(0.3);
    EXPECT_FLOAT_EQ(Place(second), 2);
}

TEST(RankingRows, ShowTheirPartsAndMarkOnlyTheOwnRow) {
    support::TestDevice device;
    Object& list = Instantiate({"board/ranking_list"}, {.parent = CreateObject("Board").Add<Canvas>().Self()});
    // The rows are read from the controller only after Wire has run on the list.
    MidRankingListUIController::Wire(list);
    const auto& rows = list.Require<MidRankingListUIController>().rankingUIList;
    ASSERT_EQ(rows.size(), 6u);
    rows[0]->SetUI("Mochi", "17", true);
    rows[1]->SetUI("Pip", "12", false);
    EXPECT_EQ(rows[0]->nameText->text, "Mochi");
    EXPECT_EQ(rows[1]->pointText->text, "12");
    EXPECT_TRUE(rows[0]->youIndicator->IsActive());
    EXPECT_FALSE(rows[1]->youIndicator->IsActive());

    rows[0]->DeactivateUI();
    EXPECT_FALSE(rows[0]->nameText->Self().IsActive());
    EXPECT_FALSE(rows[0]->youIndicator->IsActive());
    rows[0]->youIndicator = nullptr;
    // SetUI has to bring back the labels that DeactivateUI hid, and to pass over the marker when
    // it is null even though the row is the player's own.
    rows[0]->SetUI("Luna", "3", true);
    EXPECT_TRUE(rows[0]->pointText->Self().IsActive()) << "a row without a marker still shows";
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
    // A rank's position in the first list picks the value in the second: rank 1 is at position 1
    // and gets 9, rank 2 at position 0 gets -5. Rank 3 has a position but no value there, and rank
    // 4 isn't listed, so both get 0.
    const CrownCaculationConfig crowns{.listRankIndex = {2, 1, 3}, .listCrownValue = {-5, 9}};
    EXPECT_THAT((std::array{crowns.GetCrownByRank(1), crowns.GetCrownByRank(2), crowns.GetCrownByRank(3),
                            crowns.GetCrownByRank(4)}),
                ElementsAre(9, -5, 0, 0));
}

}  // namespace
}  // namespace game::core
