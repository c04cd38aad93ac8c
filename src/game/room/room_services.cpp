#include "game/room/room_services.h"

#include "game/core/match/scene_name.h"
#include "game/core/score/player_progress_tracker.h"
#include "game/room/loading/scene_fader.h"
#include "game/room/lobby/waiting_room_scene.h"
#include "game/room/sequence/mini_game_manager.h"
#include "game/room/session/vaded_network_function.h"
#include "game/room/session/vaded_network_manager.h"

namespace game::room {

void RegisterRoomScenes(Catalogue& catalogue, const std::vector<Game>& games) {
    catalogue.scenes[SceneName::ROOM_SCENE] = WaitingRoomScene();
    for (const Game& game : games) {
        catalogue.scenes[game.gameScene] = game.scene;
        RegisterRoomScenes(catalogue, game.themeList);
    }
}

void StartRoomServices(std::vector<Game> games) {
    Runtime::Current().Provide<MiniGameManager>(std::move(games));
    Instantiate({.wire = [](Object& object) {
        object.name = "NetworkManager";
        object.Add<VadedNetworkManager>();
        object.Add<VadedNetworkFunction>();
    }});
    Instantiate(SceneFader::Recipe());
    if (!Runtime::Current().Options().headless) PlayerProgressTracker::Instance();
}

}  // namespace game::room
