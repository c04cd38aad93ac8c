// A pass over the whole of a camera's picture once the world is drawn, such as a sweep that spreads over the ground.
#pragma once

#include <array>
#include <map>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/describe.h"

namespace platform::engine {

class Camera;

// On the main camera's object. Its shader, "shaders/<shader>.glsl", is drawn as one quad over the window and is given
// the picture as "_MainTex", the picture's depth as "_CameraDepthTexture" when the camera keeps it (`depthTexture`),
// "_NearFar", "_CameraPos" and, at each corner of the quad, the ray from the eye to the far plane (ViewRays): the eye
// plus the ray times the depth's share of the far distance is where a pixel lies in the world. The floats and vectors
// go to the uniforms of their names, and those that the shader lacks are ignored.
class ImageEffect : public Component {
public:
    std::string shader;
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Vec4, std::less<>> vectors;

    void SetFloat(std::string_view name, float value) { floats.insert_or_assign(std::string(name), value); }
    void SetVector(std::string_view name, Vec4 value) { vectors.insert_or_assign(std::string(name), value); }

    // Bottom left, bottom right, top right and top left of a perspective camera's view of that width over height.
    // Each reaches the far plane: its part along the camera's forward is the far distance.
    static std::array<Vec3, 4> ViewRays(const Camera& camera, float aspect);
};
BOOST_DESCRIBE_STRUCT(ImageEffect, (), (shader, floats, vectors))

}  // namespace platform::engine
