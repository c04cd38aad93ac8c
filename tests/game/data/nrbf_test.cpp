/*
 * Checks the binary record format in both directions, byte for byte. Raw and the helpers built on
 * it spell out streams by hand, independently of the encoder, while FileOf and RecordOf run the
 * real encoder and decoder. Hand-made streams serve as the expected output and as foreign, damaged
 * or hostile input. The last tests cover the byte arrays of DataSeriaizer, which reports bad input
 * with an empty result and a log line instead of an exception.
 */
#include <gmock/gmock.h>

#include "game/data/local/core_data.h"
#include "game/data/local/file_helper.h"
#include "game/data/nrbf/data_seriaizer.h"
#include "support/test_device.h"

namespace game::data {
namespace {

using testing::HasSubstr;
using testing::Not;

// Spells out a stream by hand. A char is one byte, and a text has its length before it.
template <class... Parts>
std::string Raw(const Parts&... parts) {
    std::string bytes;
    const auto append = [&]<class Part>(const Part& part) {
        // The type of an argument sets its width: '\0' adds one byte, 0 adds four. Numbers are
        // copied as they lie in memory.
        if constexpr (std::is_arithmetic_v<Part>) {
            bytes.append(reinterpret_cast<const char*>(&part), sizeof part);
        } else {
            const std::string_view text = part;
            // The length takes seven bits a byte, lowest first, with the top bit set when more
            // follows. 300 becomes AC 02. Two bytes reach up to 16,383, so longer texts don't fit
            // this helper.
            if (text.size() > 127)
                bytes += {static_cast<char>(text.size() | 0x80), static_cast<char>(text.size() >> 7)};
            if (text.size() <= 127) bytes += static_cast<char>(text.size());
            bytes += text;
        }
    };
    (append(parts), ...);
    return bytes;
}

const std::string kHeader = Raw('\0', 1, -1, 1, 0);
const std::string kEnd = Raw('\x0B');

// Keys and Values are mere references to the ids 2 and 3, so the caller has to append those two
// arrays next.
std::string TableHead(int entries, int hashSize) {
    return kHeader + Raw('\4', 1, "System.Collections.Hashtable", 7, "LoadFactor", "Version", "Comparer") +
           Raw("HashCodeProvider", "HashSize", "Keys", "Values", '\0', '\0', '\3', '\3', '\0', '\5', '\5') +
           Raw('\x0B', '\x08', "System.Collections.IComparer", "System.Collections.IHashCodeProvider", '\x08') +
           Raw(0.72f, entries, '\x0A', '\x0A', hashSize, '\x09', 2, '\x09', 3);
}

std::string TableOf(std::string_view key, const std::string& value) {
    // The key takes id 4, so a value that needs ids should count from 5. The value is already
    // encoded and is joined outside Raw, which would put a length before it.
    return TableHead(1, 3) + Raw('\x10', 2, 1, '\6', 4, key, '\x10', 3, 1) + value + kEnd;
}

template <class T>
std::string FileOf(const T& record) {
    return nrbf::Encoder(kRecordClasses).EncodeAsTable(record);
}

template <class T>
T RecordOf(const std::string& bytes) {
    // Decoding starts from a default record, so fields that the stream lacks keep their defaults.
    T record;
    nrbf::Decoder<T>(bytes, kRecordClasses).DecodeTable(record);
    return record;
}

std::string AsText(const DataSeriaizer::Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

// The two equal texts show that a repeated text is written once and then referred to, and the
// purse shows how a nested record is stored.
struct Sample {
    std::string first = "same";
    int count = 5;
    std::string second = "same";
    CurrencyData purse;
};
// Gives the encoder the field names and the order in which they are written.
BOOST_DESCRIBE_STRUCT(Sample, (), (first, count, second, purse))

TEST(RecordFormat, ARecordIsATableOfItsFieldsByteForByte) {
    const std::string keys = Raw('\x10', 2, 4, '\6', 4, "first", '\6', 5, "count", '\6', 6, "second", '\6', 7, "purse");
    // The second text is just a reference to id 8, the first one. The purse is a reference to id
    // 9, whose content follows after the array.
    const std::string values = Raw('\x10', 3, 4, '\6', 8, "same", '\x08', '\x08', 5, '\x09', 8, '\x09', 9);
    const std::string purse = Raw('\x0C', 10, nrbf::kGameLibrary) +
                              Raw('\5', 9, "Wexmoor.Wexframe.Scripts.Core.Global.Data.CurrencyData", 3, "coin") +
                              Raw("stamina", "diamon", '\0', '\0', '\0', '\x08', '\x08', '\x08', 10, 0, 20, 0);
    EXPECT_EQ(FileOf(Sample{}), TableHead(4, 7) + keys + values + purse + kEnd);
}

TEST(RecordFormat, TablesListsAndMapsHaveTheirPublishedSizes) {
    // The hash sizes follow from the load factor 0.72: 7 slots take 5 entries, 17 take 12 and 37
    // take 26. So 3 entries get 7 slots, 9 get 17 and 16 get 37.
    EXPECT_TRUE(FileOf(GlobalData{}).starts_with(TableHead(16, 37)));
    EXPECT_THAT(FileOf(GlobalData{}), Not(HasSubstr(nrbf::kGameLibrary)));
    EXPECT_TRUE(FileOf(PlayerData{}).starts_with(TableHead(9, 17)));

    const std::string unlocks = FileOf(PlayerUnlockedDatas{});
    EXPECT_TRUE(unlocks.starts_with(TableHead(3, 7)));
    EXPECT_THAT(unlocks, Not(HasSubstr("KeyValuePairs")));
    // A list with one item is stored with 4 slots: the text "0" and a run of 3 empty ones.
    EXPECT_THAT(unlocks, HasSubstr(Raw('\x11', 10, 4, '\6', 13, "0", '\x0D', '\3')));
}

TEST(RecordFormat, EveryKindOfFieldSurvives) {
    PlayerData player("ana", 7);
    player.playerProgressData.experience = 2.5f;
    // An emptied list has to come back empty and not as the default list that the decoder starts
    // from.
    player.playerEmoData.emotionEquipped.clear();
    // Longer than 127 bytes, so its length needs a second byte.
    player.playerSelectedSkin = std::string(300, 'x');
    for (int i = 0; i < 600; ++i)
        player.AddFriendData({std::to_string(i), {"A", "Bảo", i, FriendStatus::ACCEPTED, -1}});
    EXPECT_EQ(ToJson(RecordOf<PlayerData>(FileOf(player))), ToJson(player));

    PlayerUnlockedDatas unlocks;
    unlocks.adsCountWatchedSkin = {{"7", 2}, {"0", 1}};
    unlocks.UnlockEmotion("EMO_OK");
    const auto loaded = RecordOf<PlayerUnlockedDatas>(FileOf(unlocks));
    EXPECT_EQ(ToJson(loaded), ToJson(unlocks));
    // Compared on its own, as equal JSON does not prove that the map is equal: a guest's JSON
    // names the two unlock lists alone.
    EXPECT_EQ(loaded.adsCountWatchedSkin, unlocks.adsCountWatchedSkin);
}

TEST(RecordFormat, AFileFromAnotherBuildLoadsWhatFits) {
    // An unknown field is skipped. Below, the text "3" becomes the number 3 and a 16-bit 12
    // becomes the text "12", but a text can't become a whole record and throws an error of a
    // different type than a malformed stream does.
    EXPECT_EQ(ToJson(RecordOf<PlayerData>(TableOf("petName", Raw('\6', 5, "Rex")))), ToJson(PlayerData{}));
    EXPECT_EQ(RecordOf<PlayerData>(TableOf("renameTimeCount", Raw('\6', 5, "3"))).renameTimeCount, 3);
    EXPECT_EQ(RecordOf<PlayerData>(TableOf("avatarID", Raw('\x08', '\x07', std::int16_t{12}))).avatarID, "12");
    EXPECT_THROW(RecordOf<PlayerData>(TableOf("currencyData", Raw('\6', 5, "3"))), std::invalid_argument);
}

TEST(RecordFormat, HostileStreamsAreRefused) {
    std::string nested;
    // 995 arrays, each holding the next, must run into a limit on depth.
    for (int id = 5; id < 1000; ++id) nested += Raw('\x10', id, 1);
    std::string nulls = Raw('\x10', 5, 100);
    // 100 arrays of 60,000 empty slots ask for 6 million slots in about 1,400 bytes. No single
    // array is huge, so a limit on each one alone would not stop them.
    for (int id = 6; id < 106; ++id) nulls += Raw('\x10', id, 60'000, '\x0E', 60'000);

    // The values sit in an otherwise well-formed table, so the refusal is due to them. Id 4 counts
    // as used twice because the key already has it, and the huge text claims a length of
    // 2,147,483,647.
    const std::pair<const char*, std::string> cases[] = {
        {"a system class that runs things", Raw('\4', 5, "System.Diagnostics.Process", 1, "path", '\1', '\x0A')},
        {"a class of ours that is no record", Raw('\5', 5, "Launcher", 0, 2)},
        {"a reference to nothing", Raw('\x09', 99)},
        {"an id used twice", Raw('\6', 4, "again")},
        {"a class never described", Raw('\1', 5, 77)},
        {"a negative length", Raw('\x10', 5, -1)},
        {"a huge array", Raw('\x0F', 5, INT32_MAX, '\x08')},
        {"a huge text", Raw('\6', 5, -1, '\x07')},
        {"more nulls than slots", Raw('\x10', 5, 2, '\x0D', '\3')},
        {"endless nesting", nested + Raw('\x0A')},
        {"nulls that fill the memory", nulls},
    };
    for (const auto& [what, value] : cases) {
        EXPECT_THROW(RecordOf<PlayerData>(TableOf("extra", value)), nrbf::FormatError) << what;
    }
    const std::string whole = FileOf(PlayerData{});
    // Tries every shorter beginning of a valid file, from no bytes up to the one that lacks just
    // the end mark.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        EXPECT_THROW(RecordOf<PlayerData>(whole.substr(0, length)), nrbf::FormatError) << length;
    }
}

using ByteArrays = support::DeviceTest;

TEST_F(ByteArrays, PointsKeepTheirOrder) {
    // The keys are not in ascending order, so sorting would show. The first is too large for a
    // signed 32-bit number, and one value is negative.
    const DataSeriaizer::Points points{{4'000'000'000, 13}, {101, 8}, {7, -5}};
    const auto bytes = DataSeriaizer::SerializeDictionary(points);
    EXPECT_EQ(DataSeriaizer::DeserializeDictionary(bytes), points);
    EXPECT_TRUE(AsText(bytes).ends_with(Raw("key", "value", '\0', '\0', '\x0F', '\x08', 4'000'000'000u, 13) +
                                        Raw('\1', -5, -4, 101, 8, '\1', -6, -4, 7, -5) + kEnd));
    // An empty dictionary still encodes to a stream and decodes to an empty one, whereas an input
    // of no bytes is an error.
    EXPECT_EQ(DataSeriaizer::DeserializeDictionary(DataSeriaizer::SerializeDictionary({})), DataSeriaizer::Points{});
}

TEST_F(ByteArrays, SlotsTravelAsAListWithSpareRoom) {
    const std::vector<RoomSlotData> slots{{1, "003", "AVATAR_A", "Ana", true, false, true, 0},
                                          {100, "003", "", "Bot", false, true, false, 5}};
    const auto bytes = DataSeriaizer::SerializeListRoomSlotData(slots);
    EXPECT_EQ(DataSeriaizer::DeserializeListRoomSlotData(bytes), slots);
    EXPECT_TRUE(AsText(bytes).starts_with(kHeader + Raw('\x0C', 2)));
    // Two slots travel in an array of 4: references to 4 and 5, then a run of 2 empty places.
    EXPECT_THAT(AsText(bytes),
                HasSubstr(Raw('\7', 3, '\0', 1, 4, '\4', "RoomSlotData", 2, '\x09', 4, '\x09', 5, '\x0D', '\2')));
}

TEST_F(ByteArrays, AnythingElseDecodesToNothing) {
    auto truncated = DataSeriaizer::SerializeDictionary({{1, 2}});
    // Still a whole stream at this point, but of the wrong kind. The next two inputs lack the last
    // byte and hold nothing, which makes three logged failures.
    EXPECT_FALSE(DataSeriaizer::DeserializeListRoomSlotData(truncated));
    truncated.pop_back();
    EXPECT_FALSE(DataSeriaizer::DeserializeDictionary(truncated));
    EXPECT_FALSE(DataSeriaizer::DeserializeDictionary({}));
    EXPECT_EQ(device.Logged("Deserialization failed: "), 3);
}

}  // namespace
}  // namespace game::data
