// The rules of cut the wire. The server plays the turns, and the clients repeat what they can see of each step.
#pragma once

#include "game/modes/bomb/cut_the_wire/bomb_game_client_controller.h"
#include "game/modes/bomb/cut_the_wire/bomb_player_controller.h"

namespace game::modes::cut_the_wire {

// A turn's points.
struct CutBombScoreConfig {
    int GetScore(bool isCutRed, bool isShieldOn) const {
        if (isCutRed) return isShieldOn ? cut_red_shield_on : cut_red_shield_off;
        return isShieldOn ? cut_green_shield_on : cut_green_shield_off;
    }

    int cut_green_shield_on = -1;
    int cut_green_shield_off = 1;
    int cut_red_shield_on = 2;
    int cut_red_shield_off = 0;
};
BOOST_DESCRIBE_STRUCT(CutBombScoreConfig, (),
                      (cut_green_shield_on, cut_green_shield_off, cut_red_shield_on, cut_red_shield_off))

// The remote key "cutbomb_game_config". Its thinking time and its counts of red wires have no effect.
struct CutBombGameRemoteConfig {
    static CutBombGameRemoteConfig Current();

    CutBombScoreConfig scoreConfig;
};
BOOST_DESCRIBE_STRUCT(CutBombGameRemoteConfig, (), (scoreConfig))

class BombGameServerController : public BaseGameController {
    using Rules = BombGameServerController;

public:
    static constexpr int minRedWire = 2;
    static constexpr int maxRedWire = 4;

    Rpc<int> RpcNextTurn{this, "RpcNextTurn", Skip::Server, &Rules::NextTurn};
    Rpc<bool> RpcSwitchSloth{this, "RpcSwitchSloth", Skip::Server, [this](bool shown) { scene->SwitchSloth(shown); }};
    Rpc<bool> RpcFakeCutWire{this, "RpcFakeCutWire", Skip::Server, &Rules::FakeCutWire};
    Rpc<int> RpcSetAnimatorMovement{this, "RpcSetAnimatorMovement", Skip::Server,
                                    [this](int movement) { scene->cutBombController->SetAnimatorMovement(movement); }};
    Rpc<int> RpcSendCutWire{this, "RpcSendCutWire", Skip::Server, &Rules::CutWire};
    Rpc<> RpcDetonateTheBomb{this, "RpcDetonateTheBomb", Skip::Server, [this] { scene->DetonateTheBomb(); }};

    SyncedList<int> redWireIndexs{this, &Rules::SetRedWire};

    Ref<BombGameClientController> scene;
    Ref<SessionClock> sessionClock;

    // On the server, when a turn's clock starts.
    Event<> NeedMakeDecision;

    int Turn() const { return turn; }
    bool IsThinkingTime() const { return sessionClock->IsCounting() && !IsEndGame(); }
    void SetRedWire() const;
    // Runs this device's thinking clock, and then reports it.
    void StartSessionClock(float seconds) const;

    void GameSessionStart() override;
    void GameSessionEnd() override;
    // Equal scores share a place, and the next score takes the next place.
    PointsMap CalculatePlayerRankDataInGame() override;

protected:
    void OnStartServer() override { SetupRedWire(); }

private:
    using Report = bool BombPlayerController::*;

    void SetupRedWire();
    Routine IEPlayTurns();
    void NextTurn(int number);
    int GetCutWireIndexForThisRound() const;
    Routine StartCutBombScene(int cutBombIndex);
    Routine IEFakeCutWire();
    void CalculateRoundResult(bool isBombDetonate) const;

    void SwitchSloth(bool slothState) const;
    void FakeCutWire(bool isStrongShake) const;
    RoutineHandle CutWire(int index) const;
    Routine WaitForPeople(Report report, float seconds) const;

    CutBombGameRemoteConfig config = CutBombGameRemoteConfig::Current();
    RoutineHandle turns;
    int turn = 0;
};

}  // namespace game::modes::cut_the_wire
