/*
 * Plays one turn of the monster as a timed routine: jump round, watch, focus on the closest
 * runner, jump back, then run the caller's callback. TurnAround starts the routine, and the
 * "JumpBack" clip it triggers at the end leads into StartTurnBackRotation. The routine shares its
 * state with the FieldOfView through two flags, isMonsterRotating and isStartEliminateTarget.
 * Sounds and animation run on whichever device plays the turn, but events go through Raise, which
 * drops them off the server.
 */
#include "game/modes/chase/obstacle_race/monster_controller.h"

#include "game/core/audio/sound_manager.h"

namespace game::modes::obstacle_race {
namespace {

constexpr const char* TRIGGER_TURN_FRONT = "JumpFront";
constexpr const char* TRIGGER_TURN_BACK = "JumpBack";

// Seconds.
constexpr double kTurningRound = 1.5;
constexpr double kBeforeTheFocus = 0.5;

void Play(const char* sound) {
    if (NetworkClient::Active()) SoundManager::Instance().PlaySfx(sound);
}

}  // namespace

void MonsterController::OnCreate() {
    _bossAnimatorController = GetComponent<Animator>();
    _bossAnimatorController->OnEvent("StartTurnBackRotation")
        .Subscribe(this, &MonsterController::StartTurnBackRotation);
    _fieldOfView->OnMonsterStartFocus.Subscribe(this, [this] { Raise(OnMonsterStartFocus); });
    _fieldOfView->OnMonsterAlreadyFocus.Subscribe(this, [this] { Raise(OnMonsterAlreadyFocus); });
}

void MonsterController::TurnAround(std::function<void()> callback) {
    if (isGameSessionRunning) StartRoutine(IETurnAround(std::move(callback)));
}

// With lerpFocusTime at 1, a turn that finds a runner lasts 1.5 + 0.5 + (1 + 1) = 4 s, and one
// that finds nobody 2 s. The callback must hold a function, since calling an empty std::function
// throws.
Routine MonsterController::IETurnAround(std::function<void()> callback) {
    FieldOfView& view = *_fieldOfView;
    view.SetScanAllSize();
    view.isStartEliminateTarget = false;
    Raise(OnMonsterStartTurnBackToPlayer);
    Trigger(TRIGGER_TURN_FRONT);
    Play("modes/obstacle_race/monster_jump");
    view.isMonsterRotating = true;
    co_await Seconds(kTurningRound);

    Raise(OnMonsterAlreadyTurnBackToPlayer);
    view.isStartEliminateTarget = true;
    co_await Seconds(kBeforeTheFocus);

    view.isMonsterRotating = false;
    if (const Ref<Object> closest = view.FindTheClosetPlayerToTheMonster()) {
        view.FocusPlayer(*closest);
        co_await Seconds(static_cast<double>(view.lerpFocusTime) + 1);
    } else {
        Log::Info("not found closest player");
    }

    Trigger(TRIGGER_TURN_BACK);
    view.isStartEliminateTarget = false;
    callback();
}

void MonsterController::StartTurnBackRotation() {
    _fieldOfView->isMonsterRotating = true;
    Play("modes/obstacle_race/monster_jump");
    Raise(OnMonsterTurnAway);
}

void MonsterController::GameSessionEnd() {
    BaseGameControllerObserverNetwork::GameSessionEnd();
    // A turn cut short here never reaches its callback, so no next turn follows from it.
    StopAllRoutines();
    _fieldOfView->StopAllRoutines();
    _fieldOfView->Self().Hide();
}

void MonsterController::Trigger(const char* trigger) const {
    _bossAnimatorController->ClearTriggers();
    _bossAnimatorController->SetTrigger(trigger);
}

void MonsterController::Raise(const Event<>& event) const {
    if (IsServer()) event();
}

}  // namespace game::modes::obstacle_race
