// The record reader is given anything at all as a file or as a remote call's bytes. What it accepts must survive
// being written and read again.
#include <cstring>

#include "game/data/local/core_data.h"
#include "game/data/local/file_helper.h"
#include "game/data/nrbf/data_seriaizer.h"

using namespace game;

namespace {

template <class T>
std::string Encode(const T& value) {
    if constexpr (Record<T>) {
        return nrbf::Encoder(kRecordClasses).EncodeAsTable(value);
    } else {
        return nrbf::Encoder().Encode(value);
    }
}

template <class T>
T Decode(std::string_view bytes) {
    if constexpr (Record<T>) {
        T record;
        nrbf::Decoder<T>(bytes, kRecordClasses).DecodeTable(record);
        return record;
    } else {
        return nrbf::Decoder<T>(bytes).Decode();
    }
}

template <class T>
void Check(std::string_view bytes) {
    std::string written;
    try {
        written = Encode(Decode<T>(bytes));
    } catch (const nrbf::FormatError&) {
        return;
    } catch (const std::invalid_argument&) {
        return;
    }
    constexpr std::size_t kSurelyWithinBounds = 32 << 10;
    if (written.size() < kSurelyWithinBounds && Encode(Decode<T>(written)) != written) std::abort();
}

std::vector<std::string> SoundStreams() {
    PlayerData player;
    player.friendListDatas.resize(2);
    PlayerUnlockedDatas unlocks;
    unlocks.adsCountWatchedSkin = {{"1", 2}, {"3", 4}};
    unlocks.UnlockEmotion("EMO_OK");
    return {Encode(player), Encode(unlocks), Encode(GlobalData{}), Encode(DataSeriaizer::Points{{1, 13}, {2, 8}}),
            Encode(std::vector<RoomSlotData>(2))};
}

}  // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

// Chance would take long to spell the class names, so now and then it starts again from a sound stream.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    static const std::vector<std::string> streams = SoundStreams();
    if (const std::size_t pick = seed % 100; pick < streams.size()) {
        size = std::min(streams[pick].size(), maxSize);
        std::memcpy(data, streams[pick].data(), size);
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Check<PlayerData>(bytes);
    Check<PlayerUnlockedDatas>(bytes);
    Check<GlobalData>(bytes);
    Check<DataSeriaizer::Points>(bytes);
    Check<std::vector<RoomSlotData>>(bytes);
    return 0;
}
