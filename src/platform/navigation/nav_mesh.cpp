/*
 * Links the components to the crowd: surfaces and obstacles report there when enabled, and
 * position queries go to the mesh of its newest running surface.
 */
#include "platform/navigation/nav_mesh.h"

#include "platform/engine/prefab.h"
#include "platform/navigation/baked_mesh.h"
#include "platform/navigation/crowd.h"

namespace platform::navigation {

const std::shared_ptr<const BakedMesh>& NavMeshSurface::Mesh() {
    // Marked as baked before the attempt, so a failed bake is not repeated each time someone asks,
    // and the mesh stays null.
    if (!std::exchange(baked, true)) Guard("baking", [&] { mesh = std::make_shared<BakedMesh>(*this); });
    return mesh;
}

void NavMeshSurface::OnEnable() {
    Crowd::Instance().Add(*this);
}

void NavMeshObstacle::OnEnable() {
    Crowd::Instance().Add(*this);
}

std::optional<Vec3> NavMesh::SamplePosition(Vec3 point, float maxDistance, std::string_view area) {
    const std::shared_ptr<const BakedMesh> mesh = Crowd::Instance().Mesh();
    const std::optional<Spot> spot = mesh ? mesh->Nearest(point, maxDistance, area) : std::nullopt;
    return spot ? std::optional(spot->position) : std::nullopt;
}

void RegisterComponents(ComponentTypes& types) {
    types.Add<NavMeshSurface>();
    types.Add<NavMeshArea>();
    types.Add<NavMeshObstacle>();
    types.Add<NavMeshAgent>();
}

}  // namespace platform::navigation
