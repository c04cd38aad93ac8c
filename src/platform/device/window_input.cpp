/*
 * Translates SDL's events into calls on ui::Input, with every position turned into canvas units
 * first. The mouse and the touches share one numbering of fingers, so the widgets handle both
 * alike. OnEvent passes each event on as it comes, while OnStepped compares the widgets' wish for
 * typing with `typing` and switches SDL's text input when they differ. The constructor also hands
 * the clipboard and the opening of addresses to ui::Shell.
 */
#include "platform/device/window_input.h"

#include <SDL.h>

#include "platform/device/window.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input.h"
#include "platform/ui/shell.h"

namespace platform::device {
namespace {

using ui::Input;
using ui::Key;

constexpr int kMouseFinger = 0;

// Keys outside the two runs that KeyOf works out by arithmetic. The 0 is here because its scancode
// follows that of 9 instead of preceding that of 1.
constexpr std::pair<SDL_Scancode, Key> kNamedKeys[] = {
    {SDL_SCANCODE_LEFT, Key::Left},      {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},          {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_SPACE, Key::Space},    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Escape}, {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter}, {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_TAB, Key::Tab},        {SDL_SCANCODE_LSHIFT, Key::Shift},
    {SDL_SCANCODE_RSHIFT, Key::Shift},   {SDL_SCANCODE_LCTRL, Key::Control},
    {SDL_SCANCODE_RCTRL, Key::Control},  {SDL_SCANCODE_0, Key::Digit0},
};

// By place on the keyboard, so that WASD is a cross under every layout.
Key KeyOf(SDL_Scancode code) {
    // Relies on Key listing its letters and its digits from 1 to 9 in the same unbroken order as
    // SDL: the scancode of D is 3 past A, so it becomes Key::A + 3.
    const auto after = [code](Key key, SDL_Scancode first) {
        return static_cast<Key>(static_cast<int>(key) + code - first);
    };
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return after(Key::A, SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return after(Key::Digit1, SDL_SCANCODE_1);
    const auto named = std::ranges::find(kNamedKeys, code, [](const auto& entry) { return entry.first; });
    return named == std::end(kNamedKeys) ? Key::None : named->second;
}

// From fractions of the window, counted from its top left.
Vec2 OnCanvas(float x, float y) {
    // SDL counts y downward and the canvas upward, so a touch a quarter of the way down lands at
    // 0.75 of the height.
    return Vec2(x, 1 - y) * ui::Canvas::ScreenSize();
}

void OnFinger(const SDL_TouchFingerEvent& event) {
    // A trackpad reports its fingers too, but they only move the mouse.
    if (event.touchId == SDL_MOUSE_TOUCHID || SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // The mask makes SDL's 64-bit id fit an int, and the 1 keeps touches off the mouse's number:
    // id 0 becomes finger 1.
    const int finger = kMouseFinger + 1 + static_cast<int>(event.fingerId & 0xFFFFFF);
    const Vec2 position = OnCanvas(event.x, event.y);
    if (event.type == SDL_FINGERDOWN) Input::Instance().PressFinger(finger, position);
    if (event.type == SDL_FINGERMOTION) Input::Instance().MoveFinger(finger, position);
    if (event.type == SDL_FINGERUP) Input::Instance().LiftFinger(finger, position);
}

void OnKey(const SDL_KeyboardEvent& event) {
    const Key key = KeyOf(event.keysym.scancode);
    if (event.type == SDL_KEYUP) return Input::Instance().ReleaseKey(key);
    // A held key counts as one press, except that Backspace goes on erasing.
    if (!event.repeat || key == Key::Backspace) Input::Instance().PressKey(key);
}

std::string ReadClipboard() {
    // SDL hands over ownership of the text, which must be freed with SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

}  // namespace

WindowInput::WindowInput(const Window& window) : window(window) {
    // Otherwise SDL would report each touch a second time as a mouse event, and one tap would
    // press with two fingers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also reaches the widgets.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL may begin with text input on, so this makes its state agree with `typing`, which starts
    // false.
    SDL_StopTextInput();

    ui::Shell::Instance().backend = {
        .readClipboard = ReadClipboard,
        .writeClipboard = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); },
        .openAddress = [](const std::string& address) { return SDL_OpenURL(address.c_str()) == 0; }};
}

void WindowInput::OnEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return OnMouse(event);
        case SDL_MOUSEWHEEL:
            // The wheel turns at the last place that OnMouse stored.
            return Input::Instance().TurnWheel(mouse, event.wheel.preciseY);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return OnFinger(event.tfinger);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return OnKey(event.key);
        case SDL_TEXTINPUT:
            return Input::Instance().Type(event.text.text);
    }
}

// An input method would swallow WASD, and a phone would show its keyboard, so text input is on only for a field.
void WindowInput::OnStepped() {
    // Runs after every step, so SDL is called only when the state changes.
    if (typing == Input::Instance().IsTyping()) return;
    typing = !typing;
    typing ? SDL_StartTextInput() : SDL_StopTextInput();
}

void WindowInput::OnMouse(const SDL_Event& event) {
    Pixels size(1);
    // Mouse events count in window units, not in the pixels of Window::Size. On a screen with two
    // pixels to a unit, x = 270 in a window 540 units wide is the middle, but divided by 1080
    // pixels it would be a quarter.
    SDL_GetWindowSize(window.Handle(), &size.x, &size.y);
    const bool moved = event.type == SDL_MOUSEMOTION;
    const Vec2 at = (moved ? Vec2(event.motion.x, event.motion.y) : Vec2(event.button.x, event.button.y)) / Vec2(size);
    // Stored before the button is checked, so that a press of any button updates the place used by
    // the wheel.
    mouse = OnCanvas(at.x, at.y);
    if (moved) return Input::Instance().MoveFinger(kMouseFinger, mouse);
    if (event.button.button != SDL_BUTTON_LEFT) return;
    if (event.type == SDL_MOUSEBUTTONDOWN) Input::Instance().PressFinger(kMouseFinger, mouse);
    if (event.type == SDL_MOUSEBUTTONUP) Input::Instance().LiftFinger(kMouseFinger, mouse);
}

}  // namespace platform::device
