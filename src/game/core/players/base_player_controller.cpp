/*
 * Brings a participant into a match on the server and on the clients, and passes on its name, id,
 * costume and readiness. OnStartServer and OnStartClient both join the room and start the wait for
 * an id, after which the scores, the costume and the name label are filled in. On the owner's
 * device OnStartLocalPlayer sends the player's details as commands. IEReady reports readiness, and
 * ServerReady decides whether it counts. Whatever concerns the room is asked through MatchHooks,
 * and each hook is tested before it is called because it may be unset.
 */
#include "game/core/players/base_player_controller.h"

#include "game/core/costume/character_model.h"
#include "game/core/costume/ingame_character_costumize.h"
#include "game/core/match/base_room_controller.h"
#include "game/core/match/match_hooks.h"
#include "game/core/match/mode_events.h"
#include "game/core/players/base_bot_controller.h"
#include "game/core/players/own_marker.h"
#include "game/core/players/player_audio_controller.h"
#include "game/core/players/smoother_controls.h"
#include "game/core/score/game_score_manager.h"
#include "game/data/account/firebase_player.h"
#include "platform/net/session/network_manager.h"

namespace game::core {

void BasePlayerController::WireParts() {
    Object& model = Self().Find("Model");
    WireCharacterModel(model);
    Self().Add<IngameCharacterCostumize>().characterCustomize = model.GetComponent<CharacterSelector>();
    Self().Add<PlayerAudioController>();
    Self().Add<SmoothSyncProcessOnPause>();

    txtName = Self().Find<Text>("Name");
    playerIndicator = Self().Find("Indicator");
    // Sought with TryFind because a character may lack it, so youTag is tested before use.
    youTag = Self().TryFind("Marker");
    shadowBlobObj = Self().Find("Shadow");
    smoke = Self().Find("Smoke");
}

void BasePlayerController::OnCreate() {
    playerAnimatorController = GetComponentInChildren<PlayerAnimatorController>();
    playerAudioController = GetComponentInChildren<PlayerAudioController>();
    // Null unless a BaseBotController sits beside this, which is what makes the participant a bot.
    botController = GetComponent<BaseBotController>();
    HideNameTxt();
}

void BasePlayerController::OnStartServer() {
    // Known from the first moment, so that a player who drops before saying who they are is still found.
    if (const auto seat = OwnersSeat()) {
        playerName = seat->name;
        uniquePlayerId = seat->id;
    }
    JoinRoom();
    StartRoutine(IERegisterWithPlayerDataTracker());
}

// A character in a scene without a match, such as a developer's, has no room to join.
void BasePlayerController::JoinRoom() {
    if (const auto room = GlobalGameManager::RoomController()) room->OnPlayerJoinRoom(*this);
}

void BasePlayerController::OnStartClient() {
    if (HasAuthority()) GlobalGameManager::SetLocalPlayerController(this);
    JoinRoom();
    StartRoutine(IERegisterWithPlayerDataTracker());

    // Authority tells the player's own character from the others: it gets its own name colour, the
    // indicator and the tag.
    if (txtName) txtName->color = HasAuthority() ? localPlayerColor : otherPlayerColor;
    if (playerIndicator) playerIndicator->SetActive(HasAuthority());
    if (youTag && HasAuthority()) ShowYouTag();
}

void BasePlayerController::ShowYouTag() const {
    youTag->Show();
    Object& model = playerAnimatorController->Self();
    // Follows the head bone, so the tag moves with the animation and not just with the character's
    // position.
    youTag->Add<OwnMarker>().Follow(model, model.Require<Animator>().Bone("Head"));
}

void BasePlayerController::OnStartLocalPlayer() {
    SetNameForMyPlayer();
    SetAvatarIndexForMyPlayer();
    CmdSetCostume(FirebasePlayer::Instance().playerData->playerSelectedSkin);
    if (smoke) smoke->Show();
}

void BasePlayerController::OnStart() {
    if (const auto game = GlobalGameManager::GameController()) game->RegisterGameSessionEvent(this);
}

std::optional<Seat> BasePlayerController::OwnersSeat() const {
    const auto& seatOf = MatchHooks::Instance().seatOf;
    // Empty for a character that no connection owns, as well as when the hook is unset; callers
    // then keep the name and id they have.
    return Owner() && seatOf ? seatOf(*Owner()) : std::nullopt;
}

std::optional<Seat> BasePlayerController::OwnSeat() {
    const auto& ownSeat = MatchHooks::Instance().ownSeat;
    return ownSeat ? ownSeat() : std::nullopt;
}

// The id is the one the server gave the sender's seat, whatever the sender claims.
void BasePlayerController::SetNameAndUniqueId(const std::string& newPlayerName, PlayerId /*claimedId*/) {
    playerName = newPlayerName;
    if (const auto seat = OwnersSeat()) uniquePlayerId = seat->id;
}

void BasePlayerController::SetNameForMyPlayer() {
    const auto mine = OwnSeat();
    if (!mine) return Log::Error("Not found my room player? to set name");
    // The id goes along, but the server takes the one from the sender's seat instead.
    CmdSetNameAndUniqueId(mine->name, mine->id);
}

void BasePlayerController::SetAvatarIndexForMyPlayer() {
    const auto mine = OwnSeat();
    if (!mine) return Log::Error("Not found my room player? to set avatar");
    CmdSetAvatarIndex(mine->avatar);
    CmdSetFirebaseId(FirebasePlayer::Instance().userId());
}

Routine BasePlayerController::IERegisterWithPlayerDataTracker() {
    // An id of 0 means that none is known yet. Registering at once would enter the participant in
    // the scores under 0.
    if (uniquePlayerId == 0) co_await Until([this] { return uniquePlayerId != 0; }, 3);
    RegisterWithPlayerDataTracker();
    UpdateStates();
}

void BasePlayerController::RegisterWithPlayerDataTracker() const {
    Log::Info("Register: {}id = {}", playerName, uniquePlayerId);
    GameScoreManager& scores = GameScoreManager::Instance();
    scores.AddPlayer(playerName, uniquePlayerId);
    // Scores are kept for every participant, but only the one with authority here may set which of
    // them is this device's player.
    if (HasAuthority()) scores.localPlayerId = uniquePlayerId;
}

// A host sets a bot's fields before it is spawned, when no hook runs yet.
void BasePlayerController::UpdateStates() {
    // The same value is passed as old and new, since both handlers ignore the old one.
    OnSetCostumeInfo(jsonCostumeInfo, jsonCostumeInfo);
    OnPlayerSetName(playerName, playerName);
}

void BasePlayerController::OnPlayerSetName(const std::string&, const std::string& newName) {
    Log::Info("Player set name {}", newName);
    if (txtName) txtName->text = newName;
}

void BasePlayerController::OnSetCostumeInfo(const std::string&, const std::string& newSkin) {
    const auto characterCostumize = GetComponentInChildren<IngameCharacterCostumize>();
    // An empty costume leaves the model as it was wired.
    if (characterCostumize && !newSkin.empty()) characterCostumize->SetVisualFromJson(newSkin);
}

void BasePlayerController::ServerLoaded() {
    RpcPlayerReady(uniquePlayerId);
    GlobalGameManager::RoomController()->OnPlayerLoadingDone(*this);
}

void BasePlayerController::ShowLoaded(PlayerId uniqId) const {
    if (const auto& show = MatchHooks::Instance().showLoaded) show(uniqId);
}

Routine BasePlayerController::IEReady(float delayTime) {
    // With the hook unset there is no curtain to wait for, and only the delay remains.
    const auto& isDrawn = MatchHooks::Instance().isCurtainDrawn;
    while (isDrawn && isDrawn()) co_await EndOfFrame();
    co_await Seconds(delayTime);
    Log::Info("Client Ready");
    CmdReadyToPlay();
}

void BasePlayerController::ServerReady() {
    // Nobody can be ready before the preview, or one client could start the match while the others still load.
    const auto game = GlobalGameManager::GameController();
    // The order of the two tests matters. Outside the preview the first one returns before the
    // flag is touched, so an early call does not use it up. In the preview the first caller finds
    // false, sets it to true and goes on; the second finds true and returns. So the room
    // controller hears of one ready player, not of each.
    if (game->Phase() != MatchPhase::Preview || std::exchange(game->isFirstPlayerReady, true)) return;
    game->roomController->OnPlayerReady(*this);
}

void BasePlayerController::TakeOver(const Ref<NetworkIdentity>& target) const {
    // Authority passes to the connection whose command is being handled, not to this character's
    // owner as such.
    if (target) target->TransferAuthority(Sender());
}

void BasePlayerController::Announce(const std::string& content) const {
    if (const auto& announce = MatchHooks::Instance().announce) announce(content);
}

void BasePlayerController::ServerReplay() const {
    const auto& replay = MatchHooks::Instance().replay;
    // Counts only while the end board is up, and only from the server's own local connection, so a
    // remote client cannot restart the series for all.
    if (replay && NetworkManager::Singleton()->isAtEndGameLeaderBoard && Sender().IsLocal()) replay();
}

void BasePlayerController::OnPause(bool paused) {
    // Each device holds a copy of every character, so without this test one pause would be
    // reported once for each of them.
    if (HasAuthority()) ProcessWhenOnApplicationPause(paused);
}

void BasePlayerController::ProcessWhenOnApplicationPause(bool) {
    // Pausing and resuming send the same message, which does not say which of the two happened.
    NetworkClient::Instance().Send(OnPauseResumeMessage{uniquePlayerId});
}

void BasePlayerController::PlayerFinishGameAnalyticsProcess(GameEnum gameEnum, const EventParameters& param) {
    // Set with or without authority, because the spectating camera skips whoever has it set. The
    // event below is logged only where there is authority, so that one death is not counted by
    // every device.
    isPlayerFinish = true;
    if (HasAuthority()) CoreAnalytic::LogEvent(ModeEvents::Of(gameEnum).death, param);
}

void BasePlayerController::ShowNameTxt() const {
    // OnCreate hides the name, so it stays out of sight until this is called.
    if (txtName) txtName->Show();
}

void BasePlayerController::HideNameTxt() const {
    if (txtName) txtName->Hide();
}

void BasePlayerController::HideShadowWhenDie() const {
    if (shadowBlobObj) shadowBlobObj->Hide();
}

}  // namespace game::core
