// The device's navigation surface, agents and obstacles.
#pragma once

#include "platform/engine/runtime.h"
#include "platform/navigation/nav_mesh_agent.h"

namespace platform::navigation {

// An agent or an obstacle, as another agent sees it.
struct Neighbour {
    Vec3 position;
    float room;  // how far apart the two keep their centres
    bool givesWay;
};

class Crowd : public System {
public:
    static Crowd& Instance() { return Service<Crowd>(); }

    // Each counts for as long as it is enabled. Of several surfaces, the newest does.
    void Add(NavMeshSurface& surface);
    void Add(NavMeshAgent& agent);
    void Add(NavMeshObstacle& obstacle);

    // Absent when there is no surface.
    std::shared_ptr<const BakedMesh> Mesh();
    // Those within `reach` of touching it, on layers that its own meets.
    std::vector<Neighbour> Around(const NavMeshAgent& agent, float reach) const;

    void OnPhase(Phase phase) override;

private:
    std::vector<Ref<NavMeshSurface>> surfaces;
    std::vector<Ref<NavMeshAgent>> agents;
    std::vector<Ref<NavMeshObstacle>> obstacles;
};

}  // namespace platform::navigation
