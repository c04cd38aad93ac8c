/*
 * Plays the intro if the match is still in its preview, then moves the play camera from the
 * timeline camera's place to its own and reports ready.
 */
#include "game/modes/bomb/cut_the_wire/bomb_map_preview_controller.h"

#include "platform/engine/tween.h"

namespace game::modes::cut_the_wire {

Routine BombMapPreviewController::IEMapPreview() {
    // One who is caught up into a running match has no time for it.
    if (GlobalGameManager::GameController()->Phase() == MatchPhase::Preview) {
        npcAnimator->SetTrigger("CutScene");
        timelineObj->Require<Animator>().Play("Intro");
        co_await Seconds(timeCutScene);
        npcAnimator->Play("Idle");
    }
    const Object& virtualCam = timelineObj->Find("VirtualCam");
    const Vec3 position = virtualCam.Position();
    const Quat rotation = virtualCam.Rotation();
    timelineObj->Hide();
    co_await IEMoveCameraToTarget(position, rotation);

    // Asked again, because the match may have left the preview during the waits above.
    if (GlobalGameManager::GameController()->Phase() == MatchPhase::Preview) shieldHolder->Show();
    ReportReady(0.5f);
}

Routine BombMapPreviewController::IEMoveCameraToTarget(Vec3 fromPosition, Quat fromRotation) {
    // The play camera's authored pose is captured here, before place(0) moves it away, and serves
    // as the goal. At progress 1 the camera is back where it was authored.
    const auto place = [=, this, position = playCamera->Position(), rotation = playCamera->Rotation()](float progress) {
        playCamera->SetPosition(Lerp(fromPosition, position, progress));
        playCamera->SetRotation(Lerp(fromRotation, rotation, progress));
    };
    place(0);
    co_await Tween(*this, 0.f, 1.f, place, {.seconds = timeMove, .ease = Ease::InOutSine});
}

}  // namespace game::modes::cut_the_wire
