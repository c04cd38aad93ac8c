// Keeps a match's books: who is present, who has loaded, who has finished. It sits beside the game controller.
#pragma once

#include "game/core/match/match_messages.h"
#include "game/core/match/observers.h"
#include "game/core/match/ranking.h"
#include "game/core/players/base_player_controller.h"
#include "platform/ui/text.h"

namespace game::core {

class BaseBotController;
struct BotData;
class CountDownClockController;

class BaseRoomController : public BaseGameControllerObserver, public IPlayerConnectionStateListener {
public:
    static constexpr int MAX_PLAYER = 6;
    // Seconds after which a match starts without those who have not loaded it.
    static constexpr float kLoadingTimeOut = 30;

    bool isSurvivalRoom = false;  // a finish is announced as a death
    EndRule endRule = EndRule::Never;
    Ref<Text> txtCountPlayer;  // may be absent

    Ref<BasePlayerController> localPlayer;
    std::vector<Ref<BaseBotController>> listBot;  // on the server
    int numPlayerNotFinished = 0;                 // lowered only on the server

    // The players and bots that are here at this moment, in the order they joined. Ask again rather than keep it.
    template <class T = BasePlayerController>
    std::vector<Ref<T>> Participants() const {
        std::vector<Ref<T>> present;
        for (const auto& player : listPlayerController) {
            if (Ref<T> typed = player.template As<T>()) present.push_back(std::move(typed));
        }
        return present;
    }
    template <class T = BasePlayerController>
    Ref<T> FindParticipant(PlayerId id) const {
        for (const auto& player : listPlayerController) {
            if (player && player->uniquePlayerId == id) return player.template As<T>();
        }
        return nullptr;
    }
    // The first of those still playing.
    template <class T = BasePlayerController>
    Ref<T> GetPlayerNotFinished() const {
        const auto found = std::ranges::find_if(listPlayerController, IsPlaying);
        return found == listPlayerController.end() ? nullptr : found->template As<T>();
    }

    int GetNumPlayerNotFinished() const;
    bool IsAllPlayerDie() const { return GetNumPlayerNotFinished() == 0; }
    // One is left, or none.
    bool CheckEndGame() const { return GetNumPlayerNotFinished() <= 1; }
    bool IsEndGame(bool isEndGameIfOnly1PlayerLeft) const;

    // On every device.
    virtual void OnPlayerJoinRoom(BasePlayerController& player);
    void OnPlayerDisconnected(PlayerId playerId, const std::string& playerName) override;
    void UpdateTxtCountPlayer() const;
    void HideAllPlayers() const;
    void GameSessionStart() override {}
    void GameSessionEnd() override {}

    // On the server.
    void OnPlayerLoadingDone(BasePlayerController& player);
    bool IsAllPlayerLoadingDone() const;
    void CheckToStartGameWhenTimeout();
    // The match's first ready report.
    virtual void OnPlayerReady(BasePlayerController& player);
    // The participant finished, died or was eliminated: counted once, and the match ends if `endRule` says so.
    virtual void OnPlayerCompleteGame(BasePlayerController& player);
    // The match ends when the clock runs out.
    void EndWhenTheTimeIsUp(CountDownClockController& clock);
    virtual void OnClientDissconnected(PlayerId id);
    virtual void OnPlayerPaused(PlayerId id);
    virtual void OnPlayerResumed(PlayerId id);
    void PlayersCalculateScore() const;
    void SendNotification(NotificationType type, const std::string& playerName) const;

protected:
    void OnCreate() override;
    void RegisterWithGameController(BaseGameController& game) override;

    // Makes the bot's character, which the caller spawns. Absent when the game has no bot template.
    virtual Ref<Object> SpawnBot(const BotData& bot);

private:
    static bool IsPlaying(const Ref<BasePlayerController>& player) { return player && !player->isPlayerFinish; }

    void CheckToHideLoadingCanvas();
    void ForceHideLoadingCanvas();
    void SpawnAllBotPlayer();
    bool RemoveParticipant(PlayerId id);

    std::vector<Ref<BasePlayerController>> listPlayerController;
    std::set<PlayerId> listPlayerLoadingDone;
    std::set<PlayerId> listPlayerFinishGame;
    std::set<PlayerId> listPlayerPausing;
    bool hasHideLoadingCanvas = false;
};

}  // namespace game::core
