/*
 * Builds a create request from a room's record, and checks a request against the limits on seats,
 * bots and text. The two steps are separate: SpawnRequestFor copies without checking, so a caller
 * who needs the limits calls FindFault as well.
 */
#include "game/hosting/protocol/room_request.h"

namespace game::hosting {
namespace {

constexpr int kFewestSeats = 2;
constexpr int kMostSeats = 6;

// A NUL would cut an argument short, and a line break would forge a log line.
bool IsControl(unsigned char letter) {
    // The parameter is unsigned so that UTF-8 bytes pass: 0xC3 is 195 here, but would be -61 as a
    // signed char and count as a control character.
    return letter < ' ';
}

}  // namespace

RequestSpawnStartMsg SpawnRequestFor(const GameContainer& room) {
    return {.HostName = room.hostName,
            .Password = room.password,
            .HostCostumeJson = room.hostCostumeJson,
            .RoomName = room.roomName,
            .RoomCode = room.roomCode,
            .MaxPlayers = room.maxPlayers,
            .GameString = room.gameString,
            .NumBot = room.numBot};
}

// Returns nullopt for an acceptable request. A room of 6 seats takes 0 to 5 bots.
std::optional<std::string> FindFault(const RequestSpawnStartMsg& request) {
    if (request.MaxPlayers < kFewestSeats || request.MaxPlayers > kMostSeats) return "a room has 2 to 6 seats";
    // One seat is its host's.
    if (request.NumBot < 0 || request.NumBot >= request.MaxPlayers) return "its bots do not fit its free seats";

    std::optional<std::string> fault;
    // Fields are picked by type, so the check names no field. Length is in bytes: 256 passes and
    // 257 does not. If several texts are at fault, the last one found is reported.
    ForEachWireField(request, [&]<class Field>(std::string_view name, const Field& text) {
        if constexpr (std::same_as<Field, std::string>) {
            if (text.size() > kLongestRoomText) fault = fmt::format("its {} is too long", name);
            if (std::ranges::any_of(text, IsControl)) fault = fmt::format("its {} has a control character", name);
        }
    });
    return fault;
}

}  // namespace game::hosting
