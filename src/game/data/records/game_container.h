// The one record of a room: in the master's registry, the room lists, invites, fake rooms and cloud sessions.
#pragma once

#include "game/prelude.h"
#include "platform/cloud/protocol/game_sessions.h"
#include "platform/engine/describe.h"

namespace game::data {

// The cloud game session behind a room. Only its presence travels, so its description lists no field.
struct GameSession : cloud::GameSession {};
BOOST_DESCRIBE_STRUCT(GameSession, (), ())

struct GameContainer {
    // Stands in for a locked room's password wherever a stranger can read the record.
    static constexpr char kLockedMarker[] = "locked";

    std::string networkAddress;
    std::uint16_t networkPort = 0;
    std::string uniqueId;
    int connectionId = 0;  // on the master: the connection over which the room registered
    std::string sceneName;
    std::string roomName;
    std::string roomCode;
    int maxPlayers = 0;
    int minPlayers = 0;
    int currentPlayers = 0;  // bots included
    std::string password;
    std::string hostCostumeJson;
    std::string hostSkinSelected;  // of a fake room's host
    std::string hostName;
    std::string gameString;  // scene names joined by '.'
    int numBot = 0;
    std::optional<GameSession> gameSession;
    bool isFakeRoom = false;

    bool IsFull() const { return currentPlayers == maxPlayers; }
    // Makes a fake room look lively, with seats to spare.
    void UpdateNumPlayer() { currentPlayers = Random::Range(3, maxPlayers - 1); }
    std::vector<std::string> GetListGame() const;
    // What a phone shows at the door. Whoever has the code needs no password.
    const std::string& Credential() const { return roomCode.empty() ? password : roomCode; }
    // The record as a stranger may see it: a locked room's has the marker, and neither password nor code.
    GameContainer ForStrangers() const;
};
BOOST_DESCRIBE_STRUCT(GameContainer, (),
                      (networkAddress, networkPort, uniqueId, connectionId, sceneName, roomName, roomCode, maxPlayers,
                       minPlayers, currentPlayers, password, hostCostumeJson, hostSkinSelected, hostName, gameString,
                       numBot, gameSession, isFakeRoom))

}  // namespace game::data
