// A bot that plays the phone by itself, round and round: it opens the home screen's other screens, plays a training
// series of three games, ending each with the debug message, and goes home. It taps the real buttons, so it takes the
// paths that a player's taps take.
#pragma once

#include <deque>
#include <memory>

#include "game/prelude.h"
#include "platform/engine/future.h"

namespace game::devtools {

class TestStep {
public:
    virtual ~TestStep() = default;

    float Time = 5;             // the limit, counted from the change to it
    float DelayTime = 1.5f;     // before it is entered
    float DelayFromFinish = 2;  // how long it stays once it has finished
    bool IsStarted = false;
    bool IsFinish = false;

    virtual std::string_view Name() const = 0;
    virtual void Enter() {}
    virtual void Update() {}
    virtual void Exit() {}
};

// Where a step looks for the screens' controls. The targets are those of platform/ui/probe.h.
struct AutoTestTargets {
    static constexpr std::string_view CreateNamePopup = "#CreateNamePopup";
    static constexpr std::string_view StartButton = "#Controls/Start";
    static constexpr std::string_view ReadyButton = "#ReadyScreen/Ready";
    static constexpr std::string_view HomeButton = "#EndGame/Home";
};

class AutoTestBotManager : public Component {
public:
    // The one that runs, kept across scene loads.
    static Ref<AutoTestBotManager>& Instance();
    // Makes one, unless one runs.
    static AutoTestBotManager& Start();

    float delayRestart = 1;

    // A step that ran into its limit before it had finished, by name; and the cycles that reached their end.
    std::vector<std::string> stepsOutOfTime;
    int cyclesDone = 0;
    Event<const TestStep&> onStepEnded;

    const TestStep* CurrentStep() const { return _currentStep.get(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnUpdate() override;
    void InitSteps();
    void Restart();
    void ChangeStep(std::unique_ptr<TestStep> step);
    void EndStep();
    Routine IEStartNewStep();

    std::deque<std::unique_ptr<TestStep>> testStepsQueue;
    std::unique_ptr<TestStep> _currentStep;
    float _timeToRestart = 0;
    float _timeInStep = 0;
    float _timeFinish = 0;
    RoutineHandle entering;
};

}  // namespace game::devtools
