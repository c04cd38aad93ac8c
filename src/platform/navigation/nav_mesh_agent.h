// Walks its object over the navigation mesh, round obstacles and other agents.
#pragma once

#include <span>

#include "platform/navigation/nav_mesh.h"

namespace platform::navigation {

class Route;
struct Neighbour;

// It moves once a frame, after the updates. Its object may be placed freely: it goes on from there. While it is
// disabled or far from any mesh, its calls do nothing; disabling drops its path and its velocity.
class NavMeshAgent : public Component {
public:
    NavMeshAgent();
    ~NavMeshAgent() override;

    float speed = 3.5f;
    float acceleration = 8;
    float angularSpeed = 120;  // degrees a second
    float stoppingDistance = 0;
    float radius = 0.5f;         // the room it keeps from agents and obstacles
    bool updateRotation = true;  // it turns to face where it goes
    BOOST_DESCRIBE_CLASS(NavMeshAgent, (),
                         (speed, acceleration, angularSpeed, stoppingDistance, radius, updateRotation), (), ())

    // Heads for the point of the mesh nearest to `target`, or as close to that as it can get. Cheap to call each frame.
    void SetDestination(Vec3 target);
    // Where its path ends, or where it is when it has none.
    Vec3 Destination() const;
    // Along the path, and right as soon as the destination is set. Zero on arrival, and with no path.
    float RemainingDistance() const;
    bool HasPath() const;
    // The turns of its path still ahead, the destination last. Empty without a path.
    std::span<const Vec3> Corners() const;
    // Forgets the destination, and with it any Stop.
    void ResetPath();

    // It halts at once but keeps its path, and takes new destinations, until it is resumed.
    void Stop();
    void Resume();
    bool IsStopped() const { return stopped; }

    Vec3 Velocity() const { return velocity; }
    // Replaces its own steering for this frame.
    void SetVelocity(Vec3 newVelocity);
    // Shifts it at once, as far as the mesh allows.
    void Move(Vec3 offset);

private:
    friend class Crowd;

    void OnEnable() override;
    void OnDisable() override;

    bool Locate();
    void Advance(float delta);
    void Steer(float delta, std::span<const Neighbour> neighbours);
    Vec3 Heading(std::span<const Neighbour> neighbours) const;
    void MakeRoom(std::span<const Neighbour> neighbours);
    void Shift(Vec3 offset);

    std::unique_ptr<Route> route;
    Vec3 leftAt{0};  // anywhere else, someone has placed it
    Vec3 velocity{0};
    bool velocityGiven = false;
    bool stopped = false;
};

}  // namespace platform::navigation
