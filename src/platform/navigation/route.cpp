/*
 * Keeps an agent's way to its goal: a corridor of polygons, and the corners of the shortest path
 * through it. HeadFor sets the goal and MoveTo follows the agent, and both compute the corners
 * anew from where it is. The corridor is reused as far as possible, to spare a search.
 */
#include "platform/navigation/route.h"

namespace platform::navigation {
namespace {

// Most targets lie on the mesh, and are found without looking at all of it.
constexpr float kNearSnap = 2;
constexpr float kFarSnap = 1000;
constexpr float kCornerReached = 0.02f;

}  // namespace

void Route::MoveTo(const Spot& spot) {
    const bool crossed = std::exchange(here, spot).polygon != spot.polygon;
    if (!HasPath()) return;
    if (crossed) FollowCorridor();
    corners = mesh->Corners(here.position, corridor);
}

void Route::FollowCorridor() {
    const auto reached = std::ranges::find(corridor.polygons, here.polygon);
    if (reached == corridor.polygons.end()) {
        // It was pushed off the corridor, which no longer leads from here.
        corridor = mesh->FindCorridor(here, goal);
    } else if (std::optional<Corridor> straight = mesh->StraightCorridor(here, goal)) {
        corridor = std::move(*straight);
    } else {
        // Drops the polygons already passed, so the corridor starts with the current one.
        corridor.polygons.erase(corridor.polygons.begin(), reached);
    }
}

void Route::HeadFor(Vec3 target) {
    if (HasPath() && target == asked) return;
    std::optional<Spot> snapped = mesh->Nearest(target, kNearSnap);
    if (!snapped) snapped = mesh->Nearest(target, kFarSnap);
    if (!snapped) return;

    asked = target;
    goal = *snapped;
    // The goal moved within its polygon, as when chasing someone, so no search is needed.
    if (HasPath() && corridor.polygons.back() == goal.polygon) {
        corridor.end = goal.position;
    } else {
        corridor = mesh->FindCorridor(here, goal);
    }
    corners = mesh->Corners(here.position, corridor);
}

void Route::Clear() {
    corners.clear();
}

Vec3 Route::NextCorner() const {
    // Skips the corner it stands on, which would give no direction.
    const auto next = std::ranges::find_if(
        corners, [&](Vec3 corner) { return glm::length(Flat(corner - here.position)) > kCornerReached; });
    return next == corners.end() ? End() : *next;
}

float Route::Length() const {
    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) length += glm::length(Flat(corners[i] - corners[i - 1]));
    return length;
}

}  // namespace platform::navigation
