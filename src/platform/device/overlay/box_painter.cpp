/*
 * Paints a box as layers from back to front: shadow, border, lip, face and gloss. BoxPainter
 * reduces nearly all of them to Draw, which stretches one cached quarter disc over the corners and
 * edges and fills the middle apart. BoxSprites stands in front of it: it hashes the look of an
 * upright, unclipped box, paints it by layers at first sight, and has the brush render it into the
 * atlas when it comes again. Whenever a sprite can't be had, it falls back to the layers.
 */
#include "platform/device/overlay/box_painter.h"

namespace platform::device {
namespace {

constexpr int kLargestCorner = 256;
constexpr int kFringe = 2;  // texels outside the edge
constexpr float kEdgeSoftness = 1.5f;
constexpr float kGlossHeight = 0.42f;
constexpr Color kWhite;

struct Rounded {
    Area area;
    float radius = 0;
    float ring = 0;  // above 0, only a rim of this width
    float blur = 0;
    bool middle = true;  // whether to draw what is further in than the radius
};

// The centre of the disc is the centre of the top left texel.
Bitmap QuarterDisc(int radius, float hole, int blur) {
    // The disc's rim lies kFringe texels before the bitmap's last ones, so the soft edge ends in
    // clear texels. Without blur, cover runs from 1 at 0.75 texels inside the radius to 0 at 0.75
    // outside; with blur it fades wholly inside. A hole cuts the same soft edge from within.
    Bitmap bitmap(Pixels(radius + kFringe + 1));
    for (int y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x) {
            const float distance = glm::length(Vec2(x, y));
            float cover = blur > 0 ? glm::smoothstep<float>(0, blur, radius - distance)
                                   : Clamp01((radius - distance) / kEdgeSoftness + 0.5f);
            if (hole > 0) cover *= Clamp01((distance - hole) / kEdgeSoftness + 0.5f);
            // One value in all four channels is premultiplied white, which takes on the colour of
            // whatever it is stamped with.
            bitmap.At(x, y) = glm::u8vec4(static_cast<std::uint8_t>(cover * 255 + 0.5f));
        }
    }
    return bitmap;
}

float HalfOfShorterSide(const Area& area) {
    return std::min(area.Size().x, area.Size().y) / 2;
}

// Two hashes of all that decides how a box looks, long enough together that no two looks share them.
class LookHash {
public:
    void Add(float value) {
        // The bytes are hashed, not the number, so 0 and -0 count as different looks.
        for (const std::byte byte : std::as_bytes(std::span(&value, 1))) {
            for (std::uint64_t& hash : hashes) hash = (hash ^ static_cast<std::uint64_t>(byte)) * kPrime;
        }
    }

    SpriteKey Key() const {
        SpriteKey key{SpriteKey::Kind::Box};
        for (std::size_t half = 0; half < hashes.size(); ++half) {
            key.numbers[2 * half] = static_cast<int>(hashes[half]);
            key.numbers[2 * half + 1] = static_cast<int>(hashes[half] >> 32);
        }
        return key;
    }

private:
    static constexpr std::uint64_t kPrime = 1099511628211ull;
    std::array<std::uint64_t, 2> hashes{14695981039346656037ull, 14695981039346656037ull ^ 0x9E3779B97F4A7C15ull};
};

class BoxPainter {
public:
    BoxPainter(Brush& brush, const ui::Box& box, float pixelsPerUnit)
        : brush(brush), box(box), pixelsPerUnit(pixelsPerUnit) {}

    void Paint(const Area& area, const Tone& tone) {
        const float radius = std::min(box.radius, HalfOfShorterSide(area));
        if (box.hollow) return Draw({area, radius, box.border}, Faded(box.borderColor));

        // Under an opaque face the other layers show only at the rim, which spares most of their pixels.
        const bool opaque = brush.alpha >= 1 && tone.top.a >= 1 && tone.bottom.a >= 1;
        // A layer's middle starts a radius in from its edge, and the shadow's sits lower by the
        // drop. With border 3, lip 6 and shadow 4, a radius of 13 or more leaves the middles
        // wholly under the face; with 10 they would leave a gap and must be drawn.
        const bool middle = !opaque || radius < box.border + box.lip + box.shadow;
        if (box.shadow > 0) {
            const Vec2 drop(0, box.shadow);
            const Area under = Area{area.min - drop, area.max - drop}.Inset(-3);
            Draw({under, radius + 3, 0, 6, middle}, Faded(ui::kInk.WithAlpha(0.3f)));
        }
        // Behind a translucent face only a rim is drawn, or the border's colour would show
        // through. It is one unit wider than the border, to reach under the face's soft edge.
        if (box.border > 0) Draw({area, radius, opaque ? 0 : box.border + 1, 0, middle}, Faded(box.borderColor));

        // Taking the border off the radius too keeps both curves concentric. Lip and face use the
        // tone's colours as they come, without Faded.
        Rounded face{area.Inset(box.border), std::max(0.f, radius - box.border), 0, box.blur};
        if (box.lip > 0) Draw({face.area, face.radius, 0, 0, middle}, tone.lip);
        // Raising only the bottom edge leaves a strip of the lip in view below the face.
        face.area.min.y += box.lip;
        DrawFace(face, {tone.bottom, tone.top});
        if (box.gloss > 0) DrawGloss(face);
    }

private:
    Color Faded(Color color) const { return color.WithAlpha(color.a * box.color.a); }

    void DrawFace(const Rounded& face, const Shade& shade) {
        // A disc with a lip is squashed rather than turned into a pill.
        const ui::Affine upright = brush.toCanvas;
        const Vec2 size = face.area.Size();
        Rounded shape = face;
        // Draw would limit the radius to half the height. Instead a full-height shape is drawn
        // around the origin and scaled down: a face 80 by 70 with radius 40 becomes an 80 by 80
        // disc at 0.875 of its height.
        if (size.y > 0 && size.y < 2 * face.radius) {
            brush.toCanvas = upright * ui::Affine{{1, 0, 0, size.y / (2 * face.radius)}, face.area.At(Vec2(0.5f))};
            shape.area = Area::About(Vec2(0), {size.x, 2 * face.radius});
        }
        Draw(shape, shade);
        if (box.lip > 0 && box.gloss > 0) {
            Draw({shape.area, shape.radius, 3}, {Faded(kWhite.WithAlpha(0.35f)), Faded(kWhite.WithAlpha(0.1f))});
        }
        brush.toCanvas = upright;
    }

    void DrawGloss(const Rounded& face) {
        const float gap = std::min(6.f, face.area.Size().y * 0.1f);
        const Area sheen = face.area.Inset(gap);
        const float radius = std::clamp(face.radius - gap, 0.f, std::max(0.f, HalfOfShorterSide(sheen)));
        // The gradient spans the whole sheen but is cut here, so it ends in a visible line. For a
        // face 100 high the sheen runs from 6 to 94 and the cut is at 58, where the gloss has
        // about 0.59 of its strength.
        const float edge = face.area.At(Vec2(1 - kGlossHeight)).y;
        const std::size_t clips = brush.ClipCount();
        brush.Clip({0, edge}, {1, edge});
        Draw({sheen, radius}, {kWhite.WithAlpha(0), Faded(kWhite.WithAlpha(box.gloss))});
        brush.Unclip(clips);
        if (box.lip > 0) DrawGlint(sheen, radius);
    }

    void DrawGlint(const Area& sheen, float radius) {
        const ui::Affine upright = brush.toCanvas;
        const float length = std::min(radius * 0.7f, 44.f);
        const Vec2 at = Vec2(sheen.min.x, sheen.max.y) + Vec2(1, -1) * (radius * 0.3f + length * 0.3f);
        // Tilts the disc by about 40 degrees and flattens it to half its width. Draw limits the
        // radius passed below to half of `length`, which makes the square a full disc.
        brush.toCanvas = upright * ui::Affine{{0.77f, 0.64f, -0.32f, 0.38f}, at};
        Draw({Area::About(Vec2(0), Vec2(length)), length}, Faded(kWhite.WithAlpha(std::min(1.f, 2 * box.gloss))));
        brush.toCanvas = upright;
    }

    void Draw(const Rounded& shape, const Shade& shade) {
        if (shape.area.IsEmpty()) return;
        // The corner sprite has to hold the whole ring or blur, so the wider of them sets the
        // radius even for a box with sharp corners.
        const float radius = std::min(std::max({shape.radius, shape.ring, shape.blur}), HalfOfShorterSide(shape.area));
        if (radius * pixelsPerUnit < 0.5f) return brush.Fill(shape.area, shade);

        const int texels = RasterSize(radius * pixelsPerUnit, kLargestCorner);
        // The hole is kept in half texels, as the key takes whole numbers. At one pixel a unit,
        // radius 20 gives 32 texels, and a ring of 5 gives 48 halves, a hole of 24 texels.
        const int holeHalves = shape.ring > 0 ? static_cast<int>(2 * texels * Clamp01(1 - shape.ring / radius)) : 0;
        const int blur = static_cast<int>(texels * Clamp01(shape.blur / radius));
        const Sprite corner = brush.Find({SpriteKey::Kind::Corner, {texels, holeHalves, blur}},
                                         [&] { return QuarterDisc(texels, holeHalves / 2.f, blur); });

        const Area inner = shape.area.Inset(radius);
        // Grows the frame by the sprite's fringe, in canvas units: 20 * 2 / 32 = 1.25 for that
        // radius. Otherwise the disc's edge would fall short of the shape's.
        const Area outer = shape.area.Inset(-radius * kFringe / texels);
        const Vec2 halfTexel = 0.5f / corner.texels;
        // Both points are texel centres: `hub` is the disc's centre and `rim` the far corner of
        // the fringe. Going from rim to hub and back mirrors the one quarter into all four
        // corners, and the edges between them hold one coordinate at the hub.
        const Vec2 hub = corner.uv.At({halfTexel.x, 1 - halfTexel.y});
        const Vec2 rim = corner.uv.At({1 - halfTexel.x, halfTexel.y});
        brush.StampFrame({outer.min, inner.min, inner.max, outer.max}, {rim, hub, hub, rim}, shade);
        if (shape.middle && shape.ring == 0) brush.Fill(inner, shade.Over(outer, inner));
    }

    Brush& brush;
    const ui::Box& box;
    float pixelsPerUnit;
};

}  // namespace

void PaintBox(Brush& brush, const ui::Box& box, const Tone& tone, const Area& area, float pixelsPerUnit) {
    BoxPainter(brush, box, pixelsPerUnit).Paint(area, tone);
}

void BoxSprites::Paint(Brush& brush, const ui::Box& box, const Tone& tone, const Area& area, float pixelsPerUnit,
                       float canvasPixels) {
    const glm::mat2& linear = brush.toCanvas.linear;
    // A sprite can stand in only for a box that is scaled and moved. A turn, a skew or a mirroring
    // would need its own drawing.
    const bool upright = linear[0].y == 0 && linear[1].x == 0 && linear[0].x > 0 && linear[1].y > 0;
    if (!(canvasPixels > 0) || !upright || brush.ClipCount() > 0 || area.IsEmpty()) {
        return PaintBox(brush, box, tone, area, pixelsPerUnit);
    }

    // All that it covers, its drop shadow and the corners' fringes with it, on whole pixels.
    const float reach = std::max(box.border, 0.f) + 4;
    const Area bounds{area.min - Vec2(reach, reach + std::max(box.shadow, 0.f)), area.max + reach};
    const Vec2 scale = Vec2(linear[0].x, linear[1].y) * canvasPixels;
    const Vec2 start = brush.toCanvas(bounds.min) * canvasPixels;
    const Vec2 corner = glm::floor(start);
    // Quarter pixels keep the number of sprites small while the box lands within an eighth of a
    // pixel of its place: a start at 10.3 gives corner 10 and shift 0.25.
    const Vec2 shift = glm::round((start - corner) * 4.f) / 4.f;
    const Pixels size(glm::ceil(shift + bounds.Size() * scale));

    // Whatever changes the painted pixels must go into the hash, or a box would be stamped with
    // another's sprite. `brush.alpha` stays out because Render draws at full alpha and the stamp
    // applies it.
    LookHash look;
    for (const float value : {area.Size().x, area.Size().y, scale.x, scale.y, shift.x, shift.y, pixelsPerUnit}) {
        look.Add(value);
    }
    for (const float value : {box.radius, box.border, box.lip, box.gloss, box.shadow, box.blur, box.color.a}) {
        look.Add(value);
    }
    look.Add(box.hollow);
    look.Add(brush.greyed);
    for (const Color color : {box.borderColor, tone.top, tone.bottom, tone.lip}) {
        for (const float channel : {color.r, color.g, color.b, color.a}) look.Add(channel);
    }
    const SpriteKey key = look.Key();

    // What changes every frame, as a box that swells does, is not worth the drawing into the atlas.
    const Sprite* sprite = brush.Cached(key);
    // The first sight of a look only records it. A look that is remembered but gone from the
    // atlas, as after a Clear, is rendered again at once.
    if (!sprite && seen.insert(key).second) {
        if (seen.size() > kMostRemembered) seen.clear();
        return PaintBox(brush, box, tone, area, pixelsPerUnit);
    }
    if (!sprite) {
        sprite = brush.Render(key, size, [&] {
            // Puts `bounds.min` at `shift` within the sprite, with one unit to a pixel.
            brush.toCanvas = {glm::mat2(scale.x, 0, 0, scale.y), shift - bounds.min * scale};
            PaintBox(brush, box, tone, area, pixelsPerUnit);
        });
        if (!sprite) return PaintBox(brush, box, tone, area, pixelsPerUnit);
    }

    // The stamp's area is already in canvas units and the sprite's colours are already greyed, so
    // both settings are put aside lest they apply twice.
    const ui::Affine placed = std::exchange(brush.toCanvas, {});
    const bool greyed = std::exchange(brush.greyed, false);
    brush.Stamp({corner / canvasPixels, (corner + Vec2(size)) / canvasPixels}, sprite->uv, Color());
    brush.toCanvas = placed;
    brush.greyed = greyed;
}

}  // namespace platform::device
