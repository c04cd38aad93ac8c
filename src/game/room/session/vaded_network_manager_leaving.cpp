// The ways out of a room and back in: drops, stops, retries and the replay.

#include "game/core/match/base_room_controller.h"
#include "game/foundation/timeout_helper.h"
#include "game/kit/notification_controller.h"
#include "game/meta/stamina/stamina_config_data_holder.h"
#include "game/room/loading/scene_fader.h"
#include "game/room/sequence/mini_game_manager.h"
#include "game/room/session/connect_time_counter_helper.h"
#include "game/room/session/room_player_controller.h"
#include "game/room/session/vaded_network_function.h"
#include "game/room/session/vaded_network_manager.h"
#include "game/room/state/current_room_data_holder.h"

namespace game::room {
namespace {

bool HasStaminaForReplay() {
    StaminaConfigDataHolder& stamina = StaminaConfigDataHolder::Instance();
    return stamina.CheckStamina(stamina.GetStaminaConfigData().multiplayerGameStaminaCost, false);
}

}  // namespace

void VadedNetworkManager::OnServerDisconnect(NetworkConnection& connection) {
    // Known by its seat, since between two games it has no character.
    const auto leaver = RoomPlayerOf(connection).As<RoomPlayerController>();
    // Noted now, because the base class handles the departure below and the seat may be gone
    // afterwards.
    const bool hadPlayer = static_cast<bool>(leaver);
    try {
        if (!leaver) {
            // Id 0 stands for a connection that never had a seat.
            NetworkServer::Instance().SendToAll(PlayerQuitWhenWaitingMessage{0});
        } else if (IsAtRoomScene()) {
            OnPlayerLeftWaitingRoom(*leaver);
        } else {
            OnPlayerLeftGame(connection, *leaver);
        }
        // Comes after the branches above, which still need the seat and the objects the connection
        // owns.
        NetworkRoomManager::OnServerDisconnect(connection);
    } catch (const std::exception& error) {
        // A player who is only half removed could leave the room stuck, so any failure ends the
        // server, and the check for the last connection is skipped.
        ReportFault("Error when disconnect ", error);
        return StopServer();
    }
    // A waiting room that nobody has entered yet stays open.
    const bool wasInUse = hadPlayer || !IsAtRoomScene();
    // A connection that drops in the waiting room before it gets a seat doesn't close the room. In
    // a game scene the last one to go ends it, seated or not.
    if (wasInUse && NetworkServer::Instance().ConnectionCount() == 0) OnLastConnectionGone();
}

void VadedNetworkManager::OnPlayerLeftWaitingRoom(const RoomPlayerController& leaver) {
    Log::Info("a client disconnected,, id: {}, NUm client connected: {}", leaver.uniquePlayerId,
              NetworkServer::Instance().ConnectionCount());
    VadedNetworkFunction::Instance()->OnPlayerDisconnect(leaver.uniquePlayerId);
    OnClientExitRoom();
}

void VadedNetworkManager::OnPlayerLeftGame(NetworkConnection& connection, const RoomPlayerController& leaver) {
    const PlayerId id = leaver.uniquePlayerId;
    NetworkServer::Instance().SendToAll(PlayerQuitWhenWaitingMessage{id});
    const auto game = GlobalGameManager::GameController();
    // No match is running, for example between two scenes, so there is nothing to take the player
    // out of.
    if (!game) return;

    // What it was holding, such as a bomb, stays in the match.
    for (const auto& owned : connection.OwnedObjects()) {
        // The character and the seat are left to go with the connection. Everything else is
        // released first, so that it isn't removed along with its owner.
        if (owned != connection.Player() && owned != leaver.Identity()) owned->RemoveClientAuthority();
    }
    // After the last game everybody leaves: that is no news.
    if (game->roomController->FindParticipant(id) && !isAtEndGameLeaderBoard) {
        game->roomController->SendNotification(NotificationType::DISSCONNECT, leaver.playerName);
        game->RpcNotifyClientDisconnected(id, leaver.playerName);
    }
    // Runs even when the notice is withheld, since the match must stop counting on the player
    // either way.
    game->roomController->OnClientDissconnected(id);
}

void VadedNetworkManager::OnLastConnectionGone() {
    Log::Info("no players , is At endgame? : {}", isAtEndGameLeaderBoard);
    // Only a server without a client of its own is used again, and only once the series has
    // reached the end board. A host's room, or one abandoned halfway, stops.
    isAtEndGameLeaderBoard && !NetworkClient::Active() ? BackToRoomForReplay() : StopServer();
}

void VadedNetworkManager::BackToRoomForReplay() {
    isReplayRoom = true;
    isAtEndGameLeaderBoard = false;
    ForgetSeries();
    // Gives the bots' seats back to people and undoes the lock on new connections. `BotDatas` is
    // left alone, unlike in OnStopServer.
    SetNumBot(0);
    CurrentRoomDataHolder::Instance().ResetForReplay();
    ServerChangeScene(RoomScene);
    onBackToRoomForReplay();
}

void VadedNetworkManager::ForgetSeries() {
    // A change of game that is still waiting would otherwise pull everybody out of the waiting
    // room, or fire after the server has stopped.
    changingGame.Stop();
    TimeoutHelper::Instance().StopTimeOut();
    VadedNetworkFunction::Instance()->Reset();
    SceneFader::Instance()->ManualHideLoadingCanvas();
}

void VadedNetworkManager::OnStopServer() {
    NetworkRoomManager::OnStopServer();
    Log::Info("Stop server");
    ForgetSeries();
    SetNumBot(0);
    BotDatas.clear();
    isAtEndGameLeaderBoard = false;

    if (!Runtime::Current().Options().headless) return;
    // Comes last, so that a listener finds the series forgotten and the counts reset.
    onRoomClosed.HasSubscribers() ? onRoomClosed() : Runtime::Current().RequestQuit();
}

void VadedNetworkManager::OnStopClient() {
    NetworkRoomManager::OnStopClient();
    Log::Info("OnStopClient");
    SetMaxConnectionWhenStart(kMostSeats);
    // Set directly, since the line with the seats has already put both limits back to six and
    // there are no bots left to subtract.
    NumBot = 0;
    MiniGameManager::Instance().ListGameSelected.clear();
    VadedNetworkFunction::Instance()->StopAllRoutines();
    SceneFader::Instance()->ManualHideLoadingCanvas();
}

void VadedNetworkManager::OnClientDisconnect(bool hadPlayer) {
    NetworkRoomManager::OnClientDisconnect(hadPlayer);
    // A refusal is an answer, and asking again would bring the same one, so only a failure without
    // one is retried. The early return leaves the popup and the connect timer running. A drop
    // after a successful connect isn't retried, because OnClientConnect clears the flag.
    if (isTryingToConnect && !NetworkClient::Instance().Refusal()) {
        Log::Info("Retry to connect");
        return ConnectAgainSoon();
    }
    StopTryingConnect();
    ConnectTimeCounterHelper::Instance().EndConnect();
    // Anywhere else the player is on the way home, where `backToHomeReason` is told.
    if (!IsSceneActive(offlineScene)) return;
    // With a listener, onWrongPassword takes the place of both the error popup and
    // onConnectFailed. Without one, a wrong password is told like any other failure.
    if (NetworkClient::Instance().Refusal() == kWrongPassword && onWrongPassword.HasSubscribers()) {
        NotificationController::Instance()->Hide();
        return onWrongPassword();
    }
    NotificationController::Instance()->ShowConnectionError();
    onConnectFailed();
}

// Leaves `isTryingToConnect` as it is, so that flag still decides what happens if this attempt
// fails too.
void VadedNetworkManager::ConnectAgainSoon() {
    reconnecting = Invoke(1, [this] { StartClient(); });
}

// Both steps are needed: the flag keeps the next failure from planning an attempt, and the handle
// cancels one that is already waiting.
void VadedNetworkManager::StopTryingConnect() {
    isTryingToConnect = false;
    reconnecting.Stop();
}

void VadedNetworkManager::Replay() {
    isAtEndGameLeaderBoard = false;
    const bool isHost = IsLocalRoom();
    if (!HasStaminaForReplay()) {
        // Set before leaving, as the home screen reads it when it opens. A host has a session to
        // stop, while a remote client has already hung up and only needs the scene.
        backToHomeReason = BackToHomeReason::NOT_ENOUGH_STAMINA;
        if (isHost) return StopSession();
        Scenes::Instance().Load(offlineScene);
        return;
    }

    // Clears what is left of the old series before the waiting room opens, or a late change of
    // game or timeout could still reach the new one.
    ForgetSeries();
    CurrentRoomDataHolder::Instance().ResetForReplay();
    if (isHost) {
        ServerChangeScene(RoomScene);
        return LocalRoomPlayer()->OnClientBackToRoom();
    }
    // A remote client hung up after the last game. The reason stands unless the server takes it back.
    backToHomeReason = BackToHomeReason::CANT_CONNECT_TO_ROOM;
    // Uses the address and port of the first join. The retry flag was cleared when that one
    // succeeded, so this is a single attempt.
    StartClient();
    NotificationController::Instance()->ShowLoading();
    ConnectTimeCounterHelper::Instance().StartConnect("", 5, ConnectType::JOIN_ROOM);
}

}  // namespace game::room
