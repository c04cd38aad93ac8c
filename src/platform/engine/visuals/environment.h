// The sky, the haze and the light of a place.
#pragma once

#include <optional>

#include "platform/engine/visuals/visual.h"

namespace platform::engine {

// The defaults are the sunny day that a world without an Environment gets.
struct Weather {
    Color skyTop = Color::Hex(0x45ADFF);
    Color skyBottom = Color::Hex(0xD6F5FF);   // at the horizon and below it
    Color fog = Color::Hex(0xCCEDFF, 0.42f);  // its alpha is how much it hides at the far end
    Vec2 fogRange{26, 125};
    Color light;              // multiplies everything lit, for dusk and night
    std::optional<Vec3> sun;  // toward the sun; when left out, over the camera's left shoulder
    float shadowRange = 40;   // how far ahead of the camera shadows reach; 0 for none
    // A backdrop of rays in place of the sky, from this colour at the centre through skyBottom to skyTop.
    std::optional<Color> sunburst;
    Vec2 sunburstCentre{0.5f};  // in the viewport
};
BOOST_DESCRIBE_STRUCT(Weather, (),
                      (skyTop, skyBottom, fog, fogRange, light, sun, shadowRange, sunburst, sunburstCentre))

// The one enabled last holds. A Stage without one has a clear background.
class Environment : public Visual, public Weather {
public:
    // Null when that stage (or, for null, the main world) has none.
    static const Environment* Of(const Stage* stage);

protected:
    void OnEnable() override;

private:
    unsigned enabledAt = 0;
};
BOOST_DESCRIBE_STRUCT(Environment, (Weather), ())

}  // namespace platform::engine
