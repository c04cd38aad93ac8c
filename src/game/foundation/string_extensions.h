// Small conversions of UTF-8 text.
#pragma once

#include <string>
#include <vector>

#include "game/prelude.h"

namespace game::foundation {

struct StringExtensions {
    // Lower case, with each word's first letter in upper case.
    static std::string FirstCharToUpper(std::string_view text);
    // The words, each in lower case and Base64.
    static std::vector<std::string> SplitWords(std::string_view text);
    // The trimmed items between commas, without empty or repeated ones.
    static std::vector<std::string> ToList(std::string_view text);
    // Cuts after `length` characters and adds "...".
    static std::string TruncateString(std::string_view text, int length);

    static std::string Base64Encode(std::string_view bytes);
    // Throws on what is not Base64.
    static std::string Base64Decode(std::string_view text);

    // Lower-case hexadecimal. For names and checks, not for secrets.
    static std::string MD5Hash(std::string_view text);
    // The same, since UTF-8 is the system's encoding everywhere the game runs.
    static std::string ComputeHash(std::string_view text) { return MD5Hash(text); }

    // Reads "2030-01-31", optionally followed by a time, a fraction and a zone.
    static UtcTime ConvertToDateTime(std::string_view text, UtcTime fallback);
    // The round-trip form in which preferences keep a time: "2030-01-31T08:05:00.1234560Z".
    static std::string FormatDateTime(UtcTime time);
};

}  // namespace game::foundation
