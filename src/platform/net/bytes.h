// Raw data, owned and borrowed.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/fwd.h"

namespace platform::net {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// Views the text's own memory without copying, so the result is valid only while that memory is.
inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The same borrowing in reverse; it does not check that the bytes are UTF-8.
inline std::string_view AsText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// "7E-EE-01"
std::string HexDump(ByteView bytes);

}  // namespace platform::net
