/*
 * Builds triangle meshes for forms and lends them out by shared pointer. MeshLibrary reduces a
 * geometry to a standard form plus a scale. A Mesh tessellates that form once for its bounds, then
 * again for a level of detail when AtFineness first asks for it. That step fills OpenGL buffers,
 * so it needs a current context.
 */
#include "platform/device/world/mesh.h"

#include <GLES3/gl3.h>

#include "platform/device/world/tessellation.h"

namespace platform::device {
namespace {

// Each level is twice as fine as the one before.
constexpr int kCoarsestExponent = 2;

}  // namespace

Mesh::Mesh(Geometry geometry) : standard(std::move(geometry)) {
    const MeshData sample = Tessellate(standard, glm::length(standard.size) / 200);
    // An empty form keeps zero bounds, and Build then falls back on a least radius.
    if (sample.vertices.empty()) return;
    Vec3 least = sample.vertices.front().position, most = least;
    for (const MeshVertex& vertex : sample.vertices) {
        least = glm::min(least, vertex.position);
        most = glm::max(most, vertex.position);
    }
    centre = (least + most) / 2.f;
    halfSize = (most - least) / 2.f;
    for (const MeshVertex& vertex : sample.vertices) radius = std::max(radius, glm::distance(centre, vertex.position));
}

const Mesh::Level& Mesh::AtFineness(float fineness) {
    const bool flatSided = standard.form == Form::Plane || standard.form == Form::Mesh ||
                           (standard.form == Form::Box && standard.round <= 0);
    // Fineness 100 gives ilogb 6, exponent 7 and level 5, which Build makes with a tolerance of
    // radius / 128. Beyond 2048 the last level, 9, has to do.
    const int exponent = std::ilogb(std::clamp(fineness, 1.f, 1e6f)) + 1;
    const int level = flatSided ? 0 : std::clamp(exponent - kCoarsestExponent, 0, kLevelCount - 1);
    if (!levels[level]) levels[level] = Build(level);
    return *levels[level];
}

std::unique_ptr<Mesh::Level> Mesh::Build(int level) const {
    const MeshData data = Tessellate(standard, std::ldexp(std::max(radius, 1e-4f), -level - kCoarsestExponent));
    auto built = std::make_unique<Level>();
    built->indexCount = static_cast<int>(data.indices.size());
    // The vertex array records the index buffer and the attribute sources, so it is bound first
    // and let go at the end.
    glBindVertexArray(built->array);
    glBindBuffer(GL_ARRAY_BUFFER, built->vertices);
    glBufferData(GL_ARRAY_BUFFER, std::span(data.vertices).size_bytes(), data.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, built->indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(data.indices).size_bytes(), data.indices.data(), GL_STATIC_DRAW);
    gl::FloatAttribute(0, 3, sizeof(MeshVertex), offsetof(MeshVertex, position));
    gl::FloatAttribute(1, 3, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    glBindVertexArray(0);
    return built;
}

ScaledMesh MeshLibrary::Get(const Geometry& geometry) {
    if (meshes.size() >= tidyAt) {
        // A use count of 1 means that only the library still holds the mesh. If 100 of 256
        // survive, the next sweep waits for 356.
        std::erase_if(meshes, [](const auto& entry) { return entry.second.use_count() == 1; });
        tidyAt = meshes.size() + 256;
    }
    auto [standard, scale] = Standardise(geometry);
    std::shared_ptr<Mesh>& mesh = meshes[standard];
    if (!mesh) mesh = std::make_shared<Mesh>(std::move(standard));
    return {mesh, scale};
}

std::size_t MeshLibrary::Hash::operator()(const Geometry& geometry) const {
    std::size_t hash = static_cast<std::size_t>(geometry.form);
    const auto mix = [&](Vec3 values) {
        for (float value : {values.x, values.y, values.z}) hash = hash * 31 + std::hash<float>()(value);
    };
    mix(geometry.size);
    mix({geometry.slice, geometry.arc});
    for (Vec2 point : geometry.points) mix({point, 0});
    for (Vec3 point : geometry.path) mix(point);
    return hash;
}

}  // namespace platform::device
