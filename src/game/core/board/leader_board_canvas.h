// Holds the board between games and the board at the series' end, and the little world that both look into.
#pragma once

#include "game/core/board/standings.h"
#include "game/foundation/singleton.h"

namespace platform::engine {
class Camera;
}

namespace game::core {

class LeaderBoardCanvas : public FastSingleton<LeaderBoardCanvas> {
public:
    static Template Recipe();

    Ref<Object> midGameLbParent;
    Ref<Object> endGameLbParent;
    // The scenery.
    Ref<Object> midGameBuffer;
    Ref<Object> endGameWinnerBuffer;
    Ref<Object> endGameLoserBuffer;
    Ref<Camera> camera;

    // The show between games is running. The server moves on once this has been set and cleared.
    bool IsCalculatingLeaderBoard = false;

    // Both take the rows of the latest game, with the totals from before it.
    void ShowMidGame(RankRows rows) const;
    void ShowEndGame(RankRows rows);

    // Hides the other two.
    void ShowBuffer(const Ref<Object>& buffer) const;
    void DisableReplayButton() const;
    void EnableReplayButton() const;

private:
    void OnLateUpdate() override;
};

}  // namespace game::core
