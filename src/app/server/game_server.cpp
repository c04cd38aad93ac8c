#include "app/server/game_server.h"

#include <csignal>
#include <cstring>

#include <CLI/CLI.hpp>
#include <unistd.h>

#include "app/program.h"
#include "app/server/frame_times.h"
#include "game/hosting/setup/vantor_args.h"
#include "platform/cloud/endpoint.h"
#include "platform/engine/catalogue.h"
#include "platform/engine/launcher.h"
#include "platform/engine/settings.h"

namespace app {
namespace {

using namespace platform;
using SteadyClock = std::chrono::steady_clock;

struct Options {
    std::optional<std::uint16_t> port;
    std::optional<int> slots;
    std::optional<std::string> address;
    std::string cloud;
    std::filesystem::path data;
    std::filesystem::path settings;
};

void AddOptions(CLI::App& parser, Options& options) {
    parser.add_option("--port", options.port, "The master's port; 0 picks a free one");
    parser.add_option("--slots", options.slots, "How many rooms may run at once");
    parser.add_option("--address", options.address, "The address on which the master and its rooms listen");
    parser.add_option("--cloud", options.cloud, "The back-end that rooms take their configuration from")
        ->type_name("HOST[:PORT][#FINGERPRINT]");
    parser.add_option("--data", options.data, "The master's data folder; a room server writes no file")
        ->type_name("DIR");
    parser.add_option("--settings", options.settings, "Settings to lay over the defaults")->type_name("FILE");
    parser.footer("A room's own flags, such as -NetworkPort, are in docs/hosting.md.");
}

Settings LoadSettings(const Options& options) try {
    Settings settings = Settings::Load(options.settings);
    const auto replace = [&](const char* name, const auto& value) {
        if (value) settings.Override(Json::Members{{"master", Json::Members{{name, ToJson(*value)}}}}, "the options");
    };
    replace("port", options.port);
    replace("slots", options.slots);
    replace("address", options.address);
    if (!options.cloud.empty()) {
        settings.Override(Json::Members{{"cloud", ToJson(cloud::Endpoint::Parse(options.cloud))}}, "--cloud");
    }
    return settings;
} catch (const std::exception& error) {
    throw UsageError(error.what());
}

// A master and its rooms write to one stream.
LogSink TaggedLog(const std::string& name) {
    return [console = ConsoleLog(), tag = fmt::format("{}[{}]", name, getpid())](
               LogLevel level, std::string_view line) { console(level, fmt::format("{} {}", tag, line)); };
}

// Holds the stop signals back, in the threads to come too, so that they are taken only between two frames.
class StopSignals {
public:
    StopSignals() {
        sigemptyset(&signals);
        sigaddset(&signals, SIGINT);
        sigaddset(&signals, SIGTERM);
        pthread_sigmask(SIG_BLOCK, &signals, nullptr);
        // A match goes on when whoever read its log has gone.
        std::signal(SIGPIPE, SIG_IGN);
    }

    // Sleeps until then, unless one comes.
    bool ComeBefore(SteadyClock::time_point time) const {
        const std::int64_t left =
            std::max<std::int64_t>(std::chrono::nanoseconds(time - SteadyClock::now()).count(), 0);
        const timespec wait{left / std::nano::den, left % std::nano::den};
        return sigtimedwait(&signals, nullptr, &wait) > 0;
    }

private:
    sigset_t signals;
};

FrameTimes RunFrames(Runtime& runtime, int frameRate, const StopSignals& stopSignals) {
    const std::chrono::nanoseconds period(std::nano::den / frameRate);
    FrameTimes times;
    for (auto due = SteadyClock::now(); !runtime.HasQuit();) {
        const auto start = SteadyClock::now();
        runtime.Step();
        times.Add(std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count());
        // Frames that were missed are not made up for.
        due = std::max(due + period, start);
        if (stopSignals.ComeBefore(due)) runtime.RequestQuit();
    }
    return times;
}

int Serve(const GameServer& server, const Options& options, std::vector<std::string> arguments) {
    const StopSignals stopSignals;
    Settings settings = LoadSettings(options);
    Runtime runtime({.catalogue = server.catalogue ? server.catalogue() : std::make_shared<Catalogue>(),
                     .dataFolder = server.ownsDataFolder ? options.data : "",
                     .arguments = std::move(arguments),
                     .log = TaggedLog(server.name),
                     .headless = true});
    const Runtime::Scope scope(runtime);
    runtime.Provide<Settings>(std::move(settings));
    try {
        const std::string address = server.start();
        if (!address.empty()) fmt::print("{} listens on {}\n", server.name, address);
    } catch (const std::invalid_argument& error) {
        throw UsageError(error.what());
    }
    std::fflush(stdout);
    const FrameTimes times = RunFrames(runtime, server.frameRate, stopSignals);
    fmt::print("{} ends after {} frames, 99 in 100 of them within {} ms\n", server.name, times.Count(),
               times.Percentile(0.99));
    return runtime.ExitStatus();
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the analyzer loses the log sink that the runtime took

}  // namespace

int RunGameServer(const GameServer& server, int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    // Every user of the machine can read a process's command line. A spawner hands its secrets over instead.
    const game::VantorArgs typed(arguments);
    for (const std::size_t place : typed.SecretPlaces()) std::memset(argv[place + 1], '*', arguments[place].size());
    const std::vector<std::string> handed = platform::HandedArguments();
    arguments.insert(arguments.end(), handed.begin(), handed.end());
    const game::VantorArgs flags(arguments);

    std::vector<std::string> others = flags.Others();
    std::vector<char*> forParser{argv[0]};
    for (std::string& argument : others) forParser.push_back(argument.data());
    Options options;
    return RunProgram({server.name, server.description, [&](CLI::App& parser) { AddOptions(parser, options); },
                       [&] { return Serve(server, options, arguments); }},
                      static_cast<int>(forParser.size()), forParser.data());
}

}  // namespace app
