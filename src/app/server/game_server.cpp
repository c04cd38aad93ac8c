/*
 * Runs a master or a room server from its command line to its exit status. RunGameServer parts the
 * servers' own flags from the ordinary options and gives the latter to the parser, which fills
 * Options. Serve then blocks the stop signals, lays the options over the settings, makes the
 * runtime and calls the server's start function. RunFrames steps that runtime at a fixed pace and
 * spends the time between frames waiting for a signal, so a stop never interrupts a frame.
 */
#include "app/server/game_server.h"

#include <csignal>
#include <cstring>

#include <CLI/CLI.hpp>
#include <unistd.h>

#include "app/program.h"
#include "app/server/frame_times.h"
#include "game/hosting/fleet/game_lift_server.h"
#include "game/hosting/setup/vantor_args.h"
#include "platform/cloud/protocol/endpoint.h"
#include "platform/engine/catalogue.h"
#include "platform/engine/launcher.h"
#include "platform/engine/settings.h"
#include "platform/net/session/network_manager.h"

namespace app {
namespace {

using namespace platform;
using SteadyClock = std::chrono::steady_clock;

// The optional fields tell an option that was not given from one given as 0, which for --port is a
// request for a free port.
struct Options {
    std::optional<std::uint16_t> port;
    std::optional<int> slots;
    std::optional<std::string> address;
    std::string cloud;
    std::filesystem::path data;
    std::filesystem::path settings;
    bool markFleetFrames = false;
};

void AddMasterOptions(CLI::App& parser, Options& options) {
    parser.add_option("--port", options.port, "The port to listen on; 0 picks a free one");
    parser.add_option("--slots", options.slots, "How many rooms may run at once");
    parser.add_option("--address", options.address, "The address on which it and its rooms listen");
    parser.add_option("--cloud", options.cloud, "The back-end that its rooms take their configuration from")
        ->type_name("HOST[:PORT][#FINGERPRINT]");
    parser.add_option("--data", options.data, "Its data folder")->type_name("DIR");
    parser.add_option("--settings", options.settings, "Settings to lay over the defaults")->type_name("FILE");
    parser.add_flag("--mark-fleet-frames", options.markFleetFrames,
                    "Have its rooms log a line each frame while they run the fleet's side, as a sign of life");
    parser.footer(
        "It passes its options on to each room server that it starts. A room's flag given here, such as "
        "-MaxPlayers 4, overrules what every request asks for; docs/hosting.md lists them.");
}

// It takes the master's options, since the master passes them on, and shows those that it uses.
void AddRoomOptions(CLI::App& parser, Options& options) {
    // Stored in the `master` section like the master's own, so the same --port means the same
    // setting in both programs.
    parser.add_option("--port", options.port, "Its master's port, when -MasterPort does not give it");
    parser.add_option("--address", options.address, "The address to listen on");
    parser.add_option("--cloud", options.cloud, "The back-end to take the configuration from")
        ->type_name("HOST[:PORT][#FINGERPRINT]");
    parser.add_option("--settings", options.settings, "Settings to lay over the defaults")->type_name("FILE");
    parser.add_flag("--mark-fleet-frames", options.markFleetFrames,
                    "Log a line each frame while it runs the fleet's side, as a sign of life");
    // It writes no file, and starts no room.
    parser.add_option("--slots", options.slots)->group("");
    parser.add_option("--data", options.data)->group("");
    parser.footer(R"(Its own flags, from its master or the back-end; docs/hosting.md tells more:
  -IsLocal                 a master started it
  -NetworkPort PORT        where it listens; 0 picks a free port (7777)
  -MasterPort PORT         where its master listens
  -NetworkAddress, -UniqueID                  what it registers as
  -RoomName, -HostName, -HostCostumeJson      what its card shows
  -Password, -RoomCode     what admits to it; it is public without them
  -MaxPlayers, -NumBot     its seats and its bots at the start (6, 0)
  -GameString A.B          its series of scenes; drawn when absent
  -ProcessToken TOKEN      in place of all these, it waits for a game session
  -UsingGamelift           it also runs the fleet's side)");
}

// Each given option replaces one value of the loaded settings, and the others keep what the file
// says. The try block spans the whole function, so an unreadable value in the file or in --cloud
// ends as bad usage.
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
    // The tag is made once, when the sink is, and gives lines such as `romp-room[4711] ...`, which
    // tell several rooms apart.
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
        // A new thread inherits the mask of the one that starts it, so this must run before other
        // threads are started.
        pthread_sigmask(SIG_BLOCK, &signals, nullptr);
        // A match goes on when whoever read its log has gone.
        std::signal(SIGPIPE, SIG_IGN);
    }

    // Sleeps until then, unless one comes.
    bool ComeBefore(SteadyClock::time_point time) const {
        // Clamped to 0 when the time has passed, since a negative wait is invalid. With 0 the call
        // still picks up a signal that is already pending.
        const std::int64_t left =
            std::max<std::int64_t>(std::chrono::nanoseconds(time - SteadyClock::now()).count(), 0);
        // Whole seconds and the remainder: 1.5 s left gives 1 and 500000000.
        const timespec wait{left / std::nano::den, left % std::nano::den};
        // A signal's number is above 0, while running out of time gives -1.
        return sigtimedwait(&signals, nullptr, &wait) > 0;
    }

private:
    sigset_t signals;
};

FrameTimes RunFrames(Runtime& runtime, int frameRate, const StopSignals& stopSignals) {
    const std::chrono::nanoseconds period(std::nano::den / frameRate);
    FrameTimes times;
    for (auto due = SteadyClock::now(); !runtime.HasQuit();) {
        // Measured apart from `due`, so that the times hold the work of a frame without the sleep
        // after it.
        const auto start = SteadyClock::now();
        runtime.Step();
        times.Add(std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count());
        // Frames that were missed are not made up for.
        due = std::max(due + period, start);
        // A stop only asks the runtime to quit, and the loop's own condition then ends it. At 30
        // frames a second, a first frame of 100 ms makes the second start at 100 and be due at
        // once, as 100 is later than 67. The third follows directly, and the fourth waits for 133.
        if (stopSignals.ComeBefore(due)) runtime.RequestQuit();
    }
    return times;
}

int Serve(const GameServer& server, const Options& options, std::vector<std::string> arguments) {
    // Comes first, so that threads started by the runtime inherit the blocked signals.
    const StopSignals stopSignals;
    Settings settings = LoadSettings(options);
    Runtime runtime({.catalogue = server.catalogue ? server.catalogue() : std::make_shared<Catalogue>(),
                     .dataFolder = server.master ? options.data : "",
                     .arguments = std::move(arguments),
                     .log = TaggedLog(server.name),
                     .headless = true});
    const Runtime::Scope scope(runtime);
    runtime.Provide<Settings>(std::move(settings));
    try {
        // An empty address means that the server does not listen yet, and nothing is announced.
        const std::string address = server.start();
        if (!address.empty()) fmt::print("{} listens on {}\n", server.name, address);
    } catch (const std::invalid_argument& error) {
        throw UsageError(error.what());
    }
    // Into a pipe or a file stdout is buffered, and whoever waits for the line above would not see
    // it until much later.
    std::fflush(stdout);
    // A master accepts the flag only to pass it on, so the object is made in rooms alone.
    if (options.markFleetFrames && !server.master) {
        Instantiate({.wire = [](Object& root) { root.Add<game::hosting::CheckGameliftServer>(); }}).KeepAcrossScenes();
    }
    // Looked up after start(), which may have made the manager.
    const Ref<net::NetworkManager> manager = net::NetworkManager::Singleton();
    const FrameTimes times = RunFrames(runtime, manager ? manager->serverTickRate : server.frameRate, stopSignals);
    fmt::print("{} ends after {} frames, 99 in 100 of them within {} ms\n", server.name, times.Count(),
               times.Percentile(0.99));
    return runtime.ExitStatus();
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the analyzer loses the log sink that the runtime took

}  // namespace

int RunGameServer(const GameServer& server, int argc, char** argv) {
    // A copy of the words, so masking argv below leaves the values intact for the parsing that
    // follows.
    std::vector<std::string> arguments(argv + 1, argv + argc);
    // Every user of the machine can read a process's command line. A spawner hands its secrets over instead.
    const game::VantorArgs typed(arguments);
    // Places count from the first argument, and argv[0] is the program, hence the 1: place 0 is
    // argv[1]. Each value is overwritten at its own length.
    for (const std::size_t place : typed.SecretPlaces()) std::memset(argv[place + 1], '*', arguments[place].size());
    const std::vector<std::string> handed = platform::HandedArguments();
    arguments.insert(arguments.end(), handed.begin(), handed.end());
    // Parsed again, now with the handed arguments at the end of the list.
    const game::VantorArgs flags(arguments);

    std::vector<std::string> others = flags.Others();
    // These pointers lead into the strings of `others`, which must stay unchanged until the parser
    // is done. The parser sees only what the flags left over, while Serve gets the full list.
    std::vector<char*> forParser{argv[0]};
    for (std::string& argument : others) forParser.push_back(argument.data());
    Options options;
    const auto addOptions = [&](CLI::App& parser) {
        server.master ? AddMasterOptions(parser, options) : AddRoomOptions(parser, options);
    };
    return RunProgram({server.name, server.description, addOptions, [&] { return Serve(server, options, arguments); }},
                      static_cast<int>(forParser.size()), forParser.data());
}

}  // namespace app
