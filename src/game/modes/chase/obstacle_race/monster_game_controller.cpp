/*
 * Keeps the race going as a loop of monster turns and records who finishes. On the server
 * GameSessionStart leads to StartNewTurnLate, which draws a wait, starts the turn locally and
 * sends the same number to the clients. IEMonsterTurn then waits, warns and hands over to the
 * monster, whose callback comes back through NextTurn for another round until the race is over.
 * Finishers are listed by id and given a podium spot by place, while the room controller ranks
 * bots by their z.
 */
#include "game/modes/chase/obstacle_race/monster_game_controller.h"

#include "game/core/players/base_bot_controller.h"
#include "game/modes/chase/obstacle_race/monster_player_controller.h"
#include "game/modes/shared/effects.h"
#include "platform/net/smoothing/transform_smoother.h"

namespace game::modes::obstacle_race {
namespace {

// Seconds.
constexpr double kBeforeATurn = 0.2;
constexpr float kOffsetStep = 0.1f;

}  // namespace

void MonsterGameController::GameSessionStart() {
    Log::Info("Game sesion start");
    countDownClockController->OnTimeOut.Subscribe(this, GlobalGameManager::EndGame);
    if (!std::exchange(_isTrueStart, true)) CoreAnalytic::LogEvent("daruma_start");
    if (IsServer()) return StartGame();
    BaseSpectatingGameController::GameSessionStart();
}

void MonsterGameController::StartGame() {
    BaseSpectatingGameController::GameSessionStart();
    StartRoutine(StartNewTurnLate());
}

void MonsterGameController::NextTurn() {
    // Clients get this callback too, but stop here: their next turn comes from the server's Rpc.
    if (IsServer() && !IsEndGame()) StartRoutine(StartNewTurnLate());
}

Routine MonsterGameController::StartNewTurnLate() {
    co_await Seconds(kBeforeATurn);
    const int nextTurnAroundAt = _sysRandom.Range(3, 6);
    MonsterTurn(nextTurnAroundAt, std::nullopt);
    RpcMonsterTurn(nextTurnAroundAt, monster->Self().Rotation());
}

void MonsterGameController::MonsterTurn(int nextTurnAroundAt, std::optional<Quat> serverRotation) {
    if (std::exchange(_isMonsterTurn, true)) return;
    StartRoutine(IEMonsterTurn(nextTurnAroundAt, serverRotation));
}

// The waits lengthen: the offset keeps falling, and is below zero from the ninth turn on.
Routine MonsterGameController::IEMonsterTurn(int nextTurnAroundAt, std::optional<Quat> serverRotation) {
    // On the first turn a draw of 4 waits 4 - 0.75 = 3.25 s, on the second 3.35 s.
    co_await Seconds(static_cast<double>(static_cast<float>(nextTurnAroundAt) - _turnAroundOffset));
    _turnAroundOffset -= kOffsetStep;
    co_await monsterUIController->IEDisplayWarning(std::string());
    // Has to fall before the monster's callback can ask for another turn, because MonsterTurn
    // drops a turn while the flag is up.
    _isMonsterTurn = false;
    if (serverRotation) monster->Self().SetRotation(*serverRotation);
    monster->TurnAround([this] { NextTurn(); });
}

int MonsterGameController::PlayerFinish(PlayerId id) {
    listPlayerFinishId.push_back(id);
    return ++playerIndex;
}

Ref<Object> MonsterGameController::GetEndgameTransform(int place) const {
    if (place < 1 || place > std::ssize(endGamePositionTransforms)) return nullptr;
    return endGamePositionTransforms[place - 1];
}

void MonsterGameController::SetPlayerFinish(MonsterPlayerController& player, int place) {
    // PlayerFinish may have listed the id on the server already, so it is added only when absent.
    if (!IsPlayerFinish(player.uniquePlayerId)) listPlayerFinishId.push_back(player.uniquePlayerId);
    Log::Info("Player {} finish, index : {}", player.uniquePlayerId.Get(), place);
    // Spawned before the teleport, so it marks the place the racer leaves.
    SpawnEffect(player.teleportEffect, player.Position() + kUp);
    const Ref<Object> spot = GetEndgameTransform(place);
    if (!spot) return Log::Warning("No podium spot for place {}", place);
    if (player.IsControlledHere())
        player.Self().Require<TransformSmoother>().Teleport(spot->Position(), Euler({0, 180, 0}));
}

void MonsterRoomController::OnPlayerCompleteGame(BasePlayerController& player) {
    if (!RequireServer()) return;
    SendNotification(NotificationType::PLAYER_COMPLETE_GAME, player.playerName);
    BaseRoomController::OnPlayerCompleteGame(player);
}

// Every racer counts by its own character, so that a bot sees who really leads. A tie counts as ahead.
int MonsterRoomController::GetPosition(PlayerId id) const {
    const auto bot = std::ranges::find_if(listBot, [id](const auto& it) {
        return it && it->playerController && it->playerController->uniquePlayerId == id;
    });
    if (bot == listBot.end()) return 0;
    const float z = (*bot)->playerController->Position().z;
    const auto racers = Participants();
    // The bot is never behind itself, so with four racers and two of them at a lower z it gets 4 -
    // 2 = 2.
    const auto behind = std::ranges::count_if(racers, [z](const auto& racer) { return racer->Position().z < z; });
    return static_cast<int>(std::ssize(racers) - behind);
}

}  // namespace game::modes::obstacle_race
