/*
 * Lowers case by code point, but trims and splits by byte, which suits ASCII marks because their
 * bytes never occur inside a longer UTF-8 character.
 */
#include "game/foundation/unicode.h"

#include <utf8proc.h>

namespace game::foundation {

std::string ToLower(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    for (char32_t& character : characters) character = utf8proc_tolower(static_cast<utf8proc_int32_t>(character));
    return EncodeUtf8(characters);
}

std::string Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(kBlanks);
    // Text of blanks alone has no first character to keep.
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // Neighbouring separators give an empty piece: "a,,b" has three.
    for (const auto piece : std::views::split(text, separator)) pieces.emplace_back(piece.begin(), piece.end());
    return pieces;
}

}  // namespace game::foundation
