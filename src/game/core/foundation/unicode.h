// UTF-8 text as characters.
#pragma once

#include <string>
#include <string_view>

namespace game::core {

// Each invalid byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

std::string ToLower(std::string_view text);
// Without the blanks and line breaks at both ends.
std::string Trim(std::string_view text);

}  // namespace game::core
