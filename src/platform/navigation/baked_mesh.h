// A finished navigation mesh, and the searches on it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/math.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace platform::navigation {

class NavMeshSurface;

using PolygonId = unsigned int;

// A point on the mesh.
struct Spot {
    PolygonId polygon = 0;
    Vec3 position{0};
};

// The polygons that lead to a point.
struct Corridor {
    std::vector<PolygonId> polygons;
    Vec3 end{0};
};

class BakedMesh {
public:
    // Throws when the surface has nothing to walk on.
    explicit BakedMesh(const NavMeshSurface& surface);

    std::optional<Spot> Nearest(Vec3 point, float maxDistance, std::string_view area = {}) const;
    // Where one ends up who heads straight for a nearby `target` and slides along the edges.
    Spot Slide(const Spot& from, Vec3 target) const;
    // Only when nothing is in the way.
    std::optional<Corridor> StraightCorridor(const Spot& from, const Spot& to) const;
    // When `to` is out of reach, it ends as near as it can.
    Corridor FindCorridor(const Spot& from, const Spot& to) const;
    // The shortest way through it, with both its ends.
    std::vector<Vec3> Corners(Vec3 from, const Corridor& corridor) const;

private:
    Spot ClosestOn(PolygonId polygon, Vec3 point) const;
    Corridor Search(const Spot& from, const Spot& to) const;

    std::vector<std::string> areas;  // by the number of their polygon flag
    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> mesh;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query;
};

}  // namespace platform::navigation
