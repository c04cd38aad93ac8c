/*
 * Turns touches on the track into progress, cover, hits and finishing places. Bots are handled on
 * the server, while a person's checkpoints and death zone hits are handled where that racer has
 * authority. Finishing is settled on the server for both.
 */
#include "game/modes/chase/obstacle_race/track_triggers.h"

#include "game/core/audio/sound_manager.h"
#include "game/modes/chase/obstacle_race/bots/monster_game_bot_controller.h"
#include "game/modes/chase/obstacle_race/monster_game_controller.h"
#include "game/modes/chase/obstacle_race/monster_player_controller.h"

namespace game::modes::obstacle_race {

void CheckPointController::OnHitPlayer(Object& playerObject) {
    auto& runner = playerObject.Require<MonsterPlayerController>();
    if (runner.IsBot()) {
        // Bots return before _isPassed is looked at, so one racer's pass never closes the
        // checkpoint to them.
        if (runner.IsServer()) runner.latestCheckpoint = Self().Parent();
        return;
    }
    // Counts once per device: touching the same checkpoint again neither reports it nor moves
    // latestCheckpoint back to it.
    if (_isPassed || !runner.HasAuthority()) return;
    runner.latestCheckpoint = Self().Parent();
    runner.PassCheckPoint(checkPointIndex);
    if (passCheckPointParticleSystem) passCheckPointParticleSystem->Show();
    if (_animator) _animator->SetTrigger("Pass");
    if (NetworkClient::Active()) SoundManager::Instance().PlaySfx("modes/obstacle_race/checkpoint");
    _isPassed = true;
}

void SafeZoneController::SetSafe(Collider& other, bool isSafe) {
    Object& visitor = other.Self();
    if (visitor.tag != GameTags::PLAYER_TAG && visitor.tag != GameTags::BOT_TAG) return;
    if (const auto runner = visitor.GetComponent<MonsterPlayerController>()) runner->isSafe = isSafe;
}

void DeathZone::OnHitPlayer(Object& playerObject) {
    auto& runner = playerObject.Require<MonsterPlayerController>();
    if (const auto bot = runner.botController.As<MonsterGameBotController>()) {
        if (runner.IsServer()) bot->HitByTrap();
    } else if (runner.HasAuthority()) {
        runner.ReportHit(MonsterGameTrapEnum::BossDeathView);
    }
}

void FinishGroundController::OnHitPlayer(Object& playerObject) {
    if (!NetworkServer::Active()) return;
    auto& runner = playerObject.Require<MonsterPlayerController>();
    MonsterGameController& game = *GlobalGameManager::GetGameController<MonsterGameController>();
    // Comes before PlayerFinish, so a racer who touches the ground again takes no second place,
    // and nobody is placed after the game has ended.
    if (runner.HasFinished() || game.IsEndGame()) return;
    runner.PlayerCrossTheFinishLine(game.PlayerFinish(runner.uniquePlayerId));
    if (runner.IsBot()) runner.botController->OnBotCompletedGame();
}

}  // namespace game::modes::obstacle_race
