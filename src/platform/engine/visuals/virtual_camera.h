// Places for the camera to be, and the brain that moves a camera from one to the next.
#pragma once

#include "platform/engine/curve.h"
#include "platform/engine/visuals/visual.h"

namespace platform::engine {

class Camera;

// Where a camera would stand: at its object, or at `offset` from what it follows, looking at that. Nothing is drawn
// through it; a CameraBrain takes the camera there.
class VirtualCamera : public Visual {
public:
    // The running one of the highest priority; of equals, the one enabled last. Absent when there is none.
    static Ref<VirtualCamera> Live();

    int priority = 0;
    float fieldOfView = 60;
    Vec3 offset{0, 10, -8};  // along the world's axes, from what it follows
    // Set at run time, for instance to the local player's character. While it is absent, the object's pose counts.
    Ref<Object> follow;

    Vec3 AimPosition() const;
    Quat AimRotation() const;

protected:
    void OnEnable() override;

private:
    unsigned enabledAt = 0;
};
BOOST_DESCRIBE_STRUCT(VirtualCamera, (), (priority, fieldOfView, offset))

// On a Camera's object. After the updates it puts the camera where the live virtual camera aims; when another takes
// over, it glides from where the camera is to the new one over `blend` seconds. The first one it finds, it cuts to.
class CameraBrain : public Component {
public:
    float blend = 1;  // seconds; 0 cuts
    Ease ease = Ease::InOutSine;

    // The virtual camera that it follows or is gliding to.
    const Ref<VirtualCamera>& Following() const { return live; }
    bool IsBlending() const { return blendLeft > 0; }

private:
    void OnLateUpdate() override;

    Ref<VirtualCamera> live;
    float blendLeft = 0;
    Vec3 fromPosition{0};
    Quat fromRotation = kNoRotation;
    float fromFieldOfView = 60;
};
BOOST_DESCRIBE_STRUCT(CameraBrain, (), (blend, ease))

}  // namespace platform::engine
