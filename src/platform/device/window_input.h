// Feeds the window's mouse, fingers and keyboard to the widgets, and gives the game the clipboard and the browser.
#pragma once

#include "platform/device/peripheral.h"

namespace platform::device {

class Window;

class WindowInput : public Peripheral {
public:
    explicit WindowInput(const Window& window);

    void OnEvent(const SDL_Event& event) override;
    void OnStepped() override;

private:
    void OnMouse(const SDL_Event& event);

    const Window& window;
    Vec2 mouse{0};  // canvas units
    bool typing = false;
};

}  // namespace platform::device
