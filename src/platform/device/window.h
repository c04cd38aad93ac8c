// The game's window and its OpenGL ES 3 context.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/device/gl.h"

struct SDL_Window;

namespace platform::device {

struct WindowOptions {
    std::string title = "Romp";
    std::optional<Pixels> size;  // when left out, 540 x 1050 or as much of that as fits the screen
    bool offscreen = false;      // needs no display: for screenshots and benchmarks
};

// Reads "540x1050". Throws std::invalid_argument.
Pixels ParseSize(std::string_view text);

class Window {
public:
    // Throws one clear line when there is no display or no OpenGL ES 3.
    explicit Window(const WindowOptions& options);
    Window(const Window&) = delete;
    ~Window();

    // In pixels, which on a dense screen are more than the units of the mouse.
    Pixels Size() const;
    SDL_Window* Handle() const { return window; }
    bool IsSoftwareRendered() const;

    // Makes the window what is drawn to, with the viewport over all of it.
    void Bind() const;
    // What has been drawn since the last Present. Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
    void Present();

private:
    void Close();

    SDL_Window* window = nullptr;
    void* context = nullptr;
};

}  // namespace platform::device
