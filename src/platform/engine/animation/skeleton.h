// The objects that an animator drives, each with the pose it was authored in.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/engine/animation/clip_set.h"
#include "platform/engine/object.h"

namespace platform::engine {

class Skeleton {
public:
    // Finds the set's bones below `root`. An object that was bound before keeps its authored pose.
    void Bind(Object& root, const ClipSet& set);
    // Takes the pose as it stands for the one that the next clip blends from.
    void HoldPose();
    // `weight` runs from the held pose at 0 to the clip's at 1.
    void Pose(const Clip& clip, float phase, float weight);
    void ShowAndHide(const Clip& clip, float phase);

private:
    // Relative to the authored pose.
    struct Offset {
        Vec3 position{0};
        Quat rotation = kNoRotation;
        Vec3 scale{1};
    };

    struct Bone {
        void Apply(const Offset& offset);

        Ref<Object> object;
        Offset rest;
        Offset held;
        Offset shown;
        bool restsActive = true;
        bool switched = false;  // a clip decides its active flag

        // What the tracks say in this frame: position, Euler angles and scale.
        std::array<Vec3, 3> sample{};
        float sampledActive = Track::kUnset;
    };

    int Adopt(Object& object);

    std::vector<Bone> bones;
    std::vector<int> places;   // in `bones` for each bone of the set, or -1 when the object lacks it
    bool anySwitched = false;  // of the bones, as the last walk left them
};

}  // namespace platform::engine
