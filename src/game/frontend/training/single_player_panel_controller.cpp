/*
 * Runs the training panel, where the player picks games and starts a local room with them. The
 * picker works directly on MiniGameManager's ListGameSelected, so taps, the random button, the
 * analytics and the hosted room all use the same list. Starting logs the choice, checks that it is
 * not empty and then hosts the room.
 */
#include "game/frontend/training/single_player_panel_controller.h"

#include "game/core/match/mode_events.h"
#include "game/data/config/config_records.h"
#include "game/kit/buffer_zone_helper.h"
#include "game/room/sequence/mini_game_manager.h"
#include "game/room/session/vaded_network_manager.h"
#include "platform/ui/text.h"

namespace game::frontend {
namespace {

void LogPick(const Game& game) {
    // A mode without a training event has a null name here and is not logged.
    if (const char* event = ModeEvents::Of(game.gameTitle).trainingPick) CoreAnalytic::LogEvent(event);
}

}  // namespace

void SinglePlayerPanelController::OnEnable() {
    BufferZoneHelper::Instance()->ActiveTrainingModeZone();
}

void SinglePlayerPanelController::OnStart() {
    BaseMainMenuUIController::OnStart();
    backButton->onClick.Subscribe(this, [] { CoreAnalytic::LogEvent("training_quit_click"); });

    auto& picker = Self().Find("Tray/Games/Content").Add<GamePicker>(MiniGameManager::Instance().ListGameSelected);
    picker.onTapped.Subscribe(this, LogPick);
    auto& randomButton = Self().Find<Button>("Buttons/Random");
    // The number is read once, when the panel starts, while each draw works it out again.
    randomButton.Self().Find<Text>("Label").text = fmt::format("Random {}", GamePicker::NumRandomGame());
    randomButton.onClick.Subscribe(&picker, [&picker] {
        CoreAnalytic::LogEvent("random_click");
        picker.ChooseRandomGame();
    });

    auto& createRoomButton = Self().Find<Button>("Buttons/Create");
    createRoomButton.Self().Find<Text>("Cost/Amount").text =
        fmt::format("x{}", StaminaConfigData::Current().singlePlayerGameStaminaCost);
    createRoomButton.onClick.Subscribe(this, [&picker] { OnCreateRoomButtonClick(picker); });
}

void SinglePlayerPanelController::OnCreateRoomButtonClick(const GamePicker& picker) {
    CoreAnalytic::LogEvent("training_start_click");
    // Logged before the check, so a start with nothing picked is recorded too, with "total" 0 as
    // its one parameter.
    CoreAnalytic::LogEvent("training_game_create", InduceParamForTgStartEvent());
    if (!picker.ValidateCreateRoomData("Room need to choose at least 1 game")) return;
    VadedNetworkManager::Instance()->HostLocalRoom(MiniGameManager::Instance().ListGameSelected);
}

EventParameters SinglePlayerPanelController::InduceParamForTgStartEvent() {
    const MiniGameManager& games = MiniGameManager::Instance();
    EventParameters places;
    for (const std::string& scene : games.ListGameSelected) {
        // The size is read before the new entry goes in, so numbering starts at 1. Two games give
        // places 1 and 2, followed by "total" 2.
        places.emplace_back(EnumName(games.GetGameConfig(scene)->gameTitle), places.size() + 1);
    }
    places.emplace_back("total", games.ListGameSelected.size());
    return places;
}

}  // namespace game::frontend
