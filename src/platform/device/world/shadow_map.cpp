/*
 * Keeps a depth texture with its framebuffer and works out which box of the world it has to cover.
 * Fit encloses what the view spans up to the shadow range, measured along the sunlight; Begin
 * binds and clears the map for a depth pass. Begin leaves the framebuffer and the viewport
 * changed, so the caller has to set its own afterwards.
 */
#include "platform/device/world/shadow_map.h"

#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>

namespace platform::device {
namespace {

// How far toward the sun something out of view may stand and still cast into it.
constexpr float kCasterReach = 20;

}  // namespace

ShadowMap::ShadowMap(int side) : side(side), depth(gl::MakeTexture({1, 1}, nullptr)) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT32F, side, side, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
    Begin();
}

std::optional<ShadowBox> ShadowMap::Fit(const View& view) const {
    if (view.weather.shadowRange <= 0) return std::nullopt;
    const Quat toSun = glm::conjugate(LookRotation(-view.sun, view.facing * (kForward + kUp)));
    Vec3 least(std::numeric_limits<float>::max()), most = -least;
    for (float distance : {view.camera.nearClip, view.weather.shadowRange}) {
        const Vec2 half = Vec2(view.size) / 2.f / view.PixelsPerUnit(distance);
        for (Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
            const Vec3 point = toSun * (view.eye + view.facing * Vec3(corner * half, distance));
            least = glm::min(least, point);
            most = glm::max(most, point);
        }
    }

    // A steady size and a place on whole texels keep the shadows' edges from crawling as the camera travels.
    const Vec2 extent = glm::ceil(Vec2(most - least) + 0.5f);
    const Vec2 texel = extent / static_cast<float>(side);
    // Rounding down moves the box by less than a texel. The extent has at least half a unit to
    // spare, which makes up for it while a texel is no larger than that.
    const Vec2 from = glm::floor(Vec2(least) / texel) * texel;
    // Depth grows along the light, so pulling the near plane back takes in casters between the sun
    // and the box.
    const Mat4 viewProjection =
        glm::orthoLH_NO(from.x, from.x + extent.x, from.y, from.y + extent.y, least.z - kCasterReach, most.z) *
        glm::mat4_cast(toSun);
    return ShadowBox{viewProjection, Frustum(viewProjection), std::max(texel.x, texel.y)};
}

void ShadowMap::Begin() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, side, side);
    // glClear leaves the depth alone while the depth mask is off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace platform::device
