#include "platform/ui/texture.h"

#include <cstring>

#include <SDL_image.h>

namespace platform::ui {

std::shared_ptr<const Texture> Texture::Decode(std::string_view bytes) {
    if (bytes.empty()) return nullptr;
    // The reader reads, and never writes.
    SDL_RWops* const source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) return nullptr;
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> decoded(IMG_Load_RW(source, 1), SDL_FreeSurface);
    if (!decoded) return nullptr;
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!surface || surface->w <= 0 || surface->h <= 0) return nullptr;

    auto texture = std::make_shared<Texture>();
    texture->size = {surface->w, surface->h};
    const std::size_t row = static_cast<std::size_t>(surface->w) * 4;
    texture->rgba.resize(row * surface->h);
    for (int y = 0; y < surface->h; ++y) {
        std::memcpy(texture->rgba.data() + y * row,
                    static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch, row);
    }
    return texture;
}

}  // namespace platform::ui
