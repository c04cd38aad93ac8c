/*
 * Turns ground blobs, polylines and trails into coloured triangles on the CPU and draws each batch
 * in one call. Advance stores timed footprints in each trail's draw state, and PaintRibbons later
 * reads them back. Blobs and ribbons share one vertex list, which Flush uploads and then empties,
 * so each batch starts from nothing. Ribbons are widened at right angles to the sight line, so
 * they are built anew for each view.
 */
#include "platform/device/world/stroke_painter.h"

#include <GLES3/gl3.h>
#include <glm/gtc/constants.hpp>

#include "platform/engine/random.h"
#include "platform/engine/runtime.h"
#include "platform/engine/time.h"
#include "platform/engine/visuals/strokes.h"

namespace platform::device {
namespace {

constexpr Color kBlobColor = Color::Hex(0x5A3A78);
constexpr int kBlobSides = 14;
constexpr float kBlobLift = 0.03f;  // clear of the ground's depth

struct Footprint {
    Vec3 position;
    double time;
};
using Footprints = std::deque<Footprint>;

// Breaks each piece into short ones that jump aside several times a second.
std::vector<Vec3> Crackled(const std::vector<Vec3>& points, float reach) {
    constexpr int kKinks = 9;
    constexpr double kJumpsASecond = 20;
    // The seed changes 20 times a second, so the kinks hold still in between: from 1.00 s until
    // 1.05 s it stays 20.
    RandomStream random(static_cast<std::uint64_t>(Time::Now() * kJumpsASecond));
    std::vector<Vec3> kinked{points.front()};
    for (std::size_t i = 1; i < points.size(); ++i) {
        // Only the inner points jump and the given ones stay in place, so two points become ten:
        // both ends and eight kinks.
        for (int kink = 1; kink < kKinks; ++kink) {
            const Vec3 jump{random.Range(-reach, reach), random.Range(-reach, reach), random.Range(-reach, reach)};
            kinked.push_back(Lerp(points[i - 1], points[i], static_cast<float>(kink) / kKinks) + jump);
        }
        kinked.push_back(points[i]);
    }
    return kinked;
}

}  // namespace

StrokePainter::StrokePainter(Looks& looks) : looks(looks) {
    glBindVertexArray(array);
    // The vertex array remembers the layout but not the array buffer binding, which is why Flush
    // binds the buffer again before uploading.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    gl::FloatAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
    gl::FloatAttribute(1, 4, sizeof(Vertex), offsetof(Vertex, color));
    glBindVertexArray(0);
}

void StrokePainter::Advance() {
    for (const Trail& trail : Service<Roster<Trail>>().All()) {
        // Prints are in order of time, so the old ones are all at the front. An object at rest
        // adds none until its list has run empty.
        Footprints& prints = trail.DrawState<Footprints>();
        while (!prints.empty() && Time::Now() - prints.front().time >= trail.seconds) prints.pop_front();
        if (prints.empty() || prints.back().position != trail.Position())
            prints.push_back({trail.Position(), Time::Now()});
    }
}

void StrokePainter::PaintBlobs(const View& view) {
    for (const ContactBlob& blob : Service<Roster<ContactBlob>>().All()) {
        if (!view.Sees(blob)) continue;
        const Vec3 position = blob.Position();
        // Without a known ground the height counts as 0. Skipping blobs well below the ground also
        // keeps the divisor of the radius near 1 or above; at a height of 4 the radius is halved.
        const float height = position.y - blob.ground.value_or(position.y);
        if (height < -kBlobLift) continue;
        const float radius = blob.radius * std::abs(blob.Self().Scale().x) / (1 + height / 4);
        const Vec3 centre = position + kUp * (kBlobLift - height);
        const Vec4 dark = kBlobColor.WithAlpha(blob.opacity * looks.Of(blob).tint.a).ToVec4();
        const auto at = [&](int side, float reach, float strength) {
            const float angle = glm::two_pi<float>() * side / kBlobSides;
            return Vertex{centre + Vec3(std::sin(angle), 0, std::cos(angle)) * radius * reach,
                          dark * Vec4(1, 1, 1, strength)};
        };
        // A fan fades from full strength to 0.8 at 0.55 of the radius, then a ring of quads fades
        // to nothing at 1.1. The last side ends at a full turn, which closes the circle.
        for (int side = 0; side < kBlobSides; ++side) {
            vertices.insert(vertices.end(), {at(side, 0, 1), at(side, 0.55f, 0.8f), at(side + 1, 0.55f, 0.8f)});
            AddQuad(at(side, 0.55f, 0.8f), at(side, 1.1f, 0), at(side + 1, 1.1f, 0), at(side + 1, 0.55f, 0.8f));
        }
    }
    Flush(view);
}

void StrokePainter::PaintRibbons(const View& view) {
    AddLines(view);
    AddTrails(view);
    Flush(view);
}

void StrokePainter::AddLines(const View& view) {
    for (const Line& line : Service<Roster<Line>>().All()) {
        if (line.points.size() < 2 || !view.Sees(line)) continue;
        const std::vector<Vec3> points = line.crackle > 0 ? Crackled(line.points, line.crackle) : line.points;
        std::vector<Knot> knots;
        for (Vec3 point : points) {
            // The count of knots so far is the index of this point, so three points give 0, 0.5
            // and 1. The check for two points above keeps the divisor from being 0.
            const float along = static_cast<float>(knots.size()) / (points.size() - 1);
            knots.push_back({line.worldSpace ? point : line.Self().ToWorld(point),
                             Lerp(line.width.x, line.width.y, along),
                             looks.Of(line).Paint(Lerp(line.color, line.endColor.value_or(line.color), along))});
        }
        AddRibbon(knots, view.eye);
    }
}

void StrokePainter::AddTrails(const View& view) {
    for (const Trail& trail : Service<Roster<Trail>>().All()) {
        if (!view.Sees(trail)) continue;
        std::vector<Knot> knots;
        for (const Footprint& print : trail.DrawState<Footprints>()) {
            // Runs from 1 for a new print down to 0 at the end of its life: with 2 seconds and an
            // age of 0.5 it is 0.75. Width and alpha both shrink by it.
            const float fresh = InverseLerp(trail.seconds, 0, static_cast<float>(Time::Now() - print.time));
            knots.push_back(
                {print.position, trail.width * fresh, looks.Of(trail).Paint(trail.color) * Vec4(1, 1, 1, fresh)});
        }
        AddRibbon(knots, view.eye);
    }
}

void StrokePainter::AddRibbon(std::span<const Knot> knots, Vec3 eye) {
    const auto edge = [&](std::size_t index, float side) {
        const Knot& knot = knots[index];
        // The direction runs from the knot before to the knot after, so neighbouring quads share
        // their edge at a bend; at the ends the knot stands in for its missing neighbour.
        const Vec3 along =
            knots[std::min(index + 1, knots.size() - 1)].position - knots[index == 0 ? 0 : index - 1].position;
        return Vertex{knot.position + Normalize(glm::cross(along, eye - knot.position)) * knot.width * side,
                      knot.color};
    };
    // Fewer than two knots add nothing.
    for (std::size_t i = 1; i < knots.size(); ++i) {
        AddQuad(edge(i - 1, -0.5f), edge(i - 1, 0.5f), edge(i, 0.5f), edge(i, -0.5f));
    }
}

void StrokePainter::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    vertices.insert(vertices.end(), {a, b, c, a, c, d});
}

void StrokePainter::Flush(const View& view) {
    if (vertices.empty()) return;
    shader.Use();
    shader.Set("viewProjection", view.viewProjection);
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, std::span(vertices).size_bytes(), vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    glBindVertexArray(0);
    vertices.clear();
}

}  // namespace platform::device
