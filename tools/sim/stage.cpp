/*
 * Tells the current device's stage from the state of its singletons. The tests run in order and
 * the first that fits decides, so a scene change in progress counts as loading whatever else is
 * there.
 */
#include "sim/stage.h"

#include "game/core/board/leader_board_canvas.h"
#include "game/core/match/base_game_controller.h"
#include "game/room/loading/scene_fader.h"
#include "game/room/lobby/room_panel_controller.h"
#include "game/room/session/vaded_network_manager.h"

namespace tools {

using namespace game;

Stage CurrentStage() {
    const auto manager = VadedNetworkManager::Instance();
    if (SceneFader::Instance()->IsLoading()) return Stage::Loading;
    if (manager->IsSceneActive(manager->offlineScene)) return Stage::Home;
    if (manager->IsAtRoomScene()) return RoomPanelController::Instance() ? Stage::WaitingRoom : Stage::Loading;

    if (const auto boards = LeaderBoardCanvas::Instance()) {
        if (boards->endGameLbParent->IsActive()) return Stage::EndBoard;
        if (boards->midGameLbParent->IsActive()) return Stage::Board;
    }
    const auto game = GlobalGameManager::GameController();
    if (!game || game->Phase() == MatchPhase::Loading) return Stage::Loading;
    // Phases are compared by their order, so playing and whatever comes after it both count as the
    // match.
    return game->Phase() < MatchPhase::Playing ? Stage::Preview : Stage::Match;
}

}  // namespace tools
