#include "game/core/board/leader_board_manager.h"

#include "game/core/match/base_room_controller.h"
#include "game/meta/ads/ads_manager.h"
#include "game/room/session/vaded_network_manager.h"
#include "game/room/state/current_room_data_holder.h"

namespace game::core {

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
    numRoomSlots = static_cast<int>(VadedNetworkManager::Instance()->roomSlots.size());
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
    if (std::exchange(hasShow, true)) return;
    CurrentRoomDataHolder& series = CurrentRoomDataHolder::Instance();
    Log::Error("Show leader board for game index {}", series.currentGameIndex);
    ++series.currentGameIndex;
    KeepResults();
    if (const auto room = GlobalGameManager::RoomController()) room->HideAllPlayers();

    if (series.IsLastGame()) {
        Log::Info("Last game!");
        const auto network = VadedNetworkManager::Instance();
        network->isAtEndGameLeaderBoard = true;
        if (!NetworkServer::Active()) network->StopClient();
    }
    Boards().ShowMidGame(rows);
}

void LeaderBoardManager::ShowEndGameLeaderBoard() {
    if (std::exchange(hasShowEnd, true)) return;
    if (!NetworkServer::Active()) VadedNetworkManager::Instance()->isAtEndGameLeaderBoard = true;
    if (NetworkClient::Active()) {
        const EventParameters parameters = CurrentRoomDataHolder::Instance().InduceDataForGameEndEvent();
        CoreAnalytic::LogEvent("game_end", parameters);
        CoreAnalytic::LogFirstTimeEvent("first_game_end_", parameters);
    }
    Log::Info("Set data");
    Boards().ShowEndGame(rows);
    if (AdsManager::Instance().CountSeries()) StartRoutine(IEShowInterstitial());
}

// The replay waits, so that the ad does not come up over the next waiting room.
Routine LeaderBoardManager::IEShowInterstitial() {
    AdsManager& ads = AdsManager::Instance();
    Boards().DisableReplayButton();
    co_await Seconds(ads.adsData->DelayToShowFS);
    ads.CheckAndShowInterstitialAds();
    co_await Seconds(0.5);
    Boards().EnableReplayButton();
}

}  // namespace game::core
