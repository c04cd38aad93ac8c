// Forms on the graphics device, each at as many levels of detail as have been asked for.
#pragma once

#include <array>
#include <memory>
#include <unordered_map>

#include "platform/device/gl.h"
#include "platform/engine/visuals/geometry.h"

namespace platform::device {

class Mesh {
public:
    // Its vertex array holds the position as attribute 0 and the normal as 1.
    struct Level {
        gl::VertexArray array;
        gl::Buffer vertices, indices;
        int indexCount = 0;
    };

    explicit Mesh(Geometry standard);

    // The coarsest level that strays by no more than 1 / `fineness` of the radius.
    const Level& AtFineness(float fineness);

    // Its bounds.
    Vec3 Centre() const { return centre; }
    Vec3 HalfSize() const { return halfSize; }
    float Radius() const { return radius; }

private:
    static constexpr int kLevelCount = 10;

    std::unique_ptr<Level> Build(int level) const;

    Geometry standard;
    Vec3 centre{0};
    Vec3 halfSize{0};
    float radius = 0;
    std::array<std::unique_ptr<Level>, kLevelCount> levels;
};

struct ScaledMesh {
    std::shared_ptr<Mesh> mesh;
    Vec3 scale{1};
};

// Lets equal forms share one mesh for as long as any of them uses it.
class MeshLibrary {
public:
    ScaledMesh Get(const Geometry& geometry);

private:
    struct Hash {
        std::size_t operator()(const Geometry& geometry) const;
    };

    std::unordered_map<Geometry, std::shared_ptr<Mesh>, Hash> meshes;
    std::size_t tidyAt = 256;
};

}  // namespace platform::device
