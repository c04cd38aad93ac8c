// Where the shops find the pictures of what they sell.
#pragma once

#include <string>

namespace game::meta {

// An outfit's picture, by the catalogue's name of it ("character1"; "none" has none).
inline std::string OutfitPicture(const std::string& name) {
    return name == "none" ? std::string() : "outfits/" + name;
}

}  // namespace game::meta
