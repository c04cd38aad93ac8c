// A coloured form on an object, and the batch that makes many still ones cheap.
#pragma once

#include <string>

#include "platform/engine/visuals/geometry.h"
#include "platform/engine/visuals/visual.h"

namespace platform::engine {

// How the material's "_Percent" divides a shape between `color` and `color2`.
enum class Gauge { None, Outward, Clockwise, AlongX, AlongY, AlongZ };
BOOST_DESCRIBE_ENUM(Gauge, None, Outward, Clockwise, AlongX, AlongY, AlongZ)

struct Surface {
    Color color;
    float gloss = 0;     // ground 0, skin 0.08, suit 0.3, gold 0.9
    float unlit = 0;     // skin 0.3, eyes 1
    bool shadow = true;  // casts one

    Color color2;
    Vec3 bands{0};   // width of the stripes along each axis: one gives stripes, two give checks
    int wedges = 0;  // stripes around y
    Gauge gauge = Gauge::None;
    std::string picture;  // an SVG file without its ".svg", laid over the colour
};
BOOST_DESCRIBE_STRUCT(Surface, (), (color, gloss, unlit, shadow, color2, bands, wedges, gauge, picture))

// The surface and the offset may be changed at any time. After changing the geometry, call Reshape.
class Shape : public Visual, public Geometry, public Surface {
public:
    Vec3 offset{0};  // of the form's centre from the object, which can thus be a joint

    void Reshape() { drawState.reset(); }
    // Becomes a mesh of flat triangles that are seen from both sides, such as a view cone.
    void SetMesh(std::vector<Vec3> vertices, std::vector<std::uint16_t> indices);

protected:
    void OnEnable() override;
};
BOOST_DESCRIBE_STRUCT(Shape, (Geometry, Surface), (offset))

// Promises that the shapes at and below its object keep their look and their place within it, so they are prepared
// once and culled as one. The whole may move, parts may be shown and hidden, and a Material at or above it still works.
class Batch : public Visual {
public:
    Roster<Shape> shapes;

protected:
    void OnEnable() override;
};
BOOST_DESCRIBE_STRUCT(Batch, (), ())

}  // namespace platform::engine
