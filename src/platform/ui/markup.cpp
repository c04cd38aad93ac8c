/*
 * `ReadLetters` walks the decoded text and offers each short stretch in angle brackets to
 * `Reader`. A tag that is obeyed changes the style on top of a stack or adds a line break;
 * everything else is added letter by letter in the current style.
 */
#include "platform/ui/markup.h"

#include <charconv>

#include "platform/engine/utf8.h"

namespace platform::ui {
namespace {

constexpr std::size_t kLongestTag = 24;
constexpr float kLargestSize = 600;

constexpr std::pair<std::string_view, std::uint32_t> kColorNames[] = {
    {"white", 0xFFFFFF}, {"black", 0x2B2160},  {"red", 0xFF5470},    {"green", 0x5FD75A},
    {"blue", 0x3FA9FF},  {"yellow", 0xFFD23F}, {"orange", 0xFF9A3C}, {"purple", 0xA374FF},
};

// Controls, joiners, direction marks, variation selectors and emoji skin tones.
bool IsInvisible(char32_t code) {
    return (code < ' ' && code != '\n') || (code >= 0x7F && code < 0xA0) ||
           (code >= kZeroWidthSpace && code <= 0x200F) || (code >= 0xFE00 && code <= 0xFE0F) ||
           (code >= 0x1F3FB && code <= 0x1F3FF);
}

std::optional<Color> ParseColor(std::string_view value) {
    const bool quoted = value.size() > 2 && (value.front() == '"' || value.front() == '\'');
    // Quotes are stripped when both ends match; otherwise they stay and take part in the parsing.
    if (quoted && value.back() == value.front()) value = value.substr(1, value.size() - 2);
    for (const auto& [name, rgb] : kColorNames) {
        if (name == value) return Color::Hex(rgb);
    }
    return Color::Parse(value);
}

std::optional<float> ParseSize(std::string_view value, float base) {
    const bool percent = value.ends_with('%');
    if (percent) value.remove_suffix(1);
    float number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The whole value must be a number. Writing the test as a negation also turns away NaN.
    if (error != std::errc() || end != value.data() + value.size() || !(number > 0)) return std::nullopt;
    // With a base of 24, "150%" gives 36. The cap holds for plain sizes and percentages alike.
    return std::min(percent ? base * number / 100 : number, kLargestSize);
}

class Reader {
public:
    explicit Reader(float size) : sizes{size} {}

    void Add(char32_t code) {
        if (code == '\t') code = ' ';
        if (!IsInvisible(code)) letters.push_back({code, sizes.back(), colors.back()});
    }

    bool Obey(std::string_view tag) {
        if (tag == "br") return Add('\n'), true;
        if (tag == "/color") return Close(colors);
        if (tag == "/size") return Close(sizes);
        if (tag.starts_with("color=")) return Open(colors, ParseColor(tag.substr(6)));
        // Percentages refer to the first size, so nested ones do not multiply.
        if (tag.starts_with("size=")) return Open(sizes, ParseSize(tag.substr(5), sizes.front()));
        return false;
    }

    std::vector<Letter> letters;

private:
    static bool Open(auto& stack, const auto& value) {
        // A value that cannot be read leaves the stack alone, and the false answer makes the tag
        // appear as text.
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    static bool Close(auto& stack) {
        // The bottom entry is the default style and stays, so `back()` is valid. A closing tag too
        // many is swallowed.
        if (stack.size() > 1) stack.pop_back();
        return true;
    }

    std::vector<float> sizes;
    std::vector<std::optional<Color>> colors{std::nullopt};
};

}  // namespace

std::vector<Letter> ReadLetters(std::string_view text, float size, bool markup) {
    const std::u32string codes = DecodeComposed(text);
    Reader reader(size);
    for (std::u32string_view rest = codes; !rest.empty(); rest.remove_prefix(1)) {
        // The search covers 24 characters, both brackets included.
        const std::size_t end = markup && rest.front() == '<' ? rest.substr(0, kLongestTag).find('>') : rest.npos;
        if (end != rest.npos && reader.Obey(EncodeUtf8(rest.substr(1, end - 1)))) {
            // This stops at the ">", which the loop's own step removes: for "<br>" it takes 3
            // characters and the step takes the fourth.
            rest.remove_prefix(end);
        } else {
            // After a refused tag one character is added and reading goes on right behind it, so a
            // real tag further along still works.
            reader.Add(rest.front());
        }
    }
    return std::move(reader.letters);
}

}  // namespace platform::ui
