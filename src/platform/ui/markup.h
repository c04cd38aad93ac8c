// Turns a text into the characters that are shown.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/math.h"

namespace platform::ui {

// Takes no room. After a "<" it keeps what follows from being a tag.
inline constexpr char32_t kZeroWidthSpace = 0x200B;

struct Letter {
    char32_t code = 0;
    float size = 0;
    std::optional<Color> color;
};

// An unknown or broken tag stays as it was written.
std::vector<Letter> ReadLetters(std::string_view text, float size, bool markup);

}  // namespace platform::ui
