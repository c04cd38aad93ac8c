// Map previews in which the camera glides along a straight line, after which the local player reports ready.
#pragma once

#include "game/core/match/base_map_preview_controller.h"

namespace game::modes {

class MathGameMapPreviewController : public BaseMapPreviewController {
public:
    Ref<Object> gameCamera;  // it is moved, never turned
    Vec3 startPosition{0};
    Vec3 endPosition{0};
    float timeMove = 0;  // seconds

    void MapPreviewStart() override { StartRoutine(IEMoveCamera()); }

protected:
    // A replacement must report ready too, for nothing else does.
    virtual Routine IEMoveCamera();
};

// Ends where the MonsterCameraFollower takes over.
class MonsterGameMapPreviewController : public MathGameMapPreviewController {
public:
    bool hasPreview = true;

    void MapPreviewStart() override;

protected:
    void OnCreate() override;
    Routine IEMoveCamera() override;
};

}  // namespace game::modes
