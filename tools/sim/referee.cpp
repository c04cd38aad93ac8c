#include "sim/referee.h"

#include "game/core/match/base_room_controller.h"
#include "game/core/score/game_score_manager.h"
#include "game/data/account/firebase_player.h"
#include "game/room/state/current_room_data_holder.h"

namespace tools {
namespace {

using namespace game;

// Devices may differ in order, and in whom they know with no points.
std::map<PlayerId, int> Scorers(const PointsMap& points) {
    std::map<PlayerId, int> scorers(points.begin(), points.end());
    std::erase_if(scorers, [](const auto& entry) { return entry.second == 0; });
    return scorers;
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
}

void Referee::WatchServer() {
    const int index = CurrentRoomDataHolder::Instance().currentGameIndex;
    if (index > std::exchange(gamesScored, index)) {
        if (index == 1) serverTotals.clear();
        for (const auto& [id, score] : GameScoreManager::Instance().dictPlayerScore) {
            serverTotals[id] += score;
            Mix(id);
            Mix(score);
        }
    }

    const auto room = GlobalGameManager::RoomController();
    if (!room || party.Now() < nextSampleAt) return;
    nextSampleAt = party.Now() + 1;
    for (const auto& player : room->Participants()) {
        for (int axis = 0; axis < 3; ++axis) Mix(std::lround(player->Position()[axis] * 1000));
    }
}

void Referee::JudgeSeries() {
    points = {serverTotals};
    for (std::size_t i = 0; i < purses.size(); ++i) {
        const Device& phone = *party.Clients()[i];
        const int payments = std::exchange(purses[i].payments, 0);
        if (!phone.IsAlive()) continue;

        const bool finished = Party::StageOf(phone) == Stage::EndBoard;
        if (payments != (finished ? 1 : 0)) Complain(fmt::format("{} was paid {} times", phone.Name(), payments));
        if (!finished) continue;

        if (&phone != &party.Server()) points.push_back(Party::Points(phone));
        if (Scorers(Party::Points(phone)) != Scorers(serverTotals)) Complain(phone.Name() + " disagrees on the points");
    }
}

// FNV-1a, a word at a time.
void Referee::Mix(std::int64_t value) {
    digest = (digest ^ static_cast<std::uint64_t>(value)) * 0x100000001B3;
}

}  // namespace tools
