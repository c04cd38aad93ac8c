// Turns a surface's colliders into a navigation mesh.
#pragma once

#include "platform/navigation/baked_mesh.h"

namespace platform::navigation {

// Fills `mesh`, and answers with the names of its areas. A polygon of the n-th area has the n-th flag.
std::vector<std::string> Bake(const NavMeshSurface& surface, dtNavMesh& mesh);

}  // namespace platform::navigation
