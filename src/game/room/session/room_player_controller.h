// A person's seat in the room: who they are, from their arrival until they leave.
#pragma once

#include "game/core/animation/play_animation_on_click_controller.h"
#include "game/core/match/listeners.h"
#include "game/data/records/room_slot_data.h"
#include "platform/net/session/network_room_player.h"

namespace game::room {

class RoomPlayerController : public NetworkRoomPlayer {
public:
    // The name, the skin, the costume, the id and the avatar.
    Command<std::string, std::string, std::string, PlayerId, std::string> CommandNewPlayerJoined{
        this, "CommandNewPlayerJoined", &RoomPlayerController::TakeSeat};
    Command<PlayerId, std::vector<float>> CmdAddGamePoints{this, "CmdAddGamePoints",
                                                           &RoomPlayerController::AddGamePoints};
    Command<> CommandClearListGame{this, "CommandClearListGame", &RoomPlayerController::ClearListGame};
    Command<std::string> CommandSendListGameToServerVaded{this, "CommandSendListGameToServerVaded",
                                                          &RoomPlayerController::SyncGameString};
    Command<std::string> CommandPlayMainMenuAnimation{this, "CommandPlayMainMenuAnimation",
                                                      [this](const auto& anim) { RpcPlayAnimation(anim); }};
    Rpc<std::string> RpcPlayAnimation{this, "RpcPlayAnimation", Skip::Nobody, &RoomPlayerController::PlayAnimation};

    Synced<std::string> avatarID{this};
    Synced<bool> isHost{this};
    Synced<std::string> playerName{this};
    Synced<PlayerId> uniquePlayerId{this};  // its network id, which the server gives it

    std::vector<float> listGamePoints;  // on the server: its owner's pick weights

    RoomSlotData GetDataForRoomSlot() const;
    // For a tap on one's own character.
    void PlayAnim();

    void ProcessExitRoom() override;
    void OnClientBackToRoom() override;

protected:
    void OnStartServer() override { uniquePlayerId = GetNetId(); }
    void OnStartClient() override;
    void OnStartLocalPlayer() override;
    void OnStart() override;
    void OnStopServer() override;

private:
    Routine IEArrive();
    Routine IEReturn();
    void TakePlaceInLocalRoom();
    void SendListGameToServerVaded();

    void TakeSeat(const std::string& newPlayerName, const std::string& skinId, const std::string& costumeString,
                  PlayerId claimedId, const std::string& newAvatarID);
    void AddGamePoints(PlayerId claimedId, std::vector<float> gamePoints);
    bool MayChooseGames() const;
    void ClearListGame() const;
    void SyncGameString(const std::string& gameString) const;
    void PlayAnimation(const std::string& anim) const;

    MenuAnimationPicker animations;
};

}  // namespace game::room
