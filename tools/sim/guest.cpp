/*
 * Acts for the player with two endless routines, started together in the constructor. One taps the
 * ready button during loading, and the other runs the current game's pilot for as long as a match
 * lasts. Both read the public flags as they go, so a guest can be switched off in the middle of a
 * match.
 */
#include "sim/guest.h"

#include "game/core/match/base_game_controller.h"
#include "game/room/sequence/mini_game_manager.h"
#include "platform/engine/scenes.h"
#include "platform/ui/input.h"
#include "platform/ui/probe.h"
#include "sim/stage.h"

namespace tools {
namespace {

using namespace game;

bool IsMatchRunning() {
    const auto game = GlobalGameManager::GameController();
    return game && game->Phase() == MatchPhase::Playing && GlobalGameManager::LocalPlayerController();
}

}  // namespace

Guest::Guest() {
    StartRoutine(PressReady());
    StartRoutine(Play());
}

Routine Guest::PressReady() {
    for (;;) {
        co_await Seconds(Random::Range(0.5f, 2.f));
        // The result is dropped because a tap that finds no button is simply tried again after the
        // next wait.
        if (pressesReady && CurrentStage() == Stage::Loading) (void)TapTarget("#Ready");
    }
}

Routine Guest::Play() {
    for (;;) {
        co_await Until([this] { return plays && IsMatchRunning(); });
        // Routines resume in the order they were started, so the pilot is stopped before it sees the match gone.
        const Game* game = MiniGameManager::Instance().GetGameConfig(Scenes::Instance().ActiveName());
        // A scene with no pilot gets an empty handle, and the guest sits the match out.
        const RoutineHandle playing = game && game->pilot ? StartRoutine(game->pilot()) : RoutineHandle();
        co_await Until([this] { return !plays || !IsMatchRunning(); });
        playing.Stop();
        // The pilot may have been stopped while steering, so the stick is let go.
        Input::Instance().Steer(Vec2(0));
    }
}

}  // namespace tools
