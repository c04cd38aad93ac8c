// Where agents can walk, and the components that shape it.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/describe.h"

namespace platform::navigation {

class BakedMesh;

// Put one on the arena. The mesh is baked when it is first needed, from the solid colliders then enabled on and below
// this object. What has a Rigidbody, a CharacterController, an agent or an obstacle is left out, with all below it.
class NavMeshSurface : public Component {
public:
    float agentRadius = 0.5f;
    float agentHeight = 2;
    float stepHeight = 0.4f;
    float slopeLimit = 45;  // degrees
    // A box around this object, along the world's axes, to which the mesh is cut. Baking costs time and memory by the
    // area, so give one when the floor is much larger than the playing field.
    Vec3 center{0};
    std::optional<Vec3> size;
    BOOST_DESCRIBE_CLASS(NavMeshSurface, (), (agentRadius, agentHeight, stepHeight, slopeLimit, center, size), (), ())

    // Absent, after one fault, when it cannot be baked.
    const std::shared_ptr<const BakedMesh>& Mesh();

private:
    void OnEnable() override;

    std::shared_ptr<const BakedMesh> mesh;
    bool baked = false;
};

// Names the ground inside an upright box. It must be below the surface's object.
class NavMeshArea : public Component {
public:
    // The ground that no area names.
    static constexpr std::string_view kWalkable = "Walkable";
    // Cuts a hole instead.
    static constexpr std::string_view kNotWalkable = "Not Walkable";

    std::string area{kNotWalkable};
    Vec3 center{0};
    Vec3 size{1};
    BOOST_DESCRIBE_CLASS(NavMeshArea, (), (area, center, size), (), ())
};

// While it is enabled, agents walk round it. It may move, and does not change the mesh.
class NavMeshObstacle : public Component {
public:
    float radius = 0.5f;
    BOOST_DESCRIBE_CLASS(NavMeshObstacle, (), (radius), (), ())

private:
    void OnEnable() override;
};

struct NavMesh {
    // The nearest point of the mesh within `maxDistance`; when `area` is given, the nearest in the area of that name.
    static std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance, std::string_view area = {});
};

// Adds the surface, the area, the obstacle and the agent.
void RegisterComponents(ComponentTypes& types);

}  // namespace platform::navigation
