// The one texture that holds every glyph, picture and rounded corner in use.
#pragma once

#include <map>
#include <optional>

#include "platform/device/overlay/bitmap.h"

namespace platform::device {

// A rectangle by two opposite corners.
struct Area {
    Vec2 min{0};
    Vec2 max{0};

    static Area About(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }
    Vec2 Size() const { return max - min; }
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    Area Inset(float by) const { return {min + by, max - by}; }
    bool IsEmpty() const { return !(max.x > min.x && max.y > min.y); }
};

struct SpriteKey {
    enum class Kind { Plain, Corner, Glyph, Picture, Box };

    Kind kind = Kind::Plain;
    std::array<int, 4> numbers{};

    auto operator<=>(const SpriteKey&) const = default;
};

struct Sprite {
    Area uv;  // from its bottom left to its top right
    Vec2 texels{0};
};

// The size at which to rasterise what is shown `pixels` large: one of a few, and half as large again or more, so
// that it stays sharp between pixels and while it swells.
int RasterSize(float pixels, int most);

class Atlas {
public:
    static constexpr int kSize = 2048;
    static constexpr int kLargestSprite = kSize / 2 - 2;

    Atlas();

    const Sprite* Find(const SpriteKey& key) const;
    // Null when it is full.
    const Sprite* Add(const SpriteKey& key, const Bitmap& bitmap);
    // Room for a sprite of `size` that is drawn into the texture: `corner` is where its fringe of one clear texel
    // starts. Null when it is full.
    const Sprite* Place(const SpriteKey& key, Pixels size, Pixels& corner);
    void Clear();

    unsigned Texture() const { return texture; }
    // A point that is opaque white.
    Vec2 Plain() const { return plain; }

private:
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    std::optional<Pixels> Reserve(Pixels size);

    gl::Texture texture;
    std::vector<Shelf> shelves;
    std::map<SpriteKey, Sprite> sprites;
    Vec2 plain{0};
};

}  // namespace platform::device
