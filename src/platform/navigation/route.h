// Where an agent is on the mesh, and the way from there to its destination.
#pragma once

#include "platform/navigation/baked_mesh.h"

namespace platform::navigation {

class Route {
public:
    Route(std::shared_ptr<const BakedMesh> mesh, const Spot& start) : mesh(std::move(mesh)), here(start) {}

    const BakedMesh& Mesh() const { return *mesh; }
    const Spot& Here() const { return here; }
    // Keeps the destination.
    void MoveTo(const Spot& spot);

    void HeadFor(Vec3 target);
    void Clear();

    bool HasPath() const { return !corners.empty(); }
    // Those still ahead, the destination last.
    const std::vector<Vec3>& Corners() const { return corners; }
    Vec3 NextCorner() const;
    Vec3 End() const { return HasPath() ? corridor.end : here.position; }
    float Length() const;

private:
    void FollowCorridor();

    std::shared_ptr<const BakedMesh> mesh;
    Spot here;
    Vec3 asked{0};
    Spot goal;  // the point of the mesh nearest to what was asked
    Corridor corridor;
    std::vector<Vec3> corners;
};

}  // namespace platform::navigation
