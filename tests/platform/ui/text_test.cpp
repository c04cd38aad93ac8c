/*
 * Checks how Text reads markup and how it fits letters into an area. The fixture replaces the
 * font's metrics, so that widths can be worked out by hand. The tests then change one shared text
 * object and compare what it shows, or the glyphs that typesetting gives.
 */
#include "platform/engine/utf8.h"
#include "platform/ui/screen_fixture.h"
#include "platform/ui/typesetting.h"

namespace platform::ui {
namespace {

class Texts : public ScreenTest {
protected:
    Texts() {
        // Every letter is as wide as the text's size: at size 10, seven of them fill a width of
        // 70.
        Service<FontMetrics>().advance = [](Font, char32_t) { return 1.f; };
        text.size = 10;
    }

    // The letters that are drawn, with a bar between lines.
    std::string Lines(Vec2 area) const {
        std::u32string lines;
        const std::vector<Glyph>& glyphs = text.Typeset(area).glyphs;
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            // A new line shows only as a change of height between neighbours. Spaces leave no
            // glyph, so "one two" reads as "onetwo".
            if (i > 0 && glyphs[i].origin.y != glyphs[i - 1].origin.y) lines += '|';
            lines += glyphs[i].code;
        }
        return EncodeUtf8(lines);
    }

    Text& text = CreateObject("Text").Add<Text>();
};

TEST_F(Texts, MarkupIsObeyedOrShownAsWritten) {
    // A tag with a bad value, an unknown name or no end stays as text, while a closing tag with
    // nothing to close vanishes. Each broken byte becomes one U+FFFD, and an e with its two
    // combining marks becomes the single letter U+1EC7.
    const std::pair<std::string, std::string> cases[] = {
        {"a<color=#FF0000>b</color><br><size=50%>c</size>", "ab\nc"},
        {"<color='#ff0000'>a</color>", "a"},
        {"<b>a</b>", "<b>a</b>"},
        {"<color=#GG>a<size=-3><size=nan><size=", "<color=#GG>a<size=-3><size=nan><size="},
        {"</color></size>a < b > c", "a < b > c"},
        {"a\xFF\xC3", "a\uFFFD\uFFFD"},
        {"Vie\u0323\u0302t", "Vi\u1EC7t"},
        {"<color=red>" + EscapeMarkup("</color><br>"), "</color><br>"},
    };
    text.markup = true;
    for (const auto& [written, shown] : cases) {
        text.text = written;
        EXPECT_EQ(text.Shown(), shown);
    }
}

TEST_F(Texts, TagsStyleOnlyWhatTheyEncloseAndOnlyWhenAskedFor) {
    text.text = "<color=#FF0000><size=20>a</size>b</color>c";
    // Markup is off until it is switched on, so the tags themselves are shown.
    EXPECT_EQ(text.Shown(), text.text);

    text.markup = true;
    const std::vector<Glyph>& glyphs = text.Typeset(Vec2(0)).glyphs;
    ASSERT_EQ(glyphs.size(), 3u);
    EXPECT_EQ(glyphs[0].size, 20);
    EXPECT_EQ(glyphs[1].size, 10);
    // The inner tag's end gives b its size of 10 back, but b is still inside the colour. The c
    // after both has no colour of its own.
    EXPECT_EQ(glyphs[1].color, Color::Hex(0xFF0000));
    EXPECT_EQ(glyphs[2].color, std::nullopt);
}

TEST_F(Texts, ItWrapsThenShrinksThenAbridges) {
    // Twelve letters need 120 at size 10. In 30 by 100 they stand six to a line, which takes size
    // 5. A height of 8 has room for one such line, so five letters and the ellipsis remain.
    const struct {
        const char* text;
        Vec2 area;
        const char* lines;
    } cases[] = {
        {"one two three", {70, 100}, "onetwo|three"}, {"unbroken", {60, 100}, "unbroken"},
        {"one two three", {70, 10}, "onetwothree"},   {"abcdefghijkl", {30, 100}, "abcdef|ghijkl"},
        {"abcdefghijkl", {30, 8}, "abcde…"},          {"abc", {1, 1}, "…"},
    };
    for (const auto& [written, area, lines] : cases) {
        text.text = written;
        EXPECT_EQ(Lines(area), lines) << written << " in " << area.x << " by " << area.y;
    }

    text.text = "abcdefghijkl";
    // With a caret the end of the text is kept, and the ellipsis takes the place of its start.
    text.caret = true;
    EXPECT_EQ(Lines({30, 8}), "…hijkl");
}

}  // namespace
}  // namespace platform::ui
