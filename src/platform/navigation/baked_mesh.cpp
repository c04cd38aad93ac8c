/*
 * Answers questions about a baked walkable mesh through Detour: the nearest spot, a slide along
 * the surface, a corridor of polygons and its corners. FindCorridor tries a straight line, then a
 * search, and when the goal's polygon is not reached, tries again toward the spot it can slide to.
 * Corners turns a corridor into points to walk through.
 */
#include "platform/navigation/baked_mesh.h"

#include <DetourNavMeshQuery.h>

#include "platform/navigation/baking.h"

namespace platform::navigation {
namespace {

constexpr int kSearchNodes = 1024;
constexpr int kLongestCorridor = 256;
constexpr int kMostCorners = 64;
constexpr int kMostSlidPolygons = 16;

const dtQueryFilter kAnyArea;

}  // namespace

BakedMesh::BakedMesh(const NavMeshSurface& surface)
    : mesh(dtAllocNavMesh(), dtFreeNavMesh), query(dtAllocNavMeshQuery(), dtFreeNavMeshQuery) {
    areas = Bake(surface, *mesh);
    query->init(mesh.get(), kSearchNodes);
}

std::optional<Spot> BakedMesh::Nearest(Vec3 point, float maxDistance, std::string_view area) const {
    dtQueryFilter filter;
    if (!area.empty()) {
        const auto named = std::ranges::find(areas, area);
        if (named == areas.end()) return std::nullopt;
        // The area's index picks its flag bit: the third one gives 1 << 2, or 4.
        filter.setIncludeFlags(1 << (named - areas.begin()));
    }
    const Vec3 reach(maxDistance);
    Spot spot;
    query->findNearestPoly(&point.x, &reach.x, &filter, &spot.polygon, &spot.position.x);
    // The search covers a box, whose corners lie about 1.73 times `maxDistance` away, so the true
    // distance is checked too.
    if (!spot.polygon || glm::distance(point, spot.position) > maxDistance) return std::nullopt;
    return spot;
}

Spot BakedMesh::ClosestOn(PolygonId polygon, Vec3 point) const {
    Spot spot{polygon, point};
    query->closestPointOnPoly(polygon, &point.x, &spot.position.x, nullptr);
    return spot;
}

Spot BakedMesh::Slide(const Spot& from, Vec3 target) const {
    Vec3 reached{};
    std::array<dtPolyRef, kMostSlidPolygons> visited;
    int count = 0;
    query->moveAlongSurface(from.polygon, &from.position.x, &target.x, &kAnyArea, &reached.x, visited.data(), &count,
                            visited.size());
    // moveAlongSurface leaves the height unadjusted, so the point is put onto the polygon where
    // the slide ended.
    return count > 0 ? ClosestOn(visited[count - 1], reached) : from;
}

std::optional<Corridor> BakedMesh::StraightCorridor(const Spot& from, const Spot& to) const {
    std::array<dtPolyRef, kLongestCorridor> polygons;
    int count = 0;
    float fraction = 0;
    query->raycast(from.polygon, &from.position.x, &to.position.x, &kAnyArea, &fraction, nullptr, polygons.data(),
                   &count, polygons.size());
    // A ray stopped by a border, or one that crosses more than 256 polygons, does not end on the
    // goal's polygon, and Search then looks for a path.
    if (count == 0 || polygons[count - 1] != to.polygon) return std::nullopt;
    return Corridor{{polygons.begin(), polygons.begin() + count}, to.position};
}

Corridor BakedMesh::Search(const Spot& from, const Spot& to) const {
    // The search goes by the middles of edges, and so would stray on open ground.
    if (std::optional<Corridor> straight = StraightCorridor(from, to)) return std::move(*straight);

    std::array<dtPolyRef, kLongestCorridor> polygons;
    int count = 0;
    query->findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, &kAnyArea, polygons.data(), &count,
                    polygons.size());
    // A corridor holds at least the start's polygon, since FindCorridor reads the last one.
    if (count == 0) return {{from.polygon}, from.position};
    // A path that falls short ends at its last polygon's closest point to the goal.
    return {{polygons.begin(), polygons.begin() + count}, ClosestOn(polygons[count - 1], to.position).position};
}

Corridor BakedMesh::FindCorridor(const Spot& from, const Spot& to) const {
    Corridor corridor = Search(from, to);
    if (corridor.polygons.back() == to.polygon) return corridor;
    // A failed search ends near the nearest point, but not always on its polygon.
    return Search(from, Slide({corridor.polygons.back(), corridor.end}, to.position));
}

std::vector<Vec3> BakedMesh::Corners(Vec3 from, const Corridor& corridor) const {
    std::array<Vec3, kMostCorners> corners;
    int count = 0;
    // Pulls the corridor tight around its bends; at most 64 points come back, the start among
    // them.
    query->findStraightPath(&from.x, &corridor.end.x, corridor.polygons.data(), corridor.polygons.size(), &corners[0].x,
                            nullptr, nullptr, &count, corners.size());
    return {corners.begin(), corners.begin() + count};
}

}  // namespace platform::navigation
