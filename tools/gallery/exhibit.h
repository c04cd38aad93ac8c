// One prefab set up to be looked at.
#pragma once

#include <optional>
#include <string>

#include "platform/engine/json.h"
#include "platform/engine/visuals/camera.h"

namespace gallery {

using namespace platform;

struct Staging {
    Json parameters;
    std::string state;  // of its animator
    bool bare = false;  // no lawn under it

    // The camera circles what it frames, unless it is given a place.
    std::optional<float> yaw, pitch;
    float zoom = 1;
    std::optional<Vec3> eye, target;
    std::optional<float> fieldOfView;
};

// Builds the subject below `room`, with a camera and a lawn unless it brings its own camera.
Camera& Exhibit(Object& room, const std::string& subject, const Staging& staging, float aspect);

// Seconds that the staging's animator state lasts.
float StateLength(const std::string& subject, const Staging& staging);

}  // namespace gallery
