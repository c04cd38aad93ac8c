// What each mini-game costs in the real client without a GPU: its scene's load, and its frames while a simulated
// person plays it against five bots. Name scenes to measure only those.

#include <iostream>

#include <GLES3/gl3.h>
#include <SDL.h>

#include "app/catalogue.h"
#include "app/client/game_client.h"
#include "drive/driver.h"
#include "platform/engine/scenes.h"
#include "sim/guest.h"
#include "sim/stage.h"
#include "support/figures.h"

using namespace platform;
using tools::CurrentStage;

namespace {

// A few frames of every second are drawn, all through the match, so that each of its phases counts: a match of a
// minute gives 180, enough for its median and its heavy frames, and drawing them is most of the benchmark's time.
constexpr int kDrawnFrames = 3;
constexpr int kSkippedFrames = 57;
constexpr double kLongestWait = 120;  // seconds

struct Sample {
    double wallSeconds = 0;
    double cpuSeconds = 0;
    int triangles = 0;
};

template <class T>
T Percentile(std::vector<Sample> samples, T Sample::* figure, std::size_t percent) {
    std::ranges::sort(samples, {}, figure);
    return samples.at(samples.size() * percent / 100).*figure;
}

Sample DrawnFrame(device::Client& client) {
    const double before = bench::CpuSeconds();
    const double wall = bench::WallSeconds([&] {
        client.Frame();
        client.Draw();
        glFinish();
    });
    return {wall, bench::CpuSeconds() - before, static_cast<int>(client.Stats().triangles)};
}

// The processor time of the last frame that it took.
double RunUntil(device::Client& client, const std::function<bool()>& done) {
    const double deadline = Time::Real() + kLongestWait;
    double lastFrame = 0;
    while (!done()) {
        if (Time::Real() > deadline) throw std::runtime_error("stuck at " + EnumName(CurrentStage()));
        const double before = bench::CpuSeconds();
        client.Frame();
        lastFrame = bench::CpuSeconds() - before;
    }
    return lastFrame;
}

std::vector<Sample> PlayMatch(device::Client& client) {
    RunUntil(client, [] { return CurrentStage() == tools::Stage::Match; });
    std::vector<Sample> samples;
    for (int frame = 0; CurrentStage() == tools::Stage::Match; ++frame) {
        if (frame % (kDrawnFrames + kSkippedFrames) < kDrawnFrames) {
            samples.push_back(DrawnFrame(client));
        } else {
            client.Frame();
        }
    }
    return samples;
}

void Measure(const std::string& scene) {
    app::GameOptions options;
    options.client = {.window = {.size = device::Pixels(540, 1050), .offscreen = true},
                      .quality = device::Quality::Low,
                      .fast = true};
    const auto client = app::OpenGame(options);
    tools::Driver driver({.frame = [&] { return client->Frame(); }}, std::cerr);
    client->Frame();
    driver.Perform("host " + scene);
    driver.Perform("tap #Start");
    Service<tools::Guest>();

    const double load = RunUntil(*client, [&] { return Scenes::Instance().ActiveName() == scene; });
    bench::Report(scene + ": its scene's load", 1000 * load, "ms", bench::AtMost(300));

    const std::vector<Sample> frames = PlayMatch(*client);
    bench::Report(scene + ": without a GPU, by the median frame", 1 / Percentile(frames, &Sample::wallSeconds, 50),
                  "fps", bench::AtLeast(50));
    bench::Report(scene + ": a heavy frame, over all threads", 1000 * Percentile(frames, &Sample::cpuSeconds, 90),
                  "ms");
    bench::Report(scene + ": its triangles in view", Percentile(frames, &Sample::triangles, 90), "");
}

}  // namespace

int main(int argc, char** argv) {
    SDL_setenv("LIBGL_ALWAYS_SOFTWARE", "1", true);
    const std::set<std::string> chosen(argv + 1, argv + argc);
    for (const game::Game& game : app::MiniGames()) {
        if (chosen.empty() || chosen.contains(game.gameScene)) Measure(game.gameScene);
    }
}
