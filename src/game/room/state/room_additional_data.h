// A room's status as the text that names its cloud game session, from which phones list it without joining.
#pragma once

#include <optional>
#include <string>

namespace game::room {

struct RoomAdditionalData {
    // None, with a log line, for a text that is no status.
    static std::optional<RoomAdditionalData> ParseRoomAdditionalData(const std::string& text);
    // "NUMPLAYER.2.NUMBOT.3.HOSTNAME.Pip.HOSTCOSTUMEJSON.100.RoomStatus.Waiting". A '.' in a value becomes '_'.
    std::string ConvertToString() const;

    bool operator==(const RoomAdditionalData&) const = default;

    int numPlayer = 0;
    int numBot = 0;
    std::string newHostName;
    std::string newHostCostumeJson;
    std::string roomStatus;
};

}  // namespace game::room
