// Runs the race: the monster's turns, who has finished, where the finishers stand, and the end.
#pragma once

#include "game/core/clocks/count_down_clock_controller.h"
#include "game/core/match/base_room_controller.h"
#include "game/core/match/spectating.h"
#include "game/modes/chase/obstacle_race/monster_controller.h"
#include "game/modes/chase/obstacle_race/monster_ui_controller.h"

namespace game::modes::obstacle_race {

class MonsterPlayerController;

class MonsterGameController : public BaseSpectatingGameController {
public:
    // Each turn's wait is drawn on the server, and every device then plays the turn by its own clock.
    Rpc<int, Quat> RpcMonsterTurn{this, "RpcMonsterTurn", Skip::Server, [this](int nextTurnAroundAt, Quat rotation) {
                                      MonsterTurn(nextTurnAroundAt, rotation);
                                  }};

    Ref<MonsterController> monster;
    Ref<MonsterUIController> monsterUIController;
    Ref<Object> firstCheckPoint;  // where a racer goes back to before it has passed a checkpoint
    Ref<CountDownClockController> countDownClockController;
    std::vector<Ref<Object>> endGamePositionTransforms;  // the podium: the finisher of place k stands on entry k - 1

    int playerIndex = 0;  // finishers so far, on the server
    float TurnAroundOffset() const { return _turnAroundOffset; }

    void GameSessionStart() override;
    void NextTurn();

    bool IsPlayerFinish(PlayerId id) const { return std::ranges::count(listPlayerFinishId, id) > 0; }
    // On the server. The place it gives.
    int PlayerFinish(PlayerId id);
    // Absent for a place that has no spot.
    Ref<Object> GetEndgameTransform(int place) const;
    void SetPlayerFinish(MonsterPlayerController& player, int place);

private:
    void StartGame();
    Routine StartNewTurnLate();
    void MonsterTurn(int nextTurnAroundAt, std::optional<Quat> serverRotation);
    Routine IEMonsterTurn(int nextTurnAroundAt, std::optional<Quat> serverRotation);

    RandomStream _sysRandom{Random::Stream().Bits()};
    float _turnAroundOffset = 0.75f;  // seconds taken off each wait, less by 0.1 after every turn
    bool _isMonsterTurn = false;
    bool _isTrueStart = false;
    std::vector<PlayerId> listPlayerFinishId;  // those who have reached the podium, on every device
};

class MonsterRoomController : public BaseRoomController {
public:
    // Tells everybody who finished. The match ends when one racer is left, or none.
    void OnPlayerCompleteGame(BasePlayerController& player) override;
    // The race position of that bot among all the racers: 1 when nobody is ahead of it, or 0 for no such bot.
    int GetPosition(PlayerId id) const;
};

}  // namespace game::modes::obstacle_race
