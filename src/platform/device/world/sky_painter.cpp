/*
 * Fills the view with a sky gradient or a turning sunburst, as the weather asks, by drawing a
 * single triangle.
 */
#include "platform/device/world/sky_painter.h"

#include <GLES3/gl3.h>

#include "platform/engine/time.h"

namespace platform::device {

void SkyPainter::Paint(const View& view) const {
    constexpr double kSecondsARay = 6;
    const Weather& weather = view.weather;
    const gl::Program& shader = weather.sunburst ? sunburst : sky;
    shader.Use();
    shader.Set("top", Vec3(weather.skyTop.ToVec4()));
    shader.Set("bottom", Vec3(weather.skyBottom.ToVec4()));
    if (weather.sunburst) {
        shader.Set("glow", Vec3(weather.sunburst->ToVec4()));
        shader.Set("centre", weather.sunburstCentre * 2.f - 1.f);
        // Only the proportions count here: 1600 by 1200 gives 0.8 and 0.6.
        shader.Set("halfView", glm::normalize(Vec2(view.size)));
        // The remainder is taken in double, before the narrowing, so a long running time costs no
        // smoothness. After 15 seconds it is 0.5.
        shader.Set("turn", static_cast<float>(std::fmod(Time::Now() / kSecondsARay, 1)));
    } else {
        shader.Set("halfView", Vec2(view.size) / 2.f / view.zoom);
        shader.Set("up", glm::conjugate(view.facing) * kUp);
    }
    glBindVertexArray(noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

}  // namespace platform::device
