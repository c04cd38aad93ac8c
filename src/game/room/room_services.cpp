/*
 * Joins the rooms to the rest of the game. RegisterRoomScenes enters the scenes in the catalogue,
 * while StartRoomServices makes the lasting objects and fills MatchHooks, the functions by which a
 * match reaches the curtain, the popups, the ads and the network manager. The lambdas look up
 * their singletons when called, not when set, so the hooks can be filled before the network
 * manager exists.
 */
#include "game/room/room_services.h"

#include "game/core/match/match_hooks.h"
#include "game/core/match/scene_name.h"
#include "game/core/score/player_progress_tracker.h"
#include "game/data/local/tutorial_hooks.h"
#include "game/kit/notification_controller.h"
#include "game/meta/ads/ads_manager.h"
#include "game/room/loading/scene_fader.h"
#include "game/room/loading/waiting_ui_controller.h"
#include "game/room/lobby/debug_buttons.h"
#include "game/room/lobby/room_status_ui_controller.h"
#include "game/room/lobby/waiting_room_scene.h"
#include "game/room/notices/in_game_notification.h"
#include "game/room/sequence/game_point_manager.h"
#include "game/room/sequence/mini_game_manager.h"
#include "game/room/session/room_player_controller.h"
#include "game/room/session/vaded_network_function.h"
#include "game/room/session/vaded_network_manager.h"
#include "game/room/state/current_room_data_holder.h"

namespace game::room {

// Walks down themeList, whose entries are games themselves, so that a theme's scene is registered
// like any other. Entries are assigned by scene name: where two games share one, the later stays.
// ROOM_SCENE is set again at each level, to the same recipe.
void RegisterRoomScenes(Catalogue& catalogue, const std::vector<Game>& games) {
    catalogue.scenes[SceneName::ROOM_SCENE] = WaitingRoomScene();
    for (const Game& game : games) {
        catalogue.scenes[game.gameScene] = game.scene;
        RegisterRoomScenes(catalogue, game.themeList);
    }
}

namespace {

// No player gives no seat, so the hooks can pass on a lookup that found nothing.
std::optional<Seat> SeatOf(const Ref<RoomPlayerController>& player) {
    if (!player) return std::nullopt;
    return Seat{.name = player->playerName, .id = player->uniquePlayerId, .avatar = player->avatarID};
}

// The core's matches reach the curtain, the ready screen, the waiting room with its seats and bots, and the popups
// through these.
void SetMatchHooks() {
    MatchHooks& hooks = MatchHooks::Instance();
    hooks.notices = InGameNotificationHandler::Recipe();
    // The return type is spelled out because a plain lambda would return by value, and a
    // subscriber has to reach the handler's own event.
    hooks.afterEachNotice = [](Object& notices) -> Event<>& {
        return notices.Require<InGameNotificationHandler>().onNotice;
    };
    hooks.drawCurtain = [](const std::function<void()>& whenDrawn) {
        SceneFader::Instance()->ShowLoadingCanvas(whenDrawn);
    };
    hooks.liftCurtain = [](bool byServer) { SceneFader::Instance()->HideLoadingCanvas(byServer); };
    hooks.isCurtainDrawn = [] { return SceneFader::Instance()->IsLoading(); };
    hooks.showLoaded = [](PlayerId id) {
        // With no ready screen up, the report is dropped.
        if (const auto readyScreen = WaitingUIController::Instance()) readyScreen->SetReady(id, false);
    };
    hooks.announce = [](const std::string& content) {
        // The announcements panel is wired with WaitingRoomScreen, which a headless run does not
        // make, so it can be absent here.
        if (const auto status = RoomStatusUIController::Instance()) status->SetAnnouncement(content);
    };
    // leave is moved into the red button's handler, because the answer comes after this function
    // has returned.
    hooks.confirmQuit = [](std::function<void()> leave) {
        NotificationController::Instance()
            ->Initialize()
            .WithTitle("Are you sure?")
            .SetText("Do you want to quit?")
            .WithCharacter(PopupCharacterType::SAD)
            .WithRedButton("Yes",
                           [leave = std::move(leave)] {
                               leave();
                               NotificationController::Instance()->Hide();
                           })
            .WithGreenButton("No")
            .Show();
    };
    hooks.debugButtons = DebugInGame::Prefab();
    hooks.gameIndex = [] { return CurrentRoomDataHolder::Instance().currentGameIndex; };
    hooks.gameCount = [] { return static_cast<int>(CurrentRoomDataHolder::Instance().listGame.size()); };
    hooks.advanceGame = [] { ++CurrentRoomDataHolder::Instance().currentGameIndex; };
    hooks.seriesAtStart = [](GameEnum game) {
        return CurrentRoomDataHolder::Instance().InduceDataForGameStartEvent(game);
    };
    hooks.seriesAtEnd = [] { return CurrentRoomDataHolder::Instance().InduceDataForGameEndEvent(); };
    hooks.seriesAtRoundEnd = [](GameEnum game, int place) {
        return CurrentRoomDataHolder::Instance().InduceDataForRoundEndEvent(game, place);
    };
    hooks.isTraining = [] { return CurrentRoomDataHolder::Instance().joinRoomType == JoinRoomType::TRAINING; };
    hooks.gamePlayed = [](GameEnum game) { GamePointManager::Instance().PlayGame(game); };
    hooks.standingsShown = [] {
        TutorialHooks& tutorial = TutorialHooks::Instance();
        // Showing the standings moves the tutorial on from step 8 alone, so seeing them at another
        // step does not skip anything.
        if (tutorial.stepUnderWay() == 8) tutorial.nextStep();
    };
    hooks.countSeries = [] { return AdsManager::Instance().CountSeries(); };
    hooks.interstitialDelay = [] { return static_cast<float>(AdsManager::Instance().adsData->DelayToShowFS); };
    hooks.showInterstitial = [] { AdsManager::Instance().CheckAndShowInterstitialAds(); };
    hooks.nextGame = [] { VadedNetworkManager::Instance()->NextGame(); };
    hooks.leave = [](bool byChoice) {
        const auto manager = VadedNetworkManager::Instance();
        // Set before StopSession, so that the reason is in place for whatever the stop sets off.
        // When the leaving is not by choice, the reason already held is kept.
        if (byChoice) manager->backToHomeReason = BackToHomeReason::QUIT_GAME;
        manager->StopSession();
    };
    hooks.silenceLimit = [](float seconds) { VadedNetworkManager::Instance()->DisconnectInactiveTimeout = seconds; };
    hooks.replay = [] { VadedNetworkManager::Instance()->Replay(); };
    hooks.goHome = [] {
        const auto manager = VadedNetworkManager::Instance();
        manager->backToHomeReason = BackToHomeReason::QUIT_GAME;
        // Beyond what a chosen leave does, going home also resets lastPanel and
        // isAtEndGameLeaderBoard, again ahead of the stop.
        manager->lastPanel.clear();
        manager->isAtEndGameLeaderBoard = false;
        manager->StopSession();
    };

    hooks.seatOf = [](const NetworkConnection& connection) {
        return SeatOf(VadedNetworkManager::Instance()->RoomPlayerOf(connection).As<RoomPlayerController>());
    };
    hooks.ownSeat = [] { return SeatOf(VadedNetworkManager::Instance()->LocalRoomPlayer()); };
    hooks.freeSeat = [](PlayerId id) {
        std::erase_if(VadedNetworkManager::Instance()->roomSlots, [&](const Ref<NetworkRoomPlayer>& slot) {
            // Empty slots are erased as well, and the test for them must come first, since the id
            // is read through the slot.
            return !slot || slot.As<RoomPlayerController>()->uniquePlayerId == id;
        });
    };
    hooks.bots = [] { return VadedNetworkManager::Instance()->BotDatas; };
    hooks.botTemplate = [] { return VadedNetworkManager::Instance()->GetBotPrefab(); };
}

}  // namespace

void StartRoomServices(std::vector<Game> games) {
    SetMatchHooks();
    // MiniGameManager takes over the list, so games must not be read below this line.
    Runtime::Current().Provide<MiniGameManager>(std::move(games));
    Instantiate({.wire = [](Object& object) {
        object.name = "NetworkManager";
        object.Add<VadedNetworkManager>();
        object.Add<VadedNetworkFunction>();
    }});
    Instantiate(SceneFader::Recipe());
    // Called for its effect alone, as the result is dropped. A headless run goes without the
    // tracker.
    if (!Runtime::Current().Options().headless) PlayerProgressTracker::Instance();
}

}  // namespace game::room
