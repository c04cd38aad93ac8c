#include "game/core/hud/base_ui_controller.h"

#include "game/core/match/match_hooks.h"
#include "game/data/local/core_data.h"
#include "game/data/local/local_data.h"
#include "game/room/sequence/game_point_manager.h"
#include "game/room/state/current_room_data_holder.h"

namespace game::core {
namespace {

bool MayQuitByBackKey() {
    const bool isTraining = CurrentRoomDataHolder::Instance().joinRoomType == JoinRoomType::TRAINING;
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
    GamePointManager::Instance().PlayGame(gameEnum);
}

// A player who quits at double speed must not take it home.
void BaseUIController::OnDestroy() {
    Time::SetScale(1);
}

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
