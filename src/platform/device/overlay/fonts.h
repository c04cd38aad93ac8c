// The game's typefaces, with colour emoji for what they lack.
#pragma once

#include <array>
#include <map>
#include <memory>

#include "platform/device/overlay/bitmap.h"
#include "platform/ui/text.h"

namespace platform::device {

class Fonts {
public:
    enum class Face { Body, Display, Emoji };

    // Lengths are in sizes.
    struct Character {
        Face face = Face::Body;
        char32_t code = 0;  // a question mark for what no face has
        float advance = 0;
        Vec2 center{0};  // of its ink, from its origin on the baseline
    };

    static constexpr float kEmojiSize = 1.15f;

    Fonts();
    ~Fonts();

    const Character& Find(ui::Font font, char32_t code);
    // White, or an emoji's own colours, and centred on its ink. With an outline, it is the stroke about its edge.
    Bitmap Rasterise(const Character& character, int size, int outline);

private:
    class File;

    File& Open(Face face);
    Face Choose(ui::Font font, char32_t code);

    std::array<std::unique_ptr<File>, 3> files;
    std::map<std::pair<ui::Font, char32_t>, Character> characters;
};

}  // namespace platform::device
