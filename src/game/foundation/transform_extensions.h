// Shortcuts for an object's children and pose.
#pragma once

#include "game/prelude.h"

namespace game::foundation {

struct TransformExtensions {
    // A copy, so the children may be moved while it is walked.
    static std::vector<Ref<Object>> GetChilds(const Object& object) {
        const auto children = object.Children();
        return {children.begin(), children.end()};
    }

    static float GetPosX(const Object& object) { return object.Position().x; }
    static float GetPosZ(const Object& object) { return object.Position().z; }
    static float GetScaleX(const Object& object) { return object.LocalScale().x; }
    static void SetScaleX(Object& object, float x) { SetScale(object, 0, x); }
    static void SetScaleY(Object& object, float y) { SetScale(object, 1, y); }

private:
    static void SetScale(Object& object, int axis, float value) {
        Vec3 scale = object.LocalScale();
        scale[axis] = value;
        object.SetLocalScale(scale);
    }
};

}  // namespace game::foundation
