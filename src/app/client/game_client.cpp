/*
 * Turns command-line options into a running client window. The Add functions bind options to the
 * caller's struct, LoadSettings decides which back-end to use, and OpenGame puts the settings and
 * the web connector into the runtime before it loads the first scene. Bad settings and a log that
 * cannot be opened end as a UsageError, which RunProgram reports with status 2.
 */
#include "app/client/game_client.h"

#include <CLI/CLI.hpp>

#include "app/catalogue.h"
#include "game/core/audio/sound_manager.h"
#include "game/devtools/test_scenes.h"
#include "game/hosting/setup/build_setup.h"
#include "platform/cloud/sockets/web_connector.h"
#include "platform/device/audio/mixer.h"
#include "platform/device/overlay/overlay.h"
#include "platform/device/window_input.h"
#include "platform/engine/files.h"
#include "platform/engine/scenes.h"
#include "platform/engine/settings.h"

namespace app {
namespace {

// The built-in back-end is the one that the servers of this machine use, and the game goes there only when told to.
bool SettingsFileNamesABackEnd(const std::filesystem::path& file) {
    if (file.empty()) return false;
    const std::optional<std::string> text = ReadFile(file);
    return text && Json::Parse(*text, file.string()).Find("cloud");
}

Settings LoadSettings(const GameOptions& options) {
    try {
        Settings settings = Settings::Load(options.settingsFile);
        auto server = settings.Section<cloud::Endpoint>("cloud");
        // --server wins over the settings file, and a file that names "cloud" wins over playing
        // alone. The port from the settings goes to Parse as well, for an option that gives only a
        // host.
        if (!options.server.empty()) {
            server = cloud::Endpoint::Parse(options.server, server.port);
            settings.Override(Json::Members{{"cloud", ToJson(server)}}, "--server");
        } else if (!SettingsFileNamesABackEnd(options.settingsFile)) {
            // Alone, it plays offline as a guest.
            server.host.clear();
            settings.Override(Json::Members{{"cloud", ToJson(server)}}, "no --server");
        }
        return settings;
    } catch (const std::exception& error) {
        throw UsageError(error.what());
    }
}

}  // namespace

// The parser calls these lambdas later and they write through the reference, so `options` must
// outlive the parsing.
void AddPictureOptions(CLI::App& parser, device::ClientOptions& options) {
    const auto setSize = [&](const std::string& text) {
        try {
            options.window.size = device::ParseSize(text);
        } catch (const std::invalid_argument& error) {
            // A CLI error is reported as bad usage, status 2; a plain invalid_argument would end
            // with status 1.
            throw CLI::ValidationError("--size", error.what());
        }
    };
    const auto setQuality = [&](const std::string& name) {
        options.quality = name == "low" ? device::Quality::Low : device::Quality::High;
    };
    parser.add_option_function<std::string>("--size", setSize, "The window's size in pixels")->type_name("WxH");
    parser.add_option_function<std::string>("--quality", setQuality, "How finely the world is drawn")
        ->check(CLI::IsMember({"low", "high"}));
}

void AddGameOptions(CLI::App& parser, GameOptions& options) {
    parser.add_option("--server", options.server, "The servers to play on")->type_name("HOST");
    parser.add_option("--data", options.client.runtime.dataFolder, "Where progress is kept")->type_name("DIR");
    parser.add_option("--settings", options.settingsFile, "Settings to lay over the defaults")->type_name("FILE");
    // Puts the modes' own scenes on the list before the names are gathered, or --scene would
    // refuse them.
    ListModeTestScenes();
    std::vector<std::string> scenes;
    for (const game::TestScene& scene : game::TestScenes()) scenes.push_back(scene.name);
    parser.add_option("--scene", options.scene, "A test scene to start in, for developers")
        ->type_name("NAME")
        ->check(CLI::IsMember(scenes));
    AddPictureOptions(parser, options.client);
}

std::unique_ptr<device::Client> OpenClient(device::ClientOptions options) {
    // The client is built from the options, so the catalogue has to be in them first. WindowInput
    // comes later, as it needs the client's window.
    options.runtime.catalogue = MakeCatalogue();
    auto client = std::make_unique<device::Client>(std::move(options));
    client->Plug<device::WindowInput>(client->GetWindow());
    client->Plug<device::Overlay>();
    return client;
}

std::unique_ptr<device::Client> OpenGame(GameOptions options) {
    // Settings are read first, so that a bad file fails before a window opens. Only
    // `options.client` is moved away next, which leaves `options.scene` intact for the last step.
    Settings settings = LoadSettings(options);
    auto client = OpenClient(std::move(options.client));
    client->Plug<device::Mixer>();
    game::SoundManager::Instance();  // from here on, buttons click
    Runtime& runtime = client->GetRuntime();
    // The first scene starts services, so the settings, the connector and the build setup are in
    // place before Load.
    runtime.Provide<Settings>(std::move(settings));
    runtime.Provide<cloud::Connector, cloud::WebConnector>();
    game::BuildSetup::Instance().SetupClientBuild();
    Scenes::Instance().Load(options.scene.empty() ? "1_Init" : options.scene);
    return client;
}

std::filesystem::path UserDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // An empty XDG_DATA_HOME counts as unset. With HOME=/home/ana the folder is then
    // /home/ana/.local/share/romp; with XDG_DATA_HOME=/data it is /data/romp.
    if (data && *data) return std::filesystem::path(data) / "romp";
    const char* home = std::getenv("HOME");
    if (!home) throw UsageError("there is no home folder to keep progress in: give one with --data");
    return std::filesystem::path(home) / ".local/share/romp";
}

LogSink PlayerLog(const std::filesystem::path& dataFolder) {
    const std::filesystem::path file = dataFolder / "romp.log";
    try {
        return BothLogs(ConsoleLog(LogLevel::Warning), FileLog(file));
    } catch (const std::exception& error) {
        throw UsageError(fmt::format("cannot keep the log in {}: {}", file.string(), error.what()));
    }
}

}  // namespace app
