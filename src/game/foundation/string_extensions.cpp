/*
 * Turns UTF-8 text into words, lists, Base64, MD5 digits and times, and some of these back. Case
 * and word work decodes to code points first, so that a character of several bytes counts as one,
 * while Base64 and hashing take the raw bytes. Dates go through a reader that eats the text from
 * the front and remembers a failure, so that validity is judged once, at the end.
 */
#include "game/foundation/string_extensions.h"

#include <charconv>

#include <fmt/chrono.h>
#include <openssl/evp.h>
#include <utf8proc.h>

#include "game/foundation/unicode.h"

namespace game::foundation {
namespace {

using namespace std::chrono;

// The range relies on the order of utf8proc's categories: the letters come first, then the
// nonspacing marks. Decimal digits and connectors such as the underscore count too, so "a_1" is
// one word.
bool IsWordCharacter(char32_t character) {
    const auto category = utf8proc_category(static_cast<utf8proc_int32_t>(character));
    return (category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_MN) || category == UTF8PROC_CATEGORY_ND ||
           category == UTF8PROC_CATEGORY_PC;
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* WritableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

// Takes the pieces of a date off the front of its text.
struct DateReader {
    bool Skip(char mark) {
        if (!rest.starts_with(mark)) return false;
        rest.remove_prefix(1);
        return true;
    }

    // A number of exactly `digits` digits, followed by `mark` when one is given.
    unsigned Number(std::size_t digits, unsigned most, char mark = 0) {
        const std::string_view field = rest.substr(0, digits);
        unsigned number = 0;
        // from_chars stops at the first character that is no digit, so "1a" ends early and fails,
        // as does a field cut short by the end of the text.
        valid &= field.size() == digits && std::from_chars(field.begin(), field.end(), number).ptr == field.end();
        rest.remove_prefix(field.size());
        valid &= number <= most && (!mark || Skip(mark));
        return number;
    }

    minutes HoursAndMinutes() {
        const hours whole(Number(2, 23, ':'));
        return whole + minutes(Number(2, 59));
    }

    nanoseconds TimeOfDay() {
        nanoseconds time = HoursAndMinutes();
        if (Skip(':')) time += seconds(Number(2, 59));
        if (Skip('.')) {
            // Each digit is worth a tenth of the one before: ".25" adds 200 ms and then 50 ms.
            // After nine digits the unit has shrunk to zero, so further ones are read but add
            // nothing.
            for (nanoseconds unit = 100ms; !rest.empty() && rest[0] >= '0' && rest[0] <= '9'; unit /= 10) {
                time += unit * Number(1, 9);
            }
        }
        // A zone ahead of UTC is subtracted to get UTC: 08:05+07:00 becomes 01:05. The result may
        // be negative, which moves the date back a day.
        if (Skip('+')) return time - HoursAndMinutes();
        if (Skip('-')) return time + HoursAndMinutes();
        Skip('Z');
        return time;
    }

    std::string_view rest;
    // Once false it stays false, because every check is and-ed into it.
    bool valid = true;
};

}  // namespace

std::string StringExtensions::FirstCharToUpper(std::string_view text) {
    std::u32string characters = DecodeUtf8(ToLower(text));
    bool inWord = false;
    for (char32_t& character : characters) {
        if (!inWord) character = utf8proc_totitle(static_cast<utf8proc_int32_t>(character));
        // An apostrophe continues a word but cannot start one, so "don't" becomes "Don't" and not
        // "Don'T".
        inWord = IsWordCharacter(character) || (inWord && character == '\'');
    }
    return EncodeUtf8(characters);
}

std::vector<std::string> StringExtensions::SplitWords(std::string_view text) {
    std::vector<std::string> words;
    std::u32string word;
    // The added space ends the last word, which would otherwise never be stored.
    for (const char32_t character : DecodeUtf8(ToLower(text)) + U' ') {
        if (IsWordCharacter(character)) {
            word += character;
        } else if (!word.empty()) {
            words.push_back(Base64Encode(EncodeUtf8(std::exchange(word, {}))));
        }
    }
    return words;
}

std::vector<std::string> StringExtensions::ToList(std::string_view text) {
    std::vector<std::string> items;
    for (const std::string& piece : Split(text, ',')) {
        const std::string item = Trim(piece);
        // The first of equal items keeps its place: "b, a,,b" gives "b", "a".
        if (!item.empty() && std::ranges::count(items, item) == 0) items.push_back(item);
    }
    return items;
}

std::string StringExtensions::TruncateString(std::string_view text, int length) {
    const std::u32string characters = DecodeUtf8(text);
    // Lengths are in code points and leave out the dots: "hello" cut at 2 gives "he...".
    if (std::ssize(characters) <= length) return std::string(text);
    return EncodeUtf8(characters.substr(0, std::max(length, 0))) + "...";
}

std::string StringExtensions::Base64Encode(std::string_view bytes) {
    // Four characters for every three bytes begun, and one for the NUL that EVP_EncodeBlock
    // appends. The resize then drops the NUL: 4 bytes reserve 9 and keep 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(WritableBytes(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string StringExtensions::Base64Decode(std::string_view text) {
    std::string bytes(text.size(), '\0');
    const int length = EVP_DecodeBlock(WritableBytes(bytes), Bytes(text), static_cast<int>(text.size()));
    const auto padding = std::ranges::count(text, '=');
    // A failed decode returns -1, which is below even a padding of 0. On success the padding is
    // counted as zero bytes, so "TQ==" yields 3, of which 1 is kept.
    if (length < padding || padding > 2) throw std::invalid_argument("the text is not Base64");
    bytes.resize(length - padding);
    return bytes;
}

std::string StringExtensions::MD5Hash(std::string_view text) {
    std::array<unsigned char, 16> digest{};
    if (!EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("MD5 is not available");
    }
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

UtcTime StringExtensions::ConvertToDateTime(std::string_view text, UtcTime fallback) {
    // The clock cannot hold a time beyond these.
    constexpr year kFirst{1700}, kLast{2200};

    DateReader reader{text};
    const year_month_day date{year(static_cast<int>(reader.Number(4, 9999, '-'))), month(reader.Number(2, 12, '-')),
                              day(reader.Number(2, 31))};
    const nanoseconds time = reader.Skip('T') || reader.Skip(' ') ? reader.TimeOfDay() : 0ns;
    // Number limits days only to 31, so date.ok() is what turns down 30 February. Text left over
    // after the time also leads to the fallback.
    const bool sound =
        reader.valid && reader.rest.empty() && date.ok() && date.year() >= kFirst && date.year() <= kLast;
    return sound ? sys_days(date) + time : fallback;
}

std::string StringExtensions::FormatDateTime(UtcTime time) {
    // Rounding down, not towards zero, keeps the fraction from being negative for times before
    // 1970.
    const auto whole = floor<seconds>(time);
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:07}Z", fmt::gmtime(system_clock::to_time_t(whole)),
                       (time - whole) / 100ns);
}

}  // namespace game::foundation
