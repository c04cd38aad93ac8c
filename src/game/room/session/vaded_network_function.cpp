/*
 * Carries the room's messages between server and clients, from the request to start until the game
 * begins. A valid request leads to AnnounceSeries, which closes the room, lists who takes part and
 * sends the series to all clients. Each of them adopts that series and plays the start animation,
 * and the server starts the game at the end of its own. listPlayerWaitingData runs through all
 * these steps: it is filled at the announcement, feeds the ready screen and shrinks as people
 * leave.
 */
#include "game/room/session/vaded_network_function.h"

#include "game/core/match/base_room_controller.h"
#include "game/core/score/game_score_manager.h"
#include "game/foundation/string_utils.h"
#include "game/foundation/timeout_helper.h"
#include "game/room/bots/bot_data_holder.h"
#include "game/room/chat/bot_chatting_manager.h"
#include "game/room/chat/chat_relay.h"
#include "game/room/loading/scene_fader.h"
#include "game/room/loading/waiting_ui_controller.h"
#include "game/room/lobby/room_panel_controller.h"
#include "game/room/sequence/mini_game_manager.h"
#include "game/room/sequence/random_game_helper.h"
#include "game/room/session/room_player_controller.h"
#include "game/room/session/vaded_network_manager.h"
#include "game/room/state/current_room_data_holder.h"
#include "platform/engine/settings.h"

namespace game::room {
namespace {

// What only a debugging client may ask for is refused to the others.
bool MayDebug(NetworkConnection& sender) {
    // The server's own player passes in any case; everybody else needs the debug setting.
    if (sender.IsLocal() || RoomSettings::Current().debug) return true;
    sender.Refuse("it may not debug the room");
    return false;
}

void ServerReceiveOnPauseResumeMessage(NetworkConnection& sender, const OnPauseResumeMessage&) {
    // The player is found from the connection, as the message names nobody, so a client can report
    // a pause only for itself.
    const auto player = VadedNetworkManager::Instance()->RoomPlayerOf(sender).As<RoomPlayerController>();
    const auto room = GlobalGameManager::RoomController();
    if (player && room) room->OnPlayerPaused(player->uniquePlayerId);
}

void OnReceivedEndGameMessage(NetworkConnection& sender, const EndGameMessage&) {
    if (MayDebug(sender)) GlobalGameManager::EndGame();
}

void OnReceivedAddBotMessage(NetworkConnection& sender, const AddBotMessage&) {
    if (const auto bots = BotDataHolder::Instance(); bots && MayDebug(sender)) bots->AddBot(BotLevel::NORMAL);
}

void ServerReceiveTestMessage(NetworkConnection& sender, const TestMessage& message) {
    if (!MayDebug(sender)) return;
    Log::Error("Server receive test, send start game to all client!");
    NetworkServer::Instance().SendToAll(message);
}

void OnReceiveBotReadyMessage(const BotReadyMessage& message) {
    if (const auto readyScreen = WaitingUIController::Instance()) readyScreen->SetReady(message.id, false);
}

// The room's own list, or else the one that its host uploaded.
std::vector<std::string> ChosenScenes() {
    // Names that the catalogue lacks are dropped first, so a list with nothing but unknown names
    // counts as empty and the uploaded one is used. If that is empty too, the caller gets an empty
    // list and draws at random.
    auto scenes = MiniGameManager::Instance().KnownScenes(CurrentRoomDataHolder::Instance().listGame);
    if (!scenes.empty()) return scenes;
    for (const Game* game : VadedNetworkManager::Instance()->listGameConfig) scenes.push_back(game->gameScene);
    return scenes;
}

// Used by the server and by the clients, so that they hold the same series. On a host it runs
// twice with the same values: when the series is announced, and when its own client gets the
// message.
void AdoptSeries(RoomType roomType, std::vector<std::string> scenes) {
    auto& room = CurrentRoomDataHolder::Instance();
    room.roomType = roomType;
    room.SetListGame(std::move(scenes));
    room.ResetForReplay();
    VadedNetworkManager::Instance()->FetchListGameFromRoom();
}

}  // namespace

RoomSettings RoomSettings::Current() {
    return Settings::Instance().Section<RoomSettings>("room");
}

void VadedNetworkFunction::OnCreate() {
    FastSingleton::OnCreate();
    // Both sets are registered whatever this device turns out to be, as a host needs both.
    RegisterServerHandlers();
    RegisterClientHandlers();
}

void VadedNetworkFunction::RegisterServerHandlers() {
    NetworkServer& server = NetworkServer::Instance();
    // The same message type goes both ways: to the server it is a request, of which only the room
    // type is read, and to the clients it is the announcement with players and scenes.
    server.RegisterHandler<StartGameMessage>(this, &VadedNetworkFunction::ServerReceiveStartGameMessage);
    server.RegisterHandler<ClientErrorMessage>(this, &VadedNetworkFunction::OnServerReceivedClientErrorMessage);
    server.RegisterHandler<OnPauseResumeMessage>(this, ServerReceiveOnPauseResumeMessage);
    server.RegisterHandler<ChattingMessage>(this, RelayChattingMessage);
    server.RegisterHandler<EndGameMessage>(this, OnReceivedEndGameMessage);
    server.RegisterHandler<AddBotMessage>(this, OnReceivedAddBotMessage);
    server.RegisterHandler<TestMessage>(this, ServerReceiveTestMessage);
    server.RegisterHandler<OnReceivePrepareMessage>(this,
                                                    [](auto&, auto&) { Log::Error("Server Receive Prepare message"); });
}

void VadedNetworkFunction::RegisterClientHandlers() {
    NetworkClient& client = NetworkClient::Instance();
    client.RegisterHandler<StartGameMessage>(this, &VadedNetworkFunction::ClientReceiveStartGameMessage);
    client.RegisterHandler<PlayerQuitWhenWaitingMessage>(this, &VadedNetworkFunction::ClientQuitWhenWaitingMessage);
    client.RegisterHandler<UpdateListPlayerWaitingMessage>(this, [this](const auto& message) {
        Log::Info("Update list plaeyr waiting: {}", message.playerWaitingDatas.size());
        // Walks over a copy, because RemoveFromReadyScreen erases from the list itself. If this
        // client has 1, 2 and 3 and the message holds 1 and 3, then 2 is removed; nobody is ever
        // added here.
        for (const PlayerWaitingInfoData& entry : std::vector(listPlayerWaitingData)) {
            const auto& staying = message.playerWaitingDatas;
            if (std::ranges::count(staying, entry.uniqId, &PlayerWaitingInfoData::uniqId) == 0)
                RemoveFromReadyScreen(entry.uniqId);
        }
    });
    client.RegisterHandler<BotReadyMessage>(this, OnReceiveBotReadyMessage);
    client.RegisterHandler<BotChatActionMessage>(this, BotChattingManager::BotDoAction);
    client.RegisterHandler<TestMessage>(this, [](auto&) { Log::Error("Client receive test"); });
    client.RegisterHandler<OnReceivePrepareMessage>(this, [](auto&) { Log::Error("Client Receive Prepare message"); });
}

void VadedNetworkFunction::Reset() {
    // Stops a start animation that is under way, which would otherwise go on to start the game on
    // the server.
    StopAllRoutines();
    // An id in this set is not handled a second time, so it has to be emptied before the next
    // series.
    listPlayerErrorId.clear();
    listPlayerWaitingData.clear();
}

void VadedNetworkFunction::ServerReceiveStartGameMessage(NetworkConnection& sender, const StartGameMessage& request) {
    if (!VadedNetworkManager::Instance()->MaySetUpRoom(sender)) {
        return sender.Refuse("it may not start the series");
    }
    Log::Error("Server receive start game message, send start game to all client!");
    // A request for chosen games without a single usable scene falls through to a random series,
    // and is then announced as RANDOM_GAME, so the clients learn the type that is really played.
    auto scenes = request.roomType == RoomType::SELECT_GAME ? ChosenScenes() : std::vector<std::string>{};
    if (!scenes.empty()) return AnnounceSeries(RoomType::SELECT_GAME, std::move(scenes));
    AnnounceSeries(RoomType::RANDOM_GAME, RandomGameHelper::Instance().ChooseRandomGameOnline());
}

void VadedNetworkFunction::BotHostStartgame() {
    Log::Info("Bot host start game, send start game to all client!");
    AnnounceSeries(RoomType::RANDOM_GAME, RandomGameHelper::Instance().ChooseRandomGameLocal());
}

void VadedNetworkFunction::AnnounceSeries(RoomType roomType, std::vector<std::string> scenes) {
    const auto bots = BotDataHolder::Instance();
    // Sets the flag and reads its old value in one step, so a second request during the start
    // returns before it can draw or send another series.
    if (std::exchange(bots->isStarting, true)) return;

    const auto manager = VadedNetworkManager::Instance();
    manager->BotDatas = bots->_botDatas;
    manager->LockForNewConnection();
    // Passes a copy, because the scenes are still needed for the message below, which takes them
    // over.
    AdoptSeries(roomType, scenes);

    listPlayerWaitingData.clear();
    // The participants come from the panel's slots, so bots are listed beside the people and are
    // told apart by isBot.
    for (const RoomSlotData& slot : RoomPanelController::Instance()->listRoomSlotData.listData) {
        listPlayerWaitingData.push_back({slot.uniqId, slot.characterName, slot.avatarId, false, slot.isBot});
    }
    Log::Info("count player: {}", listPlayerWaitingData.size());
    NetworkServer::Instance().SendToAll(StartGameMessage{listPlayerWaitingData, std::move(scenes), roomType});
    // A host starts when its own client gets the message.
    if (!NetworkClient::Active()) StartGameFromRoom();
}

void VadedNetworkFunction::ClientReceiveStartGameMessage(const StartGameMessage& message) {
    // Somebody already on the way home must not be pulled into the game.
    if (const auto panel = RoomPanelController::Instance(); panel && panel->isBackingToHome) {
        return Log::Info("receive start game message while quitting");
    }
    Log::Error("Client receive start game message, numPlayers: {}, room type: {}", message.playerWaitingDatas.size(),
               EnumName(message.roomType));
    // The list is optional in the message; a missing one is treated as empty.
    const auto scenes = message.listGameScene.value_or(std::vector<std::string>{});
    for (const std::string& scene : scenes) Log::Info("PlayGame: {}", scene);

    listPlayerWaitingData = message.playerWaitingDatas;
    AdoptSeries(message.roomType, scenes);
    StartGameFromRoom();
}

// Runs on every participant, but a pure client stops after starting the animation. The server also
// sets a time limit, so that one player who never finishes loading cannot hold up the rest.
void VadedNetworkFunction::StartGameFromRoom() {
    GameScoreManager::Instance().GameStart();
    StartRoutine(IEStartAnimation());
    if (!NetworkServer::Active()) return;
    // The time counts from here and so includes the stamina effect and the half second after it.
    // The room controller is looked up only when the time is over, since the game has not been
    // started yet.
    TimeoutHelper::Instance().StartTimeOut(BaseRoomController::kLoadingTimeOut, [] {
        if (const auto room = GlobalGameManager::RoomController()) room->CheckToStartGameWhenTimeout();
    });
}

Routine VadedNetworkFunction::IEStartAnimation() {
    Log::Error("Minus stamina");
    if (const auto panel = RoomPanelController::Instance()) panel->HideUIWhenStartGame();
    co_await SceneFader::Instance()->MinusStaminaEffect();

    Log::Error("Minus stamina done, start loading canvas");
    // Reads the list only now, so people who were taken off it during the stamina effect do not
    // show up on the screen.
    SceneFader::Instance()->ShowNewTutorialScreen(listPlayerWaitingData);
    co_await Seconds(0.5);
    // Every device plays the animation, but only the server moves on to the game.
    if (NetworkServer::Active()) StartGameOnServer();
}

void VadedNetworkFunction::StartGameOnServer() const {
    const auto manager = VadedNetworkManager::Instance();
    Log::Info("Remove room {}", manager->currVantorRoomId);
    manager->ReportRoomStatus(StringUtils::Room_Playing);
    manager->GameStart();
}

void VadedNetworkFunction::OnPlayerDisconnect(PlayerId id) {
    Log::Info("ON DISCONNECT: {}", id);
    // An empty list means that no series is being started, so there is nobody to update.
    if (listPlayerWaitingData.empty()) return;
    std::erase_if(listPlayerWaitingData, [&](const auto& entry) { return entry.uniqId == id; });
    // Sends everybody who is left instead of the one who went; each client works out the
    // difference for itself.
    NetworkServer::Instance().SendToAll(UpdateListPlayerWaitingMessage{listPlayerWaitingData});
}

void VadedNetworkFunction::ClientQuitWhenWaitingMessage(const PlayerQuitWhenWaitingMessage& message) {
    Log::Info("A client quit {}", message.id);
    // An id of 0 means that the leaver is not known, and the client has to find out for itself who
    // is missing.
    if (message.id != 0) return RemoveFromReadyScreen(message.id);
    // By then the leaver's seat, if it had one, is gone on this client too.
    Invoke(1, [this] { CheckClientQuitError(); });
}

// Finds the missing player on the ready screen, takes them off here at once, and reports them to
// the server. The server checks the report and answers all clients with the real id, which is not
// 0, so that answer does not set off another check.
void VadedNetworkFunction::CheckClientQuitError() {
    const auto readyScreen = WaitingUIController::Instance();
    const PlayerId id = readyScreen && NetworkClient::Active() ? readyScreen->GetIdOfErrorPlayer() : 0;
    Log::Info("real id of quit client: {}", id);
    if (id == 0) return;
    RemoveFromReadyScreen(id);
    NetworkClient::Instance().Send(ClientErrorMessage{id});
}

void VadedNetworkFunction::RemoveFromReadyScreen(PlayerId id) {
    // The list is corrected even when the ready screen is not up yet, because the screen is filled
    // from it later.
    std::erase_if(listPlayerWaitingData, [&](const auto& entry) { return entry.uniqId == id; });
    if (const auto readyScreen = WaitingUIController::Instance()) readyScreen->PlayerQuit(id);
}

void VadedNetworkFunction::OnServerReceivedClientErrorMessage(NetworkConnection&, const ClientErrorMessage& report) {
    // A client may report only a person of this series who is really gone.
    const auto entry = std::ranges::find(listPlayerWaitingData, report.id, &PlayerWaitingInfoData::uniqId);
    const auto isReported = [&](const auto& player) { return player->uniquePlayerId == report.id; };
    // A bot has no room player, so the check below would take it for somebody who left.
    if (entry == listPlayerWaitingData.end() || entry->isBot) return;
    // While a room player with this id still exists, the report is mistaken and is dropped.
    if (std::ranges::any_of(VadedNetworkManager::Instance()->RoomPlayers(), isReported)) return;

    const auto room = GlobalGameManager::RoomController();
    // Several clients may report the same leaver. The insertion succeeds only for the first report
    // of an id, so if three clients report 7, the room is told of it no more than once.
    if (!listPlayerErrorId.insert(report.id).second || !room) return;
    room->OnClientDissconnected(report.id);
    NetworkServer::Instance().SendToAll(PlayerQuitWhenWaitingMessage{report.id});
}

}  // namespace game::room
