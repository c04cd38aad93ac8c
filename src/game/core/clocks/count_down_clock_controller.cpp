/*
 * The server sets currentTime and lowers it once a second, and the synced value's callback redraws
 * the text. At zero, Tick stops itself before it raises OnTimeOut.
 */
#include "game/core/clocks/count_down_clock_controller.h"

namespace game::core {

std::string FormatClock(int seconds) {
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void CountDownClockController::OnStart() {
    st.Start();
    // Before the session has set currentTime, the full game time stands in for it.
    clockText->text = FormatClock(currentTime > 0 ? currentTime.Get() : gameTime);
    BaseGameControllerObserverNetwork::OnStart();
}

void CountDownClockController::GameSessionStart() {
    BaseGameControllerObserverNetwork::GameSessionStart();
    if (!IsServer()) return;
    Log::Info("countdown clock start, game time: {}", gameTime);
    currentTime = gameTime;
    // A second routine would take two seconds off in each one, so a repeated start only resets the
    // time.
    if (!ticking.IsRunning()) ticking = InvokeRepeating(0, 1, [this] { Tick(); });
}

void CountDownClockController::GameSessionEnd() {
    BaseGameControllerObserverNetwork::GameSessionEnd();
    ticking.Stop();
}

void CountDownClockController::Tick() {
    currentTime = std::max(currentTime - 1, 0);
    if (currentTime > 0) return;
    ticking.Stop();
    Log::Info("Endgame call by clock ");
    OnTimeOut();
}

}  // namespace game::core
