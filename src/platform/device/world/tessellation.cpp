/*
 * Splits a geometry into a standard size and a scale, and builds triangles for the standard one.
 * Builder chooses a recipe by form: most make a flat outline and sweep it into a grid of vertices,
 * while polygons also get lids from Triangulate. AddGrid passes its triangles through AddTriangle,
 * which settles the winding from the normals, so the recipes need correct normals but not a
 * certain order of rows or columns. Sizes are expected to come from Standardise, whose limits keep
 * several recipes from folding over themselves.
 */
#include "platform/device/world/tessellation.h"

#include <glm/gtc/constants.hpp>

#include "platform/device/world/curves.h"

namespace platform::device {
namespace {

constexpr float kQuarterTurn = glm::half_pi<float>();
constexpr float kFullTurn = glm::two_pi<float>();
constexpr int kFewestSides = 5;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Ear clipping of an anticlockwise polygon. What is left of one that crosses itself stays open.
std::vector<std::array<int, 3>> Triangulate(const std::vector<Vec2>& polygon) {
    std::vector<int> left(polygon.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::array<int, 3>> triangles;
    // Misses counts the corners refused in a row. Once it reaches the number left, a whole round
    // has found no ear and the loop gives up instead of running forever.
    for (std::size_t i = 0, misses = 0; left.size() >= 3 && misses < left.size(); i = (i + 1) % left.size()) {
        const std::array ear{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
        const Vec2 a = polygon[ear[0]], b = polygon[ear[1]], c = polygon[ear[2]];
        const auto isInside = [&](int other) {
            const Vec2 p = polygon[other];
            // Points are compared by position, so the ear's own corners and duplicates of them do
            // not block it.
            return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                   Cross(a - c, p - c) >= 0;
        };
        const float area = Cross(b - a, c - b);
        // A corner that bends inward is refused, and so is one with another point inside it. A
        // nearly straight corner is clipped without the inside test, so that points in a line
        // cannot stall the loop; AddTriangle later drops triangles without area.
        if (area < -1e-9f || (area > 1e-9f && std::ranges::any_of(left, isInside))) {
            ++misses;
            continue;
        }
        triangles.push_back(ear);
        // The next corner slides into this place and the loop's step then skips it, which spreads
        // the ears around. A square gives (3, 0, 1) and then (1, 2, 3).
        left.erase(left.begin() + i);
        misses = 0;
    }
    return triangles;
}

std::vector<Vec2> Scaled(std::vector<Vec2> points, Vec2 scale) {
    for (Vec2& point : points) point *= scale;
    return points;
}

// Good for one mesh. It refers to the geometry without copying it, so the geometry must outlive
// the builder.
class Builder {
public:
    Builder(const Geometry& geometry, float tolerance)
        : shape(geometry), half(geometry.size / 2.f), tolerance(tolerance) {}

    // Callable only on an expiring builder, because it moves the mesh out.
    MeshData Build() && {
        switch (shape.form) {
            case Form::Sphere:
                Revolve(SphereProfile());
                break;
            case Form::Capsule:
                Revolve(CapsuleProfile());
                break;
            case Form::Cylinder:
            case Form::Cone:
                Revolve(CylinderProfile());
                break;
            case Form::Disc:
                // Runs from the rim to the hole, facing up. With no hole the inner row falls
                // together at the centre, and half of the triangles have no area and are dropped.
                Revolve({{{half.x, 0}, {0, 1}}, {{half.x * shape.hole, 0}, {0, 1}}});
                break;
            case Form::Lathe:
                Revolve(LatheProfile());
                break;
            case Form::Torus:
                AddTorus();
                break;
            case Form::Box:
                AddBox();
                break;
            case Form::Plane:
                AddFace(kUp, 0);
                break;
            case Form::Polygon:
                AddPolygon();
                break;
            case Form::Star:
                AddStar();
                break;
            case Form::Tube:
                AddTube(Spline(shape.path, false, tolerance), shape.radius);
                break;
            case Form::Mesh:
                AddLooseTriangles();
                break;
        }
        return std::move(mesh);
    }

private:
    std::uint32_t Add(MeshVertex vertex) {
        mesh.vertices.push_back(vertex);
        return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
    }

    // Winds it to agree with its normals, and drops one that has no area.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const MeshVertex &va = mesh.vertices[a], &vb = mesh.vertices[b], &vc = mesh.vertices[c];
        const Vec3 ab = vb.position - va.position, ac = vc.position - va.position;
        const Vec3 face = glm::cross(ab, ac);
        // The limit grows with the square of the sides, so a triangle is dropped for being thin
        // and not for being small. Two equal corners give 0 on one side of the comparison and are
        // dropped as well.
        if (glm::length(face) <= 1e-5f * std::max(glm::dot(ab, ab), glm::dot(ac, ac))) return;
        if (glm::dot(face, va.normal + vb.normal + vc.normal) < 0) std::swap(b, c);
        mesh.indices.insert(mesh.indices.end(), {a, b, c});
    }

    // A sheet of rows by columns of vertices.
    template <class VertexAt>
    void AddGrid(int rows, int columns, VertexAt vertexAt) {
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const std::uint32_t here = Add(vertexAt(row, column));
                if (row == 0 || column == 0) continue;
                // Vertices lie row by row, so the one a row back is `columns` earlier. With 3
                // columns, vertex 4 completes (0, 1, 4) and (0, 4, 3).
                AddTriangle(here - columns - 1, here - columns, here);
                AddTriangle(here - columns - 1, here, here - 1);
            }
        }
    }

    void AddBackFaces() {
        // Taken before anything is added, so that only the front is copied.
        const auto front = static_cast<std::uint32_t>(mesh.vertices.size());
        for (std::uint32_t i = 0; i < front; ++i) Add({mesh.vertices[i].position, -mesh.vertices[i].normal});
        // Walking backwards turns each triangle around: (0, 1, 2) with 10 front vertices adds (12,
        // 11, 10).
        for (std::size_t i = mesh.indices.size(); i-- > 0;) mesh.indices.push_back(mesh.indices[i] + front);
    }

    float Sweep() const { return glm::radians(std::clamp(shape.arc, 0.f, 360.f)); }
    int Sides(float radius) const { return std::max(kFewestSides, ArcSteps(radius, kFullTurn, tolerance)); }

    void Revolve(const Outline& profile) {
        float widest = 0;
        for (const OutlinePoint& point : profile) widest = std::max(widest, point.position.x);
        // The sides shrink with the arc: 32 for a full turn make 8 for 90 degrees. Taking off 0.01
        // keeps a rounding error just above 8 from becoming 9.
        const int sides = std::max(2, static_cast<int>(std::ceil(Sides(widest) * Sweep() / kFullTurn - 0.01f)));
        // The extra column closes the sweep; on a full turn it lies on the first one.
        AddGrid(std::ssize(profile), sides + 1, [&](int row, int side) {
            // The sweep is centred on +z, so an arc of 90 degrees runs from -45 to 45.
            const float angle = Sweep() * (static_cast<float>(side) / sides - 0.5f);
            const auto turned = [&](Vec2 flat) {
                return Vec3(flat.x * std::sin(angle), flat.y, flat.x * std::cos(angle));
            };
            return MeshVertex{turned(profile[row].position), turned(profile[row].normal)};
        });
        // An open sweep shows its inside, which needs faces of its own. A disc has no inside, so
        // it gets them only when hollow.
        if (shape.hollow || (shape.arc < 360 && shape.form != Form::Disc)) AddBackFaces();
    }

    Outline SphereProfile() const {
        // The slice is a share of the height, mapped to -1..1: a slice from 0.5 to 1 gives angles
        // from 0 to a quarter turn, the upper half.
        const Vec2 heights = glm::clamp(shape.slice, 0.f, 1.f) * 2.f - 1.f;
        Outline profile;
        AddArc(profile, {0, 0}, half.x, std::asin(heights.x), std::asin(heights.y), tolerance);
        if (shape.hollow) return profile;
        // Copied, since the insertions below move the points. Each cut is closed by a flat lid
        // that repeats the rim with a vertical normal, which keeps the edge sharp.
        const Vec2 bottom = profile.front().position, top = profile.back().position;
        if (heights.x > -1) profile.insert(profile.begin(), {{{0, bottom.y}, {0, -1}}, {bottom, {0, -1}}});
        if (heights.y < 1) profile.insert(profile.end(), {{top, {0, 1}}, {{0, top.y}, {0, 1}}});
        return profile;
    }

    Outline CapsuleProfile() const {
        Outline profile;
        // Two quarter arcs suffice, because the grid joins the end of the first to the start of
        // the second and so makes the straight wall. At a size of 1 by 3 their centres lie at -1
        // and 1.
        AddArc(profile, {0, half.x - half.y}, half.x, -kQuarterTurn, 0, tolerance);
        AddArc(profile, {0, half.y - half.x}, half.x, 0, kQuarterTurn, tolerance);
        return profile;
    }

    Outline CylinderProfile() const {
        const Vec2 bottom(half.x, -half.y), top(shape.form == Form::Cone ? 0 : half.x * shape.top, half.y);
        if (shape.hollow) return Trace(std::array{bottom, top}, {}, tolerance);
        // Multiplies x alone, moving a point in to the hole's rim, or onto the axis when there is
        // no hole.
        const Vec2 inward(shape.hole, 1);
        const bool ring = shape.hole > 0;
        Outline profile = Trace(std::array{bottom * inward, bottom, top, top * inward},
                                {.closed = ring, .round = shape.round}, tolerance);
        // Revolve does not join its last row to its first, so a ring has to repeat its first
        // point.
        if (ring && !profile.empty()) profile.push_back(profile.front());
        if (top.x == 0 && shape.round > tolerance && !profile.empty()) RoundOffTip(profile);
        return profile;
    }

    void RoundOffTip(Outline& profile) const {
        const auto [tip, normal] = profile.back();
        profile.pop_back();
        const float radius = std::min(shape.round, half.x / 2);
        // A centre this far below the tip puts the slanted side exactly one radius away, so the
        // arc starts where it touches the side. With a radius of 0.06 and a normal of (0.8, 0.6)
        // that is 0.1.
        AddArc(profile, tip - Vec2(0, radius / normal.y), radius, std::atan2(normal.y, normal.x), kQuarterTurn,
               tolerance);
    }

    Outline LatheProfile() const {
        std::vector<Vec2> points = Scaled(shape.points, Vec2(shape.size));
        // Puts the lower end first, as in the other profiles.
        if (points.size() > 1 && points.front().y > points.back().y) std::ranges::reverse(points);
        return Trace(points, {.smooth = shape.smooth, .round = shape.round}, tolerance);
    }

    void AddTorus() {
        // Half of x is the outer radius and half of y the tube's own, so this is the radius of the
        // tube's middle line: 0.5 - 0.1 = 0.4.
        const float ring = half.x - half.y;
        if (shape.arc >= 360) {
            Outline profile;
            AddArc(profile, {ring, 0}, half.y, 0, kFullTurn, tolerance);
            return Revolve(profile);
        }
        Outline bend;
        // Centred on a quarter turn, which the path below maps to +z, the same middle that Revolve
        // uses. An open torus becomes a tube with rounded ends.
        AddArc(bend, {0, 0}, ring, kQuarterTurn - Sweep() / 2, kQuarterTurn + Sweep() / 2, tolerance / 2);
        std::vector<Vec3> path;
        for (const OutlinePoint& point : bend) path.emplace_back(point.position.x, 0, point.position.y);
        AddTube(path, Vec2(half.y));
    }

    void AddTube(const std::vector<Vec3>& path, Vec2 radii) {
        struct Ring {
            Vec3 centre;
            Quat facing;
            float radius;
            Vec2 lean;  // of the normal: outward and along
        };
        if (path.size() < 2) return;
        // Length along the path up to each point, so that the radius changes evenly with distance,
        // however the points are spaced.
        std::vector<float> covered{0};
        for (std::size_t i = 1; i < path.size(); ++i)
            covered.push_back(covered.back() + glm::distance(path[i - 1], path[i]));

        std::vector<Ring> rings;
        Vec3 up = kUp;
        for (std::size_t i = 0; i < path.size(); ++i) {
            const Quat facing = LookRotation(path[std::min(i + 1, path.size() - 1)] - path[i == 0 ? 0 : i - 1], up);
            // Carrying the up direction from ring to ring keeps the tube from twisting suddenly
            // where the path turns.
            up = facing * kUp;
            const float radius = glm::mix(radii.x, radii.y, InverseLerp(0, covered.back(), covered[i]));
            const bool first = i == 0, last = i + 1 == path.size();
            Outline cap;
            // Each end gets several rings with the same centre whose normals lean from backward to
            // outward, or from outward to forward. Together they form a half ball.
            if (first || last) AddArc(cap, {}, radius, first ? -kQuarterTurn : 0, first ? 0 : kQuarterTurn, tolerance);
            if (cap.empty()) cap.push_back({{}, {1, 0}});
            for (const OutlinePoint& point : cap) rings.push_back({path[i], facing, radius, point.normal});
        }

        const int sides = ArcSteps(std::max(radii.x, radii.y), kFullTurn, tolerance);
        AddGrid(std::ssize(rings), sides + 1, [&](int row, int side) {
            const Ring& ring = rings[row];
            const float angle = kFullTurn * side / sides;
            const Vec3 normal = ring.facing * Vec3(Vec2(std::cos(angle), std::sin(angle)) * ring.lean.x, ring.lean.y);
            // The lean also shrinks and shifts the ring: with a radius of 0.1, a lean of (0.6,
            // 0.8) gives a ring of radius 0.06 set 0.08 along the path.
            return MeshVertex{ring.centre + normal * ring.radius, normal};
        });
    }

    void AddFace(Vec3 normal, float distance) {
        // Shifting the components of an axis gives the two other axes: up yields x and z. This
        // holds only for normals along an axis.
        const Vec3 across(normal.y, normal.z, normal.x), along(normal.z, normal.x, normal.y);
        AddGrid(2, 2, [&](int row, int column) {
            return MeshVertex{(normal * distance + across * (row * 2.f - 1) + along * (column * 2.f - 1)) * half,
                              normal};
        });
    }

    // A sphere whose eight parts are pulled out to the corners.
    void AddBox() {
        const float round = std::min({shape.round, half.x, half.y, half.z});
        // Rounding finer than the tolerance would not show, so six flat faces do.
        if (round <= tolerance) {
            for (Vec3 normal : {kRight, kUp, kForward, -kRight, -kUp, -kForward}) AddFace(normal, 1);
            return;
        }
        const int steps = ArcSteps(round, kQuarterTurn, tolerance), perQuarter = steps + 1;
        const Vec3 inner = half - round;
        const auto vertexAt = [&](int row, int column) {
            // Each eighth has its own rows and columns, so the middle directions occur twice with
            // different corners, and the grid between them makes the flat sides. The last column
            // wraps to quarter 0 and closes the strip.
            const int upper = row / perQuarter, quarter = column / perQuarter % 4;
            const float rise = kQuarterTurn * (upper - 1 + static_cast<float>(row % perQuarter) / steps);
            const float turn = kQuarterTurn * (quarter + static_cast<float>(column % perQuarter) / steps);
            const Vec3 normal(std::cos(rise) * std::sin(turn), std::sin(rise), std::cos(rise) * std::cos(turn));
            const Vec3 corner(quarter < 2 ? 1 : -1, upper ? 1 : -1, quarter % 3 == 0 ? 1 : -1);
            return MeshVertex{corner * inner + normal * round, normal};
        };
        AddGrid(2 * perQuarter, 4 * perQuarter + 1, vertexAt);
        // On the first and last row the normals are vertical, so each quarter shrinks to one
        // point. These four points become a flat lid, taken in the order 0, 1, 3, 2 that a grid
        // needs.
        for (int lid : {0, 2 * perQuarter - 1}) {
            AddGrid(2, 2, [&](int row, int column) { return vertexAt(lid, (row ? 3 - column : column) * perQuarter); });
        }
    }

    void AddPolygon() {
        std::vector<Vec2> points = Scaled(shape.points, Vec2(shape.size));
        float area = 0;
        // Sums twice the signed area. Below 0 the points run clockwise and are reversed, because
        // Triangulate expects the other direction.
        for (std::size_t i = 0; i < points.size(); ++i) area += Cross(points[i], points[(i + 1) % points.size()]);
        if (area < 0) std::ranges::reverse(points);

        const float bevel = shape.round > tolerance ? std::min(shape.round, half.z) : 0;
        // Corners are rounded a hundredth wider than the bevel asks, so that the lid, set in by
        // the bevel, keeps a tiny arc there: 0.101 - 0.1 leaves 0.001.
        const Outline outline = Trace(
            points, {.closed = true, .smooth = shape.smooth, .round = bevel > 0 ? shape.round * 1.01f : 0}, tolerance);
        if (outline.size() < 3) return;

        // Across the edge: x is how far out of the outline, y is the depth.
        Outline edge{{{0, -half.z}, {1, 0}}, {{0, half.z}, {1, 0}}};
        if (bevel > 0) {
            edge.clear();
            AddArc(edge, {-bevel, bevel - half.z}, bevel, -kQuarterTurn, 0, tolerance);
            AddArc(edge, {-bevel, half.z - bevel}, bevel, 0, kQuarterTurn, tolerance);
        }
        AddGrid(std::ssize(edge), std::ssize(outline) + 1, [&](int row, int column) {
            const auto [position, normal] = outline[column % outline.size()];
            return MeshVertex{{position + normal * edge[row].position.x, edge[row].position.y},
                              {normal * edge[row].normal.x, edge[row].normal.y}};
        });

        std::vector<Vec2> lid;
        for (const auto& [position, normal] : outline) lid.push_back(position - normal * bevel);
        // Neighbours that land on the same spot, as at a sharp corner with two normals, would only
        // add empty triangles.
        lid.erase(std::unique(lid.begin(), lid.end()), lid.end());
        const auto triangles = Triangulate(lid);
        for (float side : {-1.f, 1.f}) {
            // Both lids use the same triangles but their own vertices, since their normals differ
            // from the edge's; AddTriangle turns the winding for one of them.
            const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
            for (Vec2 point : lid) Add({{point, side * half.z}, {0, 0, side}});
            for (const auto& [a, b, c] : triangles) AddTriangle(first + a, first + b, first + c);
        }
    }

    // A sphere whose equator is pulled out to the star's outline.
    void AddStar() {
        constexpr float kTipRadius = 0.05f;
        const int corners = std::clamp(shape.corners, 2, 32);
        const float notch = shape.hole > 0 ? shape.hole : 0.5f;
        std::vector<Vec2> points;
        for (int i = 0; i < corners * 2; ++i) {
            // Starts straight up and alternates tips and notches: 5 corners give 10 points, 36
            // degrees apart.
            const float angle = kQuarterTurn + kFullTurn * i / (corners * 2);
            points.push_back(Vec2(std::cos(angle), std::sin(angle)) * 0.55f * (i % 2 ? notch : 1));
        }
        const Outline outline = Trace(points, {.closed = true, .round = kTipRadius * notch * 2}, tolerance);
        Outline bulge;
        AddArc(bulge, {0, 0}, 1, -kQuarterTurn, kQuarterTurn, tolerance * 4);
        // An even number of rows has none at the equator, where the outline reaches its full
        // width, so one is put in the middle.
        if (bulge.size() % 2 == 0) bulge.insert(bulge.begin() + bulge.size() / 2, {{1, 0}, {1, 0}});
        AddGrid(std::ssize(bulge), std::ssize(outline) + 1, [&](int row, int column) {
            const auto [position, normal] = outline[column % outline.size()];
            const Vec2 lean = bulge[row].position;
            return MeshVertex{{position * lean.x, lean.y / 2},
                              Normalize(Vec3(normal * lean.x, lean.y * 2 * glm::dot(position, normal)))};
        });
    }

    void AddLooseTriangles() {
        for (std::size_t i = 0; i + 2 < shape.triangles.size(); i += 3) {
            const std::span corners(&shape.triangles[i], 3);
            // A triangle that names a point beyond the path is skipped, and one or two indices
            // left over at the end are ignored.
            if (std::ranges::max(corners) >= shape.path.size()) continue;
            const Vec3 a = shape.path[corners[0]], b = shape.path[corners[1]], c = shape.path[corners[2]];
            const Vec3 normal = Normalize(glm::cross(b - a, c - a));
            // Each triangle has three vertices of its own, so it is shaded flat.
            for (Vec3 corner : {a, b, c}) mesh.indices.push_back(Add({corner, normal}));
        }
        AddBackFaces();
    }

    const Geometry& shape;
    Vec3 half;
    float tolerance;
    MeshData mesh;
};

// The size at which a form is built. What has rounded edges keeps its proportions, or they would be stretched.
Vec3 StandardSize(const Geometry& geometry) {
    // The lower limit keeps Standardise from dividing by 0. Signs are dropped here and return in
    // the scale: a width of -2 gives a standard 2 and a scale of -1.
    const Vec3 size = glm::max(glm::abs(geometry.size), 1e-4f);
    switch (geometry.form) {
        case Form::Capsule:
            return {size.x, std::max(size.x, size.y), size.x};
        case Form::Torus:
            // The tube is at most half as thick as the ring is wide, so the hole can close but not
            // overlap.
            return {size.x, std::min(size.y, size.x / 2), size.x};
        case Form::Cylinder:
        case Form::Cone:
        case Form::Lathe:
            // Depth follows width, so that the form is round when built; a size of (2, 1, 4)
            // becomes (2, 1, 2) with a scale of 2 along z.
            return {size.x, size.y, size.x};
        case Form::Polygon:
            return size;
        case Form::Box:
            return geometry.round > 0 ? size : Vec3(1);
        default:
            return Vec3(1);
    }
}

}  // namespace

ScaledGeometry Standardise(const Geometry& geometry) {
    ScaledGeometry result{geometry, {}};
    result.standard.size = StandardSize(geometry);
    result.scale = geometry.size / result.standard.size;
    // A flat form has no height to stretch, and a height of 0 would lose its normal.
    if (geometry.form == Form::Plane || geometry.form == Form::Disc) result.scale.y = 1;
    return result;
}

MeshData Tessellate(const Geometry& standard, float tolerance) {
    return Builder(standard, tolerance).Build();
}

}  // namespace platform::device
