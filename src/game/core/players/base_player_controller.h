// The root of every character in a match, player or bot: who it is, and the hooks through which a mode adds its rules.
#pragma once

#include "game/core/animation/player_animator_controller.h"
#include "game/core/config/input_config.h"
#include "game/core/match/base_game_controller.h"
#include "game/data/analytics/core_analytic.h"
#include "platform/ui/text.h"

namespace game::core {

class BaseBotController;
class PlayerAudioController;
struct Seat;

// Marks the name of this device's player.
inline constexpr Color kLocalPlayerColor = Color::Hex(0xFFD23F);

class BasePlayerController : public NetworkBehaviour, public IGameSession {
public:
    // Race modes score a finisher as this less the seconds taken.
    static constexpr float MAX_SCORE_VALUE = 10000;

    Command<std::string, PlayerId> CmdSetNameAndUniqueId{this, "CmdSetNameAndUniqueId",
                                                         &BasePlayerController::SetNameAndUniqueId};
    Command<std::string> CmdSetAvatarIndex{this, "CmdSetAvatarIndex", Setter(avatarIndex)};
    Command<std::string> CmdSetFirebaseId{this, "CmdSetFirebaseId", Setter(firebaseId)};
    Command<std::string> CmdSetCostume{this, "CmdSetCostume", Setter(jsonCostumeInfo)};
    Command<std::string> CmdNotifyCostumeInfo{this, "CmdNotifyCostumeInfo", Setter(jsonCostumeInfo)};

    // Two handshakes: "loaded" closes the ready screen, and "ready" follows the map preview.
    Command<> CmdPlayerReadyToHideLoadingCanvas{this, "CmdPlayerReadyToHideLoadingCanvas",
                                                &BasePlayerController::ServerLoaded};
    Rpc<PlayerId> RpcPlayerReady{this, "RpcPlayerReady", Skip::Nobody, &BasePlayerController::ShowLoaded};
    Rpc<MatchPhase> RpcCatchUp{this, "RpcCatchUp", Skip::AllButOwner,
                               [](MatchPhase phase) { GlobalGameManager::GameController()->CatchUp(phase); }};
    Command<> CmdReadyToPlay{this, "CmdReadyToPlay", &BasePlayerController::ServerReady};

    Command<Ref<NetworkIdentity>> CmdRequestAuthority{this, "CmdRequestAuthority", &BasePlayerController::TakeOver};
    Command<Ref<NetworkIdentity>, Ref<NetworkIdentity>> CommandSetAuthority{
        this, "CommandSetAuthority", [this](const auto& target, const auto& player) {
            if (player == Identity()) TakeOver(target);
        }};
    Command<std::string> CommandAnnounce{this, "CommandAnnounce",
                                         [this](const auto& content) { RpcAnnounce(content); }};
    Rpc<std::string> RpcAnnounce{this, "RpcAnnounce", Skip::Nobody, &BasePlayerController::Announce};
    Command<> CmdReplay{this, "CmdReplay", &BasePlayerController::ServerReplay};

    Synced<std::string> firebaseId{this};
    Synced<std::string> playerName{this, &BasePlayerController::OnPlayerSetName};
    Synced<std::string> avatarIndex{this};
    Synced<PlayerId> uniquePlayerId{this};
    Synced<std::string> jsonCostumeInfo{this, &BasePlayerController::OnSetCostumeInfo};  // the skin's id
    Synced<int> visualScore{this, &BasePlayerController::UpdateScoreUI};
    Synced<bool> isPlayerFinish{this};  // it reached the goal, died or was eliminated

    // Finds the optional parts that a character made from the prefab "match/participant" has, and adds its model's
    // and its sounds' components. For a mode's template, after it has added its player controller.
    void WireParts();

    Ref<Text> txtName;
    Ref<Object> playerIndicator;  // the ring: on the local player's character, or on the one that its camera follows
    Ref<Object> youTag;           // only ever on the local player's character, or on its ghost
    Ref<Object> shadowBlobObj;
    Ref<Object> smoke;
    Color localPlayerColor = kLocalPlayerColor;
    Color otherPlayerColor;
    InputConfig inputConfig;

    Ref<PlayerAnimatorController> playerAnimatorController;
    Ref<PlayerAudioController> playerAudioController;
    Ref<BaseBotController> botController;  // absent for a person

    // The mode's result, by which the server ranks: higher is better.
    float convertedGameScore = 0;
    // It stopped on this client: the participant left, or this device did.
    Event<> OnClientDisconnect;

    bool IsBot() const { return static_cast<bool>(botController); }
    // This device moves it and judges it: the owner for a person, the server for a bot.
    bool IsControlledHere() const { return IsBot() ? IsServer() : HasAuthority(); }

    // Sets `convertedGameScore`.
    virtual void CalculateScore() = 0;
    void GameSessionStart() override { ShowNameTxt(); }
    void GameSessionEnd() override {}
    // A camera has begun or ceased to follow it.
    virtual void SetFollowingCharacter(bool /*isFollowing*/) {}
    virtual bool CanPressButton() const { return true; }
    virtual EventParameters InduceDataForEndStatusEvent() const { return {}; }
    // On the owner, for a pause and for a resume alike.
    virtual void ProcessWhenOnApplicationPause(bool isPaused);

    // Reports ready `delayTime` seconds after the ready screen has closed.
    void ClientReadyDelay(float delayTime) { StartRoutine(IEReady(delayTime)); }
    // Only an object that is declared transferable is handed over.
    void RequestAuthority(const Object& target) { CmdRequestAuthority(target.GetComponent<NetworkIdentity>()); }
    void OnPlayerQuit() { CommandAnnounce(playerName.Get() + " has quit"); }
    // Marks it finished, and on its owner logs the mode's death event.
    void PlayerFinishGameAnalyticsProcess(GameEnum gameEnum, const EventParameters& param);

    void ShowNameTxt() const;
    void HideNameTxt() const;
    void HideShadowWhenDie() const;

protected:
    // Overrides call these first.
    void OnCreate() override;
    void OnStartServer() override;
    void OnStartClient() override;
    void OnStartLocalPlayer() override;
    void OnStart() override;
    void OnStopClient() override { OnClientDisconnect(); }
    void OnPause(bool paused) override;

    virtual void OnPlayerSetName(const std::string& oldName, const std::string& newName);
    virtual void OnSetCostumeInfo(const std::string& oldSkin, const std::string& newSkin);
    virtual void UpdateScoreUI(int /*oldScore*/, int /*newScore*/) {}

private:
    static std::function<void(std::string)> Setter(Synced<std::string>& field) {
        return [&field](std::string value) { field = std::move(value); };
    }

    void JoinRoom();
    std::optional<Seat> OwnersSeat() const;
    static std::optional<Seat> OwnSeat();
    void SetNameAndUniqueId(const std::string& newPlayerName, PlayerId claimedId);
    void SetNameForMyPlayer();
    void SetAvatarIndexForMyPlayer();
    Routine IERegisterWithPlayerDataTracker();
    void RegisterWithPlayerDataTracker() const;
    void UpdateStates();
    void ShowYouTag() const;

    void ServerLoaded();
    void ShowLoaded(PlayerId uniqId) const;
    Routine IEReady(float delayTime);
    void ServerReady();
    void TakeOver(const Ref<NetworkIdentity>& target) const;
    void Announce(const std::string& content) const;
    void ServerReplay() const;
};

}  // namespace game::core
