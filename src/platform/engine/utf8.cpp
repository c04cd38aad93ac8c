/*
 * Converts between UTF-8 and code points through utf8proc, with composition as an optional step
 * after decoding.
 */
#include "platform/engine/utf8.h"

#include <vector>

#include <utf8proc.h>

namespace platform::engine {

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        utf8proc_int32_t code = 0;
        const auto length =
            utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &code);
        // An error gives a negative length. Only one byte is then skipped, so decoding picks up
        // again at the next: 41 FF 42 becomes A, U+FFFD, B.
        characters += length > 0 ? static_cast<char32_t>(code) : U'\uFFFD';
        text.remove_prefix(length > 0 ? length : 1);
    }
    return characters;
}

std::u32string DecodeComposed(std::string_view text) {
    const std::u32string characters = DecodeUtf8(text);
    std::vector<utf8proc_int32_t> codes(characters.begin(), characters.end());
    const auto options = static_cast<utf8proc_option_t>(UTF8PROC_COMPOSE | UTF8PROC_STABLE);
    // Composes in place and returns the new count: e followed by U+0301 shrinks from two codes to
    // one.
    codes.resize(utf8proc_normalize_utf32(codes.data(), std::ssize(codes), options));
    return {codes.begin(), codes.end()};
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        utf8proc_uint8_t bytes[4];
        // A code above U+10FFFF encodes to 0 bytes, so it adds nothing.
        text.append(bytes, bytes + utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes));
    }
    return text;
}

}  // namespace platform::engine
