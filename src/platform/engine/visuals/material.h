// Named properties that change the look of everything at and below an object.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/describe.h"

namespace platform::engine {

// A visual takes the nearest material. `visible`, `tint` and "_Alpha" also pass through the materials further down.
class Material : public Component {
public:
    // The floats that are drawn. Any other name is only stored.
    static constexpr std::string_view kAlpha = "_Alpha";            // opacity, 1 until it is set
    static constexpr std::string_view kPercent = "_Percent";        // how full a shape's gauge is, from 0 to 1
    static constexpr std::string_view kSlideSpeed = "_SlideSpeed";  // units a second at which stripes travel
    static constexpr std::string_view kRedOpacity = "_RedOpacity";  // how red it blinks, from 0 to 1
    static constexpr std::string_view kSpeed = "_Speed";            // how fast it blinks

    // The material on this very object, added when there is none.
    static Material& Of(Object& object);

    bool visible = true;         // false hides without deactivating, so clips and colliders go on
    std::optional<Color> color;  // "_Color": replaces each shape's own
    Color tint;                  // multiplies it
    std::string picture;         // "_MainTex": replaces each shape's own
    Vec2 pictureScale{1};
    Vec2 pictureOffset{0};
    std::map<std::string, float, std::less<>> floats;

    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

protected:
    void OnCreate() override;
};
BOOST_DESCRIBE_STRUCT(Material, (), (visible, color, tint, picture, pictureScale, pictureOffset, floats))

}  // namespace platform::engine
