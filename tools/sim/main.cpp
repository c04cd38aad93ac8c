/*
 * Turns the command line into a range of seeds and plays one simulated series for each, one after
 * another. Run parses the games and seeds, calls Simulate, and prints each verdict through Report
 * as a line of JSON. Problems in one series do not stop the next, but they make the exit code 1.
 * Badly written games or seeds are thrown as a UsageError before anything is played.
 */
#include <charconv>
#include <ctime>

#include <CLI/CLI.hpp>

#include "app/program.h"
#include "game/foundation/unicode.h"
#include "sim/simulation.h"

namespace {

using namespace platform;

constexpr const char* kDescription =
    R"(Plays whole series under a virtual clock, and prints one JSON line for each seed.
With --games random, each seed's series is drawn as the room draws it, and printed as "series".
It fails when a series does not end, devices disagree on the points, a reward is paid twice or never, or a hook throws.)";

// The parser writes straight into these fields. Games and seeds stay as text until Run parses
// them, and latency is in milliseconds.
struct Options {
    std::string games = "all";
    std::string seeds = "1";
    int clients = 0;
    int latency = 0;
    bool faults = false;
    bool verbose = false;
};

// None for a series that the room draws.
std::vector<std::string> ParseGames(const std::string& text) {
    // An empty list is the sign for a drawn series from here on, and Report reads it so too.
    if (text == "random") return {};
    std::vector<std::string> all;
    for (const game::Game& game : app::MiniGames()) all.push_back(game.gameScene);
    const std::vector<std::string> games = text == "all" ? all : game::Split(text, ',');
    const bool known =
        std::ranges::all_of(games, [&](const auto& scene) { return std::ranges::count(all, scene) > 0; });
    // An empty list is refused here because it would otherwise pass for random. One unknown scene
    // refuses the whole list.
    if (games.empty() || !known)
        throw app::UsageError(fmt::format("--games takes all, random, or some of {}", fmt::join(all, ",")));
    return games;
}

// Both ends are included: "7" gives 7 and 7, "1..200" gives 1 and 200, while "5..", "9..3" and
// "12x" are refused.
std::pair<std::uint32_t, std::uint32_t> ParseSeeds(std::string_view text) {
    const auto parse = [](std::string_view digits) {
        std::uint32_t seed = 0;
        // from_chars stops quietly at the first character that is no digit, so the end must be
        // checked as well as the error. A number too large for 32 bits comes back as an error.
        const auto [end, error] = std::from_chars(digits.begin(), digits.end(), seed);
        return error == std::errc{} && end == digits.end() ? std::optional(seed) : std::nullopt;
    };
    const std::size_t dots = text.find("..");
    // With no dots, substr takes the whole text, and the one number serves as both ends.
    const auto first = parse(text.substr(0, dots)), last = dots == text.npos ? first : parse(text.substr(dots + 2));
    if (!first || !last || *last < *first) throw app::UsageError("--seeds takes a number, or a range such as 1..200");
    return {*first, *last};
}

Json Report(const tools::PartyOptions& party, const tools::Verdict& verdict, double cpuSeconds) {
    Json::Array points;
    for (const game::PointsMap& machine : verdict.points) {
        Json& map = points.emplace_back(Json::Members{});
        // Copied into a std::map so that the players come out in the order of their ids, whatever
        // order PointsMap keeps. Equal results then print alike.
        for (const auto& [id, score] : std::map(machine.begin(), machine.end())) map[std::to_string(id)] = score;
    }
    // To whole milliseconds: 12.34567 becomes 12.346.
    const auto rounded = [](double seconds) { return std::round(seconds * 1000) / 1000; };
    Json report = Json::Members{{"seed", party.seed},
                                {"games", party.games.empty() ? Json("random") : ToJson(party.games)},
                                {"ok", verdict.problems.empty()},
                                {"sim_s", rounded(verdict.seconds)},
                                {"cpu_s", rounded(cpuSeconds)},
                                {"points", points},
                                {"digest", fmt::format("{:016x}", verdict.digest)}};
    // These keys appear only when they have something to tell, so a reader must allow for their
    // absence.
    if (party.games.empty()) report["series"] = ToJson(verdict.series);
    if (!verdict.mishaps.empty()) report["faults"] = ToJson(verdict.mishaps);
    if (!verdict.problems.empty()) report["problems"] = ToJson(verdict.problems);
    return report;
}

int Run(const Options& options) {
    // Set up once for all the seeds; the loop changes nothing but the seed. A latency of 80 ms
    // becomes 0.08 s.
    tools::PartyOptions party{.clients = options.clients,
                              .games = ParseGames(options.games),
                              .latency = options.latency / 1000.0,
                              .log = options.verbose ? ConsoleLog() : nullptr};
    const auto [first, last] = ParseSeeds(options.seeds);
    bool allWell = true;
    for (party.seed = first; party.seed <= last; ++party.seed) {
        // Processor time of this process, as opposed to the virtual seconds in the verdict.
        const std::clock_t start = std::clock();
        const tools::Verdict verdict = tools::Simulate(party, options.faults);
        fmt::print("{}\n", Report(party, verdict, double(std::clock() - start) / CLOCKS_PER_SEC).Dump());
        // Each line goes out as soon as its series ends, so a later crash does not take the
        // finished ones with it.
        std::fflush(stdout);
        allWell &= verdict.problems.empty();
    }
    return allWell ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Outlives both lambdas, which hold it by reference: one binds the parser to its fields, the
    // other reads them once they are filled.
    Options options;
    const auto addOptions = [&](CLI::App& parser) {
        parser
            .add_option("--games", options.games,
                        "The series' scenes, all, or random to draw it as a training room does")
            ->type_name("SCENE,...");
        parser.add_option("--clients", options.clients, "Phones on a room server; with 0, one phone hosts")
            ->check(CLI::Range(0, 6));
        parser.add_option("--seeds", options.seeds, "One series is played for each")->type_name("A..B");
        parser.add_option("--latency", options.latency, "The round trip")->type_name("MS")->check(CLI::Range(0, 5000));
        parser.add_flag("--faults", options.faults, "Players leave, stall, pause, lose their link and are killed");
        parser.add_flag("--verbose", options.verbose, "Print every device's log");
    };
    return app::RunProgram({"romp-sim", kDescription, addOptions, [&] { return Run(options); }}, argc, argv);
}
