/*
 * Collects quads as triangles and draws them in batches, one for each run of the same texture.
 * Transform, alpha, greying and clips are worked into the vertices when a quad is added, so they
 * may change between quads without a Flush. The `toClip` matrix is read only in Flush, so whatever
 * changes it or the render target must flush first. Waiting quads also point into the atlas, and
 * therefore Find and Render flush before they clear it.
 */
#include "platform/device/overlay/brush.h"

#include <GLES3/gl3.h>

namespace platform::device {
namespace {

// From this many square canvas units, sparing a software renderer the texture reads is worth a draw call.
constexpr float kLargeArea = 150'000;
constexpr int kStepsPerCorner = 8;
constexpr Vec3 kDarkestGrey{0.24f, 0.21f, 0.42f};
constexpr Vec3 kLightestGrey{0.9f, 0.89f, 0.97f};

float Side(Vec3 clip, Vec2 point) {
    return clip.x * point.x + clip.y * point.y + clip.z;
}

// Anticlockwise from the bottom left.
std::array<Vec2, 4> Corners(const Area& area) {
    return {area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}};
}

}  // namespace

Shade Shade::Over(const Area& whole, const Area& part) const {
    // Gives a part the colours it would have within the whole: from 25 to 75 of a height of 100,
    // the shade runs from a quarter to three quarters of the way up.
    const auto at = [&](float y) { return Lerp(bottom, top, InverseLerp(whole.min.y, whole.max.y, y)); };
    return {at(part.min.y), at(part.max.y)};
}

Brush::Brush() : plainProgram("overlay"), picturedProgram("overlay", "#define PICTURED\n") {
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // The vertex array remembers this binding, which is why Flush binds only the array buffer
    // anew. It must be made while the vertex array is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    const auto attribute = [](GLuint location, int floats, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    attribute(0, 2, offsetof(Vertex, position));
    attribute(1, 2, offsetof(Vertex, uv));
    attribute(2, 4, offsetof(Vertex, color));
    glBindVertexArray(0);
}

void Brush::Begin(const Mat4& canvasToClip) {
    Flush();
    toClip = canvasToClip;
}

void Brush::Flush() {
    if (batches.empty()) return;
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, std::span(vertices).size_bytes(), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STREAM_DRAW);

    std::size_t offset = 0;
    for (const Batch& batch : batches) {
        const gl::Program& program = batch.texture ? picturedProgram : plainProgram;
        program.Use();
        program.Set("toClip", toClip);
        if (batch.texture) glBindTexture(GL_TEXTURE_2D, batch.texture);
        glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT, reinterpret_cast<void*>(offset));
        offset += batch.indexCount * sizeof(std::uint32_t);
    }
    glBindVertexArray(0);
    vertices.clear();
    indices.clear();
    batches.clear();
}

void Brush::Clip(Vec2 from, Vec2 to) {
    // Keeps what is to the left of the line. The determinant's sign turns the line round under a
    // mirroring transform, so that the same side stays.
    const Vec2 along = toCanvas.linear * (to - from) * glm::sign(glm::determinant(toCanvas.linear));
    const Vec2 inward(-along.y, along.x);
    // Stored in canvas space as a normal and an offset: (0, 5) to (1, 5) gives (0, 1, -5), which
    // is at least 0 where y >= 5. The normal's length doesn't matter, as only signs and ratios are
    // used.
    clips.emplace_back(inward, -glm::dot(inward, toCanvas(from)));
}

void Brush::Clip(const Area& area, float radius) {
    radius = std::min({radius, area.Size().x / 2, area.Size().y / 2});
    const int steps = radius > 0 ? kStepsPerCorner : 1;
    const std::array<Vec2, 4> centers = Corners(area.Inset(radius));
    // Approximates the outline by tangents, anticlockwise from the leftmost point of the bottom
    // left corner. A rounded area takes 32 clips and a sharp one 4, one for each side.
    for (int step = 0; step < 4 * steps; ++step) {
        const float angle = glm::half_pi<float>() * (2 + static_cast<float>(step) / steps);
        const Vec2 outward(std::cos(angle), std::sin(angle));
        const Vec2 touch = centers[step / steps] + outward * radius;
        Clip(touch, touch + Vec2(-outward.y, outward.x) * 100.f);
    }
}

bool Brush::IsClippedAway(const Area& area) const {
    // True only if a single clip has all four corners outside. An area that several clips remove
    // between them still gives false, which costs drawing but loses nothing.
    return std::ranges::any_of(clips, [&](Vec3 clip) {
        return std::ranges::all_of(Corners(area), [&](Vec2 corner) { return Side(clip, toCanvas(corner)) < 0; });
    });
}

const Sprite& Brush::Find(const SpriteKey& key, const std::function<Bitmap()>& make) {
    if (const Sprite* found = atlas.Find(key)) return *found;
    // The limit of 1022 texels, 1024 with the fringe, guarantees that the second Add below finds
    // room in a cleared atlas.
    const Bitmap bitmap = make().Shrunk(Atlas::kLargestSprite);
    if (const Sprite* added = atlas.Add(key, bitmap)) return *added;

    // Whatever is still in use comes back as it is drawn.
    Flush();
    atlas.Clear();
    // Tells a Render in progress that the room it is drawing into may have been given to another
    // sprite.
    spoiled |= rendering;
    return *atlas.Add(key, bitmap);
}

const Sprite* Brush::Render(const SpriteKey& key, Pixels size, const std::function<void()>& draw) {
    if (const Sprite* found = atlas.Find(key)) return found;
    if (size.x > Atlas::kLargestSprite || size.y > Atlas::kLargestSprite) return nullptr;
    // Waiting quads belong to the current target and matrix, and to the atlas as it is before a
    // Clear.
    Flush();
    Pixels corner;
    const Sprite* sprite = atlas.Place(key, size, corner);
    if (!sprite) {
        atlas.Clear();
        sprite = atlas.Place(key, size, corner);
    }

    GLint target = 0;
    std::array<GLint, 4> viewport{};
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    glBindFramebuffer(GL_FRAMEBUFFER, atlasTarget);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, atlas.Texture(), 0);
    const Pixels fringed = size + 2;
    glViewport(corner.x, corner.y, fringed.x, fringed.y);
    // Clearing ignores the viewport, so without the scissor it would wipe every other sprite.
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, fringed.x, fringed.y);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);

    // The texture's rows run down the sprite, as a bitmap's do.
    const Mat4 canvasToClip = std::exchange(toClip, glm::ortho(-1.f, size.x + 1.f, size.y + 1.f, -1.f));
    const ui::Affine canvas = std::exchange(toCanvas, {});
    // Fading and clips stay out of the sprite, since they are applied when it is stamped.
    const float fade = std::exchange(alpha, 1.f);
    std::vector<Vec3> masks = std::exchange(clips, {});
    rendering = true;
    spoiled = false;
    draw();
    // Has to come before the matrix and the framebuffer are put back, or the sprite's quads would
    // land in the caller's target.
    Flush();
    rendering = false;
    toClip = canvasToClip;
    toCanvas = canvas;
    alpha = fade;
    clips = std::move(masks);

    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    if (!spoiled) return sprite;
    // What it holds now may have been drawn over.
    atlas.Clear();
    return nullptr;
}

void Brush::Fill(const Area& area, const Shade& shade) {
    const bool large = area.Size().x * area.Size().y > kLargeArea;
    // A small area samples the atlas's white texel instead of going without a texture, so it can
    // join the batch of the sprites around it.
    Quad(area, {atlas.Plain(), atlas.Plain()}, shade, large ? 0 : atlas.Texture());
}

void Brush::StampFrame(const std::array<Vec2, 4>& stops, const std::array<Vec2, 4>& uvs, const Shade& shade) {
    const auto cell = [](const std::array<Vec2, 4>& lines, int column, int row) {
        return Area{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
    };
    for (int row = 0; row < 3; ++row) {
        const Shade band = shade.Over({stops.front(), stops.back()}, cell(stops, 0, row));
        for (int column = 0; column < 3; ++column) {
            // The centre cell is left to the caller, which may want it hollow or filled without a
            // sprite.
            if (row != 1 || column != 1) Stamp(cell(stops, column, row), cell(uvs, column, row), band);
        }
    }
}

void Brush::Quad(const Area& area, const Area& uv, const Shade& shade, unsigned texture) {
    if (area.IsEmpty()) return;
    const std::array<Vec2, 4> corners = Corners(area);
    const std::array<Vec2, 4> uvs = Corners(uv);
    const Vec4 colors[] = {Premultiplied(shade.bottom), Premultiplied(shade.top)};
    polygon.clear();
    // Corners come bottom pair first, so `i / 2` picks the bottom colour for 0 and 1 and the top
    // one for 2 and 3.
    for (int i = 0; i < 4; ++i) polygon.push_back({toCanvas(corners[i]), uvs[i], colors[i / 2]});
    for (const Vec3 clip : clips) CutPolygon(clip);
    if (polygon.size() >= 3) AddPolygon(texture);
}

Vec4 Brush::Premultiplied(Color color) const {
    Vec3 rgb(color.r, color.g, color.b);
    // The weights add up to 1, so black becomes kDarkestGrey and white kLightestGrey.
    if (greyed) rgb = glm::mix(kDarkestGrey, kLightestGrey, glm::dot(rgb, Vec3(0.3f, 0.55f, 0.15f)));
    return Vec4(rgb, 1) * (Clamp01(color.a) * alpha);
}

void Brush::CutPolygon(Vec3 clip) {
    // Also takes in a polygon that an earlier clip has emptied, which then stays empty.
    if (std::ranges::all_of(polygon, [&](const Vertex& vertex) { return Side(clip, vertex.position) >= 0; })) return;
    scratch.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& a = polygon[i];
        const Vertex& b = polygon[(i + 1) % polygon.size()];
        const float sideA = Side(clip, a.position);
        const float sideB = Side(clip, b.position);
        if (sideA >= 0) scratch.push_back(a);
        if ((sideA >= 0) == (sideB >= 0)) continue;
        // The sides have different signs here, so the divisor can't be 0. Sides of 3 and -1 cut
        // the edge at t = 0.75. Blending the colours in a straight line is right because they are
        // premultiplied.
        const float t = sideA / (sideA - sideB);
        scratch.push_back({Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)});
    }
    polygon.swap(scratch);
}

void Brush::AddPolygon(unsigned texture) {
    // Only the last batch can be extended, as joining an earlier one would change what is drawn
    // over what.
    if (batches.empty() || batches.back().texture != texture) batches.push_back({texture, 0});
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), polygon.begin(), polygon.end());
    // A fan from the first vertex suffices because a rectangle cut by straight lines stays convex:
    // 5 corners give 3 triangles and 9 indices.
    for (std::uint32_t i = 2; i < polygon.size(); ++i) {
        indices.insert(indices.end(), {first, first + i - 1, first + i});
        batches.back().indexCount += 3;
    }
}

}  // namespace platform::device
