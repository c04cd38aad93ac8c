/*
 * Glides the camera from start to end over timeMove, then reports ready. The monster version takes
 * its end point from the follower, may skip the glide, and in both cases lets the follower start
 * afterwards.
 */
#include "game/modes/shared/map_previews.h"

#include "game/modes/shared/monster_camera_follower.h"

namespace game::modes {

Routine MathGameMapPreviewController::IEMoveCamera() {
    for (float counter = 0; counter < timeMove; co_await NextFrame()) {
        counter += Time::Delta();
        gameCamera->SetPosition(Lerp(startPosition, endPosition, counter / timeMove));
    }
    ReportReady(0);
}

void MonsterGameMapPreviewController::OnCreate() {
    if (hasPreview) gameCamera->SetPosition(startPosition);
}

void MonsterGameMapPreviewController::MapPreviewStart() {
    // Set before the routine starts, which reads it. The follower needs its target by now, or the
    // end point is zero.
    endPosition = MonsterCameraFollower::Instance()->GetCamFollowPos();
    MathGameMapPreviewController::MapPreviewStart();
}

Routine MonsterGameMapPreviewController::IEMoveCamera() {
    if (hasPreview) {
        co_await MathGameMapPreviewController::IEMoveCamera();
    } else {
        ReportReady(0);
    }
    // Only after the glide, or both would move the camera at once.
    MonsterCameraFollower::Instance()->hasStartFollow = true;
}

}  // namespace game::modes
