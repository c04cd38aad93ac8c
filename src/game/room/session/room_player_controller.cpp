/*
 * Brings a person into the room and keeps their seat up to date. The owner's client waits for the
 * room panel, then sends its games, its ready state and its identity as commands; the server fills
 * the synced fields from them and enters the seat in the panel. A return from a game waits for the
 * panel again and repeats the arrival. Changes to the chosen games pass through MayChooseGames on
 * the server.
 */
#include "game/room/session/room_player_controller.h"

#include "game/core/costume/skin_tables.h"
#include "game/data/account/firebase_player.h"
#include "game/foundation/string_extensions.h"
#include "game/room/bots/bot_data_holder.h"
#include "game/room/bots/local_bot_generator.h"
#include "game/room/lobby/room_panel_controller.h"
#include "game/room/sequence/game_point_manager.h"
#include "game/room/sequence/mini_game_manager.h"
#include "game/room/session/vaded_network_manager.h"
#include "game/room/state/current_room_data_holder.h"

namespace game::room {
namespace {

// What a seat says goes to everybody in one packet, so no client may make it large.
std::string Bounded(const std::string& text) {
    return StringExtensions::TruncateString(text, 64);
}

// Only the weights travel, without their games, so the position in the list is all that ties a
// weight to its game.
std::vector<float> GetListPoints() {
    std::vector<float> points;
    for (const auto& [game, weight] : GamePointManager::Instance().GetDictGamesPoint()) points.push_back(weight);
    return points;
}

}  // namespace

RoomSlotData RoomPlayerController::GetDataForRoomSlot() const {
    return {.uniqId = uniquePlayerId,
            .skinId = Bounded(playerSkinId),
            .avatarId = avatarID,
            .characterName = playerName,
            .isHost = isHost,
            .hasAuthority = HasAuthority(),
            .slotIndex = index};
}

void RoomPlayerController::OnStartClient() {
    Log::Error("room player on client: {}, index: {}", playerSkinId, index);
    // A client runs this for other people's seats too, and only the owner may send commands for a
    // seat.
    if (!HasAuthority()) return;
    VadedNetworkManager::Instance()->uniqLocalPlayerId = uniquePlayerId;
    CmdAddGamePoints(uniquePlayerId, GetListPoints());
    StartRoutine(IEArrive());
}

void RoomPlayerController::OnStartLocalPlayer() {
    Invoke(1, [] {
        CoreAnalytic::LogEvent("game_waiting_room", CurrentRoomDataHolder::Instance().InduceDataForEnterRoomEvent());
    });
}

void RoomPlayerController::OnStart() {
    NetworkRoomPlayer::OnStart();
    TakePlaceInLocalRoom();
}

void RoomPlayerController::TakePlaceInLocalRoom() {
    const auto bots = LocalBotGenerator::Instance();
    // Without a bot generator the index and the host flag are left as they are.
    if (!bots) return;
    if (CurrentRoomDataHolder::Instance().isBotRoom) {
        bots->GenerateBotForFakeRoom();
        // Read after the bots have been generated. In a bot room the person sits behind them: with
        // 3 bots the index is 3, so the person is not the host.
        index = BotDataHolder::Instance()->numBot.Get();
    }
    isHost = index == 0;
}

Routine RoomPlayerController::IEArrive() {
    while (!RoomPanelController::Instance()) co_await EndOfFrame();
    // The panel can vanish during this pause, which is why it is looked up again instead of being
    // kept from the loop.
    co_await Seconds(0.5);

    // The series may have started meanwhile, and the others still need this player's name.
    if (const auto panel = RoomPanelController::Instance()) panel->SetLocalRoomPlayer(*this);
    // Only the first seat uploads games, and it does so before it reports itself ready.
    if (index == 0) SendListGameToServerVaded();
    Log::Error("Index of roomplayer: {}", index);
    CmdChangeReadyState(true);

    const FirebasePlayer& me = FirebasePlayer::Instance();
    CommandNewPlayerJoined(me.DisplayName(), playerSkinId, playerCostumeString, uniquePlayerId, me.GetAvatarID());
}

// The id that the client sends is ignored: the seat goes by the one that OnStartServer gave it.
// The fields must be filled before the panel is told, because GetDataForRoomSlot reads them.
// Without a panel the identity is still stored, but no slot is entered and no bots are made.
void RoomPlayerController::TakeSeat(const std::string& newPlayerName, const std::string& skinId,
                                    const std::string& costumeString, PlayerId, const std::string& newAvatarID) {
    playerName = Bounded(newPlayerName);
    avatarID = Bounded(newAvatarID);
    playerSkinId.SetQuietly(skinId);
    playerCostumeString.SetQuietly(costumeString);
    Log::Info("New player join{},{}", playerName, uniquePlayerId);

    const auto panel = RoomPanelController::Instance();
    if (!panel) return;
    panel->OnRoomPlayerEnter(GetDataForRoomSlot());
    // Only now, so that the bots sit behind the host.
    if (const auto bots = LocalBotGenerator::Instance(); bots && !CurrentRoomDataHolder::Instance().isBotRoom) {
        Log::Info("spawn bot in local");
        bots->GenerateBot();
    }
}

void RoomPlayerController::AddGamePoints(PlayerId, std::vector<float> gamePoints) {
    Log::Error("Client enter, add point");
    listGamePoints = std::move(gamePoints);
}

void RoomPlayerController::SendListGameToServerVaded() {
    // A host has nothing to upload, as ChosenScenes reads the same room data directly.
    if (IsServer()) return;
    // An arrival can happen again after a game, so the old list is emptied first and the upload
    // replaces it instead of adding to it.
    CommandClearListGame();
    for (const std::string& scene : CurrentRoomDataHolder::Instance().listGame) {
        Log::Info("SEnd game {}", scene);
        CommandSendListGameToServerVaded(scene);
    }
}

// Asks about the connection that sent the command, and closes the choice once AnnounceSeries has
// set isStarting.
bool RoomPlayerController::MayChooseGames() const {
    return VadedNetworkManager::Instance()->MaySetUpRoom(Sender()) && !BotDataHolder::Instance()->isStarting;
}

void RoomPlayerController::ClearListGame() const {
    if (MayChooseGames()) VadedNetworkManager::Instance()->listGameConfig.clear();
}

void RoomPlayerController::SyncGameString(const std::string& gameString) const {
    const Game* game = MiniGameManager::Instance().GetGameConfig(gameString);
    if (!game || !MayChooseGames()) return;
    Log::Info("Game string: {}", gameString);
    auto& chosen = VadedNetworkManager::Instance()->listGameConfig;
    // Compares catalogue pointers, so two names that lead to the same game count once. Unknown
    // names were dropped above, so repeated commands cannot make the list longer than the games
    // and themes of the catalogue.
    if (std::ranges::count(chosen, game) == 0) chosen.push_back(game);
}

void RoomPlayerController::PlayAnim() {
    // Not played directly here: the command goes to the server, which passes it on to every
    // client, and each plays it for this seat.
    CommandPlayMainMenuAnimation(std::string(animations.Next(playerSkinId.Get())));
}

void RoomPlayerController::PlayAnimation(const std::string& anim) const {
    if (const auto panel = RoomPanelController::Instance()) panel->PlayAnimation(uniquePlayerId, anim);
}

void RoomPlayerController::ProcessExitRoom() {
    const auto manager = VadedNetworkManager::Instance();
    manager->StopTryingConnect();
    manager->StopSession();
}

void RoomPlayerController::OnClientBackToRoom() {
    VadedNetworkManager::Instance()->isAtEndGameLeaderBoard = false;
    StartRoutine(IEReturn());
}

Routine RoomPlayerController::IEReturn() {
    Log::Info("Backing to room scene");
    co_await Until([] { return static_cast<bool>(RoomPanelController::Instance()); });
    // Must come before the arrival, which reads the index to decide whether this seat uploads the
    // games.
    TakePlaceInLocalRoom();
    if (HasAuthority()) co_await IEArrive();
}

void RoomPlayerController::OnStopServer() {
    // There may be no panel while a game is being played, and then there is no slot to clear.
    if (const auto panel = RoomPanelController::Instance()) panel->OnRoomPlayerExit(GetDataForRoomSlot());
}

}  // namespace game::room
