/*
 * Adjusts the transform smoother on the same object: one component changes its send rate, the
 * other disables it on pause and enables it again after resuming.
 */
#include "game/core/players/smoother_controls.h"

namespace game::core {

void InGameSmoothSyncTurning::SetSendRate(int rate) {
    const Ref<TransformSmoother> smoother = GetComponent<TransformSmoother>();
    if (!smoother) return;
    smoother->ForceSend();
    smoother->sendRate = static_cast<float>(rate);
}

void SmoothSyncProcessOnPause::OnPause(bool paused) {
    const auto smoothSync = GetComponent<TransformSmoother>();
    if (!smoothSync || !smoothSync->HasAuthority()) return;
    // A new pause within the second's wait must cancel the pending call, or the smoother would
    // come back on while paused.
    resuming.Stop();
    if (paused) {
        smoothSync->SetEnabled(false);
    } else {
        resuming = Invoke(1, [smoothSync] { smoothSync->SetEnabled(true); });
    }
}

}  // namespace game::core
