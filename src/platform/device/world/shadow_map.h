// The depth of the world as the sun sees it.
#pragma once

#include "platform/device/world/draw_list.h"

namespace platform::device {

class ShadowMap {
public:
    explicit ShadowMap(int side);

    // The box round what the view sees within its shadow range; none when that is 0.
    std::optional<ShadowBox> Fit(const View& view) const;
    // Makes it what is drawn to, and empties it.
    void Begin() const;

    unsigned Texture() const { return depth; }
    int Side() const { return side; }

private:
    int side;
    gl::Texture depth;
    gl::Framebuffer framebuffer;
};

}  // namespace platform::device
