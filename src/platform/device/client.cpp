/*
 * Runs the device's main loop. Frame takes in events, steps the runtime, lets the world and the
 * peripherals follow, then paints and waits. With a virtual clock it moves time itself and skips
 * the last two. Paint is shared by Draw and Screenshot: it prepares the overlays, draws the world
 * unless one hides it, and puts the overlays on top.
 */
#include "platform/device/client.h"

#include <thread>

#include <GLES3/gl3.h>
#include <SDL.h>

#include "platform/engine/visuals/camera.h"

namespace platform::device {
namespace {

constexpr int kPausedWaitMs = 100;

}  // namespace

Client::Client(ClientOptions options)
    : window(options.window),
      virtualClock(options.fast ? std::make_shared<VirtualClock>(RealClock().Utc()) : nullptr),
      runtime(Complete(std::move(options.runtime))),
      world(options.quality.value_or(window.IsSoftwareRendered() ? Quality::Low : Quality::High),
            [this](const WorldView& view) {
                for (const auto& peripheral : peripherals) peripheral->DrawInWorld(view);
            }) {
    Screen::Instance().size = window.Size();
}

// Peripherals end in reverse order of plugging in, which a vector does not promise by itself, and
// while the window, runtime and world still exist.
Client::~Client() {
    while (!peripherals.empty()) peripherals.pop_back();
}

// Runs in the constructor's initialiser list, so it may read only members declared before runtime,
// as virtualClock is.
RuntimeOptions Client::Complete(RuntimeOptions options) const {
    options.drawn = true;
    if (virtualClock) options.clock = virtualClock;
    return options;
}

bool Client::Frame() {
    HandleEvents();
    if (runtime.HasQuit()) return false;
    // This does not spin while paused, since HandleEvents has already waited for up to
    // kPausedWaitMs.
    if (runtime.IsPaused()) return true;

    if (virtualClock) virtualClock->Advance(kFrame);
    runtime.Step();
    if (runtime.HasQuit()) return false;
    world.Advance();
    for (const auto& peripheral : peripherals) peripheral->OnStepped();

    if (!virtualClock) {
        Draw();
        WaitForNextFrame();
    }
    return true;
}

int Client::Run() {
    while (Frame()) {
    }
    return runtime.ExitStatus();
}

void Client::Draw() {
    Paint();
    window.Present();
}

void Client::Screenshot(const std::filesystem::path& pngFile) {
    Paint();
    // Saved before presenting, because the back buffer's content is undefined after a swap.
    window.SavePng(pngFile);
    window.Present();
}

void Client::HandleEvents() {
    SDL_Event event;
    // Only the first event is waited for; the zero wait afterwards drains what is queued.
    for (int wait = runtime.IsPaused() ? kPausedWaitMs : 0; !runtime.HasQuit() && SDL_WaitEventTimeout(&event, wait);
         wait = 0) {
        for (const auto& peripheral : peripherals) peripheral->OnEvent(event);
        Handle(event);
    }
    if (!runtime.HasQuit()) Screen::Instance().size = window.Size();
}

void Client::Handle(const SDL_Event& event) {
    const auto isWindowEvent = [&](int kind) { return event.type == SDL_WINDOWEVENT && event.window.event == kind; };
    if (event.type == SDL_QUIT) {
        runtime.Quit();
    } else if (isWindowEvent(SDL_WINDOWEVENT_MINIMIZED)) {
        runtime.SetPaused(true);
    } else if (isWindowEvent(SDL_WINDOWEVENT_RESTORED) || isWindowEvent(SDL_WINDOWEVENT_MAXIMIZED)) {
        runtime.SetPaused(false);
    }
}

void Client::Paint() {
    const Pixels size = window.Size();
    world.BeginFrame();
    bool worldHidden = false;
    // The |= calls PrepareOverlay on each peripheral, where || would skip the rest after the first
    // that hides the world.
    for (const auto& peripheral : peripherals) worldHidden |= peripheral->PrepareOverlay(world, size);
    if (!worldHidden) world.DrawToWindow(window);

    for (const auto& peripheral : peripherals) {
        // Set anew for each peripheral, since the one before may have bound its own target or
        // changed the state. Colours are expected premultiplied: half-transparent white is 0.5 in
        // all four channels.
        window.Bind();
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        peripheral->DrawOverlay(size);
    }
}

// A frame that ran late is not made up for, and a display that has already held the frame back costs no more.
void Client::WaitForNextFrame() {
    const double now = RealClock().Now();
    // With the last frame due at 10.000, a now of 10.005 gives 10.0167 and a sleep of about 12 ms.
    // A now of 10.030 becomes the new due time, with no sleep.
    nextFrameAt = std::max(nextFrameAt + kFrame, now);
    std::this_thread::sleep_for(std::chrono::duration<double>(nextFrameAt - now));
}

}  // namespace platform::device
