// The SVG and PNG pictures among the assets.
#pragma once

#include <map>
#include <string>

#include "platform/device/overlay/bitmap.h"
#include "platform/ui/texture.h"

namespace platform::device {

class Pictures {
public:
    struct Picture {
        int id = 0;
        std::string path;
        Vec2 size{0};                              // its own; zero for one that cannot be read, which is logged once
        std::weak_ptr<const ui::Texture> texture;  // for one made at run time, in place of the path
    };

    const Picture& Find(const std::string& sprite);
    // The same texture is the same picture for as long as it lives.
    const Picture& Find(const std::shared_ptr<const ui::Texture>& texture);
    // With its longer side `size` texels long, unless it has fewer to give.
    static Bitmap Rasterise(const Picture& picture, int size);

private:
    std::map<std::string, Picture> pictures;
    std::map<const ui::Texture*, Picture> textures;
    int made = 0;
};

}  // namespace platform::device
