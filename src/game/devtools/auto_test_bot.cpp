/*
 * Runs a queue of test steps one after another, and starts the whole queue again after a short
 * pause. ChangeStep makes a step current and starts a routine that enters it after its delay; from
 * then on OnUpdate drives it until it has finished or its limit is reached. EndStep then takes the
 * next step from the queue, or closes the cycle when none is left. Steps report back only through
 * IsFinish, and the manager alone decides when they are replaced.
 */
#include "game/devtools/auto_test_bot.h"

#include "game/core/match/scene_name.h"
#include "game/data/local/core_data.h"
#include "game/room/messages/room_messages.h"
#include "game/room/sequence/mini_game_manager.h"
#include "game/room/session/vaded_network_manager.h"
#include "game/room/state/current_room_data_holder.h"
#include "platform/engine/scenes.h"
#include "platform/net/net.h"
#include "platform/ui/button.h"
#include "platform/ui/probe.h"

namespace game::devtools {
namespace {

constexpr int kGamesPlayed = 3;

// A button's click, as a tap would fire it.
bool Click(std::string_view target) {
    // The result tells whether the target was found. Steps call this again on later frames while
    // it gives false.
    const Ref<Object> found = FindTarget(target);
    if (!found) return false;
    if (const Ref<Button> button = found->GetComponent<Button>()) button->onClick();
    return true;
}

struct HideCreateNamePopupStep final : TestStep {
    HideCreateNamePopupStep() {
        Time = 1;
        DelayTime = 0.5f;
        DelayFromFinish = 0;
    }
    std::string_view Name() const override { return "HideCreateNamePopupStep"; }
    void Enter() override {
        // A popup that is not there is no failure: the step finishes either way.
        if (const Ref<Object> popup = FindTarget(AutoTestTargets::CreateNamePopup)) popup->Hide();
        IsFinish = true;
    }
};

// Lays one of the home screen's screens over it, and takes it away again.
class ShowSceneStep : public TestStep {
public:
    ShowSceneStep(const char* name, const char* scene) : name(name), scene(scene) {}

    std::string_view Name() const override { return name; }
    void Enter() override {
        // Without such a scene the future stays empty, which Update takes as finished and Exit as
        // nothing to unload.
        if (Scenes::Instance().Exists(scene)) asyncLoadScene = Scenes::Instance().Load(scene, LoadMode::Additive);
    }
    void Update() override {
        // One that cannot be loaded has nothing to wait for.
        if (!asyncLoadScene || asyncLoadScene->IsReady()) IsFinish = true;
    }
    void Exit() override {
        // The step can also end by its limit, before the load is through, so the scene is looked
        // up before it is unloaded.
        if (asyncLoadScene && Scenes::Instance().Find(scene)) Scenes::Instance().Unload(scene);
    }

private:
    const char* name;
    const char* scene;
    std::optional<Future<bool>> asyncLoadScene;
};

// The avatar shop's screen alone is waited for to its limit when it cannot be loaded.
struct ShowAvaSceneStep final : ShowSceneStep {
    ShowAvaSceneStep() : ShowSceneStep("ShowAvaSceneStep", SceneName::AVATAR_SHOP) {}
    void Enter() override {
        ShowSceneStep::Enter();
        loadable = Scenes::Instance().Exists(SceneName::AVATAR_SHOP);
    }
    void Update() override {
        if (loadable) ShowSceneStep::Update();
    }
    bool loadable = false;
};

class StartTrainingStep final : public TestStep {
public:
    StartTrainingStep() {
        Time = 10;
        DelayTime = 1;
    }
    std::string_view Name() const override { return "StartTrainingStep"; }

    void Enter() override {
        auto& room = CurrentRoomDataHolder::Instance();
        // A random series may be longer than the three games that the bot plays, so it picks three itself unless
        // some have been picked.
        const MiniGameManager& games = MiniGameManager::Instance();
        const bool picked = !games.ListGameSelected.empty();
        room.roomType = picked ? RoomType::RANDOM_GAME : RoomType::SELECT_GAME;
        // With picked games the room uses that list as it is; otherwise it gets kGamesPlayed
        // games, which matches the number of play steps that InitSteps queues.
        room.MakeUpLocalRoomData(picked ? games.ListGameSelected : games.GetListGameForRoom(kGamesPlayed));
        CoreData::Instance().gameConfig.currGameMode = GameMode::LOCAL;
        const auto manager = VadedNetworkManager::Instance();
        manager->FetchListGameFromRoom();
        manager->StartHost();
        room.joinRoomType = JoinRoomType::TRAINING;
    }

    void Update() override {
        const bool startShown = static_cast<bool>(FindTarget(AutoTestTargets::StartButton));
        // The step taps Start as soon as it shows, and is finished once the button has gone again.
        // The flag keeps the tap from being repeated on every frame in between.
        if (!_isSendStartGameMessage && startShown) {
            _isSendStartGameMessage = true;
            Click(AutoTestTargets::StartButton);
        } else if (_isSendStartGameMessage && !startShown) {
            IsFinish = true;
        }
        _timeInStep += Clock::Delta();
        // When the button has not shown up within 5 seconds of entering, the message is sent
        // directly. The flag is then set while no button is shown, so the next update finishes the
        // step.
        if (_timeInStep >= _delayTimeStartGame && !_isSendStartGameMessage) {
            _isSendStartGameMessage = true;
            StartGameMessage start;
            start.roomType = CurrentRoomDataHolder::Instance().roomType;
            if (NetworkClient::Active()) NetworkClient::Instance().Send(start);
        }
    }

private:
    // TestStep::Time hides the engine's clock in here.
    using Clock = platform::engine::Time;

    float _delayTimeStartGame = 5;
    float _timeInStep = 0;
    bool _isSendStartGameMessage = false;
};

class PlayTrainingGameStep final : public TestStep {
public:
    PlayTrainingGameStep() {
        Time = 30;
        DelayTime = 1.5f;
    }
    std::string_view Name() const override { return "PlayTrainingGameStep"; }

    void Update() override {
        // The updates pass through three stages, one at a time: wait for the ready button, tap it,
        // let the game run. Each early return keeps the later timers at zero until their stage
        // begins.
        if (!_isFoundOutReadyBtn) {
            _isFoundOutReadyBtn = static_cast<bool>(FindTarget(AutoTestTargets::ReadyButton));
            return;
        }
        if (!_isClickedReadyButton) {
            _timeFromFindOutReadyBtn += Clock::Delta();
            // The tap comes more than 2 seconds after the button was found, and is tried again on
            // each frame until the target is there.
            if (_timeFromFindOutReadyBtn > 2 && Click(AutoTestTargets::ReadyButton)) _isClickedReadyButton = true;
            return;
        }
        _timeFromReadyBtnClicked += Clock::Delta();
        if (_timeFromReadyBtnClicked > 4) IsFinish = true;
    }

    void Exit() override {
        // Exit runs when the next step takes over, also after a timeout, so the game is ended in
        // both cases.
        if (NetworkClient::Active()) NetworkClient::Instance().Send(EndGameMessage{});
    }

private:
    using Clock = platform::engine::Time;

    bool _isFoundOutReadyBtn = false;
    bool _isClickedReadyButton = false;
    float _timeFromFindOutReadyBtn = 0;
    float _timeFromReadyBtnClicked = 0;
};

struct FinishTrainingStep final : TestStep {
    FinishTrainingStep() {
        // ChangeStep adds the delay to the limit, so Home is tapped 15 seconds in and the step
        // lasts 30 in all.
        Time = 15;
        DelayTime = 15;
    }
    std::string_view Name() const override { return "FinishTrainingStep"; }
    void Enter() override { Click(AutoTestTargets::HomeButton); }
};

}  // namespace

Ref<AutoTestBotManager>& AutoTestBotManager::Instance() {
    struct Slot {
        Ref<AutoTestBotManager> instance;
    };
    // The slot is handed out by reference, so that callers can set and clear it as well as read
    // it.
    return Service<Slot>().instance;
}

AutoTestBotManager& AutoTestBotManager::Start() {
    if (const Ref<AutoTestBotManager> running = Instance()) return *running;
    return CreateObject("AutoTestBot").Add<AutoTestBotManager>();
}

void AutoTestBotManager::OnCreate() {
    // A second bot removes itself before it touches the slot; OnDestroy compares with the slot, so
    // its end does not clear the entry of the first.
    if (Instance()) return Self().Destroy();
    Instance() = this;
    // An inactive bot holds the slot but starts no cycle.
    if (!Self().IsActive()) return;
    Self().KeepAcrossScenes();
    Restart();
}

void AutoTestBotManager::OnDestroy() {
    if (Instance().Get() == this) Instance() = nullptr;
}

void AutoTestBotManager::InitSteps() {
    // Each cycle needs new step objects, because a used one keeps its flags, its timers and its
    // lengthened limit.
    testStepsQueue.clear();
    testStepsQueue.push_back(std::make_unique<HideCreateNamePopupStep>());
    testStepsQueue.push_back(std::make_unique<ShowAvaSceneStep>());
    testStepsQueue.push_back(std::make_unique<ShowSceneStep>("ShowSettingSceneStep", SceneName::SETTING));
    testStepsQueue.push_back(std::make_unique<ShowSceneStep>("ShowShopSkinStep", SceneName::SHOP_SKIN));
    testStepsQueue.push_back(std::make_unique<ShowSceneStep>("ShowRankingSceneStep", SceneName::RANKING));
    testStepsQueue.push_back(std::make_unique<StartTrainingStep>());
    for (int game = 0; game < kGamesPlayed; ++game) testStepsQueue.push_back(std::make_unique<PlayTrainingGameStep>());
    testStepsQueue.push_back(std::make_unique<FinishTrainingStep>());
}

void AutoTestBotManager::Restart() {
    InitSteps();
    std::unique_ptr<TestStep> first = std::move(testStepsQueue.front());
    testStepsQueue.pop_front();
    ChangeStep(std::move(first));
}

void AutoTestBotManager::ChangeStep(std::unique_ptr<TestStep> step) {
    if (!step) return;
    _timeInStep = 0;
    _timeFinish = 0;
    if (_currentStep) {
        // The old step leaves, and listeners hear of it, while it is still the current one; only
        // then is it replaced.
        _currentStep->Exit();
        onStepEnded(*_currentStep);
    }
    _currentStep = std::move(step);
    Log::Info("Auto test: {}", _currentStep->Name());
    // Time counts from the change, so the delay is added to leave the step its full time once
    // entered: the defaults give 5 + 1.5 = 6.5 seconds.
    _currentStep->Time += _currentStep->DelayTime;
    // The routine reads _currentStep when it wakes. One left over from the previous step would
    // enter the new step too early.
    entering.Stop();
    entering = StartRoutine(IEStartNewStep());
}

Routine AutoTestBotManager::IEStartNewStep() {
    co_await Seconds(_currentStep->DelayTime);
    _currentStep->Enter();
    _currentStep->IsStarted = true;
}

void AutoTestBotManager::OnUpdate() {
    // No current step means that a cycle has ended, and the bot waits for delayRestart to pass.
    if (!_currentStep) {
        _timeToRestart += Time::Delta();
        if (_timeToRestart > delayRestart) {
            Restart();
            _timeToRestart = 0;
        }
        return;
    }
    _timeInStep += Time::Delta();
    if (_currentStep->IsFinish) _timeFinish += Time::Delta();
    // IsStarted is set after Enter, so no step is updated before it has been entered.
    if (_currentStep->IsStarted) _currentStep->Update();
    const bool outOfTime = _timeInStep >= _currentStep->Time;
    // A finished step stays until more than DelayFromFinish has passed, 2 seconds by default, but
    // its limit still cuts that short.
    if (!outOfTime && !(_currentStep->IsFinish && _timeFinish > _currentStep->DelayFromFinish)) return;
    // Reaching the limit while lingering after the finish is not recorded as a timeout.
    if (outOfTime && !_currentStep->IsFinish) {
        Log::Warning("Auto test: {} ran out of time", _currentStep->Name());
        stepsOutOfTime.emplace_back(_currentStep->Name());
    }
    EndStep();
}

void AutoTestBotManager::EndStep() {
    if (!testStepsQueue.empty()) {
        std::unique_ptr<TestStep> next = std::move(testStepsQueue.front());
        testStepsQueue.pop_front();
        return ChangeStep(std::move(next));
    }
    // The last step leaves without its Exit.
    onStepEnded(*_currentStep);
    // The empty pointer is what sends OnUpdate into its wait for the next cycle.
    _currentStep.reset();
    _timeToRestart = 0;
    ++cyclesDone;
}

}  // namespace game::devtools
