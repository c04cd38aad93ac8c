/*
 * Takes a snapshot of the results when a game ends and opens the boards from it. ShowLeaderBoard
 * advances the series, keeps the rows and shows the board between games; ShowEndGameLeaderBoard
 * later reuses the same rows for the final one. Both boards live in one canvas, created on first
 * need. What the series is and how it ends comes from MatchHooks.
 */
#include "game/core/board/leader_board_manager.h"

#include "game/core/match/base_room_controller.h"
#include "game/core/match/match_hooks.h"
#include "platform/net/session/network_room_manager.h"

namespace game::core {

int LeaderBoardManager::GameIndex() {
    const auto& index = MatchHooks::Instance().gameIndex;
    return index ? index() : 0;
}

bool LeaderBoardManager::IsLastGame() {
    const auto& count = MatchHooks::Instance().gameCount;
    // With neither hook set both sides are 0, so a game outside a series counts as the last.
    return GameIndex() == (count ? count() : 0);
}

// Rank follows the order of dictPlayerScore; nothing is sorted here. A player who has left is
// skipped without leaving a gap: if the second of three is gone, the third gets rank 2. Without a
// room the result is empty.
RankRows LeaderBoardManager::GenerateRankPLayerData() {
    GameScoreManager& scores = GameScoreManager::Instance();
    const auto room = GlobalGameManager::RoomController();
    RankRows made;
    for (const auto& [id, points] : scores.dictPlayerScore) {
        const Ref<BasePlayerController> player = room ? room->FindParticipant(id) : nullptr;
        if (!player || std::ssize(made) == BaseRoomController::MAX_PLAYER) continue;
        made.push_back({.IsOwner = id == scores.localPlayerId,
                        .Rank = static_cast<int>(made.size()) + 1,
                        .PlayerName = player->playerName,
                        .Score = points,
                        .OldScore = scores.oldDictPlayerScores[id],
                        .Id = id,
                        .CostumeJson = player->jsonCostumeInfo});
    }
    return made;
}

void LeaderBoardManager::KeepResults() {
    if (const auto game = GlobalGameManager::GameController()) gameName = game->gameName;
    numRoomSlots = static_cast<int>(NetworkManager::Singleton().As<NetworkRoomManager>()->roomSlots.size());
    // The rows copy the old totals, so they must be made before UpdateOldScore below.
    rows = GenerateRankPLayerData();
    if (rows.empty()) CoreAnalytic::LogEvent("error_generate_player_rank_data");
    // Now rather than during the show, which the next scene cuts short on a device that lags behind.
    GameScoreManager::Instance().UpdateOldScore();
}

LeaderBoardCanvas& LeaderBoardManager::Boards() {
    if (!_leaderBoardCanvas) _leaderBoardCanvas = Instantiate(leaderBoardCanvasPrefab).Require<LeaderBoardCanvas>();
    return *_leaderBoardCanvas;
}

void LeaderBoardManager::ShowLeaderBoard() {
    // Sets the flag and tests its former value in one step, so a second call does nothing and the
    // series cannot advance twice.
    if (std::exchange(hasShow, true)) return;
    const MatchHooks& series = MatchHooks::Instance();
    Log::Error("Show leader board for game index {}", series.gameIndex ? series.gameIndex() : 0);
    // This must precede everything that asks for GameIndex or IsLastGame, which count the game
    // just played only after it.
    if (series.advanceGame) series.advanceGame();
    // Needs the room's slots and participants, so it has to run before the client is stopped
    // below.
    KeepResults();
    if (const auto room = GlobalGameManager::RoomController()) room->HideAllPlayers();

    if (IsLastGame()) {
        Log::Info("Last game!");
        const auto network = NetworkManager::Singleton();
        // Set before StopClient, so that it already holds while the disconnect is handled. A host
        // or server keeps its session.
        network->isAtEndGameLeaderBoard = true;
        if (!NetworkServer::Active()) network->StopClient();
    }
    Boards().ShowMidGame(rows);
}

void LeaderBoardManager::ShowEndGameLeaderBoard() {
    if (std::exchange(hasShowEnd, true)) return;
    if (!NetworkServer::Active()) NetworkManager::Singleton()->isAtEndGameLeaderBoard = true;
    if (NetworkClient::Active()) {
        const auto& atEnd = MatchHooks::Instance().seriesAtEnd;
        const EventParameters parameters = atEnd ? atEnd() : EventParameters{};
        CoreAnalytic::LogEvent("game_end", parameters);
        CoreAnalytic::LogFirstTimeEvent("first_game_end_", parameters);
    }
    Log::Info("Set data");
    // These are the rows kept by ShowLeaderBoard. If that never ran in this scene they are empty,
    // and the board opens without standings.
    Boards().ShowEndGame(rows);
    // One call both counts the series and decides about the ad. Whoever sets countSeries must also
    // set interstitialDelay and showInterstitial, which the routine calls without a test.
    if (const auto& countSeries = MatchHooks::Instance().countSeries; countSeries && countSeries()) {
        StartRoutine(IEShowInterstitial());
    }
}

// The replay waits, so that the ad does not come up over the next waiting room.
Routine LeaderBoardManager::IEShowInterstitial() {
    const MatchHooks& hooks = MatchHooks::Instance();
    Boards().DisableReplayButton();
    co_await Seconds(hooks.interstitialDelay());
    hooks.showInterstitial();
    co_await Seconds(0.5);
    Boards().EnableReplayButton();
}

}  // namespace game::core
