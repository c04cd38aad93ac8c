/*
 * Turns protocol frames into JSON text and back, with the event and name checks and the hash that
 * go with them; encoding sets no size limit, while both decoders refuse a text by its size before
 * they parse it.
 */
#include "platform/cloud/protocol/messages.h"

#include <algorithm>
#include <array>
#include <cctype>

#include <fmt/format.h>
#include <sodium.h>

#include "platform/engine/json_mapping.h"

namespace platform::cloud {
namespace {

template <class Frame>
Frame Decode(std::string_view text, std::size_t sizeLimit) {
    if (text.size() > sizeLimit) throw Failure(ErrorCode::TooLarge, "The frame is too large.");
    try {
        return ParseJson<Frame>(text);
    } catch (const JsonError&) {
        // The parser's own message is dropped, since it could repeat part of the frame.
        throw Failure(ErrorCode::Invalid, "The frame is malformed.");
    }
}

}  // namespace

std::string Encode(const RequestFrame& frame) {
    return ToJson(frame).Dump();
}
std::string Encode(const ServerFrame& frame) {
    return ToJson(frame).Dump();
}

RequestFrame DecodeRequest(std::string_view text) {
    return Decode<RequestFrame>(text, kMaxRequestSize);
}
ServerFrame DecodeServerFrame(std::string_view text) {
    return Decode<ServerFrame>(text, kMaxAnswerSize);
}

// The limit is on the whole event as JSON, name and time included; exactly 4096 bytes still pass.
bool IsValidEvent(const AnalyticsEvent& event) {
    return !event.name.empty() && ToJson(event).Dump().size() <= kMaxEventSize;
}

bool IsValidPackName(std::string_view name) {
    // The parameter is unsigned because isalnum is undefined for the negative values that a plain
    // char can hold.
    const auto allowed = [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; };
    return !name.empty() && name.size() <= 64 && std::ranges::all_of(name, allowed);
}

std::string Sha256(std::string_view bytes) {
    std::array<unsigned char, crypto_hash_sha256_BYTES> digest;
    crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    // Two digits per byte, so 10 becomes "0a" and the text always has 64 characters.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace platform::cloud
