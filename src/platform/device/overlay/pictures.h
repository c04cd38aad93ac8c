// The SVG and PNG pictures among the assets.
#pragma once

#include <map>
#include <string>

#include "platform/device/overlay/bitmap.h"

namespace platform::device {

class Pictures {
public:
    struct Picture {
        int id = 0;
        std::string path;
        Vec2 size{0};  // its own; zero for one that cannot be read, which is logged once
    };

    const Picture& Find(const std::string& sprite);
    // With its longer side `size` texels long, unless it has fewer to give.
    static Bitmap Rasterise(const Picture& picture, int size);

private:
    std::map<std::string, Picture> pictures;
};

}  // namespace platform::device
