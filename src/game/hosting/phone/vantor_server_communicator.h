// The master server as a room back-end.
#pragma once

#include "game/hosting/switch/server_communication.h"

namespace game::hosting {

class VanTorServerCommunicator final : public IServerCommunication {
public:
    void ShowListRoom(bool /*isClearOldList*/) override { GetListRoom(); }
    Future<RoomList> GetListRoom() override;
    void CreateRoom(const GameContainer& roomInfo) override;
    bool CanConnectToServer() const override;
    bool HasServers() const override;
    void JoinRoom(const GameContainer& roomInfo) override;

    // It knows no game sessions. The master hears of a room's status from GameRegistration.
    void JoinGameSession(const GameSession&) override;
    void JoinRoom(const std::string& sessionId, const std::string& ip, int port) override;
    void UpdateGameSession(const std::string&) override { Log::Info("Server type: Vantor"); }
};

}  // namespace game::hosting
