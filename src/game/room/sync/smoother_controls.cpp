/*
 * Adjusts the transform smoother from outside: its send rate, and its rest while the app is
 * paused.
 */
#include "game/room/sync/smoother_controls.h"

namespace game::room {

void InGameSmoothSyncTurning::SetSendRate(int rate) {
    const Ref<TransformSmoother> smoother = GetComponent<TransformSmoother>();
    if (!smoother) return;
    smoother->ForceSend();
    smoother->sendRate = static_cast<float>(rate);
}

void SmoothSyncProcessOnPause::OnCreate() {
    smoothSync = Self().Require<TransformSmoother>();
    playerController = Self().Require<IPausablePlayer>();
}

void SmoothSyncProcessOnPause::OnPause(bool paused) {
    if (!smoothSync->HasAuthority()) return;
    playerController->ProcessWhenOnApplicationPause(paused);
    // Pausing again within the second after a return must cancel the pending restart, or the
    // smoother would switch on in the middle of the pause.
    resuming.Stop();
    if (paused) {
        smoothSync->SetEnabled(false);
    } else {
        resuming = Invoke(1, [this] { smoothSync->SetEnabled(true); });
    }
}

}  // namespace game::room
