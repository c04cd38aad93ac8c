// The intro: the professor presents his bomb, and the camera draws back to the players.
#pragma once

#include "game/core/match/base_map_preview_controller.h"
#include "platform/engine/animation/animator.h"

namespace game::modes::cut_the_wire {

class BombMapPreviewController : public BaseMapPreviewController {
public:
    Ref<Animator> npcAnimator;
    Ref<Object> timelineObj;  // with its own camera
    Ref<Object> playCamera;   // authored where it plays
    Ref<Object> shieldHolder;
    float timeCutScene = 2.4f;
    float timeMove = 1.2f;

    void MapPreviewStart() override { StartRoutine(IEMapPreview()); }

private:
    Routine IEMapPreview();
    Routine IEMoveCameraToTarget(Vec3 fromPosition, Quat fromRotation);
};

}  // namespace game::modes::cut_the_wire
