/*
 * Filters game sessions down to the rooms a player can still join and rebuilds each as a
 * GameContainer. The maker's data is the base, the server's last report updates it, and the
 * session itself supplies address, port and id.
 */
#include "game/hosting/fleet/session_list.h"

#include "game/foundation/string_utils.h"
#include "game/room/state/room_additional_data.h"
#include "platform/cloud/protocol/messages.h"
#include "platform/engine/json_mapping.h"

namespace game::hosting {
namespace {

constexpr std::chrono::milliseconds kLongestLife = std::chrono::hours(10);

// The session's name is what its server last reported, and its data is the room as its maker asked for it.
std::optional<GameContainer> RoomOf(const cloud::GameSession& session) try {
    if (session.status != cloud::SessionStatus::ACTIVE) return std::nullopt;
    // Both sides are Unix milliseconds. At 12:00 a session created at 01:59 is dropped, and one
    // created at 02:01 stays.
    if (session.creationTime < cloud::UnixMilliseconds(Time::Utc()) - kLongestLife.count()) {
        Log::Error("Has Long Live Room");
        return std::nullopt;
    }
    const auto status = RoomAdditionalData::ParseRoomAdditionalData(session.name);
    if (!status) return std::nullopt;
    if (status->roomStatus == StringUtils::Room_Playing) {
        Log::Info("Room{} is playing", session.id);
        return std::nullopt;
    }

    // A JsonError from here ends in the function's catch, so unreadable data costs the list this
    // one room and not the others.
    auto room = ParseJson<GameContainer>(session.data, session.id);
    // An empty name or costume in the report means no change, so the maker's value stays.
    if (!status->newHostName.empty()) room.hostName = status->newHostName;
    if (!status->newHostCostumeJson.empty()) room.hostCostumeJson = status->newHostCostumeJson;
    // Bots count as players here: 3 players and 2 bots show as 5.
    room.currentPlayers = status->numPlayer + status->numBot;
    room.networkAddress = session.ipAddress;
    room.networkPort = session.port;
    room.gameSession = GameSession{session};
    room.uniqueId = session.id;
    room.isFakeRoom = false;
    return room;
} catch (const JsonError& error) {
    Log::Error("{}", error.what());
    return std::nullopt;
}

}  // namespace

std::vector<GameContainer> RoomsOf(const std::vector<cloud::GameSession>& sessions) {
    std::vector<GameContainer> rooms;
    for (const cloud::GameSession& session : sessions) {
        // Skipped sessions leave no gap, and the rest keep the order they came in.
        if (auto room = RoomOf(session)) rooms.push_back(std::move(*room));
    }
    return rooms;
}

}  // namespace game::hosting
