/*
 * Voxelises the solid colliders of a surface with Recast, keeps the ground an agent can stand on,
 * and turns it into polygons stored as one Detour tile. Bake makes a Baker for a single run, and
 * Fill takes it through the steps in a fixed order. FindGround comes first, since it sets the
 * bounds on which the cell grid rests. MarkAreas then collects the area names, whose order decides
 * the polygon flags that Store writes. A failing step throws from Check.
 */
#include "platform/navigation/baking.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "platform/navigation/nav_mesh_agent.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/rigidbody.h"

namespace platform::navigation {
namespace {

using physics::Bounds;
using physics::Volume;

// Wider cells close the gaps between props.
constexpr float kCell = 0.2f;
constexpr float kCellHeight = 0.05f;
constexpr int kRoundSides = 24;
constexpr int kSmallestIsland = 16;  // cells
constexpr int kSmallestRegion = 400;
constexpr float kOutlineError = 1.1f;
constexpr int kLongestEdge = 60;
// Each area has a bit of its own in Detour's 16-bit polygon flags, so there can be no more.
constexpr std::size_t kMostAreas = 16;
// In cells, 2000 along the ground and 8000 in height, which stays under Recast's limit of 8191 for
// a span.
constexpr float kLargestSide = 400;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

bool Moves(const Object& object) {
    return object.GetComponent<physics::Rigidbody>() || object.GetComponent<physics::CharacterController>() ||
           object.GetComponent<NavMeshAgent>() || object.GetComponent<NavMeshObstacle>();
}

void GatherSolids(const Object& object, std::vector<Volume>& solids) {
    if (!object.IsActive() || Moves(object)) return;
    for (const Component& component : object.Components()) {
        const auto* collider = dynamic_cast<const physics::Collider*>(&component);
        if (collider && collider->IsEnabled() && collider->IsSolid()) solids.push_back(collider->WorldVolume());
    }
    for (const Object& child : object.Children()) GatherSolids(child, solids);
}

// The corners of its top (1) or its bottom (-1). Every round kind counts as a cylinder.
std::vector<Vec3> Rim(const Volume& volume, float end) {
    // In units of half the size, turning from z towards x about the up axis. DrawFaces needs this
    // order to get outward normals.
    std::vector<Vec3> rim = {{1, end, 1}, {1, end, -1}, {-1, end, -1}, {-1, end, 1}};
    if (volume.kind != Volume::Kind::Box) {
        rim.clear();
        for (int i = 0; i < kRoundSides; ++i) rim.push_back(AngleAxis(360.f * i / kRoundSides, kUp) * Vec3(0, end, 1));
    }
    for (Vec3& corner : rim) corner = volume.center + volume.rotation * (corner * volume.halfSize);
    return rim;
}

class Baker {
public:
    explicit Baker(const NavMeshSurface& surface)
        : surface(surface),
          headroom(static_cast<int>(std::ceil(surface.agentHeight / kCellHeight))),
          climb(static_cast<int>(std::lround(surface.stepHeight / kCellHeight))) {}

    std::vector<std::string> Fill(dtNavMesh& mesh) {
        const Owned<rcCompactHeightfield> ground = FindGround();
        // After the erosion in FindGround, so a hole is cut at its box without the agent's radius
        // added, and before the regions, which do not span two areas.
        MarkAreas(*ground);

        const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
        const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
        const Owned<rcPolyMeshDetail> heights(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
        // Each step reads what the one before it wrote, and the chain stops at the first failure.
        // The border of 0 suits a mesh of one tile.
        Check(rcBuildDistanceField(&context, *ground) &&
                  rcBuildRegions(&context, *ground, 0, kSmallestIsland, kSmallestRegion) &&
                  rcBuildContours(&context, *ground, kOutlineError, kLongestEdge, *outlines) &&
                  rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons) &&
                  rcBuildPolyMeshDetail(&context, *polygons, *ground, 5 * kCell, kCellHeight, *heights),
              "is too intricate to bake");
        Check(polygons->npolys > 0, "has nothing to walk on");
        Store(*polygons, *heights, mesh);
        return areas;
    }

private:
    void Check(bool holds, std::string_view problem) const {
        if (!holds)
            throw std::runtime_error(fmt::format("The NavMeshSurface of {} {}", surface.Self().Path(), problem));
    }

    std::vector<Volume> ChooseSolidsAndBounds() {
        std::vector<Volume> solids;
        GatherSolids(surface.Self(), solids);
        const Vec3 center = surface.Position() + surface.center;
        const Vec3 half = surface.size.value_or(Vec3(std::numeric_limits<float>::max())) / 2.f;
        const Bounds limit{center - half, center + half};
        std::erase_if(solids, [&](const Volume& solid) { return !limit.Intersects(solid.Enclosure()); });
        Check(!solids.empty(), "has nothing to walk on");

        bounds = solids.front().Enclosure();
        for (const Volume& solid : solids) bounds = bounds.Joined(solid.Enclosure());
        // Only the ground axes are cut. In height, the box merely decides which solids take part,
        // and those keep their full extent.
        for (const int axis : {0, 2}) {
            bounds.min[axis] = std::max(bounds.min[axis], limit.min[axis]);
            bounds.max[axis] = std::min(bounds.max[axis], limit.max[axis]);
        }
        // Heights are rounded up to a cell. With the cells just above round heights, agents stand on the floor.
        bounds.min.y = (std::floor(bounds.min.y / kCellHeight) - 1) * kCellHeight + 0.001f;
        // Where the lowest point is 0, min.y is now -0.049. Cells then end at 0.001, 0.051 and so
        // on, so a floor at 0 is rounded up by just 0.001.
        bounds.max.y += kCellHeight;
        Check(glm::all(glm::lessThan(bounds.Size(), Vec3(kLargestSide))), "is too large: give it a size");
        return solids;
    }

    // The cells from `first` up to but not including `last`.
    void CreateField(rcHeightfield& field, glm::ivec2 first, glm::ivec2 last) {
        // Offset by whole cells and with the same lowest height, so a shell's spans fit the main
        // field without conversion.
        const Vec3 min = bounds.min + Vec3(first.x, 0, first.y) * kCell;
        const Vec3 max = bounds.min + Vec3(last.x * kCell, bounds.Size().y, last.y * kCell);
        Check(rcCreateHeightfield(&context, field, last.x - first.x, last.y - first.y, &min.x, &max.x, kCell,
                                  kCellHeight),
              "is too large: give it a size");
    }

    glm::ivec2 CellAt(Vec3 point) const {
        // Clamped first, so a solid that sticks out of the bounds gets a border cell. The cast
        // then rounds down: 1.3 from the edge is 6.5 cells, hence cell 6.
        const Vec3 inside = (glm::clamp(point, bounds.min, bounds.max) - bounds.min) / kCell;
        return {inside.x, inside.z};
    }

    Owned<rcCompactHeightfield> FindGround() {
        const std::vector<Volume> solids = ChooseSolidsAndBounds();
        rcHeightfield field;
        CreateField(field, {0, 0}, CellAt(bounds.max) + 1);
        for (const Volume& solid : solids) AddSolid(field, solid);
        // Lets agents step onto low things, up to the climb. The headroom filter follows, so
        // ground allowed here is still dropped under a low ceiling.
        rcFilterLowHangingWalkableObstacles(&context, climb, field);
        rcFilterWalkableLowHeightSpans(&context, headroom, field);

        Owned<rcCompactHeightfield> ground(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
        // A radius of 0.5 is 2.5 cells and becomes 3. The small deduction keeps an exact multiple
        // such as 0.6 from growing to 4 through rounding errors.
        const int clearance = static_cast<int>(std::ceil(surface.agentRadius / kCell - 0.01f));
        Check(rcBuildCompactHeightfield(&context, headroom, climb, field, *ground) &&
                  rcErodeWalkableArea(&context, clearance, *ground),
              "is too intricate to bake");
        return ground;
    }

    // Its faces alone would leave it hollow, with a floor inside. So they are drawn apart, and each column filled.
    void AddSolid(rcHeightfield& field, const Volume& solid) {
        const glm::ivec2 first = CellAt(solid.Enclosure().min);
        rcHeightfield shell;
        CreateField(shell, first, CellAt(solid.Enclosure().max) + 1);
        DrawFaces(shell, solid);

        // Boxes and cylinders are convex, so one span from the lowest to the highest drawn cell is
        // the whole solid in that column.
        for (int cell = 0; cell < shell.width * shell.height; ++cell) {
            const rcSpan* lowest = shell.spans[cell];
            if (!lowest) continue;
            const rcSpan* highest = lowest;
            while (highest->next) highest = highest->next;
            // Cells are stored row by row: with a width of 10, cell 23 is column 3 of row 2. Where
            // the tops of overlapping solids differ by no more than the climb, the walkable area
            // wins.
            rcAddSpan(&context, field, first.x + cell % shell.width, first.y + cell / shell.width, lowest->smin,
                      highest->smax, highest->area, climb);
        }
    }

    void DrawFaces(rcHeightfield& shell, const Volume& solid) {
        // The upward part of a unit normal: 1 on level ground, 0 on a wall, about 0.707 at 45
        // degrees. The small deduction lets a slope of exactly the limit pass.
        const float leastRise = std::cos(glm::radians(surface.slopeLimit)) - 1e-3f;
        const auto draw = [&](Vec3 a, Vec3 b, Vec3 c) {
            // Relies on the winding: normals point outwards, so an underside has a negative y and
            // is not walkable.
            const bool level = Normalize(glm::cross(b - a, c - a)).y >= leastRise;
            rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, level ? RC_WALKABLE_AREA : RC_NULL_AREA, shell, climb);
        };
        const std::vector<Vec3> top = Rim(solid, 1);
        const std::vector<Vec3> bottom = Rim(solid, -1);
        for (std::size_t i = 0; i < top.size(); ++i) {
            const std::size_t next = (i + 1) % top.size();
            draw(top[i], bottom[i], bottom[next]);
            draw(top[i], bottom[next], top[next]);
            // The caps are fans around corner 0, and a triangle that has it twice would be empty.
            // A box gets two triangles per cap.
            if (i == 0 || next == 0) continue;
            draw(top[0], top[i], top[next]);
            draw(bottom[0], bottom[next], bottom[i]);
        }
    }

    // Areas count down from Recast's own id for plain ground.
    unsigned char AreaId(const std::string& name) {
        if (name == NavMeshArea::kNotWalkable) return RC_NULL_AREA;
        const std::size_t index = std::ranges::find(areas, name) - areas.begin();
        if (index == areas.size()) areas.push_back(name);
        Check(areas.size() <= kMostAreas, "has too many area names");
        // Plain ground has index 0 and id 63, the next name 62. With 16 names the lowest is 48,
        // clear of the null area.
        return RC_WALKABLE_AREA - index;
    }

    void MarkAreas(rcCompactHeightfield& ground) {
        // Where boxes overlap, the later one wins, except that a hole stays a hole: Recast does
        // not mark null ground again.
        for (const Ref<NavMeshArea>& area : surface.Self().GetComponentsInChildren<NavMeshArea>()) {
            const Object& object = area->Self();
            const Volume box{Volume::Kind::Box, object.ToWorld(area->center),
                             glm::abs(area->size * object.Scale()) / 2.f, object.Rotation()};
            const std::vector<Vec3> rim = Rim(box, 1);
            // Only the box's outline seen from above counts, between two heights. Ground is
            // rounded up by as much as a cell, so the extra cell includes ground level with the
            // top.
            rcMarkConvexPolyArea(&context, &rim[0].x, rim.size(), box.Enclosure().min.y,
                                 box.Enclosure().max.y + kCellHeight, AreaId(area->area), ground);
        }
    }

    void Store(rcPolyMesh& polygons, rcPolyMeshDetail& heights, dtNavMesh& mesh) const {
        // Undoes AreaId: an id of 62 is index 1 and gets flag 2, so bit n stands for areas[n].
        for (int i = 0; i < polygons.npolys; ++i) polygons.flags[i] = 1 << (RC_WALKABLE_AREA - polygons.areas[i]);
        // Recast lifts these by a cell, which would make agents bob.
        for (int i = 0; i < heights.nverts; ++i) heights.verts[3 * i + 1] -= kCellHeight;

        dtNavMeshCreateParams tile{.verts = polygons.verts,
                                   .vertCount = polygons.nverts,
                                   .polys = polygons.polys,
                                   .polyFlags = polygons.flags,
                                   .polyAreas = polygons.areas,
                                   .polyCount = polygons.npolys,
                                   .nvp = polygons.nvp,
                                   .detailMeshes = heights.meshes,
                                   .detailVerts = heights.verts,
                                   .detailVertsCount = heights.nverts,
                                   .detailTris = heights.tris,
                                   .detailTriCount = heights.ntris,
                                   .walkableHeight = surface.agentHeight,
                                   .walkableRadius = surface.agentRadius,
                                   .walkableClimb = surface.stepHeight,
                                   .cs = kCell,
                                   .ch = kCellHeight,
                                   .buildBvTree = true};
        rcVcopy(tile.bmin, polygons.bmin);
        rcVcopy(tile.bmax, polygons.bmax);
        unsigned char* data = nullptr;
        int size = 0;
        // The data is a copy, so the Recast meshes may go afterwards. DT_TILE_FREE_DATA makes the
        // mesh its owner.
        Check(dtCreateNavMeshData(&tile, &data, &size) && dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA)),
              "is too intricate to bake");
    }

    const NavMeshSurface& surface;
    const int headroom;  // in cells
    const int climb;
    rcContext context{false};
    Bounds bounds;
    std::vector<std::string> areas{std::string(NavMeshArea::kWalkable)};
};

}  // namespace

std::vector<std::string> Bake(const NavMeshSurface& surface, dtNavMesh& mesh) {
    return Baker(surface).Fill(mesh);
}

}  // namespace platform::navigation
