// Ribbons that face the camera, and the soft dark spot that stands something on the ground.
#pragma once

#include <optional>

#include "platform/engine/visuals/visual.h"

namespace platform::engine {

class Line : public Visual {
public:
    std::vector<Vec3> points;
    bool worldSpace = false;
    Vec2 width{0.1f};  // at its start and its end
    Color color;
    std::optional<Color> endColor;
    float crackle = 0;  // how far it jumps about, like lightning

protected:
    void OnEnable() override;
};
BOOST_DESCRIBE_STRUCT(Line, (), (points, worldSpace, width, color, endColor, crackle))

// Marks where its object has been, narrowing and fading toward the tail.
class Trail : public Visual {
public:
    float seconds = 0.3f;
    float width = 0.3f;
    Color color;

    void Clear() { drawState.reset(); }

protected:
    void OnEnable() override;
};
BOOST_DESCRIBE_STRUCT(Trail, (), (seconds, width, color))

class ContactBlob : public Visual {
public:
    float radius = 0.6f;
    float opacity = 0.3f;
    // The world height at which it lies, shrinking as its object rises. When left out, it is at its object.
    std::optional<float> ground;

protected:
    void OnEnable() override;
};
BOOST_DESCRIBE_STRUCT(ContactBlob, (), (radius, opacity, ground))

}  // namespace platform::engine
