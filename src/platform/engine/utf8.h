// Between UTF-8 and characters.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/fwd.h"

namespace platform::engine {

// Each invalid byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
// The same with accents joined to their letters, so that "ế" is one character however it was typed.
std::u32string DecodeComposed(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

}  // namespace platform::engine
