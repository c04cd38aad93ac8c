/*
 * Makes each bot raise its shield at moments that fit its temper. The room controller shuffles the
 * tempers once and gives one to each bot it spawns, whose AI then draws its first shield turn. On
 * every NeedMakeDecision the bot controller waits a moment, asks the AI about the current turn and
 * raises the shield through the player controller.
 */
#include "game/modes/bomb/cut_the_wire/bots.h"

#include "game/modes/bomb/cut_the_wire/bomb_game_server_controller.h"

namespace game::modes::cut_the_wire {

const BombGameAIConfig& BombGameAIConfig::Of(BombAIStrategy strategy) {
    // In the order of BombAIStrategy.
    static constexpr BombGameAIConfig kConfigs[] = {{1, 1, 1, 45, 15}, {1, 2, 2, 25, 15}, {3, 4, 4, 20, 20}};
    return kConfigs[static_cast<int>(strategy)];
}

void BombGameAI::SetAIStrategy(BombAIStrategy strategy) {
    _config = BombGameAIConfig::Of(strategy);
    // The upper bound of an integer range is left out, hence the + 1: CALM, with turns 1 to 2,
    // draws from Range(1, 3) and gets 1 or 2.
    _firstTurnActiveShield =
        Random::Range(_config.startTurnIndexActiveShieldFirstTime, _config.endTurnIndexActiveShieldFirstTime + 1);
}

bool BombGameAI::WantsShield(int turn) const {
    const int turnsPast = turn - _config.startTurnRandomlyActiveShield;
    if (turnsPast <= 0) return turn == _firstTurnActiveShield;
    // CALM on turn 4 is two turns past its start turn of 2, so its chance is 25 + 2 * 15 = 55
    // percent.
    return Random::Range(0, 100) < _config.startPercentActiveShield + turnsPast * _config.percentIncreaseEachTurn;
}

void BombGameBotController::OnStartServer() {
    gameController.As<BombGameServerController>()->NeedMakeDecision.Subscribe(
        this, [this] { StartRoutine(IEMakeDecision()); });
}

Routine BombGameBotController::IEMakeDecision() const {
    co_await Seconds(Random::Range(0.5f, 2.f));
    const auto rules = gameController.As<BombGameServerController>();
    // The thinking time may have run out during the wait, so it is checked again here.
    if (rules->IsThinkingTime() && botAI.As<BombGameAI>()->WantsShield(rules->Turn())) {
        playerController.As<BombPlayerController>()->RaiseShield();
    }
}

void BombGameRoomController::OnCreate() {
    BaseRoomController::OnCreate();
    Random::Shuffle(_listStrategy);
}

Ref<Object> BombGameRoomController::SpawnBot(const BotData& bot) {
    const Ref<Object> character = BaseRoomController::SpawnBot(bot);
    if (character)
        character->Require<BombGameAI>().SetAIStrategy(_listStrategy[_currBotIndex++ % _listStrategy.size()]);
    return character;
}

}  // namespace game::modes::cut_the_wire
