/*
 * Moves an agent once a frame: it finds its place on the mesh, steers along its route, slides
 * along the edges and makes room for others. Locate guards the calls that need the route: it
 * creates it, and drops it when the mesh changes or is too far away. Steer sets the velocity, with
 * Heading for its direction, Shift carries it out, and MakeRoom corrects the position afterwards.
 * A given velocity replaces Steer for one frame.
 */
#include "platform/navigation/nav_mesh_agent.h"

#include "platform/navigation/crowd.h"
#include "platform/navigation/route.h"

namespace platform::navigation {
namespace {

// How far from the mesh it may be put and still find it.
constexpr float kSnap = 3;
constexpr float kArrived = 0.02f;
constexpr float kLookAhead = 2;
// It brakes with this share of its acceleration, and keeps the rest for steering.
constexpr float kBraking = 0.7f;
constexpr float kSlowestTurningSpeed = 0.05f;

float GroundDistance(Vec3 a, Vec3 b) {
    return glm::length(Flat(a - b));
}

}  // namespace

// Defined here because destroying the unique_ptr needs the whole Route, which the header only
// declares.
NavMeshAgent::NavMeshAgent() = default;
NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::OnEnable() {
    Crowd::Instance().Add(*this);
}

void NavMeshAgent::OnDisable() {
    route.reset();
    velocity = {};
    velocityGiven = stopped = false;
}

void NavMeshAgent::SetDestination(Vec3 target) {
    if (Locate()) route->HeadFor(target);
}

Vec3 NavMeshAgent::Destination() const {
    return HasPath() ? route->End() : Position();
}

float NavMeshAgent::RemainingDistance() const {
    return route ? route->Length() : 0;
}

bool NavMeshAgent::HasPath() const {
    return route && route->HasPath();
}

std::span<const Vec3> NavMeshAgent::Corners() const {
    if (!route) return {};
    return route->Corners();
}

void NavMeshAgent::ResetPath() {
    if (route) route->Clear();
    stopped = false;
}

void NavMeshAgent::Stop() {
    // Stopping a disabled agent does nothing, so it does not start out stopped when enabled.
    stopped = IsRunning();
    velocity = {};
}

void NavMeshAgent::Resume() {
    stopped = false;
}

void NavMeshAgent::SetVelocity(Vec3 newVelocity) {
    if (!Locate()) return;
    velocity = Flat(newVelocity);
    velocityGiven = true;
}

void NavMeshAgent::Move(Vec3 offset) {
    if (Locate()) Shift(offset);
}

// Tells whether it is on a mesh, after catching up with a new mesh or with having been placed.
bool NavMeshAgent::Locate() {
    if (!IsRunning()) return false;
    std::shared_ptr<const BakedMesh> mesh = Crowd::Instance().Mesh();
    // Polygon ids belong to one mesh, so a route does not survive a new one.
    if (route && &route->Mesh() != mesh.get()) route.reset();
    if (route && Position() == leftAt) return true;

    const std::optional<Spot> spot = mesh ? mesh->Nearest(Position(), kSnap) : std::nullopt;
    if (!spot) {
        route.reset();
        velocity = {};
        return false;
    }
    if (!route) route = std::make_unique<Route>(std::move(mesh), *spot);
    route->MoveTo(*spot);
    Self().SetPosition(spot->position);
    // Read back from the object, so that the exact comparison above holds until someone else moves
    // it.
    leftAt = Position();
    return true;
}

void NavMeshAgent::Shift(Vec3 offset) {
    if (offset == Vec3(0)) return;
    route->MoveTo(route->Mesh().Slide(route->Here(), route->Here().position + offset));
    Self().SetPosition(route->Here().position);
    leftAt = Position();
}

void NavMeshAgent::Advance(float delta) {
    const bool driven = std::exchange(velocityGiven, false);
    if (!Locate()) return;
    if (stopped && !driven) {
        velocity = {};
        return;
    }

    const std::vector<Neighbour> neighbours = Crowd::Instance().Around(*this, kLookAhead);
    if (!driven) Steer(delta, neighbours);

    const Vec3 from = route->Here().position;
    Shift(velocity * delta);
    // What the mesh let through: against an edge, the lost part of the speed is not kept. The
    // shifts of MakeRoom come later and do not count.
    velocity = Flat(route->Here().position - from) / delta;
    MakeRoom(neighbours);

    if (updateRotation && glm::length(velocity) > kSlowestTurningSpeed) {
        Self().SetRotation(RotateTowards(Self().Rotation(), LookRotation(velocity), angularSpeed * delta));
    }
}

void NavMeshAgent::Steer(float delta, std::span<const Neighbour> neighbours) {
    const float remaining = route->Length();
    // The end is within this frame's step: at a speed of 3.5 and a delta of 0.02, from 0.09 on. It
    // goes there exactly instead of passing it.
    if (HasPath() && remaining <= glm::length(velocity) * delta + kArrived) {
        Shift(route->End() - route->Here().position);
        route->Clear();
        velocity = {};
        return;
    }

    Vec3 wanted{0};
    if (remaining > stoppingDistance) {
        // The speed from which it can still halt in time, the root of 2ad. With the defaults, 1
        // before the end gives the root of 11.2, about 3.35, so braking starts at about 1.09.
        const float brakingSpeed = std::sqrt(2 * kBraking * acceleration * (remaining - stoppingDistance));
        wanted = Heading(neighbours) * std::min(speed, brakingSpeed);
    }
    velocity = MoveTowards(velocity, wanted, acceleration * delta);
}

// Toward the next corner, or past the nearest one who stands in the way.
Vec3 NavMeshAgent::Heading(std::span<const Neighbour> neighbours) const {
    const Vec3 here = route->Here().position;
    const Vec3 ahead = Normalize(Flat(route->NextCorner() - here));
    const Vec3 right = glm::cross(kUp, ahead);

    const Neighbour* inTheWay = nullptr;
    float nearest = route->Length();
    for (const Neighbour& each : neighbours) {
        const float along = glm::dot(each.position - here, ahead);
        // Avoiding one who stands on the destination would keep it from ever getting there.
        const bool isTheGoal = GroundDistance(each.position, route->End()) < each.room;
        if (along > 0 && along < nearest && std::abs(glm::dot(each.position - here, right)) < each.room && !isTheGoal) {
            inTheWay = &each;
            nearest = along;
        }
    }
    if (!inTheWay) return ahead;

    const Vec3 toward = Flat(inTheWay->position - here);
    // The angle at which a line from here just touches the other's room: 30 degrees for a room of
    // 1 at a distance of 2. Inside the room it is capped at 90.
    const float tangent = glm::degrees(std::asin(std::min(inTheWay->room / glm::length(toward), 1.f)));
    const float shorterSide = glm::dot(toward, right) > 0 ? -1 : 1;
    for (const float side : {shorterSide, -shorterSide}) {
        const Vec3 beside = inTheWay->position + right * (side * inTheWay->room);
        if (route->Mesh().Nearest({beside.x, here.y, beside.z}, radius / 2)) {
            return AngleAxis(side * tangent, kUp) * Normalize(toward);
        }
    }
    return ahead;
}

void NavMeshAgent::MakeRoom(std::span<const Neighbour> neighbours) {
    for (const Neighbour& each : neighbours) {
        const Vec3 away = Flat(route->Here().position - each.position);
        const float overlap = each.room - glm::length(away);
        if (overlap <= 0) continue;

        // Two on the same spot have no direction between them.
        const Vec3 direction = Normalize(away) == Vec3(0) ? Self().Right() : Normalize(away);
        // At 0.6 apart with a room of 1, it moves 0.2 and leaves the rest to the other's own turn,
        // or the full 0.4 when the other does not give way.
        Shift(direction * (each.givesWay ? overlap / 2 : overlap));
        // With the destination taken, this is as near as it gets.
        if (GroundDistance(each.position, route->End()) < each.room) route->Clear();
    }
}

}  // namespace platform::navigation
