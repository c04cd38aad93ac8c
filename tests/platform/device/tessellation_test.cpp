/*
 * Builds meshes from JSON descriptions of solids and compares the volume they enclose with the
 * exact value, once finely and once coarsely divided, then feeds in senseless shapes and checks
 * the indices and positions that come out. The text goes through ParseJson and Standardise, which
 * splits it into a standard shape and a scale. Tessellate sees only the shape, so Volume has to
 * apply the scale itself.
 */
#include "platform/device/world/tessellation.h"

#include <numbers>

#include <gtest/gtest.h>

#include "platform/engine/json_mapping.h"

namespace platform::device {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Right only for a surface that is closed and faces outward everywhere. It is measured from a point off every plane
// of symmetry, so that no missing face goes unnoticed.
float Volume(const MeshData& mesh, Vec3 scale) {
    const auto corner = [&](std::size_t i) { return mesh.vertices[mesh.indices[i]].position * scale + Vec3(3, 4, 5); };
    double volume = 0;
    // Each triangle spans a signed tetrahedron with the origin. On a closed surface the parts
    // outside the solid cancel out and the sum is the volume, while a face turned inwards counts
    // with the wrong sign.
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
    }
    return static_cast<float>(volume);
}

TEST(Tessellation, EverySolidIsClosedAndOfItsSize) {
    // The rounded box of side 3 and radius 1 is a core of 1, six slabs of 1, twelve quarter
    // cylinders that make 3 pi, and eight corners that make one ball of 4 pi / 3. The half torus
    // gains pi / 6 because half balls of radius 0.5 close its two ends.
    const std::pair<const char*, float> solids[] = {
        {R"({"size": [2, 4, 6]})", 8 * kPi},
        {R"({"size": 2, "slice": [0.5, 1]})", 2 * kPi / 3},
        {R"({"form": "Capsule", "size": [2, 5, 2]})", 3 * kPi + 4 * kPi / 3},
        {R"({"form": "Box", "size": [1, 2, 3]})", 6},
        {R"({"form": "Box", "size": 3, "round": 1})", 1 + 6 + 3 * kPi + 4 * kPi / 3},
        {R"({"form": "Cylinder", "size": [2, 3, 4]})", 6 * kPi},
        {R"({"form": "Cylinder", "size": [4, 1, 4], "hole": 0.5})", 3 * kPi},
        {R"({"form": "Cone", "size": [2, 3, 2], "round": 0.01})", kPi},
        {R"({"form": "Torus", "size": [5, 1, 5]})", kPi * kPi},
        {R"({"form": "Torus", "size": [5, 1, 5], "arc": 180})", kPi * kPi / 2 + kPi / 6},
        {R"({"form": "Lathe", "points": [[0, 2], [1, 2], [1, 0], [0, 0]]})", 2 * kPi},
        {R"({"form": "Polygon", "points": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "size": [1, 1, 2]})", 6},
        {R"({"form": "Polygon", "points": [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]], "round": 0.05})", 3},
        {R"({"form": "Tube", "path": [[0, 0, 0], [0, 1, 0], [0, 3, 0]], "radius": 1})", 3 * kPi + 4 * kPi / 3},
    };
    for (const auto& [text, volume] : solids) {
        const auto [standard, scale] = Standardise(ParseJson<Geometry>(text));
        const MeshData fine = Tessellate(standard, 0.0005f);
        EXPECT_NEAR(Volume(fine, scale), volume, volume * 0.015f) << text;
        // Flat faces cut curves short, so the coarse mesh may miss by a quarter where the fine one
        // gets 1.5 percent.
        EXPECT_NEAR(Volume(Tessellate(standard, 0.04f), scale), volume, volume * 0.25f) << text;
    }
}

TEST(Tessellation, NonsenseGivesAHarmlessMesh) {
    for (const char* text : {
             R"({"size": 0})",
             R"({"slice": [2, -1], "arc": -5})",
             R"({"form": "Cone", "size": [0, 1, 0], "round": 9})",
             R"({"form": "Cylinder", "hole": 1, "top": 0, "round": 0.1})",
             R"({"form": "Torus", "size": [1, 9, 1], "arc": 0})",
             R"({"form": "Lathe"})",
             R"({"form": "Polygon", "points": [[0, 0], [1, 1], [1, 0], [0, 1], [0, 1]], "round": 0.1})",
             R"({"form": "Polygon", "points": [[0, 0], [1, 0], [2, 0]], "smooth": true})",
             R"({"form": "Star", "corners": -3})",
             R"({"form": "Tube", "path": [[1, 1, 1], [1, 1, 1], [1, 1, 1]]})",
             R"({"form": "Mesh", "path": [[0, 0, 0]], "triangles": [0, 1, 2, 0]})",
         }) {
        const MeshData mesh = Tessellate(Standardise(ParseJson<Geometry>(text)).standard, 0.01f);
        // An empty mesh passes, since only vertices named by an index are looked at.
        for (std::uint32_t index : mesh.indices) {
            // This has to come before the next check, which reads the vertex.
            ASSERT_LT(index, mesh.vertices.size()) << text;
            ASSERT_TRUE(std::isfinite(glm::length(mesh.vertices[index].position))) << text;
        }
    }
}

}  // namespace
}  // namespace platform::device
