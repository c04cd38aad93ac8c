/*
 * Checks that PNG and SVG bytes decode to rows of four-byte pixels, and that other bytes give no
 * texture.
 */
#include "platform/ui/texture.h"

#include <gtest/gtest.h>

#include "support/pictures.h"

namespace platform::ui {
namespace {

TEST(Texture, APictureDecodesToStraightRgbaTopRowFirst) {
    const auto texture = Texture::Decode(support::kTwoTexelPng);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->size, glm::ivec2(2, 1));
    // The second texel is half transparent, yet its blue stays 255: colour is not multiplied by
    // alpha.
    EXPECT_EQ(texture->rgba, (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 128}));

    const auto drawn = Texture::Decode(R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="20">)"
                                       R"(<rect width="30" height="20" fill="#00FF00"/></svg>)");
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->size, glm::ivec2(30, 20));
    // The green byte of column 15 in row 10: 4 * 315 + 1 = 1261.
    EXPECT_EQ(drawn->rgba[4 * (10 * 30 + 15) + 1], 255);
}

TEST(Texture, BytesThatAreNoPictureGiveNone) {
    const std::string_view png = support::kTwoTexelPng;
    // Nothing at all, plain text, a PNG cut off after 40 bytes, and one without its 8-byte
    // signature.
    for (const std::string_view bytes :
         {std::string_view(), std::string_view("hello, this is no picture"), png.substr(0, 40), png.substr(8)}) {
        EXPECT_FALSE(Texture::Decode(bytes)) << bytes.size() << " bytes";
    }
}

}  // namespace
}  // namespace platform::ui
