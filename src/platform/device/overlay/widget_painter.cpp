/*
 * Paints placed widgets through a Brush, with sprites for boxes, pictures and letters. Paint walks
 * the placements in order, sets the clips for each mask and the raster fineness for each scale,
 * and hands each widget to PaintWidget, which draws box, image, camera view and text in that
 * order. The helpers rely on the brush's transform, alpha and clips and on `fineness` being set by
 * then. The view textures in `views` are filled in from outside before painting.
 */
#include "platform/device/overlay/widget_painter.h"

#include "platform/engine/runtime.h"
#include "platform/engine/time.h"
#include "platform/ui/typesetting.h"

namespace platform::device {
namespace {

constexpr int kLargestGlyph = 256;
// How far shadows, outlines and accents may reach out of a rectangle.
constexpr float kOverhang = 40;

Color Tinted(Color color, Color tint) {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
}

bool IsRound(ui::FillWay way) {
    return way == ui::FillWay::Clockwise || way == ui::FillWay::Anticlockwise;
}

// For an area 100 wide, filled 0.3 to the right, 70 is taken off the right side and the left 30
// stays. Round ways would be treated as vertical here, so callers sort them out first.
Area FilledPart(Area area, float fill, ui::FillWay way) {
    const int axis = way == ui::FillWay::Right || way == ui::FillWay::Left ? 0 : 1;
    const float empty = area.Size()[axis] * (1 - Clamp01(fill));
    if (way == ui::FillWay::Right || way == ui::FillWay::Up) {
        area.max[axis] -= empty;
    } else {
        area.min[axis] += empty;
    }
    return area;
}

Area AreaOf(const ui::Placed& placed) {
    return Area::About(Vec2(0), placed.size);
}

}  // namespace

WidgetPainter::WidgetPainter() : tones(*Assets::Instance().Load<std::map<std::string, Tone>>("ui/tones.json")) {
    // Typesetting thus uses the same advances as the fonts that draw the glyphs. The callback
    // holds `this`, so the destructor has to take it away.
    Service<ui::FontMetrics>().advance = [this](ui::Font font, char32_t code) {
        return fonts.Find(font, code).advance;
    };
}

WidgetPainter::~WidgetPainter() {
    Service<ui::FontMetrics>() = {};
}

void WidgetPainter::Paint(const ui::Placements& placements, const Mat4& canvasToClip, float pixelsPerUnit,
                          std::size_t first) {
    brush.Begin(canvasToClip);
    // Only a flat canvas that starts at the corner of the view has its units on whole pixels.
    const bool flat = canvasToClip[0][3] == 0 && canvasToClip[1][3] == 0 && canvasToClip[3][3] == 1 &&
                      canvasToClip[3][0] == -1 && canvasToClip[3][1] == -1 && canvasToClip[0][1] == 0 &&
                      canvasToClip[1][0] == 0;
    // Zero tells the box sprites that the canvas does not line up with whole pixels.
    canvasPixels = flat ? pixelsPerUnit : 0;
    // Left unset so that the first widget applies its mask even when it has none, which also
    // clears clips left by IsMaskedAway. After that, clips are rebuilt only when the mask changes.
    std::optional<int> mask;
    for (const ui::Placed& placed : placements | std::views::drop(first)) {
        if (mask != placed.mask) ApplyMask(placements, mask.emplace(placed.mask));
        // The longer axis decides: a scale of 1.3 rounds to 1 and one of 1.5 to 2, within limits
        // of 0.5 and 8. A scale of zero has no logarithm and nothing to show.
        const float scale = std::max(glm::length(placed.toCanvas.linear[0]), glm::length(placed.toCanvas.linear[1]));
        if (!(scale > 0)) continue;
        // In whole octaves, so that a widget that pops in is not rasterised anew at every step.
        fineness = pixelsPerUnit * std::exp2(std::clamp(std::round(std::log2(scale)), -1.f, 3.f));
        PaintWidget(placed);
    }
    brush.Flush();
}

// Leaves the brush's clips and transform changed, so whatever paints next must set its own, as
// Paint does.
bool WidgetPainter::IsMaskedAway(const ui::Placements& placements, const ui::Placed& placed) {
    ApplyMask(placements, placed.mask);
    brush.toCanvas = placed.toCanvas;
    return brush.IsClippedAway(AreaOf(placed));
}

Tone WidgetPainter::ToneOf(const ui::Box& box) {
    if (box.tone.empty()) {
        // Without a named tone, the box's colour is the top, the bottom falls back to it, and the
        // lip is a darker bottom.
        const Color bottom = box.bottom.value_or(box.color);
        return {box.color, bottom, Tinted(bottom, {0.74f, 0.68f, 0.82f})};
    }
    // An unknown name gets a default entry here, so it is logged only the first time.
    const auto [entry, unknown] = tones.try_emplace(box.tone);
    if (unknown) Log::Error("{}: there is no tone \"{}\"", box.Self().Path(), box.tone);
    const Tone& tone = entry->second;
    return {Tinted(tone.top, box.color), Tinted(tone.bottom, box.color), Tinted(tone.lip, box.color)};
}

void WidgetPainter::ApplyMask(const ui::Placements& placements, int mask) {
    brush.Unclip(0);
    // A mask may itself be masked, so the chain is followed to its end and what remains is the
    // part inside them all. Each is clipped under its own transform.
    for (; mask != ui::Placed::kNone; mask = placements[mask].mask) {
        brush.toCanvas = placements[mask].toCanvas;
        brush.Clip(AreaOf(placements[mask]), placements[mask].widgets.mask->radius);
    }
}

void WidgetPainter::PaintWidget(const ui::Placed& placed) {
    const ui::Widgets& widgets = placed.widgets;
    const Area area = AreaOf(placed);
    brush.toCanvas = placed.toCanvas;
    brush.alpha = placed.alpha;
    brush.greyed = placed.greyed;
    // The area is grown by the overhang before the test. An empty area is not tested, since text
    // may still reach out of it.
    if (!area.IsEmpty() && brush.IsClippedAway(area.Inset(-kOverhang))) return;

    if (widgets.box) PaintBox(*widgets.box, area);
    if (widgets.image) PaintImage(*widgets.image, area);
    if (const auto view = views.find(widgets.view); view != views.end()) {
        brush.Quad(area, {Vec2(0), Vec2(1)}, widgets.view->color, view->second);
    }
    if (widgets.text) PaintText(*widgets.text, placed.size);
}

void WidgetPainter::PaintFilled(float fill, ui::FillWay way, const Area& area, const std::function<void()>& paint) {
    // A full widget needs no clip. The next test is written so that NaN draws nothing, like zero.
    if (fill >= 1) return paint();
    if (!(fill > 0)) return;
    // The mask's clips are already in place, so only those added after this count are removed
    // again.
    const std::size_t clips = brush.ClipCount();
    if (!IsRound(way)) {
        brush.Clip(FilledPart(area, fill, way));
        paint();
        return brush.Unclip(clips);
    }

    // A clip is convex, so a sector is drawn in two halves.
    const float start = way == ui::FillWay::Clockwise ? 0 : 1 - fill;
    // Turn 0 points up and a quarter turn points right, so turns run clockwise.
    const auto ray = [](float turn) {
        return Vec2(std::sin(turn * glm::two_pi<float>()), std::cos(turn * glm::two_pi<float>()));
    };
    // Clockwise at 0.5 gives sectors 0 to 0.25 and 0.25 to 0.5. Anticlockwise at 0.25 starts at
    // 0.75 and ends at the top.
    for (const float from : {start, start + fill / 2}) {
        // Clip keeps the left of a line: going down from the top to the centre, that is the
        // right-hand side. The second line then runs outwards, and together they leave the wedge
        // between the two rays.
        brush.Clip(ray(from), Vec2(0));
        brush.Clip(Vec2(0), ray(from + fill / 2));
        paint();
        brush.Unclip(clips);
    }
}

void WidgetPainter::PaintBox(const ui::Box& box, const Area& area) {
    const Tone tone = ToneOf(box);
    if (tone.top.a <= 0 && tone.bottom.a <= 0) return;
    const bool round = IsRound(box.fillWay);
    // A straight fill shortens the box itself, so that its border and corners are drawn around the
    // filled part, not cut off. Only a round fill goes through clipping.
    const Area part = round ? area : FilledPart(area, box.fill, box.fillWay);
    PaintFilled(round ? box.fill : 1, box.fillWay, area,
                [&] { boxSprites.Paint(brush, box, tone, part, fineness, canvasPixels); });
}

void WidgetPainter::PaintImage(const ui::Image& image, const Area& area) {
    if ((image.sprite.empty() && !image.texture) || image.color.a <= 0 || area.IsEmpty()) return;
    const Pictures::Picture& picture = image.texture ? pictures.Find(image.texture) : pictures.Find(image.sprite);
    if (picture.size.x == 0) return;
    if (image.slice > 0)
        return PaintFilled(image.fill, image.fillWay, area, [&] { PaintSliced(image, picture, area); });

    // A 100 by 50 picture in a 200 by 200 area has scales 2 and 4: Contain gives 200 by 100, Cover
    // 400 by 200. Any other mode stretches it to the area.
    const Vec2 scale = area.Size() / picture.size;
    Vec2 whole = area.Size();
    if (image.mode == ui::ImageMode::Contain) whole = picture.size * std::min(scale.x, scale.y);
    if (image.mode == ui::ImageMode::Cover) whole = picture.size * std::max(scale.x, scale.y);
    const Area shown = Area::About(Vec2(0), glm::min(whole, area.Size()));
    const Area uv = SpriteOf(picture, whole).uv;
    // Cuts off what Cover pushes outside: with 200 shown of 400, the picture is read from 0.25 to
    // 0.75 across.
    const Area part{uv.At(0.5f + shown.min / whole), uv.At(0.5f + shown.max / whole)};
    PaintFilled(image.fill, image.fillWay, shown, [&] { brush.Stamp(shown, part, image.color); });
}

void WidgetPainter::PaintSliced(const ui::Image& image, const Pictures::Picture& picture, const Area& area) {
    const Area uv = SpriteOf(picture, picture.size).uv;
    // The border is held to half of each side, so that opposite cells meet and do not cross in a
    // small area.
    const Area inner = area.Inset(std::min({image.slice, area.Size().x / 2, area.Size().y / 2}));
    // A fraction of the picture, from the slice as given: 16 of 64 reads a quarter from each edge.
    const Vec2 border = image.slice / picture.size;
    brush.StampFrame({area.min, inner.min, inner.max, area.max}, {uv.min, uv.At(border), uv.At(1.f - border), uv.max},
                     image.color);
    // The middle cell, which StampFrame leaves out.
    brush.Stamp(inner, {uv.At(border), uv.At(1.f - border)}, image.color);
}

const Sprite& WidgetPainter::SpriteOf(const Pictures::Picture& picture, Vec2 shownSize) {
    const int size = RasterSize(std::max(shownSize.x, shownSize.y) * fineness, Atlas::kLargestSprite - 1);
    // The size is part of the key, so one picture may have several sprites. The reference is good
    // only until the brush's next call, which is why callers copy the uv at once.
    return brush.Find({SpriteKey::Kind::Picture, {picture.id, size}},
                      [&] { return Pictures::Rasterise(picture, size); });
}

void WidgetPainter::PaintText(const ui::Text& text, Vec2 size) {
    if (text.color.a <= 0) return;
    const ui::TextBlock& block = text.Typeset(size);
    const Vec2 shift = text.padding.Shift();

    // All outlines go first, so that none covers the letter before it. They sit a little low, like a shadow.
    if (const float outline = text.OutlineWidth(); outline > 0) {
        // The text's alpha counts twice, so outlines fade faster than letters: at 0.5 an opaque
        // outline drops to 0.25.
        const Color ink = text.outlineColor.WithAlpha(text.outlineColor.a * text.color.a * text.color.a);
        for (const ui::Glyph& glyph : block.glyphs) {
            const Fonts::Character& character = fonts.Find(text.font, glyph.code);
            const Vec2 origin = glyph.origin + shift - Vec2(0, glyph.size * outline / 5);
            if (character.face != Fonts::Face::Emoji) PaintGlyph(character, origin, glyph.size, outline, ink);
        }
    }
    for (const ui::Glyph& glyph : block.glyphs) {
        const Fonts::Character& character = fonts.Find(text.font, glyph.code);
        const Color fade = Color().WithAlpha(text.color.a);
        const Color color = glyph.color ? Tinted(*glyph.color, fade) : text.color;
        // Emoji take only the fade, as a tint would spoil their own colours.
        PaintGlyph(character, glyph.origin + shift, glyph.size, 0, character.face == Fonts::Face::Emoji ? fade : color);
    }
    if (text.caret && std::fmod(Time::Real(), 1) < 0.6) {
        const Vec2 foot = block.end.origin + shift;
        // The bar is 0.09 of the size wide and runs from 0.15 below the baseline to 0.9 above it.
        brush.Fill({foot + Vec2(0.04f, -0.15f) * block.end.size, foot + Vec2(0.13f, 0.9f) * block.end.size},
                   text.color);
    }
}

void WidgetPainter::PaintGlyph(const Fonts::Character& character, Vec2 origin, float size, float outline, Color color) {
    const Vec2 center = origin + character.center * size;
    // The tested square is twice the letter's size, with room for its outline.
    if (brush.IsClippedAway(Area::About(center, Vec2(2 * size)))) return;
    const int texels = RasterSize(size * fineness, kLargestGlyph);
    // Never rounded down to nothing: 0.01 of 32 texels still gives a stroke of 1, while 0 is kept
    // for the plain letter.
    const int stroke = outline > 0 ? std::max(1, static_cast<int>(std::round(Clamp01(outline) * texels))) : 0;
    const SpriteKey key{SpriteKey::Kind::Glyph,
                        {static_cast<int>(character.face), static_cast<int>(character.code), texels, stroke}};
    const Sprite& sprite = brush.Find(key, [&] { return fonts.Rasterise(character, texels, stroke); });
    // Characters without ink, such as a space, have nothing to stamp.
    if (sprite.texels.x == 0) return;
    // A letter of size 40 rasterised at 80 texels has a 60 texel sprite drawn 30 units wide. Emoji
    // are fitted by their width instead, since their bitmaps do not follow the requested font
    // size.
    const float scale = character.face == Fonts::Face::Emoji ? Fonts::kEmojiSize / sprite.texels.x : 1.f / texels;
    brush.Stamp(Area::About(center, sprite.texels * size * scale), sprite.uv, color);
}

}  // namespace platform::device
