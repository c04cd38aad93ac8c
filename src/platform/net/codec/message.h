// A message is a record with a name, `static constexpr std::string_view kTypeName`, from which its id is hashed.
#pragma once

#include "platform/net/codec/codec.h"

namespace platform::net {

using MessageId = std::uint16_t;

// Names are ASCII.
constexpr std::uint32_t HashName(std::string_view name, std::uint32_t hash = 23) {
    for (const char letter : name) hash = hash * 31 + static_cast<std::uint8_t>(letter);
    return hash;
}

template <class T>
concept NamedMessage = Record<T> && std::convertible_to<decltype(T::kTypeName), std::string_view>;

template <NamedMessage T>
inline constexpr auto kMessageId = static_cast<MessageId>(HashName(T::kTypeName));

// The id, then the record.
template <NamedMessage T>
Bytes Pack(const T& message) {
    Writer writer;
    writer.Write(kMessageId<T>, message);
    return std::move(writer.bytes);
}

// The messages that share a connection.
template <NamedMessage... T>
struct MessageSet {
    template <class... More>
    using With = MessageSet<T..., More...>;

    // Calls visit(message) with a default one of each type.
    template <class Visitor>
    static void ForEach(Visitor&& visit) {
        (visit(T{}), ...);
    }

    static constexpr bool Contains(MessageId id) { return ((kMessageId<T> == id) || ...); }

    static constexpr bool HasDistinctIds() {
        const auto count = [](MessageId id) { return ((kMessageId<T> == id ? 1 : 0) + ...); };
        return ((count(kMessageId<T>) == 1) && ...);
    }

    // Changes when a message or one of its fields is added, renamed or moved.
    static std::uint32_t Checksum() {
        std::uint32_t hash = 0;
        ForEach([&](const auto& message) {
            hash = HashName(message.kTypeName, hash);
            ForEachWireField(message, [&](std::string_view name, const auto&) { hash = HashName(name, hash); });
        });
        return hash;
    }
};

}  // namespace platform::net
