/*
 * Converts text between UTF-8 and 32-bit characters with utf8proc, decoding one code point at a
 * time and then composing the whole run in place.
 */
#include "platform/ui/utf8.h"

#include <vector>

#include <utf8proc.h>

namespace platform::ui {

std::u32string DecodeUtf8(std::string_view text) {
    std::vector<utf8proc_int32_t> codes;
    while (!text.empty()) {
        utf8proc_int32_t code = 0;
        const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), text.size(), &code);
        codes.push_back(length > 0 ? code : 0xFFFD);
        // A bad sequence costs one byte, so each pass moves on: the byte 0xFF followed by "a"
        // gives U+FFFD and then "a".
        text.remove_prefix(length > 0 ? length : 1);
    }
    const auto options = static_cast<utf8proc_option_t>(UTF8PROC_COMPOSE | UTF8PROC_STABLE);
    // Composing can only shorten the run here, and the call returns the new length. A negative
    // error code becomes 0, which gives empty text.
    codes.resize(std::max<utf8proc_ssize_t>(0, utf8proc_normalize_utf32(codes.data(), codes.size(), options)));
    return {codes.begin(), codes.end()};
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        utf8proc_uint8_t bytes[4];
        text.append(bytes, bytes + utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes));
    }
    return text;
}

}  // namespace platform::ui
