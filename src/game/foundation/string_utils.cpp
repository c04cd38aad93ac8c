/*
 * Removes diacritics by splitting each character into its base and marks, then leaving out the
 * marks.
 */
#include "game/foundation/string_utils.h"

#include <utf8proc.h>

#include "game/foundation/unicode.h"

namespace game::foundation {

std::string StringUtils::ConvertToUnsign(std::string_view text) {
    std::u32string plain;
    for (const char32_t character : DecodeUtf8(text)) {
        std::array<utf8proc_int32_t, 8> parts{};
        const auto count = utf8proc_decompose_char(static_cast<utf8proc_int32_t>(character), parts.data(), parts.size(),
                                                   UTF8PROC_DECOMPOSE, nullptr);
        // The decomposition goes all the way: "Ế" comes apart into E, a circumflex and an acute,
        // and only the E is kept because the other two are nonspacing marks.
        for (const utf8proc_int32_t part : std::span(parts.data(), count)) {
            if (utf8proc_category(part) != UTF8PROC_CATEGORY_MN) plain += static_cast<char32_t>(part);
        }
    }
    // The stroke is part of these letters, not a mark on them.
    std::ranges::replace(plain, U'Đ', U'D');
    std::ranges::replace(plain, U'đ', U'd');
    return EncodeUtf8(plain);
}

}  // namespace game::foundation
