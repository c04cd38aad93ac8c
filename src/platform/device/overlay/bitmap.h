// A picture in memory, on its way to the atlas.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/gtc/type_precision.hpp>

#include "platform/device/gl.h"

struct SDL_Surface;

namespace platform::device {

struct Bitmap {
    explicit Bitmap(Pixels size = Pixels(0)) : size(size), texels(size.x * size.y, glm::u8vec4(0)) {}
    // Frees the surface. A null one gives an empty bitmap.
    static Bitmap Take(SDL_Surface* surface);
    // From straight-alpha RGBA, the top row first.
    static Bitmap FromRgba(Pixels size, const std::uint8_t* rgba);

    glm::u8vec4& At(int x, int y) { return texels[y * size.x + x]; }
    const glm::u8vec4& At(int x, int y) const { return texels[y * size.x + x]; }

    // Clear where it reaches outside.
    Bitmap Part(Pixels corner, Pixels partSize) const;
    // Without its empty margins.
    Bitmap Trimmed() const;
    // No larger than `most` along its longer side.
    Bitmap Shrunk(int most) const;
    // With its outermost texels repeated once, so that filtering never reads a neighbour in the atlas.
    Bitmap Fringed() const;

    Pixels size;
    std::vector<glm::u8vec4> texels;  // premultiplied, the top row first
};

}  // namespace platform::device
