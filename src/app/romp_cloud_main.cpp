/*
 * Starts the back-end server together with the fleet that runs its rooms. Command-line options are
 * laid over a settings file, checked, and split into server settings and fleet options. Serve then
 * builds the server, announces its address and hands the fleet to Run, with arguments that tell
 * the rooms where the back-end is. Bad settings come out as a UsageError before the server is
 * built.
 */
#include <cstdio>

#include <CLI/CLI.hpp>

#include "app/program.h"
#include "backend/server/server.h"
#include "platform/engine/settings.h"
#include "platform/net/transport/network.h"

namespace {

struct Options {
    std::optional<std::uint16_t> port;
    std::optional<std::string> address;
    std::optional<std::string> postgres;
    bool poolOnly = false;
    bool markFleetFrames = false;
    std::filesystem::path data = "romp-cloud-data";
    std::filesystem::path settings;
};

void AddOptions(CLI::App& parser, Options& options) {
    parser.add_option("--port", options.port, "The port to listen on; 0 picks a free one");
    parser.add_option("--address", options.address, "The address to listen on; beyond loopback it uses TLS");
    parser.add_option("--postgres", options.postgres,
                      "A PostgreSQL server to keep the store on, as a URL; a password belongs in its password file");
    parser.add_flag("--pool-only", options.poolOnly,
                    "Run this host's rooms for the nodes on the same PostgreSQL store, and serve nobody else");
    parser.add_flag("--mark-fleet-frames", options.markFleetFrames,
                    "Have its rooms log a line each frame, as a sign that they run the fleet's side");
    parser.add_option("--data", options.data, "The folder of its store, configuration and packs")
        ->capture_default_str();
    parser.add_option("--settings", options.settings, "A settings file, laid over the defaults");
}

backend::ServerSettings ReadServer(const platform::Settings& file, const Options& options) {
    auto settings = file.Section<backend::ServerSettings>("backend");
    // An option on the command line beats the file, and an absent one leaves the file's value:
    // with 8080 in the file, --port 0 gives 0, not 8080.
    settings.port = options.port.value_or(settings.port);
    settings.address = options.address.value_or(settings.address);
    settings.postgres = options.postgres.value_or(settings.postgres);
    // True when just one of the two is set; both or neither will do.
    if (settings.certificate.empty() != settings.privateKey.empty()) {
        throw std::invalid_argument("the settings \"certificate\" and \"privateKey\" go together");
    }
    return settings;
}

backend::FleetOptions ReadFleet(const platform::Settings& file, const Options& options) {
    backend::FleetOptions fleet{.settings = file.Section<backend::FleetSettings>("fleet"),
                                .names = file.Section<platform::cloud::GameSessionSettings>("gameSessions"),
                                .launcher = platform::Launcher::OfTheSystem(),
                                .warmFromStart = file.Section<platform::Json>("hosting")["currServer"] == "GAMELIFT"};
    if (fleet.settings.warmProcesses < 1 || fleet.settings.maxProcesses < 0) {
        throw std::invalid_argument("\"warmProcesses\" must be at least 1, and \"maxProcesses\" at least 0");
    }
    // The flag can only switch this on. Leaving it out does not undo a true in the settings file.
    fleet.settings.poolOnly = fleet.settings.poolOnly || options.poolOnly;
    // A relative name is looked up in this program's folder; an absolute path replaces the folder
    // when joined, and so stays as it is.
    fleet.settings.program = platform::ProgramFolder() / fleet.settings.program;
    if (!options.settings.empty()) fleet.arguments = {"--settings", options.settings};
    if (options.markFleetFrames) fleet.arguments.emplace_back("--mark-fleet-frames");
    return fleet;
}

// A node of the pool alone serves its rooms, which reach it on loopback, and phones reach them at the public address.
void CheckPoolOnly(const backend::ServerSettings& server, const backend::FleetOptions& fleet) {
    if (!fleet.settings.poolOnly) return;
    if (server.postgres.empty()) {
        throw std::invalid_argument("a pool-only node needs the PostgreSQL store that it shares with the others");
    }
    // ReadFleet accepts 0, but this node has nothing to do except run rooms, so it needs at least
    // 1.
    if (fleet.settings.maxProcesses < 1) throw std::invalid_argument("a pool-only node needs \"maxProcesses\"");
    if (fleet.settings.publicAddress.empty()) {
        throw std::invalid_argument("a pool-only node needs \"publicAddress\", at which phones reach its rooms");
    }
}

// The try covers the whole body, so a file that fails to load, a bad value and a failed check all
// end alike, with status 2.
std::pair<backend::ServerSettings, backend::FleetOptions> ReadSettings(const Options& options) try {
    const auto file = platform::Settings::Load(options.settings);
    std::pair settings{ReadServer(file, options), ReadFleet(file, options)};
    CheckPoolOnly(settings.first, settings.second);
    return settings;
} catch (const std::exception& error) {
    throw app::UsageError(error.what());
}

int Serve(const Options& options) {
    backend::RaiseDescriptorLimit();
    auto [settings, fleet] = ReadSettings(options);
    // The rooms listen where they were told; the node itself, when it serves only them, on loopback.
    const std::string roomsAddress = settings.address;
    // roomsAddress has taken its copy by now. Changing the address first would put the rooms on
    // loopback, where phones cannot reach them.
    if (fleet.settings.poolOnly) settings.address = std::string(platform::net::kLoopback);
    backend::Server server(settings, options.data, fleet.settings.poolOnly);
    // With port 0 the real port is known only once the server exists, so the address is asked of
    // the server and not of the settings. The flush hands the line on at once to a program that
    // reads it through a pipe.
    fmt::print("romp-cloud listens on {}\n", server.Address().ToString());
    std::fflush(stdout);
    // LocalAddress() also needs the server, so these arguments are added here and not in
    // ReadFleet, and before Run takes the fleet over.
    fleet.arguments.insert(fleet.arguments.end(),
                           {"--cloud", server.LocalAddress().ToString(), "--address", roomsAddress});
    server.Run(std::move(fleet));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Both lambdas hold this by reference: the parser fills it, then Serve reads it, so it has to
    // live until RunProgram returns.
    Options options;
    return app::RunProgram(
        {"romp-cloud", "Romp's back-end: accounts, database, configuration, analytics, packs and game sessions.",
         [&](CLI::App& parser) { AddOptions(parser, options); }, [&] { return Serve(options); }},
        argc, argv);
}
