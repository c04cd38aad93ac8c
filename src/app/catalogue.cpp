/*
 * Gathers the mini-games, component types and scenes into one Catalogue. MakeCatalogue registers
 * the components, fills in the fixed scenes and then lets the room and test code add theirs. The
 * same list of games goes into the first scene, the room scenes and the test scenes that join
 * rooms, so they agree on the modes. The services themselves start later, when a scene's wire
 * function runs.
 */
#include "app/catalogue.h"

#include <mutex>

#include "game/core/components.h"
#include "game/core/match/scene_name.h"
#include "game/devtools/dev_info.h"
#include "game/devtools/test_scenes.h"
#include "game/frontend/account/login_screen.h"
#include "game/frontend/account/title_card.h"
#include "game/frontend/home/home_scene.h"
#include "game/frontend/loading/loading_canvas.h"
#include "game/frontend/settings/setting_panel_controller.h"
#include "game/meta/economy_services.h"
#include "game/meta/rewards/daily_reward.h"
#include "game/meta/shop/avatar_shop_controller.h"
#include "game/meta/shop/shop_skin_controller.h"
#include "game/modes/bomb/cut_the_wire/cut_the_wire.h"
#include "game/modes/bomb/kick_the_bomb/kick_the_bomb.h"
#include "game/modes/bomb/pass_the_bomb/di_bomb_camera_follow.h"
#include "game/modes/bomb/pass_the_bomb/pass_the_bomb.h"
#include "game/modes/chase/doll_robot/doll_robot.h"
#include "game/modes/chase/obstacle_race/obstacle_race.h"
#include "game/modes/chase/zombie/zombie.h"
#include "game/modes/chase/zombie/zombie_camera_follow.h"
#include "game/modes/score/boomerang/boomerang.h"
#include "game/modes/score/box_stealing/box_stealing.h"
#include "game/modes/score/gem_hunter/gem_hunter.h"
#include "game/modes/score/math_quiz/math_quiz.h"
#include "game/room/room_services.h"
#include "game/room/session/vaded_network_manager.h"
#include "game/social/crown_leader_board_manager.h"
#include "game/social/friend_list_board_manager.h"
#include "game/social/invite_list_board_manager.h"
#include "game/social/social_services.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/net/net.h"
#include "platform/physics/collider.h"
#include "platform/ui/components.h"

namespace app {

using namespace platform;

namespace {

// The client's first scene, which starts everything that outlives the scenes.
Template InitScene(std::vector<game::Game> games) {
    const Template startUp = game::StartUpScene();
    // The wire function outlives this call, so it holds its own copies of the start-up template
    // and the games. It only reads the games, so wiring the scene again would still find them.
    return {startUp.prefab, [startUp, games = std::move(games)](Object& root) {
                startUp.wire(root);
                game::StartRoomServices(games);
                game::StartEconomyServices();
                game::social::StartSocialServices();
                Instantiate(game::LoadingCanvas::Recipe());
                Instantiate(game::GameStatus::Recipe());
            }};
}

}  // namespace

// One Definition() per mode, except that boomerang adds a second, horizontal one. A mode left out
// here is missing from the default catalogue, its rooms included.
std::vector<game::Game> MiniGames() {
    // clang-format off: one game a line
    return {
        game::modes::doll_robot::Definition(),
        game::modes::obstacle_race::Definition(),
        game::modes::cut_the_wire::Definition(),
        game::modes::pass_the_bomb::Definition(),
        game::modes::kick_the_bomb::Definition(),
        game::modes::math_quiz::Definition(),
        game::modes::box_stealing::Definition(),
        game::modes::zombie::Definition(),
        game::modes::gem_hunter::Definition(),
        game::modes::boomerang::Definition(),
        game::modes::boomerang::HorizontalDefinition(),
    };
    // clang-format on
}

// Once, for servers of a test may make their catalogues on threads of their own.
void ListModeTestScenes() {
    static std::once_flag listed;
    // A second thread waits here until the first has added the scene, so whoever returns can count
    // on finding it in TestScenes().
    std::call_once(listed, [] {
        namespace box_stealing = game::modes::box_stealing;
        game::AddTestScene(
            {.name = box_stealing::kStandAloneScene, .scene = box_stealing::StandAloneScene(), .firstSceneOnly = true});
    });
}

std::shared_ptr<Catalogue> MakeCatalogue(const std::vector<game::Game>& games) {
    // The list has to be complete before RegisterTestScenes and the loop below use it.
    ListModeTestScenes();
    auto catalogue = std::make_shared<Catalogue>();
    engine::RegisterComponents(catalogue->components);
    physics::RegisterComponents(catalogue->components);
    navigation::RegisterComponents(catalogue->components);
    net::RegisterComponents(catalogue->components);
    ui::RegisterComponents(catalogue->components);
    game::core::RegisterComponents(catalogue->components);
    // Cameras that a mode's scene may carry in place of the match's own.
    catalogue->components.Add<game::modes::pass_the_bomb::DiBombCameraFollow>();
    catalogue->components.Add<game::modes::zombie::ZombieCameraFollow>();
    // This assignment replaces the whole map, so the room and test scenes are registered after it;
    // put before, they would be lost.
    catalogue->scenes = {
        {game::SceneName::INIT_SCENE, InitScene(games)},
        {game::SceneName::LOGIN_SCENE, game::LoginScreen::Scene()},
        {game::SceneName::OFFLINE_SCENE, game::HomeScene()},
        {game::SceneName::SETTING, game::SettingsWithDeveloperMenu(game::SettingPanelController::Scene())},
        {game::SceneName::DAILY_REWARD, game::DailyRewardManager::Scene()},
        {game::SceneName::SHOP_SKIN, game::ShopSkinController::Scene()},
        {game::SceneName::AVATAR_SHOP, game::AvatarShopController::Scene()},
        {game::SceneName::FRIEND_LIST, game::social::FriendListBoardManager::Scene()},
        {game::SceneName::INVITE_LIST, game::social::InviteListBoardManager::Scene()},
        {game::SceneName::RANKING, game::social::CrownLeaderBoardManager::Scene()},
    };
    game::RegisterRoomScenes(*catalogue, games);
    game::RegisterTestScenes(*catalogue);
    // Started by name, such a scene is the first, and starts the room services itself.
    for (const game::TestScene& test : game::TestScenes()) {
        if (!test.joinsRooms) continue;
        // at() throws for a name that is not there, so RegisterTestScenes must have run by now.
        // The new function keeps copies of the games and of the scene's own wire, since it is
        // called long after this loop has ended.
        catalogue->scenes.at(test.name).wire = [games, wire = test.scene.wire](Object& root) {
            // An existing network manager means that the room services are already up, as after
            // the first scene, and they are not started twice.
            if (!game::VadedNetworkManager::Instance()) game::StartRoomServices(games);
            // A test scene may come without a wire function, and calling an empty one would throw.
            if (wire) wire(root);
        };
    }
    return catalogue;
}

}  // namespace app
