// A picture decoded into memory, such as one downloaded or taken from a pack at run time. The device uploads it when it
// is shown; the game only holds it.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace platform::ui {

struct Texture {
    // PNG, JPEG and whatever else the picture library reads. None for bytes that are no picture.
    static std::shared_ptr<const Texture> Decode(std::string_view bytes);

    glm::ivec2 size{0};
    std::vector<std::uint8_t> rgba;  // straight alpha, four bytes a texel, the top row first
};

}  // namespace platform::ui
