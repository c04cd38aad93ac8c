// The live scores of a match as a list, the highest on top.
#pragma once

#include "game/core/match/observers.h"
#include "game/core/players/base_player_controller.h"
#include "game/foundation/singleton.h"

namespace game::core {

class PlayerScoreItem : public Component {
public:
    static Template Recipe();

    Ref<Text> playerNameText;
    Ref<Text> playerScore;
    Color isLocalPlayerColor = kLocalPlayerColor;
    Ref<BasePlayerController> basePlayerController;

    int Score() const { return basePlayerController->visualScore; }
    void SetData(BasePlayerController& player);
    void Refresh() const;
};

// For an object made from the prefab "match/score_list". It fills itself when the session starts.
class ScoreBoard : public SessionObserver<FastSingleton<ScoreBoard>>, public IPlayerConnectionStateListener {
public:
    Template playerScoreItemPrefab = PlayerScoreItem::Recipe();
    std::vector<Ref<PlayerScoreItem>> listScoreItem;  // from the top

    void AddPlayerScoreItem(BasePlayerController& player);
    // For a mode to call when a score has changed.
    void ClientUpdateScoreBoard();
    // For a board that does not fit its rows: it grows by a row's room for each of them.
    void AdjustScoreBoardHeight() const;

    void GameSessionStart() override;
    void GameSessionEnd() override {}
    void OnPlayerDisconnected(PlayerId playerId, const std::string& playerName) override;

protected:
    void RegisterWithGameController(BaseGameController& game) override;

private:
    void SortScore();
    // Also removes the items whose characters are gone.
    void RemoveItemOf(std::optional<PlayerId> leaver);
};

}  // namespace game::core
