/*
 * Wires the quit and double-speed controls when the HUD starts, and sets the time scale back to 1
 * both at the end of the session and when the HUD is destroyed. The quit button and the back key
 * share one handler, which passes the request to the game controller if there is one.
 */
#include "game/core/hud/base_ui_controller.h"

#include "game/core/match/match_hooks.h"
#include "game/data/local/core_data.h"
#include "game/data/local/local_data.h"

namespace game::core {
namespace {

// The tutorial blocks the key even in debug. An unset training hook counts as not training.
bool MayQuitByBackKey() {
    const auto& training = MatchHooks::Instance().isTraining;
    const bool isTraining = training && training();
    return !LocalData::GetIsInprogessTutorial() && (isTraining || CoreData::Instance().globalData.isDebug);
}

}  // namespace

void BaseUIController::OnStart() {
    const Template& debugButtons = MatchHooks::Instance().debugButtons;
    if (NetworkClient::Active() && CoreData::Instance().globalData.isDebug && debugButtons) {
        Instantiate(debugButtons, {.parent = Self()});
    }

    x2SpeedButton->Hide();
    x2SpeedButton->onClick.Subscribe(this, [this] {
        x2SpeedButton->interactable = false;
        Time::SetScale(2);
    });

    quitBtn->Hide();
    quitBtn->onClick.Subscribe(this, &BaseUIController::Quit);
    auto& backKey = Self().Add<BackHandler>();
    backKey.when = MayQuitByBackKey;
    backKey.onBack.Subscribe(this, &BaseUIController::Quit);

    BaseGameControllerObserver::OnStart();
    if (const auto& played = MatchHooks::Instance().gamePlayed) played(gameEnum);
}

// A player who quits at double speed must not take it home.
void BaseUIController::OnDestroy() {
    Time::SetScale(1);
}

// A request after the match has ended is dropped, so the scale that the end resets cannot be
// doubled again.
void BaseUIController::ShowX2SpeedButton() const {
    if (!GlobalGameManager::GameController()->IsEndGame()) x2SpeedButton->Show();
}

void BaseUIController::MiniGameEnd() {
    waitingTxt->Hide();
    x2SpeedButton->Hide();
    gameOverUI->Show();
    Time::SetScale(1);
}

void BaseUIController::Quit() const {
    if (const auto game = GlobalGameManager::GameController()) game->Quit(gameEnum);
}

}  // namespace game::core
