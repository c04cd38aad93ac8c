/*
 * Turns two fixed structures into stream bytes and back through one pair of templates, so the
 * public functions only choose the type. Encoding lets an exception pass to the caller, while
 * decoding logs it and returns nothing.
 */
#include "game/data/nrbf/data_seriaizer.h"

#include "game/data/nrbf/decoder.h"
#include "game/data/nrbf/encoder.h"

namespace game::data {
namespace {

template <class T>
DataSeriaizer::Bytes Serialize(const T& value) {
    // A new encoder for each value, because its graph keeps the nodes it has been given.
    const std::string bytes = nrbf::Encoder().Encode(value);
    return {bytes.begin(), bytes.end()};
}

// The bytes come from a peer, so a stream of the wrong thing is bad input like any other.
template <class T>
std::optional<T> Deserialize(std::span<const std::uint8_t> bytes) {
    try {
        // The constructor already parses the stream and checks its class names, so it has to stand
        // inside the try along with Decode.
        return nrbf::Decoder<T>({reinterpret_cast<const char*>(bytes.data()), bytes.size()}).Decode();
    } catch (const std::exception& error) {
        Log::Error("Deserialization failed: {}", error.what());
        return std::nullopt;
    }
}

}  // namespace

DataSeriaizer::Bytes DataSeriaizer::SerializeDictionary(const Points& points) {
    return Serialize(points);
}

std::optional<DataSeriaizer::Points> DataSeriaizer::DeserializeDictionary(std::span<const std::uint8_t> bytes) {
    return Deserialize<Points>(bytes);
}

DataSeriaizer::Bytes DataSeriaizer::SerializeListRoomSlotData(const std::vector<RoomSlotData>& slots) {
    return Serialize(slots);
}

std::optional<std::vector<RoomSlotData>> DataSeriaizer::DeserializeListRoomSlotData(
    std::span<const std::uint8_t> bytes) {
    return Deserialize<std::vector<RoomSlotData>>(bytes);
}

}  // namespace game::data
