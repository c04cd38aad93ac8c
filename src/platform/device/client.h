// A device with a window: the loop that feeds it events, steps it and draws it.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "platform/device/window.h"
#include "platform/device/world_renderer.h"
#include "platform/engine/runtime.h"

namespace platform::device {

struct ClientOptions {
    RuntimeOptions runtime;
    WindowOptions window;
    std::optional<Quality> quality;  // when left out, low on a software renderer and high otherwise
    bool fast = false;               // a virtual clock: frames follow at once, and are drawn only when asked for
};

// Its runtime is the current one for as long as it lives.
class Client {
public:
    static constexpr double kFrame = 1 / 60.0;

    explicit Client(ClientOptions options);
    ~Client();

    // Peripherals are called in the order in which they were plugged in, and end before the runtime.
    template <std::derived_from<Peripheral> T, class... Args>
    T& Plug(Args&&... args) {
        return static_cast<T&>(*peripherals.emplace_back(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    // One turn of the loop: events, a step, a picture and the wait for the next. While the window is minimised the
    // device is paused, and this only waits a little for events. False once the device has quit.
    bool Frame();
    // Frames until the device quits. Answers with its exit status.
    int Run();

    // Draws and shows the present state, without stepping.
    void Draw();
    void Screenshot(const std::filesystem::path& pngFile);

    Window& GetWindow() { return window; }
    Runtime& GetRuntime() { return runtime; }
    const RenderStats& Stats() const { return world.Stats(); }

private:
    RuntimeOptions Complete(RuntimeOptions options) const;
    void HandleEvents();
    void Handle(const SDL_Event& event);
    void Paint();
    void WaitForNextFrame();

    Window window;
    std::shared_ptr<VirtualClock> virtualClock;  // when fast
    Runtime runtime;
    Runtime::Scope scope{runtime};
    WorldRenderer world;
    std::vector<std::unique_ptr<Peripheral>> peripherals;
    double nextFrameAt = 0;
};

}  // namespace platform::device
