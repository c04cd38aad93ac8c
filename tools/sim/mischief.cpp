/*
 * Draws one to three plans from the seed, then carries them out as the party advances. Each plan
 * waits for its victim to enter a given stage a given number of times, strikes after a delay, and
 * is undone after its length. Advance moves all plans by one step a frame, and the time of calm is
 * put off with each strike.
 */
#include "sim/mischief.h"

#include "game/room/session/vaded_network_manager.h"

namespace tools {
namespace {

using namespace game;

// Longer than the longest time-out, which is the waiting room's.
constexpr double kTimeToNotice = 135;

// Runs on the victim's own device. Nothing happens if it has no active connection or is already at
// the end board.
void LeaveOnPurpose() {
    const auto manager = VadedNetworkManager::Instance();
    if (!NetworkClient::Active() || manager->isAtEndGameLeaderBoard) return;
    // Set before the session stops, so that it is in place for whatever the stop sets off.
    manager->backToHomeReason = BackToHomeReason::QUIT_GAME;
    manager->StopSession();
}

}  // namespace

Mischief::Mischief(Party& party, std::uint64_t seed, bool withReplay) : party(party) {
    // Repeats are weights: each of the first five has 2 chances in 11, and killing the server has
    // 1.
    constexpr Mishap kMishaps[] = {Mishap::Leave, Mishap::Leave, Mishap::Stall,     Mishap::Stall,
                                   Mishap::Pause, Mishap::Pause, Mishap::LoseLink,  Mishap::LoseLink,
                                   Mishap::Kill,  Mishap::Kill,  Mishap::KillServer};
    // The bits are flipped so that this stream does not start from the same number as one seeded
    // with the seed itself.
    RandomStream random(~seed);
    for (int left = random.Range(1, 4); left > 0; --left) {
        // Squaring favours short delays: a draw of 0.5 gives 2.5 s, and 0.9 gives 8.1 s. One
        // length in four is kTimeToNotice.
        plans.push_back({
            .mishap = kMishaps[random.Range(0, static_cast<int>(std::size(kMishaps)))],
            .victim = random.Range(0, static_cast<int>(party.Clients().size())),
            .stage = static_cast<Stage>(
                random.Range(static_cast<int>(Stage::WaitingRoom), static_cast<int>(Stage::EndBoard) + 1)),
            .visit = random.Range(1, withReplay ? 3 : 2),
            // Most of what breaks does so in the first moments of a stage.
            .delay = std::pow(random.Range(0.f, 1.f), 2) * 10,
            .length = random.Range(0, 4) == 0 ? kTimeToNotice : random.Range(0.5f, 40.f),
        });
    }
}

void Mischief::Advance() {
    for (Plan& plan : plans) {
        // A dead victim's plan stands still, so nothing is struck or undone on a dead phone.
        if (!party.Client(plan.victim).IsAlive()) continue;
        Watch(plan);
        if (plan.strikeAt && party.Now() >= *plan.strikeAt) Strike(plan);
        if (plan.undoAt && party.Now() >= *plan.undoAt) Undo(plan);
    }
}

void Mischief::Watch(Plan& plan) {
    const bool wasThere = std::exchange(plan.isThere, Party::StageOf(party.Client(plan.victim)) == plan.stage);
    // Counts entries, not frames. Leaving the stage before the delay is over does not call the
    // strike off.
    if (plan.isThere && !wasThere && ++plan.visits == plan.visit) plan.strikeAt = party.Now() + plan.delay;
}

void Mischief::Strike(Plan& plan) {
    Device& victim = party.Client(plan.victim);
    // Told before the blow falls, while the victim's stage can still be read.
    story.push_back(fmt::format("{:.2f} s: {} of {} in {} for {:.1f} s", party.Now(), EnumName(plan.mishap),
                                victim.Name(), EnumName(Party::StageOf(victim)), plan.length));
    plan.strikeAt.reset();
    plan.undoAt = party.Now() + plan.length;
    // A strike at 20 s for 40 s puts calm at 61 s. The max keeps a later time set by another plan.
    calmAt = std::max(calmAt, *plan.undoAt + 1);

    // clang-format off
    switch (plan.mishap) {
        case Mishap::Leave: return victim.Do(LeaveOnPurpose);
        case Mishap::Stall: return victim.Stall(plan.length);
        case Mishap::Pause: return victim.Pause();
        case Mishap::LoseLink: return victim.PullCable();
        case Mishap::Kill: return victim.Kill();
        case Mishap::KillServer: return party.Server().Kill();
    }
    // clang-format on
}

// A stall was given its length at the start, and leaving or killing is final, so two kinds are
// left to undo.
void Mischief::Undo(Plan& plan) {
    plan.undoAt.reset();
    if (plan.mishap == Mishap::Pause) party.Client(plan.victim).Resume();
    if (plan.mishap == Mishap::LoseLink) party.Client(plan.victim).PlugCable();
}

}  // namespace tools
