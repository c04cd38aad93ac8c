// What a busy menu costs to draw without a GPU, and what widgets cost where nobody looks.

#include <GLES3/gl3.h>
#include <SDL.h>

#include "app/client/game_client.h"
#include "platform/engine/template.h"
#include "platform/ui/placement.h"
#include "support/figures.h"

using namespace platform;

int main() {
    constexpr int kFrames = 60;
    // Has to be set before the client opens, as Mesa reads it when it sets up OpenGL. Drawing then
    // falls to the processor, where it can be measured.
    SDL_setenv("LIBGL_ALWAYS_SOFTWARE", "1", true);
    const auto client =
        app::OpenClient({.window = {.size = device::Pixels(540, 1050), .offscreen = true}, .fast = true});
    Instantiate({.prefab = "gallery/kit"});
    const auto step = [&] { client->Frame(); };
    const auto frame = [&] {
        step();
        client->Draw();
        // Waits until the drawing is done, so that work still queued is counted in the frame that
        // caused it.
        glFinish();
    };

    bench::Report("A menu's frame without a GPU, over all threads", 1e3 * bench::CpuSecondsEach(kFrames, frame), "ms");
    bench::Report("Laying it out for a touch", 1e6 * bench::CpuSecondsEach(kFrames, ui::PlaceScreen), "us");
    // The same step as in the first figure but without the drawing, so the two can be compared
    // once their units are matched.
    bench::Report("Its frame when nobody looks", 1e6 * bench::CpuSecondsEach(kFrames, step), "us");
}
