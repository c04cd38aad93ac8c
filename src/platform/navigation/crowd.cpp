/*
 * Keeps lists of surfaces, agents and obstacles, answers who is near an agent, and moves the
 * agents in the Animate phase. Components add themselves when enabled and are not taken out when
 * disabled. Instead, readers skip members that no longer run, and Enlist sweeps them out when
 * another of their kind is added.
 */
#include "platform/navigation/crowd.h"

#include "platform/engine/layers.h"
#include "platform/engine/time.h"

namespace platform::navigation {
namespace {

// Those further above or below are on another floor.
constexpr float kStorey = 1.5f;

template <class T>
bool Counts(const Ref<T>& member) {
    return member && member->IsRunning();
}

template <class T>
void Enlist(std::vector<Ref<T>>& list, T& newcomer) {
    // A member enabled again moves to the end, so a surface becomes the newest.
    std::erase_if(list, [&](const Ref<T>& member) { return !Counts(member) || member == &newcomer; });
    list.emplace_back(newcomer);
}

}  // namespace

void Crowd::Add(NavMeshSurface& surface) {
    Enlist(surfaces, surface);
}

void Crowd::Add(NavMeshAgent& agent) {
    Enlist(agents, agent);
}

void Crowd::Add(NavMeshObstacle& obstacle) {
    Enlist(obstacles, obstacle);
}

std::shared_ptr<const BakedMesh> Crowd::Mesh() {
    while (!surfaces.empty() && !Counts(surfaces.back())) surfaces.pop_back();
    return surfaces.empty() ? nullptr : surfaces.back()->Mesh();
}

std::vector<Neighbour> Crowd::Around(const NavMeshAgent& agent, float reach) const {
    const LayerMask meeting = Layers::Instance().Meeting(agent.Self().layer);
    std::vector<Neighbour> around;
    const auto consider = [&](const Object& other, float radius, bool givesWay) {
        const Vec3 offset = other.Position() - agent.Position();
        const float room = agent.radius + radius;
        // With two radii of 0.5 and a reach of 2, centres count when less than 3 apart.
        if (&other != &agent.Self() && (meeting >> other.layer & 1) && std::abs(offset.y) < kStorey &&
            glm::length(Flat(offset)) < room + reach) {
            around.push_back({other.Position(), room, givesWay});
        }
    };
    for (const Ref<NavMeshAgent>& other : agents) {
        // One that is stopped will not move aside, so the other must yield all the room.
        if (Counts(other)) consider(other->Self(), other->radius, !other->IsStopped());
    }
    for (const Ref<NavMeshObstacle>& obstacle : obstacles) {
        if (Counts(obstacle)) consider(obstacle->Self(), obstacle->radius, false);
    }
    return around;
}

void Crowd::OnPhase(Phase phase) {
    // Advance divides by the delta.
    if (phase != Phase::Animate || Time::Delta() <= 0) return;
    for (const Ref<NavMeshAgent>& agent : agents) {
        if (Counts(agent)) agent->Advance(Time::Delta());
    }
}

}  // namespace platform::navigation
