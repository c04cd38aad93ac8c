// Draws contact blobs, lines and trails as unlit, see-through triangles.
#pragma once

#include <span>
#include <vector>

#include "platform/device/world/looks.h"
#include "platform/device/world/view.h"

namespace platform::device {

class StrokePainter {
public:
    explicit StrokePainter(Looks& looks);

    // Notes where the trails' objects are.
    void Advance();
    void PaintBlobs(const View& view);
    void PaintRibbons(const View& view);

private:
    struct Vertex {
        Vec3 position;
        Vec4 color;
    };
    // A point on a ribbon's middle line; the width is the full breadth, half of it to either side.
    struct Knot {
        Vec3 position;
        float width;
        Vec4 color;
    };

    void AddLines(const View& view);
    void AddTrails(const View& view);
    void AddRibbon(std::span<const Knot> knots, Vec3 eye);
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    void Flush(const View& view);

    // Held by reference, so it has to outlive the painter.
    Looks& looks;
    gl::Program shader{"stroke"};
    gl::VertexArray array;
    gl::Buffer buffer;
    // Collects triangles, three vertices each, until Flush draws and clears them. Both paints
    // share it, so each must end with a Flush.
    std::vector<Vertex> vertices;
};

}  // namespace platform::device
