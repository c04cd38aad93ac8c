// The room back-end on which a room is a game session of the cloud. See docs/game-sessions.md.
#pragma once

#include "game/hosting/fleet/game_lift_client.h"
#include "game/hosting/switch/server_communication.h"

namespace game::hosting {

class GameLiftServerCommunicator final : public Actor, public IServerCommunication {
public:
    void ShowListRoom(bool isClearOldList) override;
    Future<RoomList> GetListRoom() override;
    void CreateRoom(const GameContainer& roomInfo) override;
    // From the first search that is answered.
    bool CanConnectToServer() const override { return canConnectToServer; }
    // The sessions are the back-end's.
    bool HasServers() const override;
    void JoinGameSession(const GameSession& gameSession) override;
    void JoinRoom(const GameContainer& roomInfo) override;
    void JoinRoom(const std::string& sessionId, const std::string& ip, int port) override;
    void UpdateGameSession(const std::string& additionalData) override;

    // Null until the remote configuration has loaded, and while that names no usable fleet.
    const GameLiftClient* Client();

private:
    Task<RoomList> ReadListRoom();
    Routine CreateRoomByPlacement(GameContainer roomInfo);
    Routine IEJoin(std::string sessionId, std::string ip, std::uint16_t port);

    std::optional<GameLiftClient> gameLiftClient;
    bool canConnectToServer = false;
};

}  // namespace game::hosting
