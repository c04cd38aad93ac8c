// Opens the boards after a game, and with that advances the series. Every game scene has one.
#pragma once

#include "game/core/board/leader_board_canvas.h"
#include "game/core/match/game_enum.h"

namespace game::core {

class LeaderBoardManager : public FastSingleton<LeaderBoardManager> {
public:
    Template leaderBoardCanvasPrefab = LeaderBoardCanvas::Recipe();

    // As they were when the leaderboard opened: after the last game a remote client hangs up, and the match is gone.
    GameEnum gameName{};
    int numRoomSlots = 0;

    // Each opens once in a scene.
    void ShowLeaderBoard();
    void ShowEndGameLeaderBoard();

    // A row for each participant of the latest game who is still here, its winner first.
    static RankRows GenerateRankPLayerData();

    // Of the series, once the leaderboard has opened: the number, from 1, of the game just played; whether it was the
    // last. Outside a room the index stays 0.
    static int GameIndex();
    static bool IsLastGame();

private:
    void KeepResults();
    Routine IEShowInterstitial();
    LeaderBoardCanvas& Boards();

    Ref<LeaderBoardCanvas> _leaderBoardCanvas;
    RankRows rows;
    bool hasShow = false;
    bool hasShowEnd = false;
};

}  // namespace game::core
