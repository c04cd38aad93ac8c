// romp-gallery shows prefabs: one by itself, several as a sheet, or moments of each as a strip.

#include <CLI/CLI.hpp>

#include "app/client/game_client.h"
#include "exhibit.h"
#include "platform/engine/prefab.h"
#include "platform/engine/template.h"
#include "platform/ui/graphics.h"
#include "platform/ui/rect.h"
#include "popups.h"
#include "widgets.h"

namespace gallery {
namespace {

using device::Client;
using device::Pixels;

// The size of one cell of a sheet, used when no window size was asked for.
constexpr Pixels kTile{240, 280};

struct Options {
    device::ClientOptions client{.quality = device::Quality::High};
    std::vector<std::string> subjects;
    std::vector<std::string> states;
    std::string popup;
    std::string widget;
    Staging staging;
    std::filesystem::path shot;
    // Seconds; with a strip and no state, the span that its moments divide.
    float time = 0.5f;
    int strip = 1;
    // 0 lets GridFor choose.
    int columns = 0;
};

// One picture of the sheet: a subject in one state, at one moment of the strip, counted from 0.
struct Tile {
    std::string subject;
    Staging staging;
    int moment;
};

void AddOptions(CLI::App& parser, Options& options) {
    Staging& staging = options.staging;
    // The point stays unset unless the option is given, and Exhibit depends on that to tell a
    // chosen place from none.
    const auto addPoint = [&](const char* name, std::optional<Vec3>& point, const char* help) {
        const auto set = [&point](const std::array<float, 3>& xyz) { point = Vec3(xyz[0], xyz[1], xyz[2]); };
        parser.add_option_function<std::array<float, 3>>(name, set, help)->delimiter(',')->type_name("X,Y,Z");
    };
    parser.add_option("prefab", options.subjects, "Such as props/tree; props/ stands for all in that folder")
        ->required();
    parser.add_option("--shot", options.shot, "Write a PNG file, with no display, in place of opening a window");
    // Parsed while the options are read, so bad JSON is reported before a window opens.
    parser.add_option_function<std::string>(
        "--with", [&](const std::string& text) { staging.parameters = Json::Parse(text, "--with"); },
        "The prefab's parameters, as a JSON object");
    parser.add_option("--time", options.time, "Seconds that pass before the picture")->check(CLI::Range(0.0, 600.0));
    parser.add_option("--play", options.states, "Animator states to show, such as Run,Jump")->delimiter(',');
    parser.add_option("--strip", options.strip, "Show that many moments of each state, or else of --time")
        ->check(CLI::Range(1, 32));
    parser.add_option("--columns", options.columns, "Of a sheet")->check(CLI::Range(1, 32));
    parser.add_option("--yaw", staging.yaw, "Degrees round the prefab: 0 is its front, 180 its back");
    parser.add_option("--pitch", staging.pitch, "Degrees above it");
    parser.add_option("--zoom", staging.zoom, "Above 1 is closer")->check(CLI::PositiveNumber);
    addPoint("--camera", staging.eye, "Where the camera stands");
    addPoint("--look", staging.target, "What it looks at");
    parser.add_option("--fov", staging.fieldOfView, "Vertical degrees")->check(CLI::Range(1.0, 170.0));
    // The names allowed are the keys of the map, so the lookup with at() in Run cannot miss. The
    // same goes for the widgets.
    parser.add_option("--popup", options.popup, "A popup to show over it")->check(CLI::IsMember(Popups()));
    parser.add_option("--widget", options.widget, "A widget with sample rows to show over it, moving from the start")
        ->check(CLI::IsMember(Widgets()));
    parser.add_flag("--bare", staging.bare, "No lawn");
    app::AddPictureOptions(parser, options.client);
}

// Mounts the asset folders for itself, because the tiles are counted before there is a client. For
// props/ it lists props and turns tree.json into props/tree, leaving out other kinds of file. A
// plain name is passed on without a look at whether it exists.
std::vector<std::string> ExpandFolders(const std::vector<std::string>& names) {
    Assets assets;
    for (const auto& folder : BuiltInAssetFolders()) assets.Mount(folder);
    std::vector<std::string> subjects;
    for (const std::string& name : names) {
        if (!name.ends_with('/')) {
            subjects.push_back(name);
            continue;
        }
        for (const std::filesystem::path file : assets.List(name.substr(0, name.size() - 1))) {
            if (file.extension() == ".json") subjects.push_back(name + file.stem().string());
        }
    }
    if (subjects.empty()) throw app::UsageError("there is no prefab in " + names.front());
    return subjects;
}

// Moments vary fastest, then states, then subjects, so in a strip with the default columns each
// row is one state. Two subjects with Run,Jump and a strip of 3 make 12 tiles.
std::vector<Tile> PlanTiles(const Options& options) {
    std::vector<Tile> tiles;
    for (const std::string& subject : ExpandFolders(options.subjects)) {
        // With no states given, a single empty one keeps the loop going round once.
        for (const std::string& state : options.states.empty() ? std::vector{std::string()} : options.states) {
            Staging staging = options.staging;
            staging.state = state;
            for (int moment = 0; moment < options.strip; ++moment) tiles.push_back({subject, staging, moment});
        }
    }
    return tiles;
}

Pixels GridFor(int tiles, const Options& options) {
    // Seven tiles without a strip give the root of 11.2, rounded up to 4 columns, and (7 + 3) / 4
    // = 2 rows. A single tile would get 2 columns, which the min brings back to 1.
    int columns = options.columns;
    if (columns == 0)
        columns = options.strip > 1 ? options.strip : static_cast<int>(std::ceil(std::sqrt(tiles * 1.6f)));
    columns = std::min(columns, tiles);
    return {columns, (tiles + columns - 1) / columns};
}

// How many frames old the tile is in the picture.
int AgeOf(const Tile& tile, const Options& options) {
    // A strip of a state is spread over that state's own length, and --time has no part in it.
    const bool overState = options.strip > 1 && !tile.staging.state.empty();
    const float span = overState ? StateLength(tile.subject, tile.staging) : options.time;
    // Moments fall at the end of equal parts: a span of 2 s in 4 parts gives 0.5, 1, 1.5 and 2 s.
    // The age is at least 1, since ShowTiles counts down to 1 and would never build a tile of age
    // 0.
    return std::max(1, static_cast<int>(span * (tile.moment + 1) / options.strip / Client::kFrame));
}

void AddToSheet(Object& sheet, const Tile& tile, Camera& camera, int index, Pixels grid) {
    Json with;
    with["text"] =
        tile.staging.state.empty() ? std::filesystem::path(tile.subject).filename().string() : tile.staging.state;
    Object& panel =
        Instantiate({.wire = [&](Object& root) { LoadPrefab(root, "gallery/tile", with); }}, {.parent = sheet});
    // Tiles are counted from the top left but anchors from the bottom, so the row is turned over.
    // In a grid of 4 by 2, tile 5 lands in cell (1, 0) and spans 0.25 to 0.5 across and 0 to 0.5
    // up.
    const Vec2 cell(index % grid.x, grid.y - 1 - index / grid.x);
    panel.Require<ui::Rect>().anchor = {cell / Vec2(grid), (cell + 1.f) / Vec2(grid)};
    panel.Require<ui::SceneView>().camera = camera;
    // Only the first moment of a strip has a caption, since the others would repeat it.
    panel.Find("Caption").SetActive(tile.moment == 0);
}

// The tiles start at different times, so that one picture shows each at its own age.
void ShowTiles(Client& client, const std::vector<Tile>& tiles, Pixels grid, const Options& options) {
    const Vec2 tileSize = client.GetWindow().Size() / grid;
    // A single tile needs no sheet and fills the window through its own camera.
    Object* sheet = tiles.size() > 1 ? &Instantiate({"gallery/sheet"}) : nullptr;
    std::vector<int> ages;
    ages.reserve(tiles.size());
    for (const Tile& tile : tiles) ages.push_back(AgeOf(tile, options));

    // Counts down from the oldest tile, one frame a round. With ages 90 and 30 the first is built
    // at once and the second 60 frames later, so after the last round each has had just its own
    // number of frames.
    for (int age = std::ranges::max(ages); age > 0; --age) {
        for (int i = 0; i < std::ssize(tiles); ++i) {
            if (ages[i] != age) continue;
            Object& room = CreateObject("Room");
            // On a sheet each room has a stage of its own, and Exhibit compares against it to tell
            // whether a camera belongs to the room.
            if (sheet) room.Add<Stage>();
            Camera& camera = Exhibit(room, tiles[i].subject, tiles[i].staging, tileSize.x / tileSize.y);
            if (sheet) AddToSheet(*sheet, tiles[i], camera, i, grid);
        }
        if (!client.Frame()) return;
    }
}

int Run(Options options) {
    // Planned before the client is opened, because the window's size depends on the grid.
    const std::vector<Tile> tiles = PlanTiles(options);
    const Pixels grid = GridFor(std::ssize(tiles), options);
    device::WindowOptions& window = options.client.window;
    window.title = "Romp gallery";
    // A picture for a file needs neither a display nor the real clock.
    window.offscreen = options.client.fast = !options.shot.empty();
    // A size that was asked for wins. Otherwise a grid of 4 by 2 opens at 960 by 560.
    if (!window.size && tiles.size() > 1) window.size = grid * kTile;

    const auto client = app::OpenClient(options.client);
    // Put up before the tiles, so that widgets and popups live through all the frames that
    // ShowTiles runs.
    if (!options.widget.empty()) Widgets().at(options.widget)();
    if (!options.popup.empty()) Popups().at(options.popup)();
    ShowTiles(*client, tiles, grid, options);
    // Without a file to write the window stays open, and the client's own result becomes the exit
    // code.
    if (options.shot.empty()) return client->Run();

    client->Screenshot(options.shot);
    const device::RenderStats& stats = client->Stats();
    fmt::print("{} triangles, {} more for shadows, {} draw calls\n", stats.triangles, stats.shadowTriangles,
               stats.drawCalls);
    // Becomes exit code 1 if anything in the game threw, even though the picture was written.
    return client->GetRuntime().FaultCount() > 0;
}

}  // namespace
}  // namespace gallery

int main(int argc, char** argv) {
    gallery::Options options;
    return app::RunProgram(
        {"romp-gallery", "Shows prefabs. One with a camera of its own is seen through that.",
         [&](CLI::App& parser) { gallery::AddOptions(parser, options); }, [&] { return gallery::Run(options); }},
        argc, argv);
}
