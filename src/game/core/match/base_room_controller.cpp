/*
 * Tracks the participants of a match from loading to finish and decides, from who is left, when
 * the loading screen goes and when the match ends. On the server, load reports gather in a set
 * until they match the room's slots, or CheckToStartGameWhenTimeout forces the step; the bots are
 * then spawned and the game controller moves on. Finishes and departures both lower
 * numPlayerNotFinished, and either may end the match through GlobalGameManager.
 */
#include "game/core/match/base_room_controller.h"

#include "game/core/clocks/count_down_clock_controller.h"
#include "game/core/match/match_hooks.h"
#include "game/core/players/base_bot_controller.h"
#include "game/foundation/timeout_helper.h"
#include "platform/net/session/network_room_manager.h"

namespace game::core {
namespace {

Ref<NetworkRoomManager> RoomManager() {
    return NetworkManager::Singleton().As<NetworkRoomManager>();
}

}  // namespace

void BaseRoomController::OnCreate() {
    GlobalGameManager::SetRoomController(this);
    // The manager outlives a scene's controllers, so the last match's flag is cleared here; until
    // StartGame sets it, OnClientDissconnected treats a departure as one during loading.
    GlobalGameManager::Instance().hasStartGame = false;
}

void BaseRoomController::RegisterWithGameController(BaseGameController& game) {
    BaseGameControllerObserver::RegisterWithGameController(game);
    game.RegisterPlayerConnectionStateListener(this);
}

int BaseRoomController::GetNumPlayerNotFinished() const {
    // Recounts the list rather than reading numPlayerNotFinished, which clients never lower.
    return static_cast<int>(std::ranges::count_if(listPlayerController, IsPlaying));
}

bool BaseRoomController::IsEndGame(bool isEndGameIfOnly1PlayerLeft) const {
    return IsAllPlayerDie() || (isEndGameIfOnly1PlayerLeft && numPlayerNotFinished == 1);
}

void BaseRoomController::OnPlayerJoinRoom(BasePlayerController& player) {
    // A repeated join must not raise the count again, since a participant's finish lowers it only
    // once.
    if (std::ranges::count(listPlayerController, Ref(&player)) == 0) {
        listPlayerController.emplace_back(player);
        ++numPlayerNotFinished;
    }
    Log::Info("player {} has joined! at time {:.2f}", player.playerName, Time::Now());
    if (player.HasAuthority()) localPlayer = player;
    UpdateTxtCountPlayer();
}

void BaseRoomController::OnPlayerDisconnected(PlayerId playerId, const std::string&) {
    RemoveParticipant(playerId);
    UpdateTxtCountPlayer();
}

bool BaseRoomController::RemoveParticipant(PlayerId id) {
    // Looked up before the erase, which also sweeps out references whose player is gone and so
    // cannot tell whether this id was present.
    const bool wasHere = static_cast<bool>(FindParticipant(id));
    std::erase_if(listPlayerController, [&](const auto& player) { return !player || player->uniquePlayerId == id; });
    return wasHere;
}

void BaseRoomController::UpdateTxtCountPlayer() const {
    if (!txtCountPlayer) return;
    txtCountPlayer->text = fmt::format("Player Alive: {}/{}", GetNumPlayerNotFinished(), Participants().size());
}

void BaseRoomController::HideAllPlayers() const {
    for (const auto& player : Participants()) player->Hide();
}

void BaseRoomController::OnPlayerLoadingDone(BasePlayerController& player) {
    // A late loader missed the broadcast, so catch it up.
    if (hasHideLoadingCanvas) player.RpcCatchUp(GlobalGameManager::GameController()->Phase());
    if (!listPlayerLoadingDone.insert(player.uniquePlayerId).second) return;
    Log::Info("A player ready to hide loading canvas!");
    CheckToHideLoadingCanvas();
}

bool BaseRoomController::IsAllPlayerLoadingDone() const {
    // Without the empty test, no reports and no slots would compare as 0 == 0 and pass for loaded.
    return !listPlayerLoadingDone.empty() && listPlayerLoadingDone.size() == RoomManager()->roomSlots.size();
}

void BaseRoomController::CheckToHideLoadingCanvas() {
    if (IsAllPlayerLoadingDone()) ForceHideLoadingCanvas();
}

void BaseRoomController::CheckToStartGameWhenTimeout() {
    if (hasHideLoadingCanvas) return;
    Log::Error("NUm player not ready: {}", listPlayerPausing.size());
    ForceHideLoadingCanvas();
}

void BaseRoomController::ForceHideLoadingCanvas() {
    // The last load report and the timeout may both get here; the exchange lets only the first
    // through, so the bots are spawned once.
    if (std::exchange(hasHideLoadingCanvas, true)) return;
    TimeoutHelper::Instance().StopTimeOut();
    SpawnAllBotPlayer();
    Log::Info("All player has loaded done,add all bot & Hide Loading!");
    GlobalGameManager::GameController()->ServerHideLoadingCanvas();
}

void BaseRoomController::SpawnAllBotPlayer() {
    Log::Error("Spawn all BOt!");
    const auto& bots = MatchHooks::Instance().bots;
    for (const BotData& data : bots ? bots() : std::vector<BotData>{}) {
        const Ref<Object> bot = SpawnBot(data);
        // SpawnBot found no template, which the remaining bots would lack too, so the loop ends.
        if (!bot) return;
        listBot.push_back(bot->GetComponent<BaseBotController>());
        NetworkServer::Instance().Spawn(*bot);
    }
}

Ref<Object> BaseRoomController::SpawnBot(const BotData& bot) {
    const MatchHooks& hooks = MatchHooks::Instance();
    const Template botPlayerPrefab = hooks.botTemplate ? hooks.botTemplate() : Template{};
    if (!botPlayerPrefab) {
        Log::Error("Bot prefab null, quit!");
        if (hooks.leave) hooks.leave(false);
        return nullptr;
    }
    Object& character = NetworkManager::Singleton()->InstantiateAtStart(botPlayerPrefab);
    character.Require<BaseBotController>().SetInfo(bot);
    // Set before the caller spawns the character, so that it already has its id when it reaches
    // the network.
    character.Require<BasePlayerController>().uniquePlayerId = bot.uniqueId;
    Log::Info("Spawn bot: {}", bot._botName);
    return character;
}

void BaseRoomController::OnPlayerReady(BasePlayerController&) {
    if (GlobalGameManager::HasCountDown()) return GlobalGameManager::StartCoutdown();
    GlobalGameManager::StartGame();
}

void BaseRoomController::OnPlayerCompleteGame(BasePlayerController& player) {
    // A participant that reports twice, say by dying after reaching the goal, is stopped by the
    // set and lowers the count once.
    if (!RequireServer() || !listPlayerFinishGame.insert(player.uniquePlayerId).second) return;
    Log::Info("Player {}finish, num player not finish: {}", player.playerName, numPlayerNotFinished);
    if (isSurvivalRoom) SendNotification(NotificationType::PLAYER_DIE, player.playerName);
    --numPlayerNotFinished;
    // EndRule::Never holds even when everyone has finished; such a match waits for another cause,
    // such as a clock. Under other rules it ends when EndsBy says so or nobody is left playing.
    if (endRule == EndRule::Never || (!EndsBy(endRule, numPlayerNotFinished) && !IsAllPlayerDie())) return;
    Log::Info("The match ends: {} still in", numPlayerNotFinished);
    GlobalGameManager::EndGame();
}

void BaseRoomController::EndWhenTheTimeIsUp(CountDownClockController& clock) {
    clock.OnTimeOut.Subscribe(this, GlobalGameManager::EndGame);
}

void BaseRoomController::OnClientDissconnected(PlayerId id) {
    if (!RequireServer()) return;
    // A finished participant was already subtracted in OnPlayerCompleteGame. With 3 still in, the
    // departure of one of them leaves 2, while that of a finisher leaves 3. The removal stands
    // first in the condition because it must happen in both cases.
    if (RemoveParticipant(id) && !listPlayerFinishGame.contains(id)) --numPlayerNotFinished;
    if (const auto& free = MatchHooks::Instance().freeSeat) free(id);
    listPlayerLoadingDone.erase(id);

    // The one who left may be the one loading waited for: 2 reports against 3 slots become 2
    // against 2 once the slot is gone.
    if (!GlobalGameManager::Instance().hasStartGame) return CheckToHideLoadingCanvas();
    Log::Info("Player disconnect, num player not finish: {}", numPlayerNotFinished);
    const auto manager = RoomManager();
    // This ends the match whatever endRule is: when at most one listed participant still plays, or
    // when slots and bots together come to 1.
    if (CheckEndGame() || std::ssize(manager->roomSlots) + manager->NumBot == 1) GlobalGameManager::EndGame();
}

void BaseRoomController::OnPlayerPaused(PlayerId id) {
    Log::Error("Player paused id: {}", id);
    listPlayerPausing.insert(id);
}

void BaseRoomController::OnPlayerResumed(PlayerId id) {
    Log::Info("Player resumed id: {}", id);
    listPlayerPausing.erase(id);
}

void BaseRoomController::PlayersCalculateScore() const {
    for (const auto& player : Participants()) player->CalculateScore();
}

void BaseRoomController::SendNotification(NotificationType type, const std::string& playerName) const {
    if (RequireServer()) NetworkServer::Instance().SendToAll(NotificationMessage{type, playerName});
}

}  // namespace game::core
