// Breaks letters into lines and places them in an area.
#pragma once

#include <functional>
#include <vector>

#include "platform/ui/markup.h"
#include "platform/ui/text.h"

namespace platform::ui {

// How wide characters are, in sizes. A device that draws puts its fonts in place of the guess.
struct FontMetrics {
    static constexpr float kCapHeight = 0.73f;

    std::function<float(Font, char32_t)> advance = [](Font, char32_t code) { return code == ' ' ? 0.3f : 0.62f; };
};

struct Glyph : Letter {
    Vec2 origin{0};  // on the baseline, from the middle of the area
};

struct TextBlock {
    std::vector<Glyph> glyphs;
    Vec2 extent{0};
    Glyph end;  // where the next letter would go
};

struct TextSetting {
    Vec2 area{0};  // a side of 0 has no limit
    Vec2 align{0.5f};
    Font font = Font::Body;
    float size = 0;
    float minSize = 0;
    bool wrap = true;
    bool keepEnd = false;  // what does not fit is cut from the start

    bool operator==(const TextSetting&) const = default;
};

TextBlock Typeset(std::vector<Letter> letters, const TextSetting& setting);

}  // namespace platform::ui
