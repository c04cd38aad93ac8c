#include "platform/ui/texture.h"

#include <cstring>

#include <SDL_image.h>
#include <dlfcn.h>

namespace platform::ui {
namespace {

// The picture library, opened on the first decoding: a program that never decodes, such as a server, never maps it
// nor the window system under it. The client has it loaded already, and this finds it there.
struct PictureLibrary {
    decltype(&SDL_RWFromConstMem) fromMemory = nullptr;
    decltype(&IMG_Load_RW) load = nullptr;
    decltype(&SDL_ConvertSurfaceFormat) convert = nullptr;
    decltype(&SDL_FreeSurface) free = nullptr;

    static const PictureLibrary* Open() {
        // Set once, and only read from then on.
        static const PictureLibrary library = [] {
            PictureLibrary found;
            void* const handle = dlopen("libSDL2_image-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
            if (!handle) return found;
            const auto take = [handle]<class F>(F& function, const char* name) {
                function = reinterpret_cast<F>(dlsym(handle, name));
            };
            take(found.fromMemory, "SDL_RWFromConstMem");
            take(found.load, "IMG_Load_RW");
            take(found.convert, "SDL_ConvertSurfaceFormat");
            take(found.free, "SDL_FreeSurface");
            return found;
        }();
        const bool whole = library.fromMemory && library.load && library.convert && library.free;
        return whole ? &library : nullptr;
    }
};

}  // namespace

std::shared_ptr<const Texture> Texture::Decode(std::string_view bytes) {
    const PictureLibrary* const library = PictureLibrary::Open();
    if (bytes.empty() || !library) return nullptr;
    // The reader reads, and never writes.
    SDL_RWops* const source = library->fromMemory(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) return nullptr;
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    const Surface decoded(library->load(source, 1), library->free);
    if (!decoded) return nullptr;
    const Surface surface(library->convert(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), library->free);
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
