// The switch between the room back-ends. Every list, create and join of a phone goes through it, and so does a room
// server's status. See docs/hosting.md.
#pragma once

#include "game/foundation/singleton.h"
#include "game/hosting/switch/server_communication.h"
#include "game/room/state/room_additional_data.h"

namespace game::hosting {

// On a device that was not set up to reach a back-end (see BuildSetup), lists fail and only fake rooms can be joined.
class DedicatedServerCommunicationManager final : public Actor,
                                                  public IServerCommunication,
                                                  public SingletonDataClass<DedicatedServerCommunicationManager> {
public:
    DedicatedServerCommunicationManager();

    DedicatedServerType currServer = DedicatedServerType::VANTOR;
    // For the multiplayer panel. Fake rooms are not in it.
    Event<const RoomList&> onShowListRoom;

    // Adds a back-end, or replaces one.
    void SetCommunicator(DedicatedServerType serverType, std::unique_ptr<IServerCommunication> communicator);
    // Throws for a back-end that it does not have.
    void SetDedicatedServer(DedicatedServerType serverType, bool isClearOldList);

    void ShowListRoom(bool isClearOldList) override { Active().ShowListRoom(isClearOldList); }
    Future<RoomList> GetListRoom() override { return Active().GetListRoom(); }
    bool CanConnectToServer() const override { return Active().CanConnectToServer(); }
    bool HasServers() const override { return Active().HasServers(); }
    // The caller makes it the current room.
    void CreateRoom(const GameContainer& roomInfo) override;

    // Makes it the current room and joins it; a fake room is hosted on this phone. For a locked room of the list, put
    // what the player typed in `password`: the room's server judges it (VadedNetworkManager::onWrongPassword).
    void JoinRoom(const GameContainer& roomInfo) override;
    // The same for a record that has only a session's id, address and port, as a code or an invite gives.
    void JoinRoomGamelift(const GameContainer& roomInfo);
    void JoinRoom(const std::string& sessionId, const std::string& ip, int port) override;
    void JoinGameSession(const GameSession& gameSession) override { Active().JoinGameSession(gameSession); }

    void UpdateRoomAdditionalData(RoomAdditionalData status);

private:
    void UpdateGameSession(const std::string& additionalData) override { Active().UpdateGameSession(additionalData); }
    IServerCommunication& Active() const { return *communicators.at(currServer); }

    std::map<DedicatedServerType, std::unique_ptr<IServerCommunication>> communicators;
};

}  // namespace game::hosting
