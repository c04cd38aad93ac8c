/*
 * Samples the position of each participant twice a second into a trail per player, and answers the
 * ghosts' questions about whom to follow and where the crowd is facing. The trails are set up once
 * at the start, and players are looked up by id at each use, so one who has left is simply passed
 * over.
 */
#include "game/core/ghosts/ghost_master.h"

#include "game/core/match/base_room_controller.h"

namespace game::core {

void GhostMaster::OnStart() {
    for (const auto& player : GlobalGameManager::RoomController()->Participants()) {
        _breadCrumbList.push_back({player->uniquePlayerId});
    }
    InvokeRepeating(samplePositionIntervals, samplePositionIntervals, [this] { Sample(); });
}

void GhostMaster::Sample() {
    for (auto& [playerId, breadCrumbs] : _breadCrumbList) {
        const auto player = GlobalGameManager::RoomController()->FindParticipant(playerId);
        if (!player) continue;
        // Trimmed before the new point is added, so a full trail holds 16 points, about eight
        // seconds of movement.
        if (breadCrumbs.size() > breadCrumbStackCount) breadCrumbs.pop_front();
        breadCrumbs.push_back(player->Position());
    }
}

Vec3 GhostMaster::GeneralizedVector() {
    Vec3 sum{0};
    // Opposite facings cancel out: five one way and two the other leave a length of 3.
    for (const auto& player : GlobalGameManager::RoomController()->Participants()) sum += player->Self().Forward();
    return sum;
}

std::optional<PlayerId> GhostMaster::AssignBreadCrumb(PlayerId hostId) const {
    std::vector<PlayerId> others;
    for (const BreadCrumb& trail : _breadCrumbList) {
        const bool isHere = static_cast<bool>(GlobalGameManager::RoomController()->FindParticipant(trail.playerId));
        // A participant who has left keeps a trail that no longer grows, so it is not offered.
        if (isHere && trail.playerId != hostId) others.push_back(trail.playerId);
    }
    return others.empty() ? std::nullopt : std::optional(Random::Pick(others));
}

Vec3 GhostMaster::GetNextBreadCrumbById(PlayerId id) const {
    const auto trail = std::ranges::find(_breadCrumbList, id, &BreadCrumb::playerId);
    return trail == _breadCrumbList.end() || trail->breadCrumbs.empty() ? Vec3(0) : trail->breadCrumbs.back();
}

}  // namespace game::core
