/*
 * Breaks letters into lines, shrinks them until they fit the area, and cuts them with an ellipsis
 * if the least size is still too big. Run leads the way: Break fills the lines, Fits judges them,
 * Abridge rewrites the letters and PlaceGlyphs applies the scale. Lines depend on both letters and
 * scale, so Break must run again after either changes.
 */
#include "platform/ui/typesetting.h"

#include "platform/engine/runtime.h"

namespace platform::ui {
namespace {

constexpr float kLinePitch = 1.28f;
constexpr float kShrinkStep = 0.94f;
constexpr float kSlack = 0.5f;
constexpr char32_t kEllipsis = 0x2026;

// Covers the letters from begin up to, but not including, end. Width and size are unscaled.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
    float size = 0;
};

// Letters are broken into lines at their full size; shrinking them is the same as widening the area.
class Typesetter {
public:
    Typesetter(std::vector<Letter> letters, const TextSetting& setting)
        : letters(std::move(letters)), setting(setting) {}

    TextBlock Run() {
        const float least = setting.size > 0 ? Clamp01(setting.minSize / setting.size) : 1;
        // A split word also calls for shrinking, even if the lines fit. The scale goes 1, 0.94,
        // 0.8836 and so on, and the last step lands exactly on the least.
        for (Break(); (splitWord || !Fits()) && scale > least; Break()) scale = std::max(least, scale * kShrinkStep);
        if (!Fits()) Abridge();
        return PlaceGlyphs();
    }

private:
    // At scale 0.5, an area 100 wide takes (100 + 0.5) / 0.5 = 201 units of full-size letters.
    float Limit(int axis) const { return setting.area[axis] > 0 ? (setting.area[axis] + kSlack) / scale : INFINITY; }

    float Advance(const Letter& letter) const { return metrics.advance(setting.font, letter.code) * letter.size; }

    void Break() {
        lines.clear();
        splitWord = false;
        // The <= gives an empty text, or one ending in a line break, a last empty line, so
        // lines.front() always exists.
        for (std::size_t begin = 0; begin <= letters.size();) begin = BreakLine(begin);
    }

    // Answers where the next line begins.
    std::size_t BreakLine(std::size_t begin) {
        Line line{begin, begin};
        std::optional<Line> atSpace;
        for (; line.end < letters.size() && letters[line.end].code != '\n'; ++line.end) {
            const Letter& letter = letters[line.end];
            // Copied before the space is added, so a line broken here does not count its width.
            if (letter.code == ' ' && line.end > begin) atSpace = line;
            // Needing one letter already in the line keeps Break moving on, however narrow the
            // area.
            if (setting.wrap && line.end > begin && line.width + Advance(letter) > Limit(0)) {
                lines.push_back(atSpace.value_or(line));
                splitWord |= !atSpace;
                return atSpace ? atSpace->end + 1 : line.end;
            }
            line.width += Advance(letter);
            line.size = std::max(line.size, letter.size);
        }
        if (line.size == 0) line.size = setting.size;
        lines.push_back(line);
        return line.end + 1;
    }

    Vec2 Extent() const {
        // Takes off the spare pitch above the first line and below the last: one line of size 50
        // is 64 - 14 = 50 high.
        Vec2 extent(0, (1 - kLinePitch) * (lines.front().size + lines.back().size) / 2);
        for (const Line& line : lines) extent = {std::max(extent.x, line.width), extent.y + line.size * kLinePitch};
        return extent;
    }

    bool Fits() const {
        const Vec2 extent = Extent();
        // A single line that is too tall still passes once it is down to the least size.
        return extent.x <= Limit(0) &&
               (extent.y <= Limit(1) || (lines.size() == 1 && scale * extent.y <= setting.minSize));
    }

    // Keeps as many letters as fit beside an ellipsis.
    void Abridge() {
        if (letters.empty()) return;
        const std::vector<Letter> all = letters;
        const auto keep = [&](std::size_t count) {
            const auto first = setting.keepEnd ? all.end() - count : all.begin();
            letters.assign(first, first + count);
            letters.insert(setting.keepEnd ? letters.begin() : letters.end(), {kEllipsis, setting.size, std::nullopt});
            Break();
            return Fits();
        };
        const auto counts = std::views::iota(std::size_t{1}, all.size());
        // The search relies on longer cuts not fitting once a shorter one fails. If 1 to 4 letters
        // fit, it stops at 5, whose index is 4. Its last trial may have been another count, so
        // keep runs once more with the answer.
        keep(std::ranges::partition_point(counts, keep) - counts.begin());
    }

    TextBlock PlaceGlyphs() const {
        TextBlock block{.extent = Extent() * scale};
        const float middle = (setting.align.y - 0.5f) * (setting.area.y - block.extent.y);
        // Adds back half the spare pitch that Extent took off, as each line below is placed by its
        // full pitch.
        float top = middle + (block.extent.y + (kLinePitch - 1) * lines.front().size * scale) / 2;
        for (const Line& line : lines) {
            const float size = line.size * scale;
            const float width = line.width * scale;
            // Positions count from the middle of the area. The baseline is set so that capitals
            // stand centred in the line's pitch.
            Vec2 pen((setting.align.x - 0.5f) * (setting.area.x - width) - width / 2,
                     top - size * (kLinePitch + FontMetrics::kCapHeight) / 2);
            for (const Letter& letter : std::span(letters).subspan(line.begin, line.end - line.begin)) {
                if (letter.code != ' ') block.glyphs.push_back({{letter.code, letter.size * scale, letter.color}, pen});
                pen.x += Advance(letter) * scale;
            }
            // Each line overwrites this, leaving the pen behind the last letter.
            block.end = {{.size = size}, pen};
            top -= size * kLinePitch;
        }
        return block;
    }

    const FontMetrics& metrics = Service<FontMetrics>();
    std::vector<Letter> letters;
    // Only a reference, so the setting must outlive the Typesetter.
    const TextSetting& setting;
    std::vector<Line> lines;
    float scale = 1;
    bool splitWord = false;
};

}  // namespace

TextBlock Typeset(std::vector<Letter> letters, const TextSetting& setting) {
    return Typesetter(std::move(letters), setting).Run();
}

}  // namespace platform::ui
