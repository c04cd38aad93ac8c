// A device with screens written in the test.
#pragma once

#include <gmock/gmock.h>

#include "platform/engine/template.h"
#include "platform/ui/button.h"
#include "platform/ui/input.h"
#include "platform/ui/probe.h"
#include "platform/ui/rect.h"
#include "support/test_device.h"

namespace platform::ui {

// Builds screens from JSON text on the test device and drives them with taps, keys and drags. Each
// helper steps the device before it returns, so a test can check results at once. Clicks on the
// buttons of shown screens gather in `clicks`, by object name and in the order they fire.
class ScreenTest : public support::DeviceTest {
protected:
    Object& Show(std::string_view children, int order = 0) {
        // The count goes up first, so the assets are screen1, screen2 and so on, and a second
        // screen does not replace the first one's asset.
        const std::string name = fmt::format("screen{}", ++screens);
        device.AddAsset(name + ".json",
                        fmt::format(R"({{"Canvas": {{"order": {}}}, "children": [{}]}})", order, children));
        Object& screen = Instantiate({.prefab = name});
        for (const Ref<Button>& button : screen.GetComponentsInChildren<Button>(Search::All)) {
            button->onClick.Subscribe(this, [this, button] { clicks.push_back(button->Self().name); });
        }
        device.Step();
        return screen;
    }

    bool Tap(std::string_view target) {
        const bool reached = TapTarget(target);
        device.Step(2);
        return reached;
    }

    void Hit(Key key) {
        input.TapKey(key);
        device.Step(2);
    }

    void Drag(Vec2 from, Vec2 to) {
        input.PressFinger(0, from);
        device.Step();
        input.MoveFinger(0, to);
        // The finger rests at `to` for 30 steps, so it lifts long after its last movement.
        device.Step(30);
        input.LiftFinger(0, to);
        device.Step();
    }

    Input& input = Input::Instance();
    std::vector<std::string> clicks;

private:
    int screens = 0;
};

}  // namespace platform::ui
