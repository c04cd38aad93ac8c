// The cameras that follow one character. They stand still while it is absent.
#pragma once

#include "game/core/camera/cam_follow.h"

namespace game::core {

class FollowCamera : public Component, public ICamFollow {
public:
    Ref<Object> target;
    float followSpeed = 20;  // units a second at most
    bool startFollow = true;

    // Ends any shake, and tells the old and the new character.
    void SetSpectatingCharacter(const Ref<Object>& newTarget, bool forceSetPos) override;

protected:
    // Where the camera belongs for a character at `position`.
    virtual Vec3 Aim(Vec3 position) const = 0;
    virtual void OnNewTarget(bool forceSetPos) = 0;

private:
    // Late, so that it sees where the character has ended up in this frame.
    void OnLateUpdate() override;
};
BOOST_DESCRIBE_STRUCT(FollowCamera, (), (target, followSpeed, startFollow))

// Rides along z.
class CameraFollow : public FollowCamera {
public:
    float posY = 0;
    float posZOffset = 0;
    float minZ = -1000;
    float maxZ = 1000;

    // Where a map preview should leave the camera.
    Vec3 GetPreviewEndPosition() const;

protected:
    Vec3 Aim(Vec3 position) const override;
    void OnNewTarget(bool forceSetPos) override;
    virtual Vec3 PreviewEnd(Vec3 position) const { return {0, posY, position.z + posZOffset}; }
};

// Keeps its offset along x and z.
class CameraFollowHorizontal : public CameraFollow {
public:
    Vec3 posOffset{0};

protected:
    Vec3 Aim(Vec3 position) const override { return Vec3(position.x, posY, position.z) + posOffset; }
    void OnNewTarget(bool forceSetPos) override;
    Vec3 PreviewEnd(Vec3 position) const override { return Flat(position + posOffset) + kUp * Position().y; }
};

// Crosses its own range as the character crosses the field. It always glides to a new target.
class TopDownCameraFollow : public FollowCamera {
public:
    Vec3 camPosOffset{0};  // x is not used
    float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
    float mapSizeX = 1, mapSizeZ = 1;  // centred on the origin
    bool isFixedY = false;

protected:
    Vec3 Aim(Vec3 position) const override;
    void OnNewTarget(bool) override { _cachedY = target->Position().y + camPosOffset.y; }

private:
    float _cachedY = 0;
};
BOOST_DESCRIBE_STRUCT(TopDownCameraFollow, (FollowCamera),
                      (camPosOffset, minX, maxX, minZ, maxZ, mapSizeX, mapSizeZ, isFixedY))

}  // namespace game::core
