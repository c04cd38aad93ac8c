/*
 * Feeds script lines to the driver against a small screen and checks what they do to it, what they
 * print and how they fail. Whenever the driver wants a frame it steps the fixture's virtual
 * device, so waits in a script pass in virtual time.
 */
#include "drive/driver.h"

#include <sstream>

#include "platform/engine/scenes.h"
#include "platform/ui/screen_fixture.h"
#include "platform/ui/stick.h"

namespace platform::ui {
namespace {

class Scripts : public ScreenTest {
protected:
    Scripts() {
        // An empty scene is enough for the `scene` step, which needs a known name that can be
        // loaded.
        device.catalogue->scenes["Home"] = {.wire = [](Object&) {}};
    }

    Object& screen = Show(R"({"prefab": "ui/stick"}, {"prefab": "ui/back_button"},
        {"prefab": "ui/input", "Rect": {"anchor": "top"}},
        {"name": "Late", "active": false, "prefab": "ui/button", "with": {"text": "Round 2"}},
        {"name": "Locked", "prefab": "ui/button", "Rect": {"anchor": "bottom"}, "Button": {"interactable": false}})");
    std::ostringstream out;
    // The comma steps the device and then returns true.
    tools::Driver driver{{.frame = [this] { return device.Step(), true; }}, out};
};

TEST_F(Scripts, StepsWorkTheScreen) {
    // Late appears at 5 s, within the 6 s that `wait` allows. After `sleep 3` at least 8 s have
    // passed, so the load at 9 s falls into the 1.5 s that `scene` waits.
    screen.Invoke(5, [&] { screen.Find("Late").Show(); });
    screen.Invoke(9, [] { Scenes::Instance().Load("Home", LoadMode::Additive); });
    for (const char* line : {"# a comment", "wait \"Round 2\" 6", "tap Round 2", "key escape", "tap #Input",
                             "type two words", "key Enter", "stick -1 0", "sleep 3", "scene Home 1.5", "texts"}) {
        ASSERT_NO_THROW(driver.Perform(line)) << line;
    }
    // Back comes from `key escape`, as no line taps that button.
    EXPECT_THAT(clicks, testing::ElementsAre("Late", "Back"));
    EXPECT_EQ(screen.Find<Stick>("Stick").Horizontal(), -1);
    // The field's text shows that `type` and `key Enter` worked. Locked is not in the list, since
    // it cannot be pressed.
    EXPECT_EQ(out.str(), "two words\nRound 2\n#Stick\n#Back\n#Input\n#Late\n");
}

TEST_F(Scripts, AFailingStepSaysWhy) {
    // Nothing is scheduled here, so Late stays hidden and Home is never loaded. Home is at least
    // in the catalogue and so runs into its time limit, while the misspelt name is refused as
    // unknown.
    const std::pair<const char*, const char*> cases[] = {
        {"tap #Locked", "covered or disabled"},
        {"tap #Late", "not on the screen"},
        {"wait #Late 1", "did not appear"},
        {"scene Home 1", "after 1 s"},
        {"scene Hmoe", "no such scene"},
        {"type hello", "no field"},
        {"stick 1", "two numbers"},
        {"sleep soon", "number"},
        {"key Any", "no such key"},
        {"dance", "no such step"},
    };
    for (const auto& [line, problem] : cases) {
        EXPECT_THAT([&] { driver.Perform(line); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(problem)));
    }
    // The refused taps must not have reached a button either.
    EXPECT_THAT(clicks, testing::IsEmpty());
}

}  // namespace
}  // namespace platform::ui
