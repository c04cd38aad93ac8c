// Handles the room's messages, and takes the room from the press on start to the first game.
#pragma once

#include "game/core/match/listeners.h"
#include "game/foundation/singleton.h"
#include "game/room/messages/room_messages.h"
#include "platform/net/net.h"

namespace game::room {

// The section "room" of the operator's settings.
struct RoomSettings {
    static RoomSettings Current();

    bool debug = false;  // remote clients may end a game and add bots
};
BOOST_DESCRIBE_STRUCT(RoomSettings, (), (debug))

// It sits beside the manager.
class VadedNetworkFunction : public FastSingleton<VadedNetworkFunction> {
public:
    // The series' participants, for the ready screen. Empty until a series is announced.
    std::vector<PlayerWaitingInfoData> listPlayerWaitingData;

    // On the server.
    void BotHostStartgame();
    // A player has left the waiting room, perhaps just after the start.
    void OnPlayerDisconnect(PlayerId id);

    // The series is over, or will not take place.
    void Reset();

protected:
    void OnCreate() override;

private:
    void RegisterServerHandlers();
    void RegisterClientHandlers();

    void ServerReceiveStartGameMessage(NetworkConnection& sender, const StartGameMessage& request);
    void AnnounceSeries(RoomType roomType, std::vector<std::string> scenes);
    void ClientReceiveStartGameMessage(const StartGameMessage& message);
    void StartGameFromRoom();
    Routine IEStartAnimation();
    void StartGameOnServer() const;

    void ClientQuitWhenWaitingMessage(const PlayerQuitWhenWaitingMessage& message);
    void CheckClientQuitError();
    void RemoveFromReadyScreen(PlayerId id);
    void OnServerReceivedClientErrorMessage(NetworkConnection& sender, const ClientErrorMessage& report);

    std::set<PlayerId> listPlayerErrorId;  // each is handled once, however many report it
};

}  // namespace game::room
