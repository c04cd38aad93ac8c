// One who stands before the bomb, with a small stock of shields. Its owner decides when to raise one.
#pragma once

#include "game/core/players/base_player_controller.h"

namespace game::modes::cut_the_wire {

class BombGameServerController;

class BombPlayerController : public BasePlayerController {
    using Player = BombPlayerController;

public:
    // On the device that controls it. Nobody hears of a press that finds no shield left, or one already up.
    Relay<> RaiseShield{this, {"CommandShieldUp"}, {"RpcShieldUp"}, &Player::TryRaiseShield};

    // Its phone has shown that much of the turn.
    Command<> CommandSendClientDoneCountDown{this, "CommandSendClientDoneCountDown", [this] { hasCountDown = true; }};
    Command<> CommandSendClientDoneFakeWire{this, "CommandSendClientDoneFakeWire", [this] { hasFakeWire = true; }};
    Command<> CommandSendClientDoneCutWire{this, "CommandSendClientDoneCutWire", [this] { hasCutWire = true; }};

    // For a phone that has been away.
    Command<> CommandSyncWithServer{this, "CommandSyncWithServer", &Player::SendCutWires};
    Command<> CommandSyncClockWithServer{this, "CommandSyncClockWithServer", &Player::SendClock};
    Rpc<int> RpcSyncWithClients{this, "RpcSyncWithClients", Skip::AllButOwner, &Player::TakeCutWire};
    Rpc<float> RpcSyncClockWithClients{this, "RpcSyncClockWithClients", Skip::AllButOwner, &Player::TakeClock};

    Ref<Object> shieldEffect;
    int shieldTurn = 3;  // shields left
    bool isShieldUp = false;
    // On the server.
    bool hasCountDown = false;
    bool hasFakeWire = false;
    bool hasCutWire = false;

    // The owner's press.
    void ShieldUp();
    // On the server.
    void AddPoint(int point) { visualScore += point; }
    // On every device.
    void BeginTurn();
    void Die() const;

    // A turn's point is worth five shields.
    void CalculateScore() override { convertedGameScore = static_cast<float>(shieldTurn + 5 * visualScore); }
    void GameSessionEnd() override;
    void ProcessWhenOnApplicationPause(bool isPaused) override;
    EventParameters InduceDataForEndStatusEvent() const override;

protected:
    void OnCreate() override;
    void OnStartLocalPlayer() override;
    void UpdateScoreUI(int oldScore, int newScore) override;

private:
    static Ref<BombGameServerController> Rules();

    bool TryRaiseShield();
    void ShieldDown();
    void ActiveShieldEffect() const;

    void SendCutWires() const;
    void SendClock() const;
    void TakeCutWire(int cutIndex) const;
    void TakeClock(float currentTime) const;
};

}  // namespace game::modes::cut_the_wire
