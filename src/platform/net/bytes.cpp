/*
 * Formats raw bytes as uppercase hexadecimal pairs with dashes between them.
 */
#include "platform/net/bytes.h"

#include <fmt/format.h>

namespace platform::net {

std::string HexDump(ByteView bytes) {
    return fmt::format("{:02X}", fmt::join(bytes, "-"));
}

}  // namespace platform::net
