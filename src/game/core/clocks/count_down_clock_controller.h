// The match clock, which the server counts down and every device shows.
#pragma once

#include "game/core/match/observers.h"
#include "platform/ui/text.h"

namespace game::core {

// "01:15" for 75.
std::string FormatClock(int seconds);

class CountDownClockController : public BaseGameControllerObserverNetwork {
public:
    Synced<int> currentTime{this, &CountDownClockController::SetTimeUI};  // seconds left

    Ref<Text> clockText;
    int gameTime = 0;
    // On the server, once. The first tick comes at the start, so this is gameTime - 1 seconds later.
    Event<> OnTimeOut;

    // Real seconds since the clock's first frame, which race modes take as a finish time.
    float CalculateFinishTime() const { return static_cast<float>(st.Elapsed()); }

    void GameSessionStart() override;
    void GameSessionEnd() override;

protected:
    void OnStart() override;

private:
    void Tick();
    void SetTimeUI() const { clockText->text = FormatClock(currentTime); }

    Stopwatch st;
    RoutineHandle ticking;
};

}  // namespace game::core
