/*
 * Turns calls of Act into random input, spaced out in time. When an act is due, it lists the
 * controls on the screen, checks for a dead end, notes the scene and then does one thing through
 * Input or the probe. Its choices all come from one random stream, so the same seed before the
 * same screens gives the same acts.
 */
#include "monkey/monkey.h"

#include <fmt/ranges.h>

#include "platform/engine/scenes.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input.h"
#include "platform/ui/probe.h"

namespace tools {
namespace {

using namespace platform;
using namespace platform::ui;

// Longer than any wait of the game's own.
constexpr double kLongestStandstill = 60;

}  // namespace

void Monkey::Act(double now) {
    if (now < nextActAt) return;
    // Now and then two acts come within a few frames, as a double tap does.
    nextActAt = now + (random.Range(0, 5) == 0 ? 0.04f : random.Range(0.2f, 1.2f));

    const std::vector<std::string> controls = TappableNames();
    CheckForDeadEnd(now, !controls.empty());
    visited.insert(Scenes::Instance().ActiveName());

    // One draw from 0 to 99 is tested against rising limits. With controls and no typing that
    // makes 55% taps, 15% drags, 15% steering, 7% letting go of the stick and 8% keys. Without
    // controls the taps' share falls to the drags.
    const int draw = random.Range(0, 100);
    if (Input::Instance().IsTyping() && draw < 60) return TypeNonsense();
    if (draw < 55 && !controls.empty()) return TapAControl(controls);
    if (draw < 70) return DragAnywhere();
    if (draw < 85) return Input::Instance().Steer({random.Range(-1.f, 1.f), random.Range(-0.3f, 1.f)});
    if (draw < 92) return Input::Instance().Steer(Vec2(0));
    PressAKey();
}

void Monkey::TapAControl(const std::vector<std::string>& names) {
    const std::string target = "#" + Pick(names);
    if (TapTarget(target)) visited.insert(target);
}

void Monkey::DragAnywhere() {
    // Half of the drags end where they began, which makes them taps at a point that need not hold
    // a control.
    const Vec2 from = AnyPoint(), to = random.Range(0, 2) == 0 ? from : AnyPoint();
    const int finger = random.Range(0, 2);
    Input& input = Input::Instance();
    input.PressFinger(finger, from);
    input.MoveFinger(finger, to);
    input.LiftFinger(finger, to);
}

void Monkey::PressAKey() {
    // Range leaves out its upper end, hence the 1 added to include Control itself.
    const Key any = static_cast<Key>(random.Range(static_cast<int>(Key::A), static_cast<int>(Key::Control) + 1));
    Input::Instance().TapKey(Pick(std::array{Key::Escape, Key::Space, Key::Enter, any}));
}

void Monkey::TypeNonsense() {
    constexpr const char* kPieces[] = {
        "a",  "Pip", "ABCDEF", "123456", " ",        "Đặng", "🎉",           "../",
        "{}", "%s",  ".",      "\"",     "\xFF\xC0", "<br>", "<color=#F00>", "-UsingGamelift"};
    Input::Instance().Type(Pick(kPieces));
    if (random.Range(0, 3) == 0) Input::Instance().TapKey(Pick(std::array{Key::Enter, Key::Backspace}));
}

void Monkey::CheckForDeadEnd(double now, bool hasControls) {
    const std::vector<std::string> texts = VisibleTexts();
    // The exchange stands first so that lastTexts is renewed even when there are controls. If the
    // last change was at 100 s, the first act from 160 s on throws.
    if (std::exchange(lastTexts, texts) != texts || hasControls) lastChangeAt = now;
    if (now - lastChangeAt < kLongestStandstill) return;
    throw std::runtime_error(
        fmt::format("no way out of \"{}\", which says {}", Scenes::Instance().ActiveName(), texts));
}

Vec2 Monkey::AnyPoint() {
    return Canvas::ScreenSize() * Vec2{random.Range(0.f, 1.f), random.Range(0.f, 1.f)};
}

}  // namespace tools
