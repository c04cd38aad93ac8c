#include "sim/referee.h"

#include "game/core/score/game_score_manager.h"
#include "game/data/account/firebase_player.h"
#include "game/room/sequence/mini_game_manager.h"
#include "game/room/state/current_room_data_holder.h"
#include "platform/engine/scenes.h"

namespace tools {
namespace {

using namespace game;

// Farther than the smoother's rounding, and nearer than any step.
constexpr float kStill = 0.02f;           // metres
constexpr double kGhostsHeadStart = 0.3;  // seconds

bool IsInMatch(Stage stage) {
    return stage == Stage::Preview || stage == Stage::Match;
}

std::string Describe(bool isOut, const std::string& holds) {
    const std::string state = isOut ? "out" : "in play";
    return holds.empty() ? state : fmt::format("{}, with {}", state, holds);
}

std::string Listed(const PointsMap& points) {
    std::vector<std::string> entries;
    for (const auto& [id, score] : std::map(points.begin(), points.end()))
        entries.push_back(fmt::format("{}: {}", id, score));
    return fmt::format("{{{}}}", fmt::join(entries, ", "));
}

}  // namespace

Referee::Referee(Party& party) : party(party), purses(party.Clients().size()) {
    for (std::size_t i = 0; i < purses.size(); ++i) {
        party.Clients()[i]->Do([&] {
            FirebasePlayer::Instance().onCurrencyDataChange.Subscribe(this, [&purse = purses[i]] {
                const int coins = FirebasePlayer::Instance().GetCurrCoin();
                purse.payments += coins > std::exchange(purse.coins, coins);
            });
        });
    }
}

void Referee::Watch() {
    for (std::string& fault : party.TakeFaults()) Complain(std::move(fault));
    if (party.Server().IsAlive()) party.Server().Do([this] { WatchServer(); });
    WatchMatches();
}

void Referee::WatchServer() {
    const GameScoreManager& scores = GameScoreManager::Instance();
    const CurrentRoomDataHolder& room = CurrentRoomDataHolder::Instance();
    // A series is played from its first match, and over once the room is back to waiting.
    if (const Stage stage = CurrentStage(); stage == Stage::WaitingRoom) {
        isInSeries = false;
    } else if (IsInMatch(stage) && !std::exchange(isInSeries, true)) {
        series.push_back(room.listGame);
    }
    const int index = room.currentGameIndex;
    if (index > std::exchange(gamesScored, index)) {
        for (const auto& [id, score] : scores.dictPlayerScore) {
            Mix(id);
            Mix(score);
        }
    }
    // Its totals keep whoever took part, with or without points, until it forgets the series.
    if (!scores.oldDictPlayerScores.empty()) serverTotals = scores.oldDictPlayerScores;
}

void Referee::WatchMatches() {
    const bool isSampling = party.Now() >= nextSampleAt;
    if (isSampling) nextSampleAt = party.Now() + 1;

    // What a phone sent while it was cut off or frozen reaches the others late, and they play it as it comes: its own
    // player may still be on the way to where it fell.
    std::set<PlayerId> arriving;
    for (const Device* phone : party.Clients()) {
        if (phone->IsAlive() && IsCatchingUp(*phone))
            arriving.insert(phone->Do([] { return GameScoreManager::Instance().localPlayerId; }));
    }

    std::optional<Sightings> onServer;
    std::vector<std::pair<const Device*, Sightings>> onPhones;
    for (const Device& device : party.Devices()) {
        Watcher& watcher = watchers[&device];
        if (!device.IsAlive()) {
            watcher = {};
            continue;
        }
        Sightings seen = device.Do([&] { return Look(watcher); });
        for (const auto& [id, sighting] : seen) {
            for (int axis = 0; isSampling && axis < 3; ++axis) Mix(std::lround(sighting.position[axis] * 1000));
        }
        // What a device shows while it is cut off or frozen is out of date, and it catches up once it is back: the
        // moves it missed still have to arrive, and its smoothers play them at no more than twice their pace.
        if (IsCatchingUp(device)) {
            watcher = {.room = watcher.room};
            continue;
        }
        HoldStill(device, watcher, seen, arriving);
        if (&device == &party.Server()) {
            onServer = std::move(seen);
        } else {
            onPhones.emplace_back(&device, std::move(seen));
        }
    }
    for (const auto& [device, seen] : onPhones) {
        Watcher& watcher = watchers[device];
        if (onServer) {
            CompareWithServer(*device, watcher, seen, *onServer);
        } else {
            watcher.disagreesSince.clear();
        }
    }
}

Referee::Sightings Referee::Look(Watcher& watcher) {
    const auto room = GlobalGameManager::RoomController();
    const Game* game = MiniGameManager::Instance().GetGameConfig(Scenes::Instance().ActiveName());
    if (!room || !game || !IsInMatch(CurrentStage())) {
        watcher = {};
        return {};
    }
    if (watcher.room.Get() != room.Get()) watcher = {.room = room};
    // Once a match has ended, each device winds up its own participants in its own time.
    const auto match = GlobalGameManager::GameController();
    if (!match || match->Phase() != MatchPhase::Playing) return {};

    Sightings seen;
    for (const auto& participant : room->Participants()) {
        const PlayerId id = participant->uniquePlayerId;
        if (id == 0) continue;  // it has yet to hear who it is
        seen[id] = {.isOut = game->invariants.IsOut(*participant),
                    .holds = game->invariants.Holds(*participant),
                    .isShown = participant->playerAnimatorController &&
                               participant->playerAnimatorController->Self().IsActive(),
                    .position = participant->Position(),
                    .score = participant->visualScore};
    }
    return seen;
}

void Referee::HoldStill(const Device& device, Watcher& watcher, const Sightings& seen,
                        const std::set<PlayerId>& arriving) {
    for (const auto& [id, sighting] : seen) {
        if (!sighting.isOut) {
            if (watcher.outSince.erase(id) > 0)
                Complain(fmt::format("{} came back into play on {}", id, device.Name()));
            continue;
        }
        if (arriving.contains(id)) {
            watcher.outSince[id] = party.Now();
            watcher.stilled.erase(id);
            continue;
        }
        // Its last moves may still be on their way, and its smoother coming to rest.
        const double since = watcher.outSince.try_emplace(id, party.Now()).first->second;
        if (party.Now() - since < TimeToAgree()) continue;

        const auto [still, isFirst] = watcher.stilled.try_emplace(id, sighting);
        if (isFirst) continue;
        // Once its body is hidden it may roam as a ghost. Its owner lets the ghost go as it hides the body there, and
        // the others hide it as long after they have heard of the death: the ghost's first steps may reach them first.
        if (const auto slid = watcher.slid.find(id); slid != watcher.slid.end()) {
            if (sighting.isShown && party.Now() - slid->second.at > kGhostsHeadStart) Complain(slid->second.complaint);
            if (!sighting.isShown || party.Now() - slid->second.at > kGhostsHeadStart) watcher.slid.erase(slid);
        }
        if (sighting.isShown && glm::distance(still->second.position, sighting.position) > kStill) {
            const Vec3 from = still->second.position, to = sighting.position;
            watcher.slid.try_emplace(
                id, party.Now(),
                fmt::format("{} moved on {} while out, from ({:.2f}, {:.2f}, {:.2f}) to ({:.2f}, {:.2f}, {:.2f})", id,
                            device.Name(), from.x, from.y, from.z, to.x, to.y, to.z));
        }
        if (still->second.score != sighting.score) {
            Complain(fmt::format("{} scored on {} while out, from {} to {}", id, device.Name(), still->second.score,
                                 sighting.score));
        }
        still->second = sighting;
    }
}

void Referee::CompareWithServer(const Device& device, Watcher& watcher, const Sightings& seen,
                                const Sightings& server) {
    for (const auto& [id, sighting] : seen) {
        const auto there = server.find(id);
        const bool differs =
            there != server.end() && (there->second.isOut != sighting.isOut || there->second.holds != sighting.holds);
        if (!differs) {
            watcher.disagreesSince.erase(id);
            continue;
        }
        const double since = watcher.disagreesSince.try_emplace(id, party.Now()).first->second;
        if (party.Now() - since < TimeToAgree()) continue;
        Complain(fmt::format("{} has {} {} and the server has it {}", device.Name(), id,
                             Describe(sighting.isOut, sighting.holds),
                             Describe(there->second.isOut, there->second.holds)));
        watcher.disagreesSince.erase(id);
    }
}

bool Referee::IsListening(const Device& device) const {
    return device.IsAlive() && !device.GetRuntime().IsPaused() && !device.Line().cut &&
           party.Now() >= device.Line().stalledUntil;
}

bool Referee::IsCatchingUp(const Device& device) {
    constexpr double kFastestReplay = 2;
    Hearing& hearing = hearings[&device];
    if (!IsListening(device)) {
        hearing.deafSince = hearing.deafSince.value_or(party.Now());
        return true;
    }
    if (const auto since = std::exchange(hearing.deafSince, std::nullopt))
        hearing.caughtUpAt = party.Now() + (party.Now() - *since) / kFastestReplay;
    return party.Now() < hearing.caughtUpAt;
}

// Long enough for news to cross the network twice, and for a smoother to come to rest.
double Referee::TimeToAgree() const {
    return 1.5 + 2 * party.Latency();
}

void Referee::JudgeSeries() {
    points = {serverTotals};
    const std::map<PlayerId, int> totals(serverTotals.begin(), serverTotals.end());
    for (std::size_t i = 0; i < purses.size(); ++i) {
        const Device& phone = *party.Clients()[i];
        const int payments = std::exchange(purses[i].payments, 0);
        if (!phone.IsAlive()) continue;

        const bool finished = Party::StageOf(phone) == Stage::EndBoard;
        if (payments != (finished ? 1 : 0)) Complain(fmt::format("{} was paid {} times", phone.Name(), payments));
        if (!finished) continue;

        const PointsMap theirs = Party::Points(phone);
        if (&phone != &party.Server()) points.push_back(theirs);
        // Devices may list them in different orders, but not leave out those who scored nothing, unless the phone
        // never heard of them: they came and went before it had loaded the first game, or while it was frozen.
        std::map<PlayerId, int> expected = totals;
        phone.Do([&] {
            const auto& known = GameScoreManager::Instance().dictPlayerIdName;
            std::erase_if(expected,
                          [&](const auto& entry) { return entry.second == 0 && !known.contains(entry.first); });
        });
        if (std::map<PlayerId, int>(theirs.begin(), theirs.end()) != expected)
            Complain(fmt::format("{} has the points {} and the server {}", phone.Name(), Listed(theirs),
                                 Listed(serverTotals)));
    }
}

// FNV-1a, a word at a time.
void Referee::Mix(std::int64_t value) {
    digest = (digest ^ static_cast<std::uint64_t>(value)) * 0x100000001B3;
}

}  // namespace tools
