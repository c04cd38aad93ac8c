// Shows how many participants are still playing, as in "4/6".
#pragma once

#include "game/core/match/observers.h"
#include "platform/ui/text.h"

namespace game::core {

// Hears of the session, of finishes and of disconnections, for which it registers with the game
// controller as three kinds of listener.
class PlayersAliveTracker : public BaseGameControllerObserver,
                            public IPlayerStatus,
                            public IPlayerConnectionStateListener {
public:
    Ref<Object> counter;  // hidden until the session starts
    Ref<Text> _txtPlayerAlive;

    void GameSessionStart() override;
    void GameSessionEnd() override {}
    void OnPlayerFinishGame(PlayerId playerId) override;
    void OnPlayerDisconnected(PlayerId playerId, const std::string& playerName) override;

protected:
    void RegisterWithGameController(BaseGameController& game) override;

private:
    std::string BuildText() const;

    // Kept as ids, so that a second report of the same player does not lower the count twice.
    std::set<PlayerId> listIdPlayerFinishGame;
    // Ids to leave out even if the room still lists them.
    std::set<PlayerId> left;
};

}  // namespace game::core
