/*
 * Plays a whole series on a party in virtual time, and sometimes a replay of it, and gathers the
 * verdict. Each turn of the loop presses start, lets the mischief act, has the referee watch and
 * then steps the party. It stops at the first problem or at the time limit, and the referee judges
 * the series only once everybody has stayed settled for a while.
 */
#include "sim/simulation.h"

#include "game/room/session/vaded_network_manager.h"
#include "sim/mischief.h"
#include "sim/referee.h"

namespace tools {
namespace {

using namespace game;

class Simulation {
public:
    Simulation(const PartyOptions& options, bool faults)
        : party(options), withReplay(faults && options.seed % 2 == 0), limit(party.SeriesLimit()) {
        // Made here and not in the initialiser list, because it takes withReplay, which is
        // declared after it and so is set later.
        if (faults) mischief.emplace(party, options.seed, withReplay);
    }

    Verdict Run() {
        PlaySeries();
        if (withReplay && referee.Problems().empty() && PressReplay()) PlaySeries();
        return {referee.Problems(), mischief ? mischief->Story() : std::vector<std::string>{},
                referee.Points(),   referee.Series(),
                party.Now(),        referee.Digest()};
    }

private:
    // Long enough for people and bots to sit down, after a replay too.
    static constexpr double kTimeToGather = 4;
    // A phone that looks settled may be about to find out that its server is gone.
    static constexpr double kTimeToSettle = 30;

    void PlaySeries() {
        const double start = party.Now();
        // The wait starts afresh on every unsettled frame: with mischief, a party that settles for
        // good at 200 seconds is judged at about 230.
        for (double settledSince = start; party.Now() - settledSince < (mischief ? kTimeToSettle : 1); party.Step()) {
            if (party.Now() - start > limit) return referee.Complain("the series did not end: " + party.Whereabouts());
            if (party.Now() - start > kTimeToGather) party.PressStart();
            if (mischief) mischief->Advance();
            referee.Watch();
            if (!referee.Problems().empty()) return;
            if (!IsSettled()) settledSince = party.Now();
        }
        referee.JudgeSeries();
    }

    // A dead device holds nobody up. A headless server has to be back in its waiting room with no
    // connections, and a phone at the end board; being back home counts only when mischief may
    // have sent it there.
    bool IsSettled() {
        return (!mischief || mischief->IsCalm()) && std::ranges::all_of(party.Devices(), [this](const Device& device) {
                   if (!device.IsAlive()) return true;
                   const Stage stage = Party::StageOf(device);
                   if (device.GetRuntime().Options().headless)
                       return stage == Stage::WaitingRoom && device.Do(IsEmptyServer);
                   return stage == Stage::EndBoard || (mischief && stage == Stage::Home);
               });
    }

    static bool IsEmptyServer() { return NetworkServer::Instance().ConnectionCount() == 0; }

    bool PressReplay() {
        bool pressed = false;
        for (Device* phone : party.Clients()) {
            if (!phone->IsAlive() || Party::StageOf(*phone) != Stage::EndBoard) continue;
            phone->Do([] { VadedNetworkManager::Instance()->Replay(); });
            pressed = true;
        }
        return pressed;
    }

    Party party;
    Referee referee{party};
    std::optional<Mischief> mischief;
    bool withReplay;
    double limit;
};

}  // namespace

Verdict Simulate(const PartyOptions& options, bool faults) {
    return Simulation(options, faults).Run();
}

}  // namespace tools
