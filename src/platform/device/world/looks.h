// What the materials above a visual do to it in this frame.
#pragma once

#include <unordered_map>

#include "platform/engine/visuals/material.h"
#include "platform/engine/visuals/visual.h"

namespace platform::device {

struct Look {
    // The colour after the material, with straight alpha.
    Vec4 Paint(Color own) const {
        const Vec4 painted = (nearest ? nearest->color.value_or(own) : own).ToVec4() * tint;
        return {glm::mix(Vec3(painted), Vec3(1, 0.12f, 0.16f), redness), painted.a};
    }
    bool IsVisible() const { return tint.a > 0; }

    const Material* nearest = nullptr;
    Vec4 tint{1};
    float redness = 0;
    float percent = 0;
    float slid = 0;  // units that the stripes have travelled
};

class Looks {
public:
    // Moves the blinking and the sliding on.
    void Advance(float seconds);

    const Look& Of(const Visual& visual) {
        const Material* material = visual.UsedMaterial().Get();
        return material ? Of(*material) : plain;
    }
    // Before each frame.
    void Forget() { looks.clear(); }

private:
    // Kept from frame to frame, so that a change of speed causes no jump.
    struct Motion {
        Ref<const Material> material;
        float blinks = 0;
        float slid = 0;
    };

    const Look& Of(const Material& material);

    Look plain;
    std::unordered_map<const Material*, Look> looks;
    std::unordered_map<const Material*, Motion> motions;
};

}  // namespace platform::device
