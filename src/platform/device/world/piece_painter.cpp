/*
 * Uploads the instances of a sorted list and draws them in runs of neighbours that can share a
 * call. PaintDepth and Paint both go through DrawRuns; the first uses one depth shader, the second
 * picks a variant for each run through ShaderFor and sets its uniforms on first use. Only
 * neighbours are merged, so the order of the list decides how many calls are made. Both draw into
 * whatever framebuffer is bound.
 */
#include "platform/device/world/piece_painter.h"

#include <GLES3/gl3.h>
#include <glm/ext/matrix_transform.hpp>

namespace platform::device {
namespace {

constexpr int kFirstInstanceAttribute = 2;
// Three rows and four more vectors make 7, which fill attributes 2 to 8, after the mesh's position
// and normal.
constexpr int kInstanceAttributes = sizeof(Instance) / sizeof(Vec4);
constexpr int kShadowUnit = 1;
// In the order of Pattern.
constexpr const char* kPatternNames[] = {"PLAIN", "STRIPES", "CHECKS", "WEDGES", "GAUGE", "PICTURE"};

bool ShareCall(const DrawList::Item& a, const DrawList::Item& b, bool shaded) {
    const Piece &one = *a.piece, &other = *b.piece;
    if (a.level != b.level || one.mirrored != other.mirrored) return false;
    // Depth needs neither pattern nor picture, so its runs can be longer than the shaded ones.
    return !shaded || (one.pattern == other.pattern && one.picture == other.picture &&
                       one.IsGlossy() == other.IsGlossy() && a.takesShadow == b.takesShadow);
}

void SetLighting(const gl::Program& shader, const View& view) {
    const Weather& weather = view.weather;
    shader.Set("viewProjection", view.viewProjection);
    shader.Set("eye", view.eye);
    shader.Set("sun", view.sun);
    shader.Set("light", Vec3(weather.light.ToVec4()));
    shader.Set("fog", weather.fog.ToVec4());
    // The start of the fog and one over its width: a range of 20 to 60 gives 20 and 0.025.
    shader.Set("fogRamp", Vec2(weather.fogRange.x, 1 / std::max(weather.fogRange.y - weather.fogRange.x, 0.01f)));
}

void SetShadows(const gl::Program& shader, const View& view, const ShadowBox& box, const ShadowMap& map) {
    // Clip space runs from -1 to 1 and texture space from 0 to 1, so this halves first, then adds
    // a half.
    const Mat4 toTexture = glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f));
    shader.Set("shadowMap", kShadowUnit);
    shader.Set("toShadowMap", toTexture * box.viewProjection);
    shader.Set("shadowReach", 1 / view.weather.shadowRange);
    shader.Set("shadowLift", box.texel);
    shader.Set("shadowTexel", 1.f / map.Side());
}

}  // namespace

PiecePainter::PiecePainter(Quality quality, RenderStats& stats)
    : quality(quality), stats(stats), depthShader("shape", "#define DEPTH_ONLY") {}

int PiecePainter::PaintDepth(std::span<const DrawList::Item> items, const Mat4& viewProjection) {
    depthShader.Use();
    depthShader.Set("viewProjection", viewProjection);
    return DrawRuns(items, false, [](const DrawList::Item&) {});
}

int PiecePainter::Paint(std::span<const DrawList::Item> items, const View& view,
                        const std::optional<ShadowBox>& shadows, const ShadowMap& map) {
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, map.Texture());
    // Pictures are bound to unit 0 below, so it must be the active one again.
    glActiveTexture(GL_TEXTURE0);

    std::vector<const gl::Program*> ready;
    const gl::Program* current = nullptr;
    return DrawRuns(items, true, [&](const DrawList::Item& item) {
        const Piece& piece = *item.piece;
        if (piece.picture) glBindTexture(GL_TEXTURE_2D, piece.picture);
        const gl::Program& shader = ShaderFor(piece, item.takesShadow);
        if (std::exchange(current, &shader) != &shader) shader.Use();
        // Uniforms stay with their program, so setting them once per Paint is enough, even when
        // the program comes up again in a later run.
        if (std::ranges::count(ready, &shader) > 0) return;
        ready.push_back(&shader);
        SetLighting(shader, view);
        // An item may take shadows only when a box was passed in.
        if (item.takesShadow) SetShadows(shader, view, *shadows, map);
    });
}

int PiecePainter::DrawRuns(std::span<const DrawList::Item> items, bool shaded,
                           const std::function<void(const DrawList::Item&)>& prepare) {
    if (items.empty()) return 0;
    instances.clear();
    for (const DrawList::Item& item : items) instances.push_back(item.piece->instance);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, std::span(instances).size_bytes(), instances.data(), GL_STREAM_DRAW);

    int triangles = 0;
    for (std::size_t first = 0, end = 0; first < items.size(); first = end) {
        while (end < items.size() && ShareCall(items[first], items[end], shaded)) ++end;
        const DrawList::Item& item = items[first];
        const int count = static_cast<int>(end - first);
        prepare(item);
        // A mirroring matrix reverses the winding of the triangles.
        glFrontFace(item.piece->mirrored ? GL_CCW : GL_CW);
        glBindVertexArray(item.level->array);
        // OpenGL ES 3.0 has no base instance, so the attributes are pointed at the run's first
        // instance instead. They read from instanceBuffer, whose binding is not part of a vertex
        // array and so outlasts the change above.
        for (int i = 0; i < kInstanceAttributes; ++i) {
            gl::FloatAttribute(kFirstInstanceAttribute + i, 4, sizeof(Instance),
                               first * sizeof(Instance) + i * sizeof(Vec4));
            glVertexAttribDivisor(kFirstInstanceAttribute + i, 1);
        }
        glDrawElementsInstanced(GL_TRIANGLES, item.level->indexCount, GL_UNSIGNED_INT, nullptr, count);
        triangles += item.level->indexCount / 3 * count;
        ++stats.drawCalls;
    }
    glBindVertexArray(0);
    return triangles;
}

const gl::Program& PiecePainter::ShaderFor(const Piece& piece, bool shadowed) {
    const std::tuple key(piece.pattern, piece.IsGlossy(), shadowed);
    // A variant is built when first needed. Paint keeps pointers to these programs, which a
    // std::map leaves in place as it grows.
    if (const auto known = shaders.find(key); known != shaders.end()) return known->second;
    std::string defines = fmt::format("#define {}\n", kPatternNames[static_cast<int>(piece.pattern)]);
    if (piece.IsGlossy()) defines += "#define GLOSSY\n";
    if (shadowed) defines += "#define SHADOWS\n";
    if (quality == Quality::High) defines += "#define SOFT_SHADOWS\n";
    return shaders.try_emplace(key, "shape", defines).first->second;
}

}  // namespace platform::device
