// Values to bytes and back. docs/protocol.md gives the encodings.
//
// A record is written from its described fields, behind a presence flag unless it declares
// `static constexpr bool kPlain = true`. A text, list or record that can be absent is a std::optional; a plain text or
// list reads an absent one as empty. Any other type takes part by having Encode(Writer&, ...) and Decode(Reader&, ...).
#pragma once

#include <optional>
#include <stdexcept>

#include "platform/engine/describe.h"
#include "platform/engine/math.h"
#include "platform/net/bytes.h"

namespace platform::net {

class CodecError : public std::runtime_error {
    using runtime_error::runtime_error;
};

inline constexpr std::size_t kMaxTextBytes = 32767;

// Throws a CodecError for a text that is too long.
class Writer {
public:
    template <class... T>
    void Write(const T&... values) {
        (Encode(*this, values), ...);
    }

    // Little-endian.
    void WriteFixed(std::uint64_t value, int width);
    void WritePacked(std::uint64_t value);
    void WriteRaw(ByteView raw);

    Bytes bytes;

private:
    void MakeRoom(std::size_t more);
};

// Throws a CodecError for whatever a sound writer cannot have written.
class Reader {
public:
    // `budget` bounds the memory that the lists it reads may take, which can be far more than their bytes.
    explicit Reader(ByteView bytes, std::size_t budget = 64 * 1024) : rest(bytes), budget(budget) {}

    template <class T>
    T Read() {
        T value{};
        Decode(*this, value);
        return value;
    }

    std::uint64_t ReadFixed(int width);
    std::uint64_t ReadPacked();
    ByteView ReadRaw(std::size_t count);
    // The length of a list, or none for an absent one.
    std::optional<std::size_t> ReadCount(std::size_t elementSize);

    std::size_t Remaining() const { return rest.size(); }
    void ExpectEnd() const;

private:
    ByteView rest;
    std::size_t budget;
};

template <class T, class... Any>
concept OneOf = (std::same_as<T, Any> || ...);

template <class T>
concept Primitive = OneOf<T, bool, std::uint8_t, std::int16_t, std::uint16_t, std::int32_t, std::uint32_t, std::int64_t,
                          std::uint64_t, float, double, Vec2, Vec3, Quat, std::string, std::optional<std::string>>;

template <Primitive T>
void Encode(Writer& writer, const T& value);
template <Primitive T>
void Decode(Reader& reader, T& value);

template <class E>
    requires std::is_enum_v<E>
void Encode(Writer& writer, const E& value) {
    writer.Write(static_cast<std::underlying_type_t<E>>(value));
}

// A described enumeration is checked against its values.
template <class E>
    requires std::is_enum_v<E>
void Decode(Reader& reader, E& value) {
    value = static_cast<E>(reader.Read<std::underlying_type_t<E>>());
    if constexpr (NamedEnum<E>) {
        if (!boost::describe::enum_to_string(value, nullptr)) throw CodecError("no such value in the enumeration");
    }
}

template <class T>
void Encode(Writer& writer, const std::vector<T>& list) {
    writer.Write(static_cast<int>(list.size()));
    for (const T& element : list) writer.Write(element);
}

template <class T>
void Encode(Writer& writer, const std::optional<std::vector<T>>& list) {
    list ? writer.Write(*list) : writer.Write(-1);
}

template <class T>
void Decode(Reader& reader, std::optional<std::vector<T>>& list) {
    list.reset();
    if (const auto count = reader.ReadCount(sizeof(T))) {
        list.emplace().reserve(*count);
        while (list->size() < *count) list->push_back(reader.Read<T>());
    }
}

template <class T>
void Decode(Reader& reader, std::vector<T>& list) {
    list = reader.Read<std::optional<std::vector<T>>>().value_or(std::vector<T>{});
}

template <class T>
concept PlainRecord = Record<T> && T::kPlain;

// Calls visit(name, field) in the order of the wire: the record's own fields, then those of its bases.
template <Record T, class Visitor>
void ForEachWireField(T& record, Visitor&& visit) {
    using namespace boost::describe;
    using Type = std::remove_cv_t<T>;
    boost::mp11::mp_for_each<describe_members<Type, mod_public>>(
        [&](auto field) { visit(std::string_view(field.name), record.*field.pointer); });
    boost::mp11::mp_for_each<describe_bases<Type, mod_public>>([&]<class Base>(Base) {
        using Part = std::conditional_t<std::is_const_v<T>, const typename Base::type, typename Base::type>;
        ForEachWireField(static_cast<Part&>(record), visit);
    });
}

template <Record T>
void Encode(Writer& writer, const T& record) {
    if constexpr (!PlainRecord<T>) writer.Write(true);
    ForEachWireField(record, [&](std::string_view, const auto& field) { writer.Write(field); });
}

template <Record T>
void Encode(Writer& writer, const std::optional<T>& record) {
    static_assert(!PlainRecord<T>, "a plain record cannot be absent");
    record ? writer.Write(*record) : writer.Write(false);
}

template <Record T>
void DecodeFields(Reader& reader, T& record) {
    ForEachWireField(record, [&](std::string_view, auto& field) { Decode(reader, field); });
}

template <Record T>
void Decode(Reader& reader, T& record) {
    if (!PlainRecord<T> && !reader.Read<bool>()) throw CodecError("a record is absent");
    DecodeFields(reader, record);
}

template <Record T>
void Decode(Reader& reader, std::optional<T>& record) {
    record.reset();
    if (reader.Read<bool>()) DecodeFields(reader, record.emplace());
}

}  // namespace platform::net
