// The camera of the races: it follows one character from behind, and changes its offset and tilt along the track.
#pragma once

#include "game/core/camera/cam_follow.h"
#include "game/foundation/singleton.h"
#include "platform/engine/curve.h"

namespace game::modes {

class MonsterCameraFollower : public FastSingleton<MonsterCameraFollower>, public ICamFollow {
public:
    // From the camera to the character, and degrees of downward tilt, at the two ends of the track.
    Vec3 startOffset{0};
    Vec3 endOffset{0};
    float startRotation = 0;
    float endRotation = 0;
    float mapLength = 110;            // along +z, from the origin
    Curve lerpCurve{{0, 0}, {1, 1}};  // from the share of the track covered to the share of that change
    float followSpeed = 20;           // units a second at most
    float _minY = 0;
    bool hasStartFollow = false;  // the map preview sets it

    void SetSpectatingCharacter(const Ref<Object>& newTarget, bool forceSetPos) override;
    // Zero while it follows nobody.
    Vec3 GetCamFollowPos() const { return _target ? _target->Position() - _offset : Vec3(0); }

protected:
    void OnCreate() override;

private:
    void OnLateUpdate() override;
    void PlaceAt(Vec3 position) const;

    Ref<Object> _target;
    Vec3 _offset{0};
};

}  // namespace game::modes
