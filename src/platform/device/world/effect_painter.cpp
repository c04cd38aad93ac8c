/*
 * Covers the bound target with a picture, run through the effect's shader or, if that does not
 * build, through a plain one. Programs are built on first use and kept by shader name. Paint puts
 * the picture on texture unit 0 and the depth on unit 1, and the sampler uniforms must match.
 */
#include "platform/device/world/effect_painter.h"

#include <GLES3/gl3.h>

#include "platform/engine/log.h"
#include "platform/engine/time.h"
#include "platform/engine/visuals/camera.h"

namespace platform::device {

const gl::Program* EffectPainter::ProgramFor(const std::string& shader) {
    auto found = programs.find(shader);
    if (found == programs.end()) {
        std::optional<gl::Program> built;
        try {
            built.emplace(shader);
        } catch (const std::exception& error) {
            Log::Error("The image effect \"{}\" does not build: {}", shader, error.what());
        }
        // A failure is stored as an empty entry, so the shader is not built and logged again at
        // every call.
        found = programs.emplace(shader, std::move(built)).first;
    }
    return found->second ? &*found->second : nullptr;
}

void EffectPainter::Paint(const ImageEffect& effect, const Camera& camera, float aspect, unsigned picture,
                          unsigned depth) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, depth);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, picture);

    const gl::Program* program = ProgramFor(effect.shader);
    if (!program) {
        plain.Use();
        plain.Set("picture", 0);
    } else {
        program->Use();
        program->Set("_MainTex", 0);
        program->Set("_CameraDepthTexture", 1);
        program->Set("_NearFar", Vec2(camera.nearClip, camera.farClip));
        program->Set("_CameraPos", camera.Position());
        program->Set("_Time", static_cast<float>(Time::Now()));
        const std::array<Vec3, 4> rays = ImageEffect::ViewRays(camera, aspect);
        for (std::size_t corner = 0; corner < rays.size(); ++corner) {
            program->Set(fmt::format("_FrustumCorners[{}]", corner).c_str(), rays[corner]);
        }
        // Set last, so an effect's own value replaces a built-in one of the same name.
        for (const auto& [name, value] : effect.floats) program->Set(name.c_str(), value);
        for (const auto& [name, value] : effect.vectors) program->Set(name.c_str(), value);
    }
    // No buffers feed these six vertices, so the vertex shader must place the two triangles
    // itself.
    glBindVertexArray(noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glBindVertexArray(0);
    // Frees the depth texture from its unit, so that later passes can draw into it without it
    // still being bound for reading.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace platform::device
