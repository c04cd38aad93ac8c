/*
 * Paints widgets into a small offscreen window and checks pixels at points given in canvas units
 * from the middle. Most tests show a widget from JSON, call Paint and look with At. The painter
 * lives as long as the fixture and keeps finished boxes and glyphs in an atlas, so repeated paints
 * take different paths and must still look alike. One test runs the world renderer instead, to see
 * which pixels it leaves out beneath the interface.
 */
#include "platform/device/overlay/overlay.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/device/window.h"
#include "platform/device/world_renderer.h"
#include "platform/engine/utf8.h"
#include "platform/ui/screen_fixture.h"

namespace platform::device {
namespace {

// Paints the screen at a quarter of its size, over black.
class Painted : public ui::ScreenTest {
protected:
    static constexpr Pixels kSize{270, 525};
    static constexpr std::uint32_t kBlack = 0x000000;
    static constexpr std::uint32_t kRed = 0xFF0000;

    Painted() { Screen::Instance().size = kSize; }

    void Paint() {
        window.Bind();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_BLEND);
        // Colours arrive already multiplied by their alpha, so the source factor is one.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // With y upwards the picture matches the row order of glReadPixels, and At needs no flip.
        const Mat4 toClip = glm::ortho(0.f, Screen::kDesignSize.x, 0.f, Screen::kDesignSize.y);
        painter.Paint(ui::PlaceScreen(), toClip, ui::Canvas::PixelsPerUnit());
        glReadPixels(0, 0, kSize.x, kSize.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.texels.data());
    }

    // At canvas units from the middle.
    std::uint32_t At(Pixels point) const {
        // The division by 4 goes with the quarter size. The point (180, 0) becomes pixel (135 +
        // 45, 262 + 0), which is (180, 262).
        const Pixels pixel = kSize / 2 + point / 4;
        const glm::u8vec4 color = picture.At(pixel.x, pixel.y);
        return color.r << 16 | color.g << 8 | color.b;
    }

    Window window{{.size = kSize, .offscreen = true}};
    WidgetPainter painter;
    Bitmap picture{kSize};
};

TEST_F(Painted, CornersFillsAndMasksCutWhatTheyShould) {
    device.AddAsset("red.svg", R"(<svg width="10" height="10"><rect width="10" height="10" fill="#F00"/></svg>)");
    // A widget of size 400 reaches 200 each way. With radius 150 the corner circle is centred on
    // (50, 50), and (180, 180) is about 184 from it, so it is cut. A border of 40 covers 160 to
    // 200, which holds 180 but not 100. A downward fill of 0.25 covers y 100 to 200, which holds
    // 150 but not 50.
    const struct {
        const char* widget;
        Pixels shown;
        Pixels cut;
    } cases[] = {
        {R"("Box": {"color": "#FF0000", "radius": 150})", {180, 0}, {180, 180}},
        {R"("Box": {"borderColor": "#FF0000", "border": 40, "hollow": true})", {180, 0}, {100, 0}},
        {R"("Box": {"color": "#FF0000", "fill": 0.25, "fillWay": "Down"})", {0, 150}, {0, 50}},
        {R"("Image": {"sprite": "red", "fill": 0.75, "fillWay": "Clockwise"})", {-100, -100}, {-100, 100}},
        {R"("Image": {"sprite": "red", "fill": 0.25, "fillWay": "Anticlockwise"})", {-100, 100}, {100, 100}},
        {R"("Image": {"sprite": "red", "fill": 0.5}, "scale": [-1, 1, 1])", {100, 0}, {-100, 0}},
        {R"("Mask": {"radius": 200}, "children": [{"Box": {"color": "#FF0000"}, "scale": 2}])", {0, 180}, {180, 180}},
    };
    for (const auto& [widget, shown, cut] : cases) {
        Object& screen = Show(fmt::format(R"({{"Rect": {{"size": 400}}, {}}})", widget));
        Paint();
        EXPECT_EQ(At(shown), kRed) << widget;
        EXPECT_EQ(At(cut), kBlack) << widget;
        // Hidden so that it cannot show through where the next case expects black.
        screen.Hide();
    }
}

TEST_F(Painted, TheWorldSparesOnlyWhatAnOpaqueFaceHides) {
    device.AddAsset("eye.json", R"({"Camera": {}, "Environment": {"skyTop": "#FF0000", "skyBottom": "#FF0000"}})");
    Instantiate({.prefab = "eye"});
    Show(R"({"Rect": {"size": 400}, "Box": {"color": "#0000FF", "radius": 100, "border": 20, "lip": 10}},
            {"Rect": {"size": 400}, "position": [0, 400, 0], "Box": {"color": "#0000FF80"}},
            {"Rect": {"size": 400}, "position": [0, -400, 0], "rotation": [0, 0, 30], "Box": {"color": "#0000FF"}})");
    // The world consists of its red sky alone, as the drawing callback does nothing.
    WorldRenderer world(Quality::Low, [](const WorldView&) {});
    Overlay overlay;
    world.BeginFrame();
    // The renderer must know what the overlay covers before it draws, so this comes ahead of
    // DrawToWindow. The widgets themselves are not painted here: black marks what the world left
    // out.
    overlay.PrepareOverlay(world, kSize);
    world.DrawToWindow(window);
    glReadPixels(0, 0, kSize.x, kSize.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.texels.data());

    EXPECT_EQ(At({0, 0}), kBlack);
    // With a border of 20 the face ends at 180, so 192 is in the border. The point (170, 170) is
    // about 99 from the corner's centre at (100, 100): within the outer radius of 100 but beyond
    // the inner one of 80.
    EXPECT_EQ(At({160, 0}), kBlack);
    // The border, the round corners, a see-through box and a turned one leave the world in sight.
    for (const Pixels seen : {Pixels(192, 0), Pixels(0, 192), Pixels(170, 170), Pixels(0, 400), Pixels(0, -400)}) {
        EXPECT_EQ(At(seen), kRed) << seen.x << ", " << seen.y;
    }
}

TEST_F(Painted, ABoxThatStaysTheSameLooksAsItDidLayerByLayer) {
    // At a quarter of the size, an offset of 1 and 2 units is a fraction of a pixel, so the
    // stamped copy must keep such a position too.
    Show(R"({"Rect": {"size": [500, 300]}, "position": [1, 2, 0],
             "Box": {"color": "#FFCC33", "bottom": "#FF6622", "radius": 60, "border": 12, "lip": 14, "gloss": 0.4,
                     "shadow": 10}},
            {"Rect": {"size": 300}, "position": [150, -250, 0],
             "Box": {"color": "#3366FF90", "radius": 40, "border": 8, "borderColor": "#FFFFFF80"}})");
    Paint();
    const auto layered = picture.texels;
    // The first time it is seen it is drawn as before, then into the atlas, then only stamped.
    for (int frame = 0; frame < 2; ++frame) {
        Paint();
        // A copy from the atlas may differ by rounding, so a small distance over all four channels
        // is let through. Signed integers keep the difference of two bytes from wrapping round.
        const auto alike = [](glm::ivec4 a, glm::ivec4 b) { return glm::length(Vec4(a - b)) < 8; };
        EXPECT_TRUE(std::ranges::equal(picture.texels, layered, alike)) << "frame " << frame;
    }
}

TEST_F(Painted, ABoxThatChangesIsDrawnAnew) {
    constexpr std::uint32_t kBlue = 0x0000FF;
    const struct {
        const char* before;
        const char* after;
        Pixels at;
        std::uint32_t seen;
    } cases[] = {
        {R"("Rect": {"size": 400}, "Box": {"color": "#FF0000"})",
         R"("Rect": {"size": 400}, "Box": {"color": "#0000FF"})",
         {0, 0},
         kBlue},
        {R"("Rect": {"size": 400}, "Box": {"color": "#FF0000"})",
         R"("Rect": {"size": 200}, "Box": {"color": "#FF0000"})",
         {160, 0},
         kBlack},
        {R"("Rect": {"size": 400}, "Box": {"color": "#FF0000"})",
         R"("Rect": {"size": 400}, "Box": {"color": "#FF0000", "radius": 200})",
         {180, 180},
         kBlack},
        {R"("Rect": {"size": 400}, "Box": {"border": 40, "borderColor": "#FF0000", "color": "#000000"})",
         R"("Rect": {"size": 400}, "Box": {"border": 40, "borderColor": "#0000FF", "color": "#000000"})",
         {180, 0},
         kBlue},
        {R"("Rect": {"size": 400}, "Box": {"color": "#FF0000"})",
         R"("Rect": {"size": 400}, "Box": {"color": "#FF0000"}, "scale": 0.5)",
         {160, 0},
         kBlack},
    };
    for (const auto& [before, after, at, seen] : cases) {
        Object& first = Show(fmt::format("{{{}}}", before));
        // Two paints bring the first box into the atlas. The second box gets two as well, so that
        // its stored copy is the one tested.
        Paint();
        Paint();
        first.Hide();
        Object& second = Show(fmt::format("{{{}}}", after));
        Paint();
        Paint();
        EXPECT_EQ(At(at), seen) << after;
        second.Hide();
    }
}

TEST_F(Painted, BadTextAndMissingPicturesAreHarmless) {
    device.AddAsset("broken.png", "no picture");
    Object& screen =
        Show(R"({"Text": {"markup": true}}, {"Image": {"sprite": "missing"}}, {"Image": {"sprite": "broken.png"}})");
    // Mixes stray and cut-off UTF-8 bytes, absurd sizes and a broken colour tag with characters
    // that can be drawn.
    screen.Child(0).Require<ui::Text>().text = "\xFF<size=99999>\xF0\x9F<color=\U0010FFFF👑\u00A0<size=0.001>Ẩ";
    Paint();
    Paint();
    // Some pixel must differ from plain black: bad input may not cost the whole text.
    EXPECT_GT(picture.texels.size(), std::ranges::count(picture.texels, glm::u8vec4(0, 0, 0, 255)));
    // One line for each of the two pictures, although both were painted twice.
    EXPECT_EQ(device.Logged("no readable picture"), 2);
}

TEST_F(Painted, APictureMadeAtRunTimeShowsAndAnotherInItsPlaceIsDrawnAnew) {
    const auto plain = [](std::uint8_t red, std::uint8_t blue) {
        auto texture = std::make_shared<ui::Texture>();
        texture->size = {2, 2};
        // Four pixels of four bytes fill the 2 by 2 texture.
        for (int i = 0; i < 4; ++i) texture->rgba.insert(texture->rgba.end(), {red, 0, blue, 255});
        return texture;
    };
    Object& screen = Show(R"({"Rect": {"size": 400}, "Image": {"mode": "Stretch"}})");
    auto& image = screen.Child(0).Require<ui::Image>();
    image.texture = plain(255, 0);
    Paint();
    EXPECT_EQ(At({0, 0}), kRed);
    EXPECT_EQ(At({300, 0}), kBlack);

    // The first is freed before the second is made, which may take its address.
    image.texture = nullptr;
    image.texture = plain(0, 255);
    Paint();
    EXPECT_EQ(At({0, 0}), 0x0000FFu);
}

TEST_F(Painted, AFrameThatOverflowsTheAtlasIsStillRight) {
    // The crowd has no text yet, so the first paint records the visible text and coin alone.
    Object& screen =
        Show(R"({"name": "Crowd", "Text": {"size": 600, "wrap": false}, "Rect": {}, "position": [0, 9000, 0]},
                             {"Text": {"text": "Bảo 👑", "size": 200}, "Image": {"sprite": "icons/coin"}})");
    Paint();
    const auto alone = picture.texels;

    // Each is as large as a glyph gets, and all are out of sight.
    std::u32string crowd(60, 0);
    // Sixty different characters, so that no glyph can be shared and each needs its own room.
    std::iota(crowd.begin(), crowd.end(), U'ぁ');
    screen.Find<ui::Text>("Crowd").text = EncodeUtf8(crowd);
    // Moves the crowd behind the visible text, so the atlas overflows after that text has taken
    // its place there. Making room must not spoil glyphs that this frame still uses.
    screen.Find("Crowd").SetSiblingIndex(1);
    // The second frame starts from the atlas that the overflow left behind.
    for (int frame = 0; frame < 2; ++frame) {
        Paint();
        const auto alike = [](glm::ivec4 a, glm::ivec4 b) { return glm::length(Vec4(a - b)) < 8; };
        EXPECT_TRUE(std::ranges::equal(picture.texels, alone, alike)) << "frame " << frame;
    }
}

}  // namespace
}  // namespace platform::device
