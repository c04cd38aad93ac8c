/*
 * Measures characters and turns them into bitmaps through SDL_ttf. Find chooses a face, works out
 * metrics as fractions of the size and keeps them; Rasterise then draws such a character at a
 * texel size. Both reach a face through Open, which loads it on first use. A face has one TTF_Font
 * whose size and outline are changed in place.
 */
#include "platform/device/overlay/fonts.h"

#include <SDL_ttf.h>

#include "platform/engine/assets.h"
#include "platform/ui/typesetting.h"

namespace platform::device {
namespace {

// Indexed by the value of Face, so the order must match that enum.
constexpr const char* kFiles[] = {"fonts/Mplus1-Black.otf", "fonts/CherryBomb-Regular.otf", "fonts/NotoColorEmoji.ttf"};
// Large, so that metrics in whole pixels are exact enough.
constexpr int kMeasuringSize = 1000;
constexpr char32_t kFirstSymbol = 0x2300;

}  // namespace

class Fonts::File {
public:
    // SDL_ttf goes on reading from `bytes` without copying it, so `bytes` is declared before
    // `font` and outlives it. The 1 makes SDL_ttf free the SDL_RWops itself.
    explicit File(const char* path)
        : bytes(Assets::Instance().Read(path)),
          font(TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, kMeasuringSize),
               TTF_CloseFont) {
        if (!font) throw std::runtime_error(fmt::format("{}: {}", path, TTF_GetError()));
        TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    }

    bool Has(char32_t code) const { return TTF_GlyphIsProvided32(font.get(), code); }

    TTF_Font* Plain() const { return font.get(); }

    TTF_Font* At(int size, int outline) const {
        TTF_SetFontOutline(font.get(), outline);
        TTF_SetFontSize(font.get(), size);
        return font.get();
    }

private:
    std::string bytes;
    std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font;
};

Fonts::Fonts() {
    if (TTF_Init() != 0) throw std::runtime_error(fmt::format("Cannot draw text: {}", TTF_GetError()));
}

Fonts::~Fonts() {
    // The faces have to be closed before TTF_Quit, and members would otherwise go only after this
    // body.
    files = {};
    TTF_Quit();
}

const Fonts::Character& Fonts::Find(ui::Font font, char32_t code) {
    const auto [entry, isNew] = characters.try_emplace({font, code});
    Character& character = entry->second;
    if (!isNew) return character;

    const Face face = Choose(font, code);
    if (face == Face::Emoji) {
        return character = {face, code, kEmojiSize, {kEmojiSize / 2, ui::FontMetrics::kCapHeight / 2}};
    }
    // The question mark's code is what gets stored, so characters that no face has share its
    // glyph.
    if (!Open(face).Has(code)) code = '?';
    int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
    // An advance of 600 becomes 0.6 sizes, and ink from 50 to 550 is centred at 0.3.
    TTF_GlyphMetrics32(Open(face).At(kMeasuringSize, 0), code, &left, &right, &bottom, &top, &advance);
    return character = {face, code, advance / float{kMeasuringSize},
                        Vec2(left + right, bottom + top) / (2.f * kMeasuringSize)};
}

Bitmap Fonts::Rasterise(const Character& character, int size, int outline) {
    const File& file = Open(character.face);
    // Emoji come in one size only.
    const bool emoji = character.face == Face::Emoji;
    TTF_Font* font = emoji ? file.Plain() : file.At(size, outline);
    const Bitmap bitmap = Bitmap::Take(TTF_RenderGlyph32_Blended(font, character.code, {255, 255, 255, 255}));
    return emoji ? bitmap.Shrunk(size) : bitmap.Trimmed();
}

Fonts::File& Fonts::Open(Face face) {
    const auto index = static_cast<std::size_t>(face);
    if (!files[index]) files[index] = std::make_unique<File>(kFiles[index]);
    return *files[index];
}

Fonts::Face Fonts::Choose(ui::Font font, char32_t code) {
    // The display face serves ASCII only; what it lacks falls through to the line below.
    if (font == ui::Font::Display && code < 0x80 && Open(Face::Display).Has(code)) return Face::Display;
    return code >= kFirstSymbol && Open(Face::Emoji).Has(code) ? Face::Emoji : Face::Body;
}

}  // namespace platform::device
