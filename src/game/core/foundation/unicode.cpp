/*
 * Converts between UTF-8 and whole code points, and builds lower-casing on that; trimming works on
 * the bytes directly, since the blanks it looks for are all ASCII.
 */
#include "game/core/foundation/unicode.h"

#include <utf8proc.h>

namespace game::core {

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        utf8proc_int32_t code = 0;
        const auto length =
            utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &code);
        characters += length > 0 ? static_cast<char32_t>(code) : U'\uFFFD';
        // An invalid byte is skipped alone, so decoding resumes right after it: the bytes 61 FF 62
        // become a, U+FFFD, b. It also guarantees that the loop ends.
        text.remove_prefix(length > 0 ? length : 1);
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        utf8proc_uint8_t bytes[4];
        // The call returns the number of bytes written, at most 4, and 0 for a value above
        // U+10FFFF, which then adds nothing.
        text.append(bytes, bytes + utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes));
    }
    return text;
}

std::string ToLower(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    for (char32_t& character : characters) character = utf8proc_tolower(static_cast<utf8proc_int32_t>(character));
    return EncodeUtf8(characters);
}

std::string Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    // A last non-blank exists, since a first was found. For " ab " they are at 1 and 2, so the
    // length is 2.
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

}  // namespace game::core
