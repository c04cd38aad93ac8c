// What a room back-end does for the phone's room screens and for a room server.
#pragma once

#include "game/data/records/game_container.h"
#include "platform/engine/future.h"

namespace game::hosting {

// The master server, or the cloud's game-session service.
BOOST_DEFINE_ENUM_CLASS(DedicatedServerType, VANTOR, GAMELIFT)

// None when the back-end could not be read. A locked room has GameContainer::kLockedMarker for a password, and no code.
using RoomList = std::optional<std::vector<GameContainer>>;

// A create or a join starts under the busy popup, and ends in the waiting room or in a notice.
class IServerCommunication {
public:
    virtual ~IServerCommunication() = default;

    // The list goes to the switch's onShowListRoom.
    virtual void ShowListRoom(bool isClearOldList) = 0;
    // It always resolves, at once when there is no link.
    virtual Future<RoomList> GetListRoom() = 0;
    // Has a room server started, joins it and publishes the room's code.
    virtual void CreateRoom(const GameContainer& roomInfo) = 0;
    // Whether it can take a create now.
    virtual bool CanConnectToServer() const = 0;
    // Whether this device was given servers for it, answering or not. A game without them plays offline.
    virtual bool HasServers() const = 0;
    virtual void JoinGameSession(const GameSession& gameSession) = 0;
    virtual void JoinRoom(const GameContainer& roomInfo) = 0;
    virtual void JoinRoom(const std::string& sessionId, const std::string& ip, int port) = 0;

    // On a room server: the room's status, as a RoomAdditionalData text.
    virtual void UpdateGameSession(const std::string& additionalData) = 0;
};

}  // namespace game::hosting
