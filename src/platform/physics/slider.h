// One move of a collider among the solids around it. The object itself stays put until Commit.
#pragma once

#include "platform/physics/space.h"

namespace platform::physics {

class Slider {
public:
    // The gap it leaves, so that the next move starts clear of what this one touched.
    static constexpr float kSkin = 0.01f;

    struct Hit {
        PlacedCollider obstacle;
        Gap gap;
    };

    // It will get no further than `reach` from where it is.
    Slider(Collider& collider, float reach);

    // Gets it out of whatever it is in.
    void PushOut();
    // Goes as far along `motion` as it can, and tells what stopped it.
    std::optional<Hit> Advance(Vec3 motion);
    // Goes on along what it meets. Surfaces whose normal rises less than `leastRise` lift it no more than a wall would.
    void Slide(Vec3 motion, float leastRise = 0);
    void Commit() const { object->Translate(offset); }

    float Bottom() const { return startBounds.min.y + offset.y; }

    Vec3 offset{0};
    std::vector<Hit> hits;  // of PushOut and Slide, in order

private:
    Bounds Reach() const { return {startBounds.min + offset - kSkin, startBounds.max + offset + kSkin}; }

    Object* object;
    Volume start;
    Bounds startBounds;
    std::vector<PlacedCollider> obstacles;
};

}  // namespace platform::physics
