/*
 * Looks up pictures by asset name or by run-time texture and rasterises them at a wanted size.
 * Find records only identity and size; Rasterise decodes or copies the pixels afresh at each call.
 * Both kinds draw ids from one counter, so an id names one picture whichever map holds it.
 */
#include "platform/device/overlay/pictures.h"

#include <SDL_image.h>

#include "platform/engine/assets.h"
#include "platform/engine/log.h"

namespace platform::device {
namespace {

// At its own size when `size` is zero.
Bitmap Decode(const std::string& path, Pixels size) {
    if (!Assets::Instance().Exists(path)) return Bitmap();
    const std::string bytes = Assets::Instance().Read(path);
    // Reads straight from `bytes`, so it is declared after them and closed first. The loaders
    // below do not close it themselves.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (!source) return Bitmap();
    // An SVG is drawn at the size asked for, while a PNG comes at its own size whatever was asked.
    return Bitmap::Take(path.ends_with(".svg") ? IMG_LoadSizedSVG_RW(source.get(), size.x, size.y)
                                               : IMG_LoadPNG_RW(source.get()));
}

}  // namespace

const Pictures::Picture& Pictures::Find(const std::string& sprite) {
    // The entry is made before decoding, so an unreadable picture is remembered too and not tried
    // again.
    const auto [entry, isNew] = pictures.try_emplace(sprite);
    Picture& picture = entry->second;
    if (!isNew) return picture;

    picture.id = ++made;
    // A name without either ending is taken for an SVG: "star" becomes "star.svg".
    picture.path = sprite.ends_with(".svg") || sprite.ends_with(".png") ? sprite : sprite + ".svg";
    picture.size = Decode(picture.path, Pixels(0)).size;
    if (picture.size.x == 0) Log::Error("There is no readable picture \"{}\"", picture.path);
    return picture;
}

const Pictures::Picture& Pictures::Find(const std::shared_ptr<const ui::Texture>& texture) {
    const auto found = textures.find(texture.get());
    if (found != textures.end() && found->second.texture.lock() == texture) return found->second;
    // Those that have gone make room, and one at the same address is another picture.
    std::erase_if(textures, [](const auto& entry) { return entry.second.texture.expired(); });
    Picture& picture = textures[texture.get()];
    picture = {.id = ++made, .size = texture->size, .texture = texture};
    return picture;
}

Bitmap Pictures::Rasterise(const Picture& picture, int size) {
    if (picture.path.empty()) {
        const std::shared_ptr<const ui::Texture> texture = picture.texture.lock();
        if (!texture) return Bitmap();
        return Bitmap::FromRgba(texture->size, texture->rgba.data()).Shrunk(size + 1);
    }
    // A 200 by 100 picture at size 50 becomes 50 by 25. Rounding up keeps a very thin one at least
    // a texel across.
    const Vec2 scaled = picture.size * (size / std::max(picture.size.x, picture.size.y));
    return Decode(picture.path, glm::ceil(scaled)).Shrunk(size + 1);
}

}  // namespace platform::device
