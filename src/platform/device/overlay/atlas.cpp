/*
 * Packs sprites into shelves, rows of one height each that fill from left to right. Add and Place
 * both get their room from Reserve, and a map from key to Sprite lets Find answer without touching
 * OpenGL. Room is not given back singly but by Clear, after which earlier Sprite pointers and uvs
 * no longer hold.
 */
#include "platform/device/overlay/atlas.h"

#include <GLES3/gl3.h>

namespace platform::device {

int RasterSize(float pixels, int most) {
    // Sizes go in half octaves: 20 pixels give ceil(9.64) = 10 and so 2^5 = 32, unless `most` is
    // less.
    const float halfOctaves = std::ceil(2 * std::log2(std::max(pixels, 2.f)) + 1);
    return static_cast<int>(std::min<float>(std::exp2(halfOctaves / 2), most));
}

Atlas::Atlas() : texture(gl::MakeTexture(Pixels(kSize), nullptr)) {
    Clear();
}

const Sprite* Atlas::Find(const SpriteKey& key) const {
    const auto found = sprites.find(key);
    return found == sprites.end() ? nullptr : &found->second;
}

const Sprite* Atlas::Add(const SpriteKey& key, const Bitmap& bitmap) {
    const Bitmap fringed = bitmap.Fringed();
    Pixels corner;
    const Sprite* sprite = Place(key, bitmap.size, corner);
    if (!sprite) return nullptr;
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, fringed.size.x, fringed.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    fringed.texels.data());
    return sprite;
}

const Sprite* Atlas::Place(const SpriteKey& key, Pixels size, Pixels& corner) {
    const std::optional<Pixels> reserved = Reserve(size + 2);
    if (!reserved) return nullptr;
    corner = *reserved;
    // The uv leaves out the fringe. Its bottom is `last.y`, as the top row is stored first.
    const Vec2 first = Vec2(corner + 1) / Vec2(kSize);
    const Vec2 last = Vec2(corner + 1 + size) / Vec2(kSize);
    return &(sprites[key] = {{{first.x, last.y}, {last.x, first.y}}, size});
}

void Atlas::Clear() {
    shelves.clear();
    sprites.clear();
    Bitmap white(Pixels(1));
    white.At(0, 0) = glm::u8vec4(255);
    plain = Add({}, white)->uv.At(Vec2(0.5f));
}

std::optional<Pixels> Atlas::Reserve(Pixels size) {
    constexpr int kShelfStep = 16;
    // Rounding up to steps of 16 lets sprites of similar height share a shelf: 18 becomes 32.
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf =
        std::ranges::find_if(shelves, [&](const Shelf& s) { return s.height == height && s.used + size.x <= kSize; });
    if (shelf == shelves.end()) {
        const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
        if (top + height > kSize) return std::nullopt;
        shelf = shelves.insert(shelves.end(), {top, height});
    }
    return Pixels(std::exchange(shelf->used, shelf->used + size.x), shelf->top);
}

}  // namespace platform::device
