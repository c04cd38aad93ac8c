/*
 * Runs the thinking clock and shows the shields left, the scores and the shield button. The clock
 * is a routine that advances every frame, and its running state is also what the server's turn
 * waits on and what a shield press is checked against.
 */
#include "game/modes/bomb/cut_the_wire/bomb_game_ui_controller.h"

#include "game/core/audio/sound_manager.h"
#include "game/modes/bomb/cut_the_wire/bomb_player_controller.h"

namespace game::modes::cut_the_wire {

void ShieldButton::SetVisual(int count) const {
    countObj->Require<Text>().text = std::to_string(count);
    countObj->SetActive(count > 0);
    Self().Require<Button>().interactable = count > 0;
}

void SessionClock::StartCountingFrom(float seconds, std::function<void()> callback) {
    counting.Stop();
    Show();
    currentTime = seconds;
    // With the text empty, the first number differs from it and is heard, even if the same number
    // stood there before.
    txtTimeLeft->text.clear();
    counting = StartRoutine(IECount(std::move(callback)));
}

Routine SessionClock::IECount(std::function<void()> callback) {
    for (; currentTime > 0; currentTime -= Time::Delta()) {
        const std::string shown = std::to_string(static_cast<int>(std::ceil(currentTime)));
        if (std::exchange(txtTimeLeft->text, shown) != shown) SoundManager::Instance().PlayCount1();
        // Measured against the full thinking time, not the seconds passed in: a clock resumed with
        // 1.5 left starts half filled.
        countDownFillImg->fill = 1 - currentTime / kThinkingTime;
        co_await NextFrame();
    }
    Hide();
    // A count that was replaced does not get here, so it reports nothing.
    callback();
}

void BombGameUIController::GameSessionStart() {
    BaseUIController::GameSessionStart();
    Log::Error("Bomb UI game session start!");
    shieldButton->GetComponent<Button>()->onPress.Subscribe(this, [] {
        if (const auto me = GlobalGameManager::GetLocalPlayerController<BombPlayerController>()) me->ShieldUp();
    });
    scoreBoxHolder->SetTargetForScoreBoard();
}

void BombGameUIController::SwitchSlothUIProcess(bool slothState) const {
    // The session's end also switches back to the stand, and the shield button must stay hidden
    // then.
    shieldHolder->SetActive(!slothState && !GlobalGameManager::GameController()->IsEndGame());
    scoreBoxHolder->SetActive(!slothState);
}

void BombGameUIController::MiniGameEnd() {
    BaseUIController::MiniGameEnd();
    shieldHolder->Hide();
}

}  // namespace game::modes::cut_the_wire
