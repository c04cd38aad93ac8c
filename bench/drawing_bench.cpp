// What a drawn frame of a match costs without a GPU: six running characters in a dressed scene under a HUD.
// Given a number of frames, it draws only those after a few to warm up, so that a profiler counts them alone:
//   LP_NUM_THREADS=0 valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*DrawProfiledFrames*' ...
// and then saves the last of them to the PNG file, when one is named.

#include <charconv>

#include <GLES3/gl3.h>
#include <SDL.h>

#include "app/client/game_client.h"
#include "gallery/exhibit.h"
#include "platform/engine/template.h"
#include "platform/engine/time.h"
#include "support/figures.h"

using namespace platform;

namespace {

constexpr int kFrames = 100;
constexpr int kWarmUpFrames = 30;  // long enough for the detail to settle within the budget of triangles

// Everybody runs up and down the track, and the camera with them.
void Travel(Object& race) {
    const float z = 6 * std::abs(std::fmod(Time::Now() / 2, 2) - 1);
    race.Find("Runners").SetLocalPosition({0, 0, z});
    race.Find("Camera").SetLocalPosition({0, 7.5f, z - 12});
}

[[gnu::noinline]] void DrawProfiledFrames(int count, const std::function<void()>& frame) {
    for (int i = 0; i < count; ++i) frame();
}

}  // namespace

int main(int argc, char** argv) {
    int profiled = 0;
    if (argc > 1) {
        const std::string_view text = argv[1];
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), profiled);
        if (argc > 3 || error != std::errc() || end != text.data() + text.size() || profiled < 1) {
            fmt::print(stderr, "usage: drawing_bench [FRAMES [PNG]]\n");
            return 2;
        }
    }
    SDL_setenv("LIBGL_ALWAYS_SOFTWARE", "1", true);
    const auto client = app::OpenClient({.window = {.size = device::Pixels(540, 1050), .offscreen = true},
                                         .quality = device::Quality::Low,
                                         .fast = true});
    Object& room = CreateObject("Room");
    gallery::Exhibit(room, "gallery/race", {.state = "Running"}, 1);
    const auto frame = [&] {
        Travel(room.Child(0));
        client->Frame();
        client->Draw();
        glFinish();
    };

    if (profiled) {
        for (int i = 0; i < kWarmUpFrames; ++i) frame();
        DrawProfiledFrames(profiled, frame);
        if (argc > 2) client->Screenshot(argv[2]);
        return 0;
    }

    const double cpu = bench::CpuSecondsEach(kFrames, frame);
    std::vector<double> waits;
    waits.reserve(kFrames * 3);
    for (int i = 0; i < kFrames * 3; ++i) waits.push_back(bench::WallSeconds(frame));
    std::ranges::sort(waits);
    bench::Report("A match without a GPU, by the median frame", 1 / waits[waits.size() / 2], "fps", bench::AtLeast(50));
    bench::Report("Its frame, over all threads", 1000 * cpu, "ms", bench::AtMost(50));
    bench::Report("Its triangles in view", client->Stats().triangles, "");
    bench::Report("Its triangles in the shadow map", client->Stats().shadowTriangles, "");
    bench::Report("Its resident memory", bench::MemoryInUse().residentMiB, "MiB", bench::AtMost(320));

    // With no context current every OpenGL call returns at once, which leaves only our own work. It
    // runs on warm caches here, so a profile of whole frames shows it about three times as long.
    SDL_Window* window = client->GetWindow().Handle();
    const SDL_GLContext context = SDL_GL_GetCurrentContext();
    SDL_GL_MakeCurrent(window, nullptr);
    bench::Report("Its frame, in our own code", 1000 * bench::CpuSecondsEach(kFrames, frame), "ms", bench::AtMost(2));
    SDL_GL_MakeCurrent(window, context);
}
