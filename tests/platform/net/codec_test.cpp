/*
 * Pins the wire format byte by byte and checks what is refused. ExpectBytes writes a value,
 * compares the hex dump and reads it back until nothing is left, so both directions are held to
 * the same bytes; ExpectRefused feeds in bytes that must raise a CodecError.
 */
#include "platform/net/codec/codec.h"

#include <limits>

#include <gtest/gtest.h>

namespace platform::net {
namespace {

BOOST_DEFINE_ENUM_CLASS(Suit, Hearts, Spades)

struct Card {
    Suit suit = Suit::Hearts;
    bool operator==(const Card&) const = default;
};
BOOST_DESCRIBE_STRUCT(Card, (), (suit))

template <class T>
void ExpectBytes(const T& value, std::string_view hex) {
    Writer writer;
    writer.Write(value);
    EXPECT_EQ(HexDump(writer.bytes), hex);
    Reader reader(writer.bytes);
    EXPECT_TRUE(reader.Read<T>() == value) << hex;
    EXPECT_EQ(reader.Remaining(), 0u) << hex;
}

template <class T>
void ExpectRefused(const Bytes& bytes) {
    EXPECT_THROW(Reader(bytes).Read<T>(), CodecError) << HexDump(bytes).substr(0, 40);
}

TEST(Codec, PackedIntegersChangeFormAtTheirBounds) {
    // Up to 240 a value is its own byte. 2287 is 240 + 7 * 256 + 255, hence F8, seven past F1, and
    // FF. F9 brings two bytes counted from 2288, which reach 2288 + 65535 = 67823. From FA on, the
    // first byte tells how many plain bytes follow, lowest first.
    const std::pair<std::uint64_t, std::string_view> cases[] = {{240, "F0"},
                                                                {241, "F1-01"},
                                                                {2287, "F8-FF"},
                                                                {2288, "F9-00-00"},
                                                                {67823, "F9-FF-FF"},
                                                                {67824, "FA-F0-08-01"},
                                                                {1 << 24, "FB-00-00-00-01"},
                                                                {~0ull, "FF-FF-FF-FF-FF-FF-FF-FF-FF"}};
    for (const auto& [value, hex] : cases) ExpectBytes(value, hex);
    // Signed values are interleaved, 0, -1, 1, -2 becoming 0, 1, 2, 3, so that small negatives
    // stay short.
    ExpectBytes(-1, "01");
    ExpectBytes(1, "02");
    ExpectBytes(std::numeric_limits<int>::min(), "FB-FF-FF-FF-FF");
}

TEST(Codec, FixedWidthsAreLittleEndian) {
    ExpectBytes(std::uint16_t{7777}, "61-1E");
    ExpectBytes(std::int16_t{-2}, "FE-FF");
    ExpectBytes(Vec3{1, 0, -2}, "00-00-80-3F-00-00-00-00-00-00-00-C0");
    ExpectBytes(1.0, "00-00-00-00-00-00-F0-3F");
}

TEST(Codec, AbsentIsNotEmpty) {
    using Text = std::optional<std::string>;
    using Hand = std::optional<std::vector<Card>>;
    ExpectBytes(Text{}, "00-00");
    ExpectBytes(Text{""}, "01-00");
    ExpectBytes(Text{"é"}, "03-00-C3-A9");
    // The count is a signed packed integer: -1 for absent gives 01, 0 gives 00 and 1 gives 02.
    // After it come the card's presence byte and Spades, which is 1, as 02. A text stores its
    // length plus one instead.
    ExpectBytes(Hand{}, "01");
    ExpectBytes(Hand{std::in_place}, "00");
    ExpectBytes(Hand{{{Suit::Spades}}}, "02-01-02");
    ExpectBytes(std::optional<Card>{}, "00");
}

TEST(Codec, RefusesWhatNoSoundWriterWrites) {
    ExpectRefused<bool>({2});
    ExpectRefused<int>({0xF9, 0});
    ExpectRefused<std::uint32_t>({0xFC, 0, 0, 0, 0, 1});
    ExpectRefused<float>({0, 0, 0xC0, 0x7F});
    ExpectRefused<double>({0, 0, 0, 0, 0, 0, 0xF0, 0x7F});
    ExpectRefused<std::string>({5, 0, 'a'});
    ExpectRefused<std::string>({2, 0, 0xFF});
    ExpectRefused<std::vector<int>>({3});
    // A count of 2147483647 with no elements behind it: reserving room before comparing it with
    // the bytes left would ask for 8 GB.
    ExpectRefused<std::vector<int>>({0xFB, 0xFE, 0xFF, 0xFF, 0xFF});
    ExpectRefused<Card>({0});
    ExpectRefused<Card>({1, 4});

    // Small on the wire and large in memory.
    Writer manyTexts;
    manyTexts.Write(std::vector<std::string>(10'000));
    ExpectRefused<std::vector<std::string>>(manyTexts.bytes);
}

TEST(Codec, WritesNothingThatWouldBeRefused) {
    // The longest text a writer takes is 32767 bytes, so these two lines sit on either side of the
    // limit.
    EXPECT_NO_THROW(Writer().Write(std::string(32767, 'a')));
    EXPECT_THROW(Writer().Write(std::string(32768, 'a')), CodecError);
    EXPECT_THROW(Writer().Write(Vec3{0, NAN, 0}), CodecError);
}

}  // namespace
}  // namespace platform::net
