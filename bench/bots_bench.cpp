// Whether the bots' three levels play apart. Each mode is played many times on a phone that hosts, under the virtual
// clock and from fixed seeds, by its careful player: once against five bots of each level, to tell how often it wins,
// and once against a mixed field, to tell how each level fares beside the others.
// Name scenes to measure only those; `--matches N` sets the matches of each kind (100 by default; a mode may ask for
// more mixed ones), and `--workers N` the processes that play them side by side (4).

#include <charconv>
#include <cstdio>

#include <sys/wait.h>
#include <unistd.h>

#include "game/core/match/base_game_controller.h"
#include "game/core/players/base_bot_controller.h"
#include "game/room/session/vaded_network_manager.h"
#include "sim/party.h"
#include "support/figures.h"

namespace {

using namespace game;
using bench::AtLeast;
using bench::AtMost;
using bench::Between;
using tools::Stage;

constexpr double kScoredAfter = 3.6;  // seconds from the end of a match to its scores
constexpr std::array kLevels{BotLevel::EASY, BotLevel::NORMAL, BotLevel::HARD};
// The mixed field, turned by one seat each match so that no level keeps the same starting spots.
constexpr std::array kMixedField{BotLevel::EASY, BotLevel::NORMAL, BotLevel::HARD, BotLevel::NORMAL, BotLevel::HARD};

struct Participant {
    std::optional<BotLevel> level;  // none for the person
    float score = 0;                // by which the match ranks
};

// Each participant's result, as the server ranked them.
std::vector<Participant> PlayOne(const std::string& scene, std::uint64_t seed, const std::vector<BotLevel>& field) {
    tools::Party party{{.games = {scene}, .seed = seed}};
    party.RunUntilStage(Stage::Loading);
    party.Server().Do([&] {
        auto& bots = VadedNetworkManager::Instance()->BotDatas;
        for (std::size_t seat = 0; seat < bots.size(); ++seat) bots[seat]._botLevel = field[seat % field.size()];
    });
    party.RunUntilPlaying();
    const bool ended = party.RunUntil(
        [&] {
            return party.Server().Do([] {
                const auto game = GlobalGameManager::GameController();
                return game && game->IsEndGame();
            });
        },
        600);
    if (!ended) throw std::runtime_error(fmt::format("{} of seed {} did not end", scene, seed));
    party.Run(kScoredAfter);
    return party.Server().Do([] {
        std::vector<Participant> result;
        for (const Ref<BasePlayerController>& player : FindComponents<BasePlayerController>(Search::All)) {
            const bool isBot = player->IsBot() && player->botController->botAI;
            result.push_back({isBot ? std::optional(player->botController->botAI->level) : std::nullopt,
                              player->convertedGameScore});
        }
        return result;
    });
}

// 1 when the person ranks alone at the top, a share of it when it ties there, 0 otherwise.
double PersonsWin(const std::vector<Participant>& match) {
    const auto person = std::ranges::find_if(match, [](const Participant& one) { return !one.level; });
    if (person == match.end()) throw std::runtime_error(fmt::format("the person left the match of {}", match.size()));
    int level = 0;
    for (const Participant& other : match) {
        if (other.score > person->score) return 0;
        level += other.score == person->score;
    }
    return 1.0 / level;
}

// The place from 1, shared by those who tie.
int PlaceOf(const std::vector<Participant>& match, const Participant& one) {
    return 1 +
           static_cast<int>(std::ranges::count_if(match, [&](const auto& other) { return other.score > one.score; }));
}

struct Figures {
    std::array<double, kLevels.size()> winsAgainst{};   // the person's share of wins against a field of each level
    std::array<double, kLevels.size()> personsScore{};  // and its mean score there
    std::array<double, kLevels.size()> fieldsScore{};   // and that of the bots beside it
    std::array<double, kLevels.size()> mixedScore{};    // the mean score of each level in the mixed field
    std::array<double, kLevels.size()> mixedPlace{};    // and its mean place
};

// One match to play: against a field of one level, or the mixed field turned by its seed.
struct Match {
    std::optional<BotLevel> level;  // none for the mixed field
    std::uint64_t seed = 0;
};

std::vector<Match> MatchesOf(int matches, int mixedMatches) {
    std::vector<Match> all;
    for (const BotLevel level : kLevels) {
        for (int seed = 1; seed <= matches; ++seed) all.push_back({level, static_cast<std::uint64_t>(seed)});
    }
    for (int seed = 1; seed <= mixedMatches; ++seed)
        all.push_back({std::nullopt, static_cast<std::uint64_t>(1000 + seed)});
    return all;
}

std::vector<Participant> Play(const std::string& scene, const Match& match) {
    if (match.level) return PlayOne(scene, match.seed, {*match.level});
    std::vector<BotLevel> field(kMixedField.begin(), kMixedField.end());
    std::ranges::rotate(field, field.begin() + static_cast<std::ptrdiff_t>(match.seed % field.size()));
    return PlayOne(scene, match.seed, field);
}

// Each worker is a process of its own, since a party's devices are the process's; it plays every `workers`-th match
// and writes "match level score" lines, with -1 for the person's level.
std::vector<std::vector<Participant>> PlayAll(const std::string& scene, const std::vector<Match>& matches,
                                              int workers) {
    std::vector<std::pair<pid_t, int>> children;
    for (int worker = 0; worker < workers; ++worker) {
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("no pipe for a worker");
        const pid_t child = fork();
        if (child < 0) throw std::runtime_error("no process for a worker");
        if (child == 0) {
            close(ends[0]);
            FILE* out = fdopen(ends[1], "w");
            if (!out) std::_Exit(1);
            for (std::size_t index = worker; index < matches.size(); index += workers) {
                for (const Participant& one : Play(scene, matches[index]))
                    fmt::print(out, "{} {} {}\n", index, one.level ? static_cast<int>(*one.level) : -1, one.score);
            }
            std::fclose(out);
            std::_Exit(0);
        }
        close(ends[1]);
        children.emplace_back(child, ends[0]);
    }
    std::vector<std::vector<Participant>> results(matches.size());
    for (const auto& [child, from] : children) {
        FILE* in = fdopen(from, "r");
        if (!in) throw std::runtime_error(fmt::format("no word from a worker playing {}", scene));
        std::size_t index = 0;
        int level = 0;
        float score = 0;
        while (std::fscanf(in, "%zu %d %f", &index, &level, &score) == 3 && index < results.size()) {
            results[index].push_back({level < 0 ? std::nullopt : std::optional(static_cast<BotLevel>(level)), score});
        }
        std::fclose(in);
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            throw std::runtime_error(fmt::format("a worker playing {} failed", scene));
    }
    return results;
}

Figures Measure(const std::string& scene, int matches, int mixedMatches, int workers) {
    const std::vector<Match> all = MatchesOf(matches, mixedMatches);
    const std::vector<std::vector<Participant>> results = PlayAll(scene, all, workers);
    Figures figures;
    std::array<double, kLevels.size()> wins{}, own{}, theirs{}, scores{}, places{}, counted{};
    for (std::size_t index = 0; index < all.size(); ++index) {
        const std::vector<Participant>& match = results[index];
        if (all[index].level) {
            const auto level = static_cast<std::size_t>(*all[index].level);
            wins[level] += PersonsWin(match);
            for (const Participant& one : match) (one.level ? theirs : own)[level] += one.score;
            continue;
        }
        for (const Participant& one : match) {
            if (!one.level) continue;
            const auto level = static_cast<std::size_t>(*one.level);
            scores[level] += one.score;
            places[level] += PlaceOf(match, one);
            ++counted[level];
        }
    }
    for (std::size_t level = 0; level < kLevels.size(); ++level) {
        figures.winsAgainst[level] = 100 * wins[level] / matches;
        figures.personsScore[level] = own[level] / matches;
        figures.fieldsScore[level] = theirs[level] / matches / kMixedField.size();
        figures.mixedScore[level] = scores[level] / std::max(1.0, counted[level]);
        figures.mixedPlace[level] = places[level] / std::max(1.0, counted[level]);
    }
    return figures;
}

// A careful newcomer beats normal bots about half the time, easy ones at least as often, and finds hard ones a real
// contest.
void ReportWins(const std::string& name, const Figures& figures, bench::Target normal) {
    bench::Report(name + ": the careful player wins against easy bots", figures.winsAgainst[0], "%",
                  AtLeast(figures.winsAgainst[1]));
    bench::Report(name + ": against normal bots", figures.winsAgainst[1], "%", normal);
    bench::Report(name + ": against hard bots", figures.winsAgainst[2], "%", AtMost(35));
}

// Higher is better, so each level must beat the one below it by that much; with no margin the scores are only shown.
void ReportMixedScores(const std::string& name, const Figures& figures, std::string_view unit,
                       std::optional<double> margin) {
    const auto target = [&] { return margin ? AtLeast(*margin) : bench::Target{}; };
    bench::Report(name + ": the careful player's mean score against normal bots", figures.personsScore[1], unit);
    bench::Report(name + ": the normal bots' beside it", figures.fieldsScore[1], unit);
    bench::Report(name + ": easy bots' mean score beside the others", figures.mixedScore[0], unit);
    bench::Report(name + ": normal bots' above the easy ones'", figures.mixedScore[1] - figures.mixedScore[0], unit,
                  target());
    bench::Report(name + ": hard bots' above the normal ones'", figures.mixedScore[2] - figures.mixedScore[1], unit,
                  target());
}

// A place is won by outlasting the others, so the places tell the levels apart.
void ReportMixedPlaces(const std::string& name, const Figures& figures) {
    bench::Report(name + ": easy bots' mean place beside the others", figures.mixedPlace[0], "");
    bench::Report(name + ": normal bots' ahead of the easy ones' by", figures.mixedPlace[0] - figures.mixedPlace[1],
                  "places", AtLeast(0.3));
    bench::Report(name + ": hard bots' ahead of the normal ones' by", figures.mixedPlace[1] - figures.mixedPlace[2],
                  "places", AtLeast(0.3));
}

struct Mode {
    std::string scene;
    std::function<void(const std::string&, const Figures&)> report;
    // Mixed matches for each of the others: a hunt's gems are mostly luck, so its levels' scores need more of them to
    // settle.
    int mixedShare = 1;
};

const std::vector<Mode> kModes{
    {"KickBomb_Cinematic",
     [](const std::string& scene, const Figures& figures) {
         ReportWins(scene, figures, Between(35, 65));
         ReportMixedPlaces(scene, figures);
     }},
    {"GemHunterGame",
     [](const std::string& scene, const Figures& figures) {
         ReportWins(scene, figures, Between(35, 65));
         // Side by side the levels score within the luck of where the gems fall, as every level is called to each
         // that lands: they show in how they play, and in how often the careful player beats each.
         ReportMixedScores(scene, figures, "gems", std::nullopt);
     },
     4},
    {"BumerangGame",
     [](const std::string& scene, const Figures& figures) {
         ReportWins(scene, figures, Between(35, 65));
         ReportMixedScores(scene, figures, "points", 1);
     }},
    {"BumerangGame_Horizontal",
     [](const std::string& scene, const Figures& figures) {
         ReportWins(scene, figures, Between(35, 65));
         ReportMixedScores(scene, figures, "points", 1);
     }},
};

int ParseCount(std::string_view option, std::string_view text) {
    int count = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), count);
    if (error != std::errc{} || end != text.end() || count < 1)
        throw std::invalid_argument(fmt::format("{} takes a count", option));
    return count;
}

}  // namespace

int main(int argc, char** argv) {
    int matches = 100;
    int workers = 4;
    std::vector<std::string> scenes;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if ((argument == "--matches" || argument == "--workers") && i + 1 < argc) {
            (argument == "--matches" ? matches : workers) = ParseCount(argument, argv[++i]);
        } else {
            scenes.emplace_back(argument);
        }
    }
    for (const Mode& mode : kModes) {
        if (scenes.empty() || std::ranges::count(scenes, mode.scene) > 0)
            mode.report(mode.scene, Measure(mode.scene, matches, matches * mode.mixedShare, workers));
    }
}
