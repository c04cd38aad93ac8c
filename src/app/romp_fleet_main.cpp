// The operator's and the developer's tools for the fleet of game sessions. See docs/game-sessions.md.
#include <cstdlib>
#include <fstream>
#include <regex>
#include <thread>

#include <CLI/CLI.hpp>

#include "app/program.h"
#include "game/data/data_services.h"
#include "game/foundation/unicode.h"
#include "game/hosting/fleet/game_lift_client.h"
#include "game/hosting/setup/server_build.h"
#include "platform/cloud/protocol/endpoint.h"
#include "platform/cloud/sockets/web_connector.h"
#include "platform/engine/catalogue.h"
#include "platform/engine/files.h"
#include "platform/engine/settings.h"

namespace {

using namespace platform;
using game::hosting::GameLiftClient;

// A call to the fleet gives up after this many seconds.
constexpr double kPatience = 30;

// One object serves the subcommands. The parser fills in the fields of the command that was typed,
// and the run that it picked reads them afterwards. `out` means a settings file to server-build
// and a parent folder to pack-build.
struct Options {
    std::filesystem::path settings;
    std::string cloud;
    std::filesystem::path operatorKeyFile;
    std::string instanceId;
    std::string ipRange;
    bool windows = false;
    std::string environment = "PRODUCTION";
    std::string server = "GAMELIFT";
    std::filesystem::path out;
    // pack-build
    std::string name, version, operatingSystem, region;
    std::filesystem::path buildRoot;
};

// From the file, or else ROMP_OPERATOR_KEY: never from the command line, which every user of the machine can read.
std::string OperatorKey(const Options& options) {
    // A named file wins, and the variable is then not looked at. An unset and an empty variable
    // count alike as no key.
    if (options.operatorKeyFile.empty()) {
        const char* key = std::getenv("ROMP_OPERATOR_KEY");
        if (!key || !*key)
            throw app::UsageError("give the operator's key with --operator-key-file or ROMP_OPERATOR_KEY");
        return key;
    }
    const std::optional<std::string> text = ReadFile(options.operatorKeyFile);
    if (!text) throw app::UsageError("cannot read " + options.operatorKeyFile.string());
    // Only the first line counts. Without a line break find() gives npos, and substr() then takes
    // the whole text.
    return game::foundation::Trim(text->substr(0, text->find('\n')));
}

// Runs one administration call on a device of its own; 1 when it logged a failure or did not end in time.
int RunCall(const Options& options, const std::function<Routine(const GameLiftClient&)>& call) {
    // A call is a routine that hands back no result, so a logged error is how its failure shows
    // here. The flag stands before the runtime because the log sink keeps a reference to it and
    // must not outlive it.
    bool failed = false;
    Runtime runtime({.catalogue = std::make_shared<Catalogue>(),
                     .log =
                         [console = ConsoleLog(), &failed](LogLevel level, std::string_view line) {
                             // Once set, the flag stays set, whatever milder lines follow.
                             failed = failed || level >= LogLevel::Error;
                             console(level, line);
                         },
                     .headless = true});
    const Runtime::Scope scope(runtime);
    Settings settings = Settings::Load(options.settings);
    if (!options.cloud.empty()) {
        // Laid over the loaded file, so that the option beats the `cloud` which the file names.
        settings.Override(Json::Members{{"cloud", ToJson(cloud::Endpoint::Parse(options.cloud))}}, "--cloud");
    }
    // Read before the next line moves the settings into the runtime.
    const auto names = settings.Section<cloud::GameSessionSettings>("gameSessions");
    runtime.Provide<Settings>(std::move(settings));
    runtime.Provide<cloud::Connector, cloud::WebConnector>();
    game::data::PointAtBackEnd();
    // The optional lets the try block cover the construction alone, while the client itself lives
    // on to the end of the function, as the routine below needs.
    std::optional<GameLiftClient> client;
    try {
        client.emplace(game::hosting::GameliftClientConfig{.cognitoIdentityPool = names.identityPool,
                                                           .queueId = names.queueId,
                                                           .fleetId = names.fleetId,
                                                           .region = names.region,
                                                           .allAlias = {names.alias, names.testAlias}});
    } catch (const std::invalid_argument& error) {
        // Names that the client rejects come from the settings, so they are reported as bad usage
        // and not as a failed call.
        throw app::UsageError(error.what());
    }
    bool done = false;
    // Declared after `client` and `done`, and so destroyed before them: a routine cut off by the
    // time limit must not be left holding references to either.
    Actor runner;
    runner.StartRoutine([&]() -> Routine {
        co_await call(*client);
        done = true;
    });
    // The routine moves on only while the runtime is stepped, so this loop drives it by hand. With
    // 10 ms of sleep between steps, a call gets at most about 3000 of them in its 30 seconds.
    for (const double end = Time::Real() + kPatience; !done && Time::Real() < end;) {
        runtime.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!done) Log::Error("The fleet did not answer within {} seconds", kPatience);
    // Both are needed. `done` tells only that the routine came to its end, which it also does
    // after logging an error, and that case gives 1.
    return done && !failed ? 0 : 1;
}

// Edits a settings file in place: what the file holds is loaded first, the setup changes its part,
// and the whole is written back. Both options are checked before the write, so a mistyped one
// leaves the file as it was.
int ServerBuild(const Options& options) {
    game::hosting::ServerBuildSetup setup;
    const auto enviroment = ParseEnum<game::hosting::Enviroment>(options.environment);
    if (!enviroment) throw app::UsageError("--environment is TEST or PRODUCTION");
    setup.enviroment = *enviroment;
    // A file that is not there yet is no error: the setup then starts from the settings it was
    // made with.
    if (const std::optional<std::string> text = ReadFile(options.out)) setup.settings = Json::Parse(*text);
    // The names are compared exactly, so `gamelift` in small letters is refused.
    if (options.server == "VANTOR") {
        setup.SetLocalVantorBuild();
    } else if (options.server == "GAMELIFT") {
        setup.SetGameliftServerBuild();
    } else {
        throw app::UsageError("--server is VANTOR or GAMELIFT");
    }
    // Replaced in one go, so that a reader never meets half a file.
    WriteFileAtomically(options.out, setup.settings.Dump(2) + "\n");
    fmt::print("{} now makes a {} server build in {}\n", options.out.string(), options.server, options.environment);
    return 0;
}

// Copies what a room host runs into a folder of the build's name and version, beside a description of it.
int PackBuild(const Options& options) {
    // Both words become part of a folder's name, so the pattern admits no slash. regex_match needs
    // the whole text to fit, which also refuses an empty word.
    static const std::regex kWord("[A-Za-z0-9._-]+");
    if (!std::regex_match(options.name, kWord) || !std::regex_match(options.version, kWord)) {
        throw app::UsageError("--name and --build-version take letters, digits, '.', '_' and '-'");
    }
    if (options.operatingSystem != game::hosting::kLinuxBuild) {
        throw app::UsageError(fmt::format("the room servers are built for {} only", game::hosting::kLinuxBuild));
    }
    const Settings settings = Settings::Load(options.settings);
    const std::string region = settings.Section<cloud::GameSessionSettings>("gameSessions").region;
    // The typed region only confirms which fleet the operator has in mind. It must equal the one
    // in the settings, which is also the one written to build.json.
    if (options.region != region) throw app::UsageError(fmt::format("the fleet's region is {}", region));
    // Name `romp` and version `1.2` give the folder `romp-1.2` under --out.
    const std::filesystem::path target = options.out / (options.name + "-" + options.version);
    // Refused rather than merged, since files of an earlier build could otherwise stay among the
    // new ones.
    if (std::filesystem::exists(target)) throw app::UsageError(target.string() + " is there already");

    const std::vector<std::filesystem::path> parts{"bin/romp-room", "bin/romp-cloud", "assets", "generated"};
    // Looks for each part before the first is copied, so that an incomplete build root leaves no
    // folder behind.
    for (const std::filesystem::path& part : parts) {
        if (!std::filesystem::exists(options.buildRoot / part)) {
            throw app::UsageError(fmt::format("the build root has no {}", part.string()));
        }
    }
    for (const std::filesystem::path& part : parts) {
        // copy() does not make missing parents. For `bin/romp-room` this makes `bin` in the
        // target, and for `assets` the target itself.
        std::filesystem::create_directories((target / part).parent_path());
        std::filesystem::copy(options.buildRoot / part, target / part, std::filesystem::copy_options::recursive);
    }
    const auto upload = settings.Section<game::hosting::UploadBuildConfig>("uploadBuild");
    // Written last, so a folder without build.json is one whose copying did not finish.
    WriteFileAtomically(target / "build.json", Json(Json::Members{{"buildName", options.name},
                                                                  {"buildVersion", options.version},
                                                                  {"operatingSystem", options.operatingSystem},
                                                                  {"region", region},
                                                                  {"launchPath", upload.linuxLaunchPath},
                                                                  {"launchParameter", upload.linuxLaunchParameter}})
                                                       .Dump(2) +
                                                   "\n");
    fmt::print("{} holds the build: copy it to each room host and start its node there\n", target.string());
    return 0;
}

// Needs no connector and no frames, unlike the calls to the fleet. The settings go into the
// runtime before Current() is asked, which is handed none itself.
int UploadCommand(const Options& options) {
    Runtime runtime({.catalogue = std::make_shared<Catalogue>(), .headless = true});
    const Runtime::Scope scope(runtime);
    runtime.Provide<Settings>(Settings::Load(options.settings));
    const auto upload = game::hosting::UploadBuildConfig::Current();
    options.windows ? upload.GetUploadCommandWin() : upload.GetUploadCommandLinux();
    return 0;
}

}  // namespace

// Parsing and running are two steps. A subcommand's callback only stores what to do in `run`, and
// RunProgram gets a function that calls it. Both `options` and `run` live here because the
// callbacks hold references to them.
int main(int argc, char** argv) {
    Options options;
    std::function<int()> run;
    const auto addOptions = [&](CLI::App& parser) {
        // Exactly one subcommand must be given, so that `run` is set by the time it is called.
        parser.require_subcommand(1);
        parser.add_option("--settings", options.settings, "Settings to lay over the defaults")->type_name("FILE");
        // Registers a command that talks to the fleet, with the options such commands share. It
        // returns the command so that the caller can add arguments of its own, as `access` does
        // with INSTANCE.
        const auto call = [&](const char* name, const char* description, auto body, bool operators = true) {
            CLI::App* command = parser.add_subcommand(name, description);
            command->add_option("--cloud", options.cloud, "The back-end to ask")
                ->type_name("HOST[:PORT][#FINGERPRINT]");
            if (operators) {
                command->add_option("--operator-key-file", options.operatorKeyFile,
                                    "A file whose first line is the operator's key (else ROMP_OPERATOR_KEY)");
            }
            // `body` and `operators` are copied because they are parameters that are gone once the
            // command is registered, while `options` and `run` belong to main.
            command->callback([&options, &run, body, operators] {
                run = [&options, body, operators] {
                    // The key is fetched when the command runs, not while the line is parsed. It
                    // stays in this frame until RunCall returns, so the routine may refer to it
                    // throughout.
                    const std::string key = operators ? OperatorKey(options) : "";
                    return RunCall(options, [&](const GameLiftClient& client) { return body(client, key); });
                };
            });
            return command;
        };
        call("instances", "Lists the fleet's processes",
             [](const GameLiftClient& client, const std::string& key) { return client.GetInstanceInfo(key); });
        // The body reads options.instanceId when it runs, by which time the parser has filled it
        // in.
        call("access", "Tells where, and as whom, to reach the host of a process",
             [&](const GameLiftClient& client, const std::string& key) {
                 return client.GetInstanceAccess(key, options.instanceId);
             })
            ->add_option("INSTANCE", options.instanceId, "A process id of `instances`")
            ->required();
        call("ports", "Lists what the fleet's hosts let in",
             [](const GameLiftClient& client, const std::string& key) { return client.DescribeFleetPortSetting(key); });
        call("open-ssh", "Adds TCP port 22 for an address range to that list",
             [&](const GameLiftClient& client, const std::string& key) {
                 return client.UpdatePortSetting(key, options.ipRange);
             })
            ->add_option("RANGE", options.ipRange, "As 203.0.113.0/24")
            ->required();

        // The last argument is false, so this command has no --operator-key-file and its body gets
        // an empty key, which it ignores.
        call(
            "oldest-test-session", "Names the oldest game session of the test alias",
            [](const GameLiftClient& client, const std::string&) -> Routine {
                co_await client.SearchGameSessionsAsync();
            },
            false);

        // The remaining commands make no call to the fleet, so they are added directly and get
        // neither --cloud nor a key.
        CLI::App* command = parser.add_subcommand("upload-command", "Prints the command that packs a server build");
        command->add_flag("--windows", options.windows, "For Windows instead of Linux");
        command->callback([&] { run = [&] { return UploadCommand(options); }; });

        command = parser.add_subcommand("server-build", "Writes the settings of a server build");
        command->add_option("--environment", options.environment, "TEST or PRODUCTION")->capture_default_str();
        command->add_option("--server", options.server, "Its rooms' back-end: VANTOR or GAMELIFT")
            ->capture_default_str();
        // Required, so the default folder set for `out` below never reaches this command.
        command->add_option("--out", options.out, "The settings file, which keeps its other sections")->required();
        command->callback([&] { run = [&] { return ServerBuild(options); }; });

        command = parser.add_subcommand("pack-build", "Copies what a room host runs into a folder of its own");
        command->add_option("--name", options.name)->required();
        command->add_option("--build-version", options.version)->required();
        command->add_option("--build-root", options.buildRoot, "The folder that holds bin/ and assets/")->required();
        command->add_option("--operating-system", options.operatingSystem)->required();
        command->add_option("--region", options.region, "The fleet's, which the settings name")->required();
        command->add_option("--out", options.out, "Where to make the folder")->capture_default_str();
        command->callback([&] { run = [&] { return PackBuild(options); }; });
    };
    // Set before RunProgram adds the options, because capture_default_str() takes the value held
    // at that moment for pack-build's help.
    options.out = ".";
    return app::RunProgram(
        {"romp-fleet", "The tools of Romp's fleet of game sessions: its operator's calls and server builds.",
         addOptions, [&] { return run(); }},
        argc, argv);
}
