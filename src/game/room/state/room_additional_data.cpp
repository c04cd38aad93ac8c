/*
 * Packs a room's status into one line of label and value pairs joined by dots, and reads it back
 * by position, so the order of the pairs is the format.
 */
#include "game/room/state/room_additional_data.h"

#include <charconv>

#include "game/foundation/unicode.h"
#include "game/prelude.h"

namespace game::room {
namespace {

constexpr char SEPARETE_CHARACTER = '.';

std::string Token(std::string value) {
    // A dot left inside a value would shift all tokens after it. The change is one-way: "a.b" is
    // read back as "a_b".
    std::ranges::replace(value, SEPARETE_CHARACTER, '_');
    return value;
}

bool ParseCount(std::string_view token, int& count) {
    const auto [end, error] = std::from_chars(token.begin(), token.end(), count);
    // The number must fill the whole token: "3x" stops at the x and is refused.
    return error == std::errc{} && end == token.end();
}

}  // namespace

std::string RoomAdditionalData::ConvertToString() const {
    return fmt::format("NUMPLAYER.{}.NUMBOT.{}.HOSTNAME.{}.HOSTCOSTUMEJSON.{}.RoomStatus.{}", numPlayer, numBot,
                       Token(newHostName), Token(newHostCostumeJson), roomStatus);
}

std::optional<RoomAdditionalData> RoomAdditionalData::ParseRoomAdditionalData(const std::string& text) {
    const std::vector<std::string> tokens = Split(text, SEPARETE_CHARACTER);

    RoomAdditionalData status;
    // Five labels and five values make ten tokens. The values sit at the odd positions, and the
    // labels are not compared.
    const bool complete = tokens.size() >= 10;
    if (complete && ParseCount(tokens[1], status.numPlayer) && ParseCount(tokens[3], status.numBot)) {
        return RoomAdditionalData{status.numPlayer, status.numBot, tokens[5], tokens[7], tokens[9]};
    }
    Log::Info("Exception when parse room additional data {}, exception: {}", text,
              complete ? "a count is no number" : "too few tokens");
    return std::nullopt;
}

}  // namespace game::room
