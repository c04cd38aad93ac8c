/*
 * Checks the decorative components by building small scenes on a simulated device, letting its
 * clock run and reading back what a player would see. Nearly every scene comes from a JSON prefab;
 * the typewriter is added by hand, and the bot's corner is plain geometry that needs no clock.
 * Timed checks fall shortly before and after the moment a change is due, so a new duration in a
 * component means new run times here.
 */
#include <gmock/gmock.h>

#include "game/core/bots/corner.h"
#include "game/core/decor/bar_process_game.h"
#include "game/core/decor/facing.h"
#include "game/core/decor/fitting.h"
#include "game/core/decor/surface_effects.h"
#include "game/core/decor/text_effects.h"
#include "game/core/decor/visibility.h"
#include "platform/engine/visuals/material.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"
#include "support/test_device.h"

namespace game::core {
namespace {

class Decor : public support::DeviceTest {
protected:
    // Stores the JSON as the asset decor.json and instantiates it by the name without its ending.
    // Every call uses that same name.
    Object& Make(std::string_view prefab) {
        device.AddAsset("decor.json", prefab);
        return Instantiate({.prefab = "decor"});
    }
};

TEST_F(Decor, TheTypewriterWritesWholeCharactersAndReportsOnce) {
    Text& text = CreateObject("Line").Add<Text>();
    auto& writer = text.Self().Add<TextWriterUi>();
    int ended = 0;
    // Both texts add to the same counter, so the 1 expected further down allows for one report
    // between the empty text and the full one.
    writer.AddWriter(text, "", 0.1f, [&] { ++ended; });
    device.Run(0.5);
    writer.AddWriter(text, "Đến đi", 0.1f, [&] { ++ended; });
    // At 0.1 s a character, 0.15 s is enough for two. They take five bytes in UTF-8, two for the
    // first and three for the second, so a writer that counted bytes would show a broken letter.
    device.Run(0.15);
    EXPECT_EQ(text.text, "Đế");
    device.Run(1);
    EXPECT_EQ(text.text, "Đến đi");
    EXPECT_EQ(ended, 1);
    writer.DoneText();
    device.Run(0.6);
    EXPECT_EQ(ended, 2);
}

TEST_F(Decor, BlinkingLastsAWholeNumberOfFlipsAndEndsShown) {
    Object& root = Make(R"({"BlinkForListScript": {"targetObject": ["Body"], "blinkInterval": 0.5},
                            "children": [{"name": "Body"}]})");
    auto& blink = root.Require<BlinkForListScript>();
    int done = 0;
    blink.OnBlinkDone.Subscribe(this, [&] { ++done; });
    // 1.55 s holds three whole flips of 0.5 s, so the end is due at 1.5 s, between the checks at
    // about 1.4 s and 1.52 s.
    blink.Blink(1.55f);
    device.Step();
    EXPECT_FALSE(root.Find("Body").IsActive());
    // A call during a running blink must not prolong it; otherwise the end would not come at 1.5
    // s.
    blink.Blink(9);
    device.Run(1.4);
    EXPECT_EQ(done, 0);
    device.Run(0.12);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(root.Find("Body").IsActive());
}

TEST_F(Decor, AnObjectShownAgainGetsItsFullTimeBeforeItHides) {
    Object& object = Make(R"({"AutoHideObject": {"timeToHide": 1}})");
    device.Run(0.8);
    // Hiding and showing starts the second afresh. The object has been up for 1.6 s in total at
    // the first check, but for just 0.8 s since it was shown again.
    object.Hide();
    object.Show();
    device.Run(0.8);
    EXPECT_TRUE(object.IsActive());
    device.Run(0.3);
    EXPECT_FALSE(object.IsActive());
}

TEST_F(Decor, ASheetPlaysItsTilesInTurnAndAnEmptyListNothing) {
    Object& object = Make(R"({"AnimateTiledTexture": {}, "AnimShader": {}})");
    // Half a tile's time first, so that each check falls in the middle of a 0.1 s tile and not on
    // its edge.
    device.Run(0.05);
    for (const Vec2 offset : {Vec2(0.5, 0), Vec2(0, 0.5), Vec2(0.5, 0.5), Vec2(0, 0)}) {
        EXPECT_EQ(Material::Of(object).pictureOffset, offset);
        device.Run(0.1);
    }
    EXPECT_EQ(Material::Of(object).picture, "");
}

TEST_F(Decor, AGridOnANarrowCanvasShrinksOnlyOnce) {
    Object& grid = Make(R"({"Canvas": {"maxWidth": 900}, "Grid": {"cell": 300},
                            "CustomCanvasGridLayoutCenterScaler": {}})");
    // Showing the grid again must not scale it again: the first pass takes the cell width from 300
    // to 240, and a second one at the same ratio would leave 192.
    grid.Hide();
    grid.Show();
    EXPECT_EQ(grid.Require<Grid>().cell, Vec2(240, 300));
}

TEST_F(Decor, APanelKeepsClearOfTheNotch) {
    Object& panel = Make(R"({"Canvas": {}, "children": [{"Rect": {}, "SafeAreaAdapter": {}}]})").Child(0);
    Canvas::UnsafeEdges().top = 210;
    device.Step();
    // A height of 1890 centred at 945 puts the lower edge at 0, so the 210 units are taken from
    // the top alone.
    EXPECT_NEAR(SizeOf(panel).y, 1890, 0.01);
    EXPECT_NEAR(ScreenCenter(panel).y, 945, 0.01);
}

TEST_F(Decor, ALabelFacesTheCameraWhileItsParentTurns) {
    Object& scene = Make(R"({"children": [{"Camera": {}, "position": [5, 10, -10]},
        {"name": "Player", "children": [{"name": "Label", "UIRotateToCamera": {"updateEveryFrame": true}}]}]})");
    scene.Find("Player").Rotate({0, 70, 0});
    device.Step();
    // From the camera to the label the direction is (-5, -10, 10). The sideways part is dropped,
    // which leaves (0, -1, 1), and the parent's turn of 70 degrees must not show.
    EXPECT_LT(Angle(scene.Find("Player/Label").Forward(), {0, -1, 1}), 0.1f);
}

TEST_F(Decor, TheSeriesBarGrowsFromTheGameBeforeOnlyOnTheLeaderboard) {
    auto& bar = Make(R"({"active": false,
        "BarProcessGame": {"markers": ["Game0", "Game1", "Game2"], "widths": [100, 200, 300], "imgSlider": "Bar"},
        "children": [{"name": "Bar", "Rect": {}}, {"name": "Game{}", "repeat": {"count": 3}}]})")
                    .Require<BarProcessGame>();
    const auto state = [&] {
        return std::pair<float, long>(bar.imgSlider->size.x,
                                      std::ranges::count_if(bar.markers, [](auto& m) { return m->IsActive(); }));
    };
    // The index counts the games already played, so 1 gives the first width and one marker. Index
    // 4 lies beyond the three entries: no marker shows, and the width is that of the case before.
    for (const auto& [index, width, markers] : {std::tuple(0, 0, 0), {3, 300, 3}, {1, 100, 1}, {4, 100, 0}}) {
        bar.currentGameIndex = [index] { return index; };
        bar.Show();
        EXPECT_THAT(state(), testing::Pair(width, markers));
        bar.Hide();
    }

    bar.isInLeaderBoard = true;
    bar.currentGameIndex = [] { return 2; };
    bar.Show();
    device.Run(0.7);
    // On the leaderboard the bar starts from the previous game's 100 and is still on its way to
    // 200 after 0.7 s; the second marker appears by the time it arrives.
    EXPECT_THAT(state(), testing::Pair(testing::AllOf(testing::Gt(100), testing::Lt(200)), 1));
    device.Run(0.6);
    EXPECT_THAT(state(), testing::Pair(200, 2));
}

TEST_F(Decor, ABotLeavesACornerAlongTheWallThatItsChaserIsFurtherFrom) {
    const Corner corner{.baseVector = kRight};
    // Below 45 degrees the expected turn is 45 plus half the chaser's angle, above it 45 minus
    // half, but not under 0: 38 gives 64, 52 gives 19 and 170 gives 0. At exactly 45 either wall
    // will do, and the thirty draws are there to meet both.
    const std::pair<float, std::set<long>> cases[] = {{0, {45}}, {38, {64}}, {45, {0, 90}}, {52, {19}}, {170, {0}}};
    for (const auto& [chaser, expected] : cases) {
        std::set<long> turns;
        for (int i = 0; i < 30; ++i) {
            const Vec3 escape = corner.CalculateDirectionForBot(AngleAxis(chaser, kUp) * kRight);
            turns.insert(std::lround(SignedAngle(kRight, escape)));
        }
        EXPECT_EQ(turns, expected) << chaser;
    }
}

}  // namespace
}  // namespace game::core
