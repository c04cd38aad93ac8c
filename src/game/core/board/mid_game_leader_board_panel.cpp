/*
 * Runs the show between two games as a chain of routines. MidGameSetData stores the rows and
 * starts the chain: players are seated in the latest game's order, their points are counted up,
 * and they jump to their places in the overall ranking. A countdown to the next game follows, or a
 * pause after the last one. Throughout, IsCalculatingLeaderBoard tells the server whether the show
 * is still running. Slots count from 0 and ranks from 1, so rank 1 sits in slot 0.
 */
#include "game/core/board/mid_game_leader_board_panel.h"

#include "game/core/audio/sound_manager.h"
#include "game/core/board/leader_board_manager.h"
#include "game/core/board/pop.h"
#include "game/core/match/match_hooks.h"
#include "platform/engine/visuals/particle_system.h"
#include "platform/net/net.h"

namespace game::core {
namespace {

// True for a remote client and for a host, false for a server without a client of its own.
bool HasPlayer() {
    return !NetworkServer::Active() || NetworkClient::Active();
}

std::string BonusText(int bonus) {
    return fmt::format("+{}", bonus);
}

}  // namespace

void MidGameLeaderBoardPanel::Wire(Object& object, Object& stage) {
    auto& panel = object.Add<MidGameLeaderBoardPanel>();
    for (Object& plate : object.Find("Content/Plates").Children()) {
        panel.listPlate.emplace_back(plate);
        panel.listName.emplace_back(plate.Find<Text>("Name"));
        panel.listScore.emplace_back(plate.Find<Text>("Score"));
        panel.listBonusScore.emplace_back(plate.Find<Text>("Bonus"));
        panel.listIsMe.emplace_back(plate.Find("IsMe"));
    }
    panel.countDownText = object.Find<Text>("Content/CountDown");
    panel.roundText = object.Find<Text>("Content/Round/Label");
    panel.characterGroupPrefab = {"board/podium_characters", RoomProjectorGroup::Wire};
    panel.stage = stage;
    panel.confetti = stage.Find<ParticleSystem>("Podium/Confetti");
}

void MidGameLeaderBoardPanel::OnEnable() {
    // The group must exist before MidGameSetData starts the routine that seats players in it.
    charGroup = Instantiate(characterGroupPrefab, {.parent = stage}).Require<RoomProjectorGroup>();
}

void MidGameLeaderBoardPanel::OnDisable() {
    if (charGroup) charGroup->Hide();
}

void MidGameLeaderBoardPanel::MidGameSetData(RankRows rows) {
    // Kept in a member because the routines go on reading the rows long after this call has
    // returned.
    _listPlayerRankData = std::move(rows);
    StartRoutine(IEShowMidGameRanking());
}

Routine MidGameLeaderBoardPanel::IEShowMidGameRanking() {
    const bool isLastGame = LeaderBoardManager::IsLastGame();
    roundText->text = fmt::format("Round {}", LeaderBoardManager::GameIndex());
    // Both branches below must come to the line that clears this. Even with no rows it stays set
    // for half a second, so that the server can see it set and then cleared.
    LeaderBoardCanvas::Instance()->IsCalculatingLeaderBoard = true;

    if (_listPlayerRankData.empty()) {
        Log::Error("Loi roi, bo qua de chay tiep");
        co_await Seconds(0.5);
    } else {
        co_await IEShowStandings();
        LogSingleGameEvent();
        co_await Seconds(0.75);
        if (isLastGame) {
            // With the pause above this makes 3.5 seconds in which to look at the final places.
            co_await Seconds(2.75);
        } else {
            co_await IECountDown();
        }
        if (HasPlayer()) LogRoundEnd();
    }

    LeaderBoardCanvas::Instance()->IsCalculatingLeaderBoard = false;
    Log::Error("Done show mid leader board");
    // A host's game controller opens the end board meanwhile, which ends this routine.
    co_await Seconds(1);
    // A host may reach this too, but the end board opens only once in a scene. A server without a
    // player stays out.
    if (isLastGame && HasPlayer()) LeaderBoardManager::Instance()->ShowEndGameLeaderBoard();
}

Routine MidGameLeaderBoardPanel::IEShowStandings() {
    const RankRows ranked = RankByTotal(_listPlayerRankData);
    // Counts from 0, so the winner has 0. Without an own row the former value stays.
    if (const PlayerRankData* mine = FindOwnRow(ranked)) myPlace = mine->Rank - 1;
    Log::Info("My rank: {}", myPlace);

    // After the first game the players go straight to their ranked places, with no counting or
    // jumping.
    if (LeaderBoardManager::GameIndex() == 1) {
        Seat(ranked);
        for (int slot = 0; slot < std::ssize(ranked); ++slot) {
            charGroup->listCharProjections[slot]->PlayAnimWithRank(RoomProjectorGroup::GetRank(slot));
        }
        confetti->Play();
        SoundManager::Instance().PlaySfx("board_cheer");
        co_return;
    }

    Seat(_listPlayerRankData);
    co_await IECountUpAll();
    co_await Seconds(1.65);
    co_await IEFlyTo(ranked);
    co_await Seconds(1.5);
}

Routine MidGameLeaderBoardPanel::IECountUpAll() {
    const RankRows& rows = _listPlayerRankData;
    for (int slot = 0; slot < std::ssize(rows); ++slot) {
        listBonusScore[slot]->text = BonusText(rows[slot].Score);
        listBonusScore[slot]->Show();
    }
    co_await Seconds(0.25);

    RoutineHandle lastRow;
    for (int slot = 0; slot < std::ssize(rows); ++slot) {
        // Each row starts a little after the one before and runs on its own. A bonus of 5 takes
        // six steps of 0.1, about 0.6 seconds.
        lastRow = StartRoutine(IECountUp(rows[slot].OldScore, rows[slot].Score, slot));
        co_await Seconds(Random::Range(0.05f, 0.15f));
    }
    // The rows with more to count go on into the pause that follows.
    co_await lastRow;
}

// From 10 with a bonus of 3, the score reads 10, 11, 12, 13 while the bonus reads +3, +2, +1 and
// then nothing. A bonus of 0 still makes one step, which clears the bonus text.
Routine MidGameLeaderBoardPanel::IECountUp(int current, int bonus, int index) {
    for (int counted = 0; counted <= bonus; ++counted) {
        listScore[index]->text = std::to_string(current + counted);
        listBonusScore[index]->text = counted < bonus ? BonusText(bonus - counted) : "";
        Pop(listScore[index]->Self(), 1.25f, 0.1f);
        // The winner's count is the longest, and climbs a scale for all of them.
        if (index == 0) SoundManager::Instance().PlaySingleSound("board_tick", std::exp2(counted / 13.f), 0.6f);
        co_await Seconds(0.1);
    }
}

Routine MidGameLeaderBoardPanel::IEFlyTo(RankRows ranked) {
    for (int from = 0; from < std::ssize(ranked); ++from) {
        // Slots still follow the game's order, so the new place is looked up by Id. The result is
        // used untested, so both lists must hold the same players. A player in slot 2 with rank 1
        // moves from 2 to 0.
        const PlayerRankData row = *std::ranges::find(ranked, _listPlayerRankData[from].Id, &PlayerRankData::Id);
        const auto takeOff = [this, from] {
            HideRow(from);
            SoundManager::Instance().PlaySfx("board_jump", 0.5f, 0.45f);
        };
        // Both callbacks can run after this turn of the loop, so they hold their own copies of the
        // slot and the row.
        charGroup->Move(takeOff, from, row.Rank - 1, [this, from, row] { Land(from, row); });
        co_await Seconds(Random::Range(0.05f, 0.25f));
    }
}

Routine MidGameLeaderBoardPanel::IECountDown() const {
    countDownText->Show();
    // Ends after showing 1; a 0 never appears.
    for (int left = ShowScoreBoardOffset; left > 0; --left) {
        countDownText->text = fmt::format("Next game will start in {0}s...", left);
        Pop(countDownText->Self(), 1.08f);
        co_await Seconds(1);
    }
}

// Needs a character and a plate for each row. Plates beyond the last row are left as they are.
void MidGameLeaderBoardPanel::Seat(const RankRows& rows) const {
    for (int slot = 0; slot < std::ssize(rows); ++slot) {
        charGroup->listCharProjections[slot]->TurnCharacter(rows[slot].CostumeJson);
        listPlate[slot]->Show();
        ShowRow(slot, rows[slot]);
    }
}

void MidGameLeaderBoardPanel::ShowRow(int slot, const PlayerRankData& row) const {
    listName[slot]->text = row.PlayerName;
    // The old total, not this game's points: IECountUp starts from the same number and adds the
    // points to it.
    listScore[slot]->text = std::to_string(row.OldScore);
    listName[slot]->Show();
    listScore[slot]->Show();
    listIsMe[slot]->SetActive(row.IsOwner);
}

void MidGameLeaderBoardPanel::HideRow(int slot) const {
    listName[slot]->Hide();
    listScore[slot]->Hide();
    listBonusScore[slot]->Hide();
    listIsMe[slot]->Hide();
}

void MidGameLeaderBoardPanel::Land(int from, const PlayerRankData& row) const {
    const int slot = row.Rank - 1;
    ShowRow(slot, row);
    Pop(*listPlate[slot], 1.18f);

    SoundManager& sounds = SoundManager::Instance();
    sounds.PlaySfx("board_land", 0.6f);
    // A smaller slot is a better place: from 3 to 1 plays the rise, from 1 to 3 the fall. Staying
    // put, or another player's landing, plays neither.
    if (row.IsOwner && slot != from) slot < from ? sounds.PlayUpRank() : sounds.PlayDownRank();
    // Only the landing in first place sets off the confetti and the cheer.
    if (slot > 0) return;
    confetti->Play();
    sounds.PlaySfx("board_cheer");
}

void MidGameLeaderBoardPanel::LogSingleGameEvent() const {
    if (!NetworkClient::Active()) return;
    const auto boards = LeaderBoardManager::Instance();
    CoreAnalytic::LogEvent(
        "game_end",
        {{"game_name", EnumName(boards->gameName)}, {"num_of_player", boards->numRoomSlots}, {"rank", myPlace}});
}

void MidGameLeaderBoardPanel::LogRoundEnd() const {
    const auto& atRoundEnd = MatchHooks::Instance().seriesAtRoundEnd;
    const auto parameters =
        atRoundEnd ? atRoundEnd(LeaderBoardManager::Instance()->gameName, myPlace) : EventParameters{};
    // Rounds count from 0 in these events, unlike on the board: after the first game the label
    // says "Round 1" and the event is round_end_0.
    const int round = LeaderBoardManager::GameIndex() - 1;
    CoreAnalytic::LogEvent(fmt::format("round_end_{}", round), parameters);
    CoreAnalytic::LogFirstTimeEvent(fmt::format("first_round_end_{}", round), parameters);
}

}  // namespace game::core
