/*
 * Opens the game client again and again and sets a random monkey on it until the minutes run out
 * or a signal arrives. Each client is stepped frame by frame, with the coins read and the monkey
 * acting after each step, until Frame returns false. The time, the count of starts, the monkey and
 * the last purse seen outlive the client, so limits and coin checks span restarts. A failure is
 * thrown out of the loop and through Run to RunProgram.
 */
#include <csignal>

#include <CLI/CLI.hpp>
#include <fmt/ranges.h>

#include "app/client/game_client.h"
#include "game/data/account/firebase_player.h"
#include "monkey/monkey.h"
#include "platform/engine/clock.h"
#include "platform/ui/shell.h"

namespace {

using namespace platform;

constexpr const char* kDescription =
    R"(Works the real client at random under a virtual clock, starting it again whenever it quits.
It fails on an exception, on a screen with no way out, and on coins that a restart loses or gains.
Against servers, give --real-clock: they keep real time, and would drop a client that ran ahead of them.)";

// The window's library would turn these into a quit, after which the monkey starts the game again.
volatile std::sig_atomic_t stopped = 0;
// Sets a flag and no more, as little else is allowed in a signal handler. Both loops read it, so
// the run ends after the current frame and still prints its summary.
void Stop(int /*signal*/) {
    stopped = 1;
}

struct Options {
    app::GameOptions game;
    double minutes = 60;
    std::uint64_t seed = 1;
    bool realClock = false;
    bool verbose = false;
};

class Rampage {
public:
    // The monkey reads its seed from options, not from given, which has been moved from. That
    // needs options to stay declared before monkey.
    explicit Rampage(Options given) : options(std::move(given)), monkey(options.seed) {}

    void Run() {
        while (now < options.minutes * 60 && !stopped) PlayUntilQuit();
        fmt::print("{:.0f} minutes, {} starts, {} coins. Visited: {}\n", now / 60, starts, purse ? purse->coins : 0,
                   fmt::join(monkey.Visited(), " "));
    }

private:
    // The owner is kept beside the coins so that a change of account does not count as a loss.
    struct Purse {
        std::string owner;
        int coins = 0;
    };

    // Empty until the player is loaded, so that a client still starting up does not pass for one
    // with no coins.
    static std::optional<Purse> CurrentPurse() {
        const auto& player = game::FirebasePlayer::Instance();
        return player.IsLoaded() ? std::optional(Purse{player.userId(), player.GetCurrCoin()}) : std::nullopt;
    }

    void PlayUntilQuit() {
        // Each start gets a seed of its own, yet a repeatable one: with seed 3 the starts use
        // 3000, 3001, 3002.
        options.game.client.runtime.seed = options.seed * 1000 + starts++;
        const auto client = app::OpenGame(options.game);
        ui::Shell::Instance().backend = {};

        // What the previous client ended with. It is empty at the first start, and then nothing is
        // compared.
        std::optional<Purse> beforeRestart = purse;
        const RealClock wall;
        double frameEndedAt = wall.Now();
        for (int frame = 0; now < options.minutes * 60 && !stopped && client->Frame(); ++frame) {
            // On the virtual clock a frame counts as kFrame, however long it took to compute.
            now += options.realClock ? wall.Now() - std::exchange(frameEndedAt, wall.Now()) : device::Client::kFrame;
            if (client->GetRuntime().FaultCount() > 0) Fail("the game threw an exception");
            if (const auto current = CurrentPurse()) purse = current;
            // The exchange empties beforeRestart, so the check is made once for each start, at the
            // first frame with a loaded player. Later changes are the game's own business.
            if (beforeRestart && CurrentPurse()) Compare(*std::exchange(beforeRestart, std::nullopt), *purse);
            // Drawing is slow, and once in a while is enough to meet whatever is on the screen.
            if (!options.realClock && frame % 300 == 0) client->Draw();
            monkey.Act(now);
        }
    }

    // Coins must match exactly: 120 before and 100 after fails, and so does 140.
    void Compare(const Purse& before, const Purse& after) const {
        if (before.owner != after.owner || before.coins == after.coins) return;
        Fail(fmt::format("{} coins became {} over a restart", before.coins, after.coins));
    }

    // The time given is that of the whole run, not of the current client.
    [[noreturn]] void Fail(std::string_view problem) const {
        throw std::runtime_error(fmt::format("after {:.1f} s: {}", now, problem));
    }

    Options options;
    tools::Monkey monkey;
    std::optional<Purse> purse;
    double now = 0;
    int starts = 0;
};

}  // namespace

int main(int argc, char** argv) {
    Options options;
    const auto addOptions = [&](CLI::App& parser) {
        app::AddGameOptions(parser, options.game);
        // AddGameOptions has to come first, since get_option throws for an option that is not
        // there yet.
        parser.get_option("--data")->required();
        parser.add_option("--minutes", options.minutes, "Of virtual time, or of real time on the real clock")
            ->check(CLI::PositiveNumber);
        parser.add_flag("--real-clock", options.realClock, "Keep real time, and draw every frame");
        parser.add_option("--seed", options.seed, "With no servers, the same seed does the same things");
        parser.add_flag("--verbose", options.verbose, "Print the game's whole log");
    };
    const auto run = [&] {
        device::ClientOptions& client = options.game.client;
        client.fast = !options.realClock;
        client.window.offscreen = true;
        client.runtime.log = ConsoleLog(options.verbose ? LogLevel::Info : LogLevel::Fault);
        // Set before Rampage opens the first client.
        std::signal(SIGINT, Stop);
        std::signal(SIGTERM, Stop);
        Rampage(options).Run();
        return 0;
    };
    return app::RunProgram({"romp-monkey", kDescription, addOptions, run}, argc, argv);
}
