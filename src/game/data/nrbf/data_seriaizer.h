// The two structures that travel inside remote calls as opaque bytes.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "game/data/records/room_slot_data.h"

namespace game::data {

// Decoding gives nothing, with a log line, for bytes that are not the expected stream.
struct DataSeriaizer {
    using Bytes = std::vector<std::uint8_t>;
    // A participant's unique id and points, first place first.
    using Points = OrderedMap<std::uint32_t, int>;

    static Bytes SerializeDictionary(const Points& points);
    static std::optional<Points> DeserializeDictionary(std::span<const std::uint8_t> bytes);

    static Bytes SerializeListRoomSlotData(const std::vector<RoomSlotData>& slots);
    static std::optional<std::vector<RoomSlotData>> DeserializeListRoomSlotData(std::span<const std::uint8_t> bytes);
};

}  // namespace game::data
