/*
 * Typesets text on demand and keeps the latest results. Measure and the public Typeset share one
 * private overload but have a cache each, so calling them in turn does not throw away the other's
 * work.
 */
#include "platform/ui/text.h"

#include "platform/engine/utf8.h"
#include "platform/ui/typesetting.h"

namespace platform::ui {

struct Text::Cached {
    std::string text;
    bool markup;
    TextSetting setting;
    TextBlock block;
};

std::string Text::Shown() const {
    std::u32string shown;
    for (const Letter& letter : ReadLetters(text, size, markup)) shown += letter.code;
    return EncodeUtf8(shown);
}

float Text::OutlineWidth() const {
    // Green counts most: pure green comes to 0.6 and gets an outline, pure red to 0.3 and gets
    // none.
    const float lightness = 0.3f * color.r + 0.6f * color.g + 0.1f * color.b;
    return outline.value_or(lightness > 0.5f ? 0.1f : 0);
}

Vec2 Text::Measure(float width) const {
    // A zero side means no limit, and passing the full size as the least rules out shrinking.
    return Typeset({wrap ? width : 0, 0}, size, measured).extent + padding.Total();
}

const TextBlock& Text::Typeset(Vec2 area) const {
    return Typeset(area, minSize > 0 ? minSize : size / 2, fitted);
}

const TextBlock& Text::Typeset(Vec2 area, float least, std::shared_ptr<Cached>& cache) const {
    const TextSetting setting{
        glm::max(area - padding.Total(), Vec2(0)), (align.min + align.max) / 2.f, font, size, least, wrap, caret};
    if (!cache || cache->setting != setting || cache->markup != markup || cache->text != text) {
        cache = std::make_shared<Cached>(text, markup, setting, ui::Typeset(ReadLetters(text, size, markup), setting));
    }
    // The reference holds only until a changed input replaces this cache.
    return cache->block;
}

std::string EscapeMarkup(std::string_view typed) {
    std::string escaped;
    for (const char byte : typed) {
        escaped += byte;
        // The invisible character parts '<' from what follows, so "<br>" no longer spells a tag.
        if (byte == '<') escaped += EncodeUtf8({&kZeroWidthSpace, 1});
    }
    return escaped;
}

}  // namespace platform::ui
