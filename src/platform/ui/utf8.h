// Between UTF-8 and characters.
#pragma once

#include <string>
#include <string_view>

namespace platform::ui {

// Invalid bytes become U+FFFD, and accents are joined to their letters, so that "ế" is one character however it came.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

}  // namespace platform::ui
