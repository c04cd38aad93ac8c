/*
 * Turns surfaces and raw RGBA into premultiplied bitmaps and derives new ones from them. Each
 * operation hands Generate a function that computes one texel of the result, so the source is left
 * as it was. Premultiplying at the entry lets Shrunk average texels without clear ones tinting the
 * edges.
 */
#include "platform/device/overlay/bitmap.h"

#include <SDL.h>

namespace platform::device {
namespace {

template <class TexelAt>
Bitmap Generate(Pixels size, TexelAt texelAt) {
    Bitmap bitmap(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) bitmap.At(x, y) = texelAt(Pixels(x, y));
    }
    return bitmap;
}

// Alpha goes through the same sum as a factor of 255 and comes out unchanged: red 200 at alpha 128
// gives 100, and alpha stays 128.
glm::u8vec4 Premultiplied(const std::uint8_t* texel) {
    return glm::u8vec4((glm::ivec4(texel[0], texel[1], texel[2], 255) * int{texel[3]} + 127) / 255);
}

}  // namespace

Bitmap Bitmap::Take(SDL_Surface* surface) {
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    // Owned before the conversion, so that it is freed even if that fails.
    const Surface given(surface, SDL_FreeSurface);
    const Surface rgba(surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    if (!rgba) return Bitmap();
    return Generate({rgba->w, rgba->h}, [&](Pixels at) {
        return Premultiplied(static_cast<const Uint8*>(rgba->pixels) + at.y * rgba->pitch + at.x * 4);
    });
}

Bitmap Bitmap::FromRgba(Pixels size, const std::uint8_t* rgba) {
    return Generate(size, [&](Pixels at) { return Premultiplied(rgba + (at.y * size.x + at.x) * 4); });
}

Bitmap Bitmap::Part(Pixels corner, Pixels partSize) const {
    return Generate(partSize, [&](Pixels at) {
        at += corner;
        return at == glm::clamp(at, Pixels(0), size - 1) ? At(at.x, at.y) : glm::u8vec4(0);
    });
}

Bitmap Bitmap::Trimmed() const {
    Pixels least = size;
    Pixels most(-1);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (At(x, y).a == 0) continue;
            least = glm::min(least, Pixels(x, y));
            most = glm::max(most, Pixels(x, y));
        }
    }
    // One clear texel stays all round, for the edge to fade into.
    return most.x < 0 ? Bitmap() : Part(least - 1, most - least + 3);
}

Bitmap Bitmap::Shrunk(int most) const {
    const int longer = std::max(size.x, size.y);
    if (longer <= most) return *this;
    const Pixels target = glm::max(size * most / longer, Pixels(1));
    return Generate(target, [&](Pixels at) {
        // The source range is rounded outwards, so no texel is skipped and neighbours may share
        // one: from 5 texels to 2, the ranges are 0 to 2 and 2 to 4.
        const Pixels from = at * size / target;
        const Pixels to = ((at + 1) * size + target - 1) / target;
        glm::ivec4 sum(0);
        for (int y = from.y; y < to.y; ++y) {
            for (int x = from.x; x < to.x; ++x) sum += At(x, y);
        }
        return glm::u8vec4(sum / ((to.x - from.x) * (to.y - from.y)));
    });
}

Bitmap Bitmap::Fringed() const {
    // There is no edge to repeat here. Two by two clear texels fill just what Atlas::Place
    // reserves for a size of zero.
    if (texels.empty()) return Bitmap(Pixels(2));
    return Generate(size + 2, [&](Pixels at) {
        at = glm::clamp(at - 1, Pixels(0), size - 1);
        return At(at.x, at.y);
    });
}

}  // namespace platform::device
