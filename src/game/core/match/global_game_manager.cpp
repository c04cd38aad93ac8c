/*
 * Passes the countdown, start and end of a match on to the registered game controller, and lets
 * routines wait until there is one.
 */
#include "game/core/match/global_game_manager.h"

#include "game/core/match/base_game_controller.h"

namespace game::core {

bool GlobalGameManager::HasCountDown() {
    return GameController()->HasCountdown();
}

void GlobalGameManager::StartCoutdown() {
    GameController()->StartCountdown();
}

void GlobalGameManager::StartGame() {
    if (!RequireServer()) return;
    // Set before the session starts, so that a departure from here on counts as one during play.
    Instance().hasStartGame = true;
    GameController()->GameSessionStart();
}

void GlobalGameManager::EndGame() {
    if (!RequireServer()) return;
    Log::Info("End game");
    if (const auto game = GameController()) game->GameSessionEnd();
}

Task<Ref<BaseGameController>> WaitForGameController() {
    while (!GlobalGameManager::GameController()) co_await EndOfFrame();
    co_return GlobalGameManager::GameController();
}

}  // namespace game::core
