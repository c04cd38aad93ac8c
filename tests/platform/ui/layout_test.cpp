/*
 * Checks where widgets, rows, grids and labels end up, with numbers in canvas units on a screen of
 * 1080 by 2100 whose y runs upwards. Screens are built with Show and measured by ExpectAt, which
 * compares centre and size. Changes to the window or to children are made after the screen is
 * shown, so they also check that the layout follows.
 */
#include "platform/engine/visuals/camera.h"
#include "platform/ui/label_layout.h"
#include "platform/ui/screen_fixture.h"

namespace platform::ui {
namespace {

using Layouts = ScreenTest;

void ExpectAt(Object& widget, Vec2 center, Vec2 size) {
    // Centre and size go into one vector, so the tolerance of half a unit holds for all four
    // numbers together.
    const Vec4 actual(ScreenCenter(widget), SizeOf(widget));
    EXPECT_LT(glm::distance(actual, Vec4(center, size)), 0.5f)
        << widget.name << " is at " << actual.x << ", " << actual.y << " and " << actual.z << " by " << actual.w;
}

TEST_F(Layouts, AnchorsAndPosePlaceARectangle) {
    const struct {
        const char* widget;
        Vec2 center;
        Vec2 size;
    } cases[] = {
        {R"({})", {540, 1050}, {1080, 2100}},
        {R"({"Rect": {"anchor": "top-right", "at": [-30, -30], "size": 100}})", {1000, 2020}, {100, 100}},
        {R"({"Rect": {"anchor": "fill-bottom", "size": [-80, 200]}})", {540, 100}, {1000, 200}},
        {R"({"Rect": {"anchor": "fill", "margin": [10, 20, 30, 40]}})", {530, 1060}, {1040, 2040}},
        {R"({"Rect": {"anchor": [0.25, 0.5], "size": 100}})", {270, 1050}, {100, 100}},
        {R"({"Rect": {"anchor": "left", "size": 100}, "position": [5, 7, 0]})", {55, 1057}, {100, 100}},
        {R"({"Rect": {"size": 100, "pivot": [0, 0.5]}, "rotation": [0, 0, 90], "scale": 2})", {490, 1150}, {100, 100}},
    };
    for (const auto& [widget, center, size] : cases) {
        SCOPED_TRACE(widget);
        ExpectAt(Show(widget).Child(0), center, size);
    }
}

TEST_F(Layouts, AWideWindowKeepsAColumnAndFillsItsBackground) {
    Object& screen = Show(R"({"name": "Page"}, {"prefab": "ui/dimmer"})");
    // The canvas keeps its height of 2100, so the window counts double and is 4000 wide. The page
    // is held to a column of 1320, while the dimmer covers everything.
    Screen::Instance().size = {2000, 1050};
    ExpectAt(screen.Find("Page"), {2000, 1050}, {1320, 2100});
    ExpectAt(screen.Find("Dimmer"), {2000, 1050}, {4000, 2100});
}

TEST_F(Layouts, ARowSharesItsRoomAndClosesUpOverHiddenChildren) {
    Object& row = Show(R"({"Rect": {"size": [600, 100]}, "Row": {"spacing": 20, "padding": 10}, "children": [
        {"name": "Icon", "Rect": {"size": 80}}, {"name": "Name", "Rect": {"size": [0, 50], "grow": 1}}]})")
                      .Child(0);
    // The row spans 240 to 840, or 250 to 830 inside its padding. The icon takes 80 and the
    // spacing 20, leaving 350 to 830 for the name. Without the icon its spacing goes too, and the
    // name gets all 580.
    ExpectAt(row.Find("Name"), {590, 1050}, {480, 50});
    row.Find("Icon").Hide();
    ExpectAt(row.Find("Name"), {540, 1050}, {580, 50});
}

TEST_F(Layouts, AGridWrapsAndGivesItsListItsHeight) {
    Object& list = Show(R"({"prefab": "ui/grid_list", "with": {"cell": 300, "spacing": 20}})").Child(0);
    for (const char* name : {"A", "B", "C", "D"}) list.Find("Content").AddChild(name);
    // Three cells and two gaps take 940 of the 1080, so the fourth wraps. Two rows need 620, and
    // 20 above and below make 660. D starts 70 from the left, because the columns are centred.
    ExpectAt(list.Find("Content"), {540, 1770}, {1080, 660});
    ExpectAt(list.Find("Content/D"), {220, 1610}, {300, 300});
}

TEST_F(Layouts, EveryPrefabOfTheKitLoadsAndAWrongAnchorDoesNot) {
    for (const std::string& file : Assets::Instance().List("ui")) {
        if (!file.ends_with(".json") || file == "tones.json") continue;
        EXPECT_NO_THROW(Instantiate({.prefab = "ui/" + file.substr(0, file.size() - 5)})) << file;
    }
    EXPECT_THAT([&] { Show(R"({"Rect": {"anchor": "middle"}})"); },
                testing::ThrowsMessage<JsonError>(testing::HasSubstr("\"middle\" is no anchor")));
}

// Labels of 100 by 50, given nearest first.
TEST(Labels, OneBehindAnotherRisesJustClearAndTheRestStay) {
    const auto at = [](float x, float y) { return LabelBounds{{x, y}, {x + 100, y + 50}}; };
    const struct {
        const char* what;
        std::vector<LabelBounds> labels;
        std::vector<float> lifts;
    } cases[] = {
        {"apart", {at(0, 0), at(200, 0), at(0, 100)}, {0, 0, 0}},
        {"overlapping", {at(0, 0), at(50, 20)}, {0, 34}},
        {"clear by less than the gap", {at(0, 0), at(102, 0)}, {0, 54}},
        {"a stack of three in one place", {at(0, 0), at(0, 0), at(0, 0)}, {0, 54, 108}},
        {"rising into a third", {at(0, 0), at(0, 60), at(0, 30)}, {0, 0, 84}},
        {"nearer one higher up", {at(0, 30), at(0, 0)}, {0, 84}},
    };
    for (const auto& [what, labels, lifts] : cases) {
        EXPECT_THAT(LiftLabelsApart(labels, 4), testing::Pointwise(testing::FloatEq(), lifts)) << what;
    }
}

}  // namespace
}  // namespace platform::ui
