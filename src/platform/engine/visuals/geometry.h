// The forms that everything in the world is modelled from. docs/visuals.md tells which fields each one reads.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/describe.h"
#include "platform/engine/math.h"

namespace platform::engine {

enum class Form { Sphere, Capsule, Box, Cylinder, Cone, Torus, Plane, Disc, Lathe, Polygon, Star, Tube, Mesh };
BOOST_DESCRIBE_ENUM(Form, Sphere, Capsule, Box, Cylinder, Cone, Torus, Plane, Disc, Lathe, Polygon, Star, Tube, Mesh)

struct Geometry {
    Form form = Form::Sphere;
    Vec3 size{1};      // full extents; a factor for the forms that are given by points
    float round = 0;   // radius of the edges
    float top = 1;     // a cylinder's top, as a share of its bottom
    float hole = 0;    // a disc's or a cylinder's hole, or a star's notches, as a share of the radius
    float arc = 360;   // degrees about y, centred on +z
    Vec2 slice{0, 1};  // the part of a sphere's height that is kept, from the bottom
    bool hollow = false;
    bool smooth = false;  // a curve through `points` in place of straight lines
    int corners = 5;
    std::vector<Vec2> points;
    std::vector<Vec3> path;
    Vec2 radius{0.05f};                    // of a tube, at its start and its end
    std::vector<std::uint16_t> triangles;  // of a mesh: three indices into `path` each

    bool operator==(const Geometry&) const = default;
};
BOOST_DESCRIBE_STRUCT(Geometry, (),
                      (form, size, round, top, hole, arc, slice, hollow, smooth, corners, points, path, radius,
                       triangles))

}  // namespace platform::engine
