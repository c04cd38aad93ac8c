// The client as the player gets it, shared by the game and by the tools that show it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/program.h"
#include "platform/device/client.h"

namespace app {

using namespace platform;

struct GameOptions {
    device::ClientOptions client;
    std::string server;
    std::filesystem::path settingsFile;
    std::string scene;  // a test scene to start in, instead of the start-up
};

// --size and --quality.
void AddPictureOptions(CLI::App& parser, device::ClientOptions& options);
// Those, and --server, --data, --settings and --scene.
void AddGameOptions(CLI::App& parser, GameOptions& options);

// A window with the game's catalogue and every peripheral, and no scene yet.
std::unique_ptr<device::Client> OpenClient(device::ClientOptions options);
// The same with the settings applied and the game starting. Throws a UsageError for bad settings.
std::unique_ptr<device::Client> OpenGame(GameOptions options);

// Where this user's progress is kept when --data is not given.
std::filesystem::path UserDataFolder();

// The player's terminal shows warnings and errors; the whole log goes to romp.log in the data folder.
LogSink PlayerLog(const std::filesystem::path& dataFolder);

}  // namespace app
