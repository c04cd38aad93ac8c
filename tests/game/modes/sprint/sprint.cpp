/*
 * Defines a complete mode: Definition() hands the framework the wiring for the scene, the players
 * and the bots, along with a pilot that can play it. While the match runs, the device that
 * controls a runner walks it forward and claims the line through CrossTheLine, whose handler,
 * Cross, checks the claim against the local copy of the runner. Crossing is final, fixes the score
 * and, on the server, reports the runner to the room. The match ends when all have finished or
 * when the clock runs out.
 */
#include "game/modes/sprint/sprint.h"

#include "game/core/clocks/count_down_clock_controller.h"
#include "game/core/match/base_map_preview_controller.h"
#include "game/core/match/match_scene.h"
#include "game/core/players/base_bot_controller.h"
#include "game/core/players/smoother_controls.h"
#include "game/modes/shared/character/character_states.h"
#include "game/modes/shared/character/locomotion.h"
#include "game/modes/shared/controls.h"
#include "platform/ui/input.h"
#include "platform/ui/stick.h"

namespace game::modes::sprint {
namespace {

constexpr float kLineZ = 20;   // metres from the start
constexpr int kGameTime = 30;  // seconds
// No owner can claim the line from farther back than this, in metres: its copy here trails it a little.
constexpr float kReach = 3;

// Standing and Running alternate with the steering; Across is declared final below, so nothing
// here leaves it.
enum class State { Standing, Running, Across };

class SprintGameController : public BaseSpectatingGameController {
public:
    // WireScene fills in both references, and Sprinter reads them through Match().
    Ref<CountDownClockController> clock;
    Ref<Stick> stick;
};

class SprintUIController : public BaseUIController {
public:
    // The same stick that the game controller reads; here it is shown for the session and hidden
    // at the end.
    Ref<Stick> stick;

    void GameSessionStart() override {
        BaseUIController::GameSessionStart();
        stick->Show();
    }

protected:
    void MiniGameEnd() override {
        BaseUIController::MiniGameEnd();
        stick->Hide();
    }
};

class Sprinter : public BasePlayerController {
public:
    // The device that controls it crosses at once, and the server believes it only near the line.
    Relay<> CrossTheLine{this, {"CmdCrossTheLine"}, {"RpcCrossTheLine"}, &Sprinter::Cross};

    Locomotion walk;

    bool IsAcross() const { return state.Is(State::Across); }

    // An earlier crossing scores higher: 12 seconds gives MAX_SCORE_VALUE - 12, which beats 14
    // seconds. Whoever is still on the way scores the distance covered, so z 17 beats z 9.
    void CalculateScore() override { convertedGameScore = IsAcross() ? MAX_SCORE_VALUE - acrossAt : Position().z; }
    void GameSessionStart() override {
        BasePlayerController::GameSessionStart();
        isRacing = true;
    }
    void GameSessionEnd() override { isRacing = false; }

protected:
    void OnCreate() override {
        BasePlayerController::OnCreate();
        walk.Attach(Self());
    }

private:
    void OnUpdate() override {
        // A runner is moved just by the device that controls it, and no longer once it is across.
        if (!isRacing || !IsControlledHere() || state.IsOver()) return;
        const Vec3 way = IsBot() ? kForward : GroundDirection(*Match().stick);
        walk.Walk(way);
        walk.SetMoving(way != Vec3(0));
        state.To(way != Vec3(0) ? State::Running : State::Standing);
        // Cross sets the final state on this device at once, so the check at the top stops the
        // claim from being repeated in later frames.
        if (Position().z >= kLineZ) CrossTheLine();
    }
    void OnPhysicsStep() override {
        // Unlike OnUpdate this does not look at the state, so a runner that has crossed still
        // comes down to the ground.
        if (isRacing && IsControlledHere()) walk.Fall();
    }

    bool Cross() {
        // False refuses the claim. The limit is z 17: a copy trailing at 18 is accepted, one at 16
        // is not. A second claim fails on the final state, so a runner is never counted twice.
        if (state.IsOver() || Position().z < kLineZ - kReach) return false;
        state.To(State::Across);
        acrossAt = Match().clock->CalculateFinishTime();
        walk.SetMoving(false);
        playerAnimatorController->PlayVictoryAnimation();
        // Marking the runner finished and telling the room are left to the server; the steps above
        // run on whichever device accepts the crossing.
        if (IsServer()) isPlayerFinish = true;
        GlobalGameManager::GameController()->OnPlayerFinishGame(uniquePlayerId);
        if (IsServer()) GlobalGameManager::RoomController()->OnPlayerCompleteGame(*this);
        return true;
    }

    static SprintGameController& Match() { return *GlobalGameManager::GetGameController<SprintGameController>(); }

    CharacterStates<State> state{State::Standing, {State::Across}};
    bool isRacing = false;
    float acrossAt = 0;  // seconds on the match clock's stopwatch
};

void WirePlayer(Object& character) {
    auto& sprinter = character.Add<Sprinter>();
    sprinter.WireParts();
    character.Add<TransformSmoother>();
    character.Add<InGameSmoothSyncTurning>();
}

void WireBot(Object& character) {
    // A bot is a full player with a controller added; Sprinter asks IsBot() and steers it straight
    // ahead.
    WirePlayer(character);
    character.Add<BaseBotController>();
}

void WireScene(Object& root) {
    MatchScene scene(root, Definition());
    auto [game, room, ui] = scene.AddControllers<SprintGameController, BaseRoomController, SprintUIController>();
    game.stick = ui.stick = scene.hud.Find<Stick>("Stick");
    // The clock has to exist before the room is told to end by it.
    game.clock = scene.AddClock(kGameTime);
    room.endRule = EndRule::AllFinished;
    room.EndWhenTheTimeIsUp(*game.clock);
    scene.AddCountdown();
    root.Add<BaseMapPreviewController>();
}

// Straight on to the line, and then it stands.
Routine Dash() {
    for (;;) {
        // The stick is pushed afresh each frame, even past the line, where Sprinter no longer
        // listens. Without the await the loop would never hand control back.
        Input::Instance().Steer({0, 1});
        co_await NextFrame();
    }
}

}  // namespace

Game Definition() {
    return Game::InFolder("modes/sprint",
                          {
                              .gameTitle = GameEnum::MonsterGame,
                              .gameScene = "SprintGame",
                              .gameDisplayName = "Sprint",
                              .scene = {.wire = WireScene},
                              .playerPrefab = {"runner", WirePlayer},
                              .botPrefab = {"runner", WireBot},
                              .instruction = "Run to the line! The first across wins.",
                              .pilot = Dash,
                              .invariants = {.isOut =
                                                 [](const BasePlayerController& participant) {
                                                     // The cast is to a reference, so a participant that
                                                     // is not a Sprinter throws instead of passing as
                                                     // still in play.
                                                     return dynamic_cast<const Sprinter&>(participant).IsAcross();
                                                 }},
                          });
}

}  // namespace game::modes::sprint
