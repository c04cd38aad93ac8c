/*
 * Enters the match core's components in the type table that it is handed, with the decor types
 * added first by their own function. The list is alphabetical and not by inheritance:
 * FillCountDownClock comes before its base, FillQuadCountdown.
 */
#include "game/core/components.h"

#include "game/core/camera/camera_helpers.h"
#include "game/core/camera/camera_shake.h"
#include "game/core/clocks/fill_clocks.h"
#include "game/core/decor/components.h"
#include "game/core/ghosts/ghost_effect.h"
#include "game/core/pooling/timed_removal.h"
#include "game/foundation/bezier_curve.h"
#include "platform/engine/prefab.h"

namespace game::core {

void RegisterComponents(ComponentTypes& types) {
    RegisterDecor(types);
    types.Add<AutoDestroyCamera>();
    types.Add<BezierCurve>();
    types.Add<CameraShake>();
    types.Add<DestroyObject>();
    // The base's fields are described separately, so both clock types have their own entry.
    types.Add<FillCountDownClock>();
    types.Add<FillQuadCountdown>();
    types.Add<GhostEffect>();
    types.Add<LockCameraXY>();
    types.Add<ParticleDestroyWhenFinish>();
    types.Add<RotateByMouse>();
}

}  // namespace game::core
