/*
 * Turns primitive values into bytes and back, the base on which the header's templates for lists,
 * records and enumerations build. Flags and 8- and 16-bit integers take a fixed width, wider
 * integers a packed form of 1 to 9 bytes, floating-point numbers their own bits, and texts a
 * two-byte count before their content. Writer appends to `bytes`, while Reader cuts views off the
 * front of `rest` and throws a CodecError where a check fails. Nothing on the wire names a value's
 * type, so Decode must consume exactly what Encode wrote for the same type, in the same order.
 */
#include "platform/net/codec/codec.h"

#include <bit>
#include <cmath>
#include <limits>

#include <utf8proc.h>

namespace platform::net {
namespace {

// A packed integer's first byte tells its form.
constexpr std::uint64_t kMostInOneByte = 240;
// 240 + 8 * 256 - 1: the tags 241 to 248 cover 256 values each.
constexpr std::uint64_t kMostInTwoBytes = 2287;
// 2288 + 65535, the most that the two bytes after tag 249 can add.
constexpr std::uint64_t kMostInThreeBytes = 67823;
constexpr int kTwoByteTag = 241;
constexpr int kThreeByteTag = 249;
constexpr int kWidthTag = 247;  // plus the width, from 3 to 8

// The unsigned integer of T's size, since std::bit_cast needs both sides equally large.
template <class T>
using BitsOf = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;

// Used in both directions, so NaN and the infinities are neither written nor accepted.
template <std::floating_point T>
T Finite(T value) {
    if (!std::isfinite(value)) throw CodecError("a number is not finite");
    return value;
}

// Throws where a bare cast would wrap: 2^32 read as a 32-bit unsigned integer would become 0.
template <class T, class Wide>
T Narrow(Wide value) {
    if (!std::in_range<T>(value)) throw CodecError("an integer is out of range");
    return static_cast<T>(value);
}

// Puts the sign in the lowest bit, so that numbers near zero stay short when packed: 0, -1, 1, -2
// become 0, 1, 2, 3. The right shift yields all ones for a negative value, which flips the other
// bits.
std::uint64_t ZigZag(std::int64_t value) {
    return static_cast<std::uint64_t>(value) << 1 ^ static_cast<std::uint64_t>(value >> 63);
}

// Undoes ZigZag: 5 gives 2 ^ -1, which is -3.
std::int64_t UnZigZag(std::uint64_t value) {
    return static_cast<std::int64_t>(value >> 1) ^ -static_cast<std::int64_t>(value & 1);
}

bool IsUtf8(ByteView bytes) {
    while (!bytes.empty()) {
        utf8proc_int32_t character = 0;
        const utf8proc_ssize_t length = utf8proc_iterate(bytes.data(), std::ssize(bytes), &character);
        // A negative length is an error code, and a zero would keep the loop from advancing.
        if (length <= 0) return false;
        bytes = bytes.subspan(length);
    }
    return true;
}

void WriteText(Writer& writer, const std::string& text) {
    if (text.size() > kMaxTextBytes) throw CodecError("a text is too long");
    // One more than the length, which leaves 0 to mean an absent text: "hi" becomes 03 00 68 69
    // and an empty text 01 00.
    writer.WriteFixed(text.size() + 1, 2);
    writer.WriteRaw(AsBytes(text));
}

std::optional<std::string> ReadText(Reader& reader) {
    const std::size_t count = reader.ReadFixed(2);
    if (count == 0) return std::nullopt;
    // The count is at least 1 here, so the subtraction cannot wrap.
    if (count - 1 > kMaxTextBytes) throw CodecError("a text is too long");
    const ByteView bytes = reader.ReadRaw(count - 1);
    if (!IsUtf8(bytes)) throw CodecError("a text is not UTF-8");
    return std::string(AsText(bytes));
}

}  // namespace

// Writes the low `width` bytes, lowest first, and drops whatever is above them. WritePacked relies
// on that to cut out single bytes.
void Writer::WriteFixed(std::uint64_t value, int width) {
    MakeRoom(width);
    for (int i = 0; i < width; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> 8 * i));
}

void Writer::WriteRaw(ByteView raw) {
    MakeRoom(raw.size());
    bytes.insert(bytes.end(), raw.begin(), raw.end());
}

// Most messages are a few dozen bytes: growing a byte at a time from nothing would allocate for each of the first few.
void Writer::MakeRoom(std::size_t more) {
    constexpr std::size_t kFirstRoom = 64;
    if (bytes.capacity() - bytes.size() < more) {
        // reserve need not grow beyond what it is asked for, so the doubling happens here: a full
        // buffer of 64 bytes that needs one more goes to 128.
        bytes.reserve(std::max({kFirstRoom, 2 * bytes.capacity(), bytes.size() + more}));
    }
}

void Writer::WritePacked(std::uint64_t value) {
    if (value <= kMostInOneByte) {
        WriteFixed(value, 1);
    } else if (value <= kMostInTwoBytes) {
        // The tag carries the high bits of the offset from 240: 1000 leaves 760, which is 2 * 256
        // + 248, so the bytes are 243 and 248.
        WriteFixed(kTwoByteTag + ((value - kMostInOneByte) >> 8), 1);
        WriteFixed(value - kMostInOneByte, 1);
    } else if (value <= kMostInThreeBytes) {
        const std::uint64_t rest = value - kMostInTwoBytes - 1;
        WriteFixed(kThreeByteTag, 1);
        // High byte first, unlike WriteFixed's own order, and ReadPacked expects it so: 5000
        // leaves 2712, written as 249, 10, 152.
        WriteFixed(rest >> 8, 1);
        WriteFixed(rest, 1);
    } else {
        // Rounds the bits up to whole bytes. Values here start at 67824, which has 17 bits, so the
        // width is at least 3 and the tag at least 250: 100000 becomes 250, A0, 86, 01.
        const int width = (std::bit_width(value) + 7) / 8;
        WriteFixed(kWidthTag + width, 1);
        WriteFixed(value, width);
    }
}

// The result points into the data given to the reader and must not outlive it. When too little is
// left it throws before consuming anything.
ByteView Reader::ReadRaw(std::size_t count) {
    if (count > rest.size()) throw CodecError("the data ends too soon");
    return std::exchange(rest, rest.subspan(count)).first(count);
}

std::uint64_t Reader::ReadFixed(int width) {
    const ByteView bytes = ReadRaw(width);
    std::uint64_t value = 0;
    for (int i = 0; i < width; ++i) value |= std::uint64_t{bytes[i]} << 8 * i;
    return value;
}

std::uint64_t Reader::ReadPacked() {
    const std::uint64_t tag = ReadFixed(1);
    if (tag <= kMostInOneByte) return tag;
    // Tags 241 to 248; 243 followed by 248 gives 240 + 512 + 248 = 1000.
    if (tag < kThreeByteTag) return kMostInOneByte + ((tag - kTwoByteTag) << 8) + ReadFixed(1);
    if (tag > kThreeByteTag) return ReadFixed(static_cast<int>(tag) - kWidthTag);
    const ByteView bytes = ReadRaw(2);
    return kMostInTwoBytes + 1 + (bytes[0] << 8 | bytes[1]);
}

// Both checks come before the caller reserves memory. The first takes an element to need at least
// one byte on the wire.
std::optional<std::size_t> Reader::ReadCount(std::size_t elementSize) {
    const int count = Read<int>();
    if (count == -1) return std::nullopt;
    if (count < 0 || std::cmp_greater(count, rest.size())) throw CodecError("a list is longer than its data");
    if (count * elementSize > budget) throw CodecError("a list is too large");
    // The budget is shared by all lists of this reader, nested ones included: 100 elements of 12
    // bytes take 1200 from it for good.
    budget -= count * elementSize;
    return count;
}

void Reader::ExpectEnd() const {
    if (!rest.empty()) throw CodecError("there is data left over");
}

template <Primitive T>
void Encode(Writer& writer, const T& value) {
    // This branch must come first, because bool and the small integers would also match the
    // integral branches below. A negative 16-bit value is sign-extended by the cast and cut back
    // to two bytes: -2 becomes FE FF.
    if constexpr (OneOf<T, bool, std::uint8_t, std::int16_t, std::uint16_t>) {
        writer.WriteFixed(static_cast<std::uint64_t>(value), sizeof(T));
    } else if constexpr (std::signed_integral<T>) {
        writer.WritePacked(ZigZag(value));
    } else if constexpr (std::unsigned_integral<T>) {
        writer.WritePacked(value);
    } else if constexpr (std::floating_point<T>) {
        writer.WriteFixed(std::bit_cast<BitsOf<T>>(Finite(value)), sizeof(T));
    } else if constexpr (std::same_as<T, std::string>) {
        WriteText(writer, value);
    } else if constexpr (std::same_as<T, std::optional<std::string>>) {
        value ? WriteText(writer, *value) : writer.WriteFixed(0, 2);
    } else {
        // Each component goes through the float branch, and so through Finite.
        for (int i = 0; i < T::length(); ++i) writer.Write(value[i]);
    }
}

template <Primitive T>
void Decode(Reader& reader, T& value) {
    if constexpr (std::same_as<T, bool>) {
        const std::uint64_t byte = reader.ReadFixed(1);
        // Checked on the integer, so that bytes such as 2 are refused instead of counting as true.
        if (byte > 1) throw CodecError("a flag is neither 0 nor 1");
        value = byte == 1;
    } else if constexpr (OneOf<T, std::uint8_t, std::int16_t, std::uint16_t>) {
        value = static_cast<T>(reader.ReadFixed(sizeof(T)));
    } else if constexpr (std::signed_integral<T>) {
        value = Narrow<T>(UnZigZag(reader.ReadPacked()));
    } else if constexpr (std::unsigned_integral<T>) {
        value = Narrow<T>(reader.ReadPacked());
    } else if constexpr (std::floating_point<T>) {
        value = Finite(std::bit_cast<T>(static_cast<BitsOf<T>>(reader.ReadFixed(sizeof(T)))));
    } else if constexpr (std::same_as<T, std::string>) {
        value = ReadText(reader).value_or("");
    } else if constexpr (std::same_as<T, std::optional<std::string>>) {
        value = ReadText(reader);
    } else {
        for (int i = 0; i < T::length(); ++i) value[i] = reader.Read<float>();
    }
}

// The template bodies are visible only in this file, so every type in the Primitive concept needs
// an instantiation below, or its users fail to link.
#define INSTANTIATE(T)                          \
    template void Encode<T>(Writer&, const T&); \
    template void Decode<T>(Reader&, T&)

INSTANTIATE(bool);
INSTANTIATE(std::uint8_t);
INSTANTIATE(std::int16_t);
INSTANTIATE(std::uint16_t);
INSTANTIATE(std::int32_t);
INSTANTIATE(std::uint32_t);
INSTANTIATE(std::int64_t);
INSTANTIATE(std::uint64_t);
INSTANTIATE(float);
INSTANTIATE(double);
INSTANTIATE(Vec2);
INSTANTIATE(Vec3);
INSTANTIATE(Quat);
INSTANTIATE(std::string);
INSTANTIATE(std::optional<std::string>);

}  // namespace platform::net
