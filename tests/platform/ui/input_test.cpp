/*
 * Plays fingers and keys into screens built from JSON and checks which controls react. Show puts
 * widgets on a screen, with an optional order that decides what lies on top. Tap looks for a
 * control by its text or name and tells whether it could be pressed, while Drag and the input
 * calls act at raw positions. Button and back presses are gathered in clicks, and what input sets
 * directly is seen only after the device steps.
 */
#include "platform/ui/canvas.h"
#include "platform/ui/screen_fixture.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/shell.h"
#include "platform/ui/slider.h"
#include "platform/ui/stick.h"
#include "platform/ui/text_input.h"

namespace platform::ui {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

using Controls = ScreenTest;

constexpr const char* kPlay = R"({"name": "Play", "prefab": "ui/button", "with": {"text": "PLAY"}})";
// Two widgets parted by a comma, for Show to place on one screen.
constexpr const char* kHud = R"({"prefab": "ui/stick"}, {"prefab": "ui/action_button", "with": {"action": "Punch"}})";

TEST_F(Controls, OnlyAnUncoveredUsableButtonIsClicked) {
    Object& screen = Show(kPlay);
    Object& popup = Show(R"({"prefab": "ui/dimmer"})", 100);
    EXPECT_FALSE(Tap("PLAY"));
    // A drag that ends where it began is a plain press at the middle of the screen, right on the
    // button. It shows that the cover stops a real finger and not just Tap's own check.
    Drag({540, 1050}, {540, 1050});

    // The dimmer now lets touches through, so from here on only the button's own state can stop
    // the click.
    popup.Add<Group>().blocks = false;
    screen.Find<Button>("Play").interactable = false;
    EXPECT_FALSE(Tap("#Play"));
    Drag({540, 1050}, {540, 1050});

    screen.Find<Button>("Play").interactable = true;
    // The finger comes down on the button but lifts 450 above it, which must not click.
    Drag({540, 1050}, {540, 1500});
    EXPECT_THAT(clicks, IsEmpty());

    EXPECT_TRUE(Tap("PLAY"));
    EXPECT_THAT(clicks, ElementsAre("Play"));
}

TEST_F(Controls, AButtonThatGoesAwayUnderTheFingerIsNotClicked) {
    Object& screen = Show(kPlay);
    // The press itself hides the screen, so the button is gone before the finger lifts. Tap still
    // tells true because it found something to press, but neither a click nor a held state may
    // remain.
    screen.Find<Button>("Play").onPress.Subscribe(this, [&] { screen.Hide(); });
    EXPECT_TRUE(Tap("PLAY"));
    EXPECT_FALSE(screen.Find<Button>("Play").IsHeld());

    Object& other = Show(kPlay);
    other.Find<Button>("Play").onPress.Subscribe(this, [&] { other.Destroy(); });
    EXPECT_TRUE(Tap("PLAY"));
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(Controls, OnePressOfTheBackKeyHasOneEffect) {
    CreateObject("Home").Add<BackHandler>().onBack.Subscribe(this, [&] { clicks.push_back("Home"); });
    Object& popup = Show(R"({"prefab": "ui/close_button", "Rect": {"anchor": "center"}})", 100);
    Object& shop = Show(R"({"prefab": "ui/back_button"})", 10);
    // The topmost handler declines through its condition. It must be passed over and must not
    // swallow the key.
    Show("", 200).Add<BackHandler>().when = [] { return false; };

    for (Object* closed : {&popup, &shop}) {
        Hit(Key::Escape);
        // The buttons only report here, so the test hides each screen itself to hand the next
        // press to the one below.
        closed->Hide();
    }
    Hit(Key::Escape);
    EXPECT_THAT(clicks, ElementsAre("Close", "Back", "Home"));
}

TEST_F(Controls, TheStickFloatsToTheThumbAndReadsZeroOnceHidden) {
    Stick& stick = Show(kHud).Find<Stick>("Stick");
    input.PressFinger(1, {500, 900});
    // The pull is 500 long, but the direction is cut to length 1. The base stays where the thumb
    // first came down.
    input.MoveFinger(1, {500, 1400});
    device.Step();
    EXPECT_EQ(stick.Direction(), Vec2(0, 1));
    EXPECT_LT(glm::distance(ScreenCenter(*stick.base), Vec2(500, 900)), 0.1f);

    // The first finger is still down, so the tap is a second touch and must not disturb the stick.
    EXPECT_TRUE(Tap("#ActionButton"));
    EXPECT_EQ(stick.Direction(), Vec2(0, 1));

    // The finger is never lifted. Hiding alone has to reset the direction, or the stick would go
    // on steering.
    stick.Hide();
    EXPECT_EQ(stick.Direction(), Vec2(0));
}

TEST_F(Controls, TheKeyboardIsTheFirstThumb) {
    const Stick& stick = Show(kHud).Find<Stick>("Stick");
    input.PressKey(Key::A);
    device.Step();
    EXPECT_EQ(stick.Direction(), Vec2(-1, 0));
    EXPECT_TRUE(input.FirstTouchIs(TouchPhase::Began));

    // The tap comes while the key is held, and the key must remain the first touch.
    EXPECT_TRUE(Tap("#ActionButton"));
    EXPECT_TRUE(input.FirstTouchIs(TouchPhase::Stationary));

    input.ReleaseKey(Key::A);
    device.Step();
    EXPECT_TRUE(input.FirstTouchIs(TouchPhase::Ended));
    EXPECT_EQ(stick.Direction(), Vec2(0));
}

TEST_F(Controls, ThePointerIsOverAControlWhereverItIsNowNotWhereItBegan) {
    Show(kPlay);
    EXPECT_FALSE(input.PointerOverControl());
    input.PressFinger(0, {540, 1800});
    device.Step();
    EXPECT_FALSE(input.PointerOverControl());
    // The touch began on empty screen, so this fails if the control is looked up only when the
    // finger comes down.
    input.MoveFinger(0, {540, 1050});
    device.Step();
    EXPECT_TRUE(input.PointerOverControl());
    input.LiftFinger(0, {540, 1050});
    device.Step(2);
    EXPECT_FALSE(input.PointerOverControl());
}

TEST_F(Controls, ANamedButtonIsDownForOneFrameAndNotUnderAPopup) {
    Show(kHud);
    const auto framesDown = [&] {
        int frames = 0;
        input.PressKey(Key::Space);
        for (int frame = 0; frame < 5; ++frame) {
            device.Step();
            // The key is held for five frames, and only one of them may count as the press.
            frames += input.ButtonDown("Punch");
        }
        input.ReleaseKey(Key::Space);
        return frames;
    };
    EXPECT_EQ(framesDown(), 1);
    Show(R"({"prefab": "ui/dimmer"})", 100);
    EXPECT_EQ(framesDown(), 0);
}

TEST_F(Controls, DraggingAListScrollsItWithoutClickingItsRows) {
    ScrollView& list =
        Show(R"({"prefab": "ui/list", "Rect": {"anchor": "center", "size": 600}, "overrides": {"Content": {
        "children": [{"name": "Row{}", "prefab": "ui/button", "repeat": {"count": 20}}]}}})")
            .Find<ScrollView>("List");
    const Vec2 row = ScreenCenter(list.content->Find("Row2"));
    Drag(row, row + Vec2(0, 300));
    // Row0 has moved out of the list's view, so it must no longer be tappable, and the row the
    // drag began on must not be clicked.
    EXPECT_NEAR(list.Offset(), 300, 1);
    EXPECT_THAT(TappableNames(), Not(Contains("Row0")));

    EXPECT_TRUE(Tap("#List/Row19"));
    EXPECT_THAT(clicks, ElementsAre("Row19"));
    // Reaching the last row leaves the list scrolled all the way to its end.
    EXPECT_EQ(list.Progress(), 1);

    // With one row left the content is shorter than the view, and the old offset would show
    // emptiness. The step lets the list pull it back to 0.
    for (int i = 1; i < 20; ++i) list.content->Child(i).Hide();
    device.Step();
    EXPECT_EQ(list.Offset(), 0);
}

TEST_F(Controls, TogglesAndSlidersFollowTheFinger) {
    Object& screen = Show(R"({"prefab": "ui/toggle", "Rect": {"anchor": "top"}},
                             {"prefab": "ui/slider", "Slider": {"min": 2, "max": 6, "step": 1}})");
    EXPECT_TRUE(Tap("OFF"));
    EXPECT_THAT(VisibleTexts(), ElementsAre("ON"));

    // The finger ends far below the slider. Only its sideways movement counts, and the value lands
    // on a whole step.
    Drag({540, 1050}, {700, 0});
    EXPECT_EQ(screen.Find<Slider>("Slider").value, 5);
}

TEST_F(Controls, AFieldCountsCharactersMasksAndKeepsTheKeyboardToItself) {
    Object& screen = Show(R"({"prefab": "ui/stick"}, {"prefab": "ui/back_button"},
                             {"prefab": "ui/input", "TextInput": {"limit": 6}})");
    TextInput& field = screen.Find<TextInput>("Input");
    EXPECT_TRUE(Tap("#Input"));
    // The a and the combining mark after it count as one character, so this makes four. Backspace
    // takes the last one whole, however many bytes it has.
    input.Type("Ba\u0309oẩ");
    Hit(Key::Backspace);
    Shell::Instance().SetClipboard("\n<br>");
    input.PressKey(Key::Control);
    Hit(Key::V);
    // Three characters are left after the backspace. The paste loses its line break and is cut at
    // the limit of six, which drops the closing bracket.
    EXPECT_EQ(field.text, "Bảo<br");

    field.masked = true;
    // Control is still down from the paste, so this is a copy. From a masked field it must leave
    // the clipboard as it was.
    Hit(Key::C);
    EXPECT_EQ(Shell::Instance().Clipboard(), "\n<br>");
    EXPECT_THAT(VisibleTexts(), ElementsAre("••••••"));

    input.PressKey(Key::W);
    // Escape only takes the focus away and is not passed on to the back button. The W pressed
    // while the field had the focus does not reach the stick either, although it is still down.
    Hit(Key::Escape);
    EXPECT_EQ(screen.Find<Stick>("Stick").Direction(), Vec2(0));
    EXPECT_FALSE(field.HasFocus());
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(Controls, AFieldsHintMakesWayForTheCaretOnlyWhereTheCaretWouldStandInIt) {
    Show(R"({"prefab": "ui/input", "with": {"hint": "Your name"}},
            {"prefab": "ui/input", "name": "Code", "with": {"hint": "Type the code"}, "Rect": {"at": [0, 400]},
             "overrides": {"Label": {"Text": {"align": "center"}}}})");
    EXPECT_THAT(VisibleTexts(), ElementsAre("Your name", "Type the code"));
    EXPECT_TRUE(Tap("#Code"));
    // In the centred field the caret would stand in the middle of the hint, so the hint goes. In
    // the other field it stays until something is typed.
    EXPECT_THAT(VisibleTexts(), ElementsAre("Your name"));
    Hit(Key::Escape);
    EXPECT_TRUE(Tap("#Input"));
    EXPECT_THAT(VisibleTexts(), ElementsAre("Your name", "Type the code"));
    input.Type("Ann");
    Hit(Key::Enter);
    EXPECT_THAT(VisibleTexts(), ElementsAre("Ann", "Type the code"));
}

TEST_F(Controls, OnlyWebAndMailAddressesAreOpened) {
    Shell& shell = Shell::Instance();
    EXPECT_TRUE(shell.OpenAddress("https://example.org/terms"));
    EXPECT_FALSE(shell.OpenAddress("file:///bin/sh"));
    // The refused address is not noted, so the last one is still the first.
    EXPECT_EQ(shell.LastAddress(), "https://example.org/terms");
}

}  // namespace
}  // namespace platform::ui
