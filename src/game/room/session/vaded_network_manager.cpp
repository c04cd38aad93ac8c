// Hosting, joining and the order of the scenes. vaded_network_manager_leaving.cpp has the ways out.

#include "game/room/session/vaded_network_manager.h"

#include "game/core/match/global_game_manager.h"
#include "game/core/match/scene_name.h"
#include "game/data/account/firebase_player.h"
#include "game/foundation/secrets.h"
#include "game/kit/notification_controller.h"
#include "game/room/lobby/room_panel_controller.h"
#include "game/room/sequence/mini_game_manager.h"
#include "game/room/session/connect_time_counter_helper.h"
#include "game/room/session/room_player_controller.h"
#include "game/room/state/current_room_data_holder.h"

namespace game::room {

VadedNetworkManager::VadedNetworkManager() {
    // The base class is set up here for this game. The waiting room is both the online scene and
    // the room scene, so a client that gets in lands there first.
    protocolChecksum = ProtocolChecksum<RoomMessages>();
    offlineScene = SceneName::OFFLINE_SCENE;
    onlineScene = RoomScene = SceneName::ROOM_SCENE;
    maxConnections = kMostSeats;
    playerSpawnMethod = PlayerSpawnMethod::RoundRobin;
}

void VadedNetworkManager::OnCreate() {
    NetworkRoomManager::OnCreate();
    roomPlayerPrefab = Spawnable("RoomPlayer", {.wire = [](Object& object) { object.Add<RoomPlayerController>(); }});
    // A headless device has no home screen to go back to, so it runs without an offline scene.
    if (Runtime::Current().Options().headless) offlineScene.clear();
}

// The address, the port and the flag must be in place before StartClient: OnClientDisconnect reads
// the flag to choose between another attempt and telling the player, and a later attempt uses the
// same address and port.
void VadedNetworkManager::JoinOnPort(std::string address, std::uint16_t serverPort, bool isTryingConnectToRoom) {
    networkAddress = std::move(address);
    port = serverPort;
    isTryingToConnect = isTryingConnectToRoom;
    StartClient();
}

// An empty list still replaces the scenes of the earlier room, which leaves `listGameConfig` empty
// until a series is drawn. The configs are fetched before StartHost, so the series is known by the
// time the server runs.
void VadedNetworkManager::HostLocalRoom(const std::vector<std::string>& scenes) {
    auto& room = CurrentRoomDataHolder::Instance();
    room.MakeUpLocalRoomData(scenes);
    room.roomType = scenes.empty() ? RoomType::RANDOM_GAME : RoomType::SELECT_GAME;
    FetchListGameFromRoom();
    StartHost();
}

// Counts from `originMaxConnections`, not from the current limit, so repeated calls don't add up:
// with six seats, 2 bots leave 4 for people, and a later call with 3 leaves 3. A count of 0 opens
// all the seats again, and also lifts the limit set by LockForNewConnection.
void VadedNetworkManager::SetNumBot(int count) {
    NumBot = count;
    maxConnections = originMaxConnections - count;
    Log::Info("Max connectiON: {}", maxConnections);
}

bool VadedNetworkManager::MaySetUpRoom(const NetworkConnection& connection) const {
    const auto panel = RoomPanelController::Instance();
    // While a scene loads, or without the panel, nobody may, not even the host's own connection.
    if (!panel || IsLoadingScene()) return false;
    if (connection.IsLocal()) return true;

    // Empty for a connection without a seat, which is refused by the first test below, before
    // anything is read from the player.
    const auto player = RoomPlayerOf(connection).As<RoomPlayerController>();
    const auto& slots = panel->listRoomSlotData.listData;
    // Until somebody is seated, the first to have arrived is the host.
    return player &&
           (slots.empty() ? roomSlots.front() == player.Get() : slots.front().uniqId == player->uniquePlayerId);
}

void VadedNetworkManager::ReportRoomStatus(std::string status) const {
    const auto panel = RoomPanelController::Instance();
    // With no seat taken there is no host to describe.
    if (!panel || roomSlots.empty() || IsLocalRoom()) return;
    onRoomStatus({static_cast<int>(roomSlots.size()), NumBot, panel->GetHostName(), panel->GetHostCostumeJson(),
                  std::move(status)});
}

// Skips empty slots, so the result can be shorter than `roomSlots` and its indexes need not match.
// It is a list of its own, which callers can walk while seats change.
std::vector<Ref<RoomPlayerController>> VadedNetworkManager::RoomPlayers() const {
    std::vector<Ref<RoomPlayerController>> players;
    for (const auto& slot : roomSlots) {
        if (slot) players.push_back(slot.As<RoomPlayerController>());
    }
    return players;
}

// Null when no seat here belongs to this device, as on a server without a player.
Ref<RoomPlayerController> VadedNetworkManager::LocalRoomPlayer() const {
    for (const auto& player : RoomPlayers()) {
        if (player->HasAuthority()) return player;
    }
    return nullptr;
}

void VadedNetworkManager::FetchListGameFromRoom() {
    FetchListGameFromRoom(CurrentRoomDataHolder::Instance().listGame);
}

// Replaces the whole series. The pointers are borrowed from MiniGameManager, and a scene it has no
// config for is left out.
void VadedNetworkManager::FetchListGameFromRoom(const std::vector<std::string>& scenes) {
    listGameConfig.clear();
    for (const std::string& scene : scenes) {
        if (const Game* game = MiniGameManager::Instance().GetGameConfig(scene)) listGameConfig.push_back(game);
    }
}

std::optional<GameEnum> VadedNetworkManager::CurrentGameEnum() const {
    const int index = CurrentRoomDataHolder::Instance().currentGameIndex;
    // With three games the indexes 0 to 2 pass and 3 gives nothing, as does any index while the
    // list is empty.
    if (index < 0 || index >= std::ssize(listGameConfig)) return std::nullopt;
    return listGameConfig[index]->gameTitle;
}

// Goes by the scene that is active, not by the room's index, which can already point at the next
// game while the last one is still on screen. Null in the waiting room.
const Game* VadedNetworkManager::ActiveGame() const {
    const auto found = std::ranges::find(listGameConfig, Scenes::Instance().ActiveName(), &Game::gameScene);
    return found == listGameConfig.end() ? nullptr : *found;
}

Template VadedNetworkManager::GetPlayerPrefab() const {
    return ActiveGame() ? ActiveGame()->playerPrefab : Template{};
}

Template VadedNetworkManager::GetBotPrefab() const {
    return ActiveGame() ? ActiveGame()->botPrefab : Template{};
}

Template VadedNetworkManager::GamePlayerPrefab() {
    const Template recipe = GetPlayerPrefab();
    // Without a character to spawn the game can't go on for anybody, so the whole session stops.
    // The caller still gets the empty template back.
    if (!recipe) ForceQuitIfErrorGetPlayerPrefab();
    return recipe;
}

// Expects `listGameConfig` to be filled already. The index goes back to 0 before the listeners
// run, so they see the new series at its first game, and the scene changes after them.
void VadedNetworkManager::GameStart() {
    auto& room = CurrentRoomDataHolder::Instance();
    room.currentGameIndex = 0;
    onGameStart();
    Log::Info("Game start, list game count: {}", room.listGame.size());
    ChangeToCurrentGame();
}

void VadedNetworkManager::NextGame() {
    // The index is not advanced here: that is up to the caller, and it is read when the delay
    // ends, not now. The handle is kept so that ForgetSeries can call off a change that is still
    // waiting.
    if (RequireServer()) changingGame = Invoke(delayNextGame, [this] { ChangeToCurrentGame(); });
}

void VadedNetworkManager::ChangeToCurrentGame() {
    auto& room = CurrentRoomDataHolder::Instance();
    Log::Info("Get game scene here, index: {}", room.currentGameIndex);
    // One index serves both `listGameConfig` and the room's scenes, so the two must hold the same
    // games in the same order. `at` throws if the configs were never fetched. The flag is set
    // before the scene change so that the new scene finds its own value.
    GlobalGameManager::Instance().hasCutScene = listGameConfig.at(room.currentGameIndex)->hasCutScene;
    ServerChangeScene(room.CurrGame());
}

std::optional<std::string> VadedNetworkManager::OnServerAdmit(NetworkConnection&, const std::string& shown) {
    const auto& room = CurrentRoomDataHolder::Instance();
    // An empty key matches nothing. Otherwise a room with a password but no code would open to a
    // client that shows nothing at all.
    const auto isShown = [&](const std::string& key) { return !key.empty() && IsSameSecret(shown, key); };
    if (!room.IsPrivateRoom() || isShown(room.roomPassword) || isShown(room.roomCode)) return std::nullopt;
    // The client compares the refusal with this same constant to tell a wrong password from other
    // failures, so both ends must keep using it.
    return kWrongPassword;
}

void VadedNetworkManager::OnServerConnect(NetworkConnection& connection) {
    NetworkRoomManager::OnServerConnect(connection);
    OnNewClientConnect();
    Log::Info("New client connect , num player : {}", NetworkServer::Instance().ConnectionCount());
}

void VadedNetworkManager::OnServerAddPlayer(NetworkConnection& connection, const AddPlayerMessage& request) {
    Log::Error("On Server Add Character {}", request.characterId);
    // In the waiting room it gets a seat, and in a game the character of its seat.
    const bool isSeated = static_cast<bool>(RoomPlayerOf(connection));
    // Of the four cases two go through: unseated in the waiting room, and seated in a game. A
    // second request from the waiting room is ignored, and a newcomer during a game gets no seat
    // and is dropped below.
    if (IsAtRoomScene() != isSeated) NetworkRoomManager::OnServerAddPlayer(connection, request);
    // The last seat went, or the series started, while it was loading. It must not be left looking on.
    if (!RoomPlayerOf(connection)) connection.Disconnect();
}

void VadedNetworkManager::OnClientConnect() {
    Log::Info("Client connected to server ");
    StopTryingConnect();
    // From here on a drop counts as a lost connection. This also takes back the
    // CANT_CONNECT_TO_ROOM that Replay sets before it connects.
    backToHomeReason = BackToHomeReason::UNKNOW;
    ConnectTimeCounterHelper::Instance().EndConnect();
    NotificationController::Instance()->Hide();
    NetworkRoomManager::OnClientConnect();
}

void VadedNetworkManager::OnClientChangeScene(const std::string& sceneName) {
    // Game scenes need nothing here. Back in the waiting room, the room's data is reset before the
    // players are told, so they don't act on the finished series.
    if (sceneName != RoomScene) return;
    CurrentRoomDataHolder::Instance().ResetForReplay();
    for (const auto& player : RoomPlayers()) player->OnClientBackToRoom();
}

AddPlayerMessage VadedNetworkManager::PlayerRequest() const {
    // The skin is read at the time of the request, so a choice made since the last one counts.
    return {.characterId = FirebasePlayer::Instance().playerData->playerSelectedSkin};
}

}  // namespace game::room
