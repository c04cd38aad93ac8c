/*
 * Enters the decor components in the type table that the caller passes, one line for each type.
 * RegisterComponents calls this before it adds its own types, so a decor type belongs here and not
 * in that list as well. The lines are alphabetical, which makes a missing or doubled type easy to
 * spot.
 */
#include "game/core/decor/components.h"

#include "game/core/decor/bar_process_game.h"
#include "game/core/decor/facing.h"
#include "game/core/decor/fitting.h"
#include "game/core/decor/floating.h"
#include "game/core/decor/spine_animation_controller.h"
#include "game/core/decor/surface_effects.h"
#include "game/core/decor/text_effects.h"
#include "game/core/decor/visibility.h"
#include "game/core/decor/zigzac_movement_path.h"
#include "platform/engine/prefab.h"

namespace game::core {

void RegisterDecor(ComponentTypes& types) {
    types.Add<AnimShader>();
    types.Add<AnimateTiledTexture>();
    types.Add<AutoHideObject>();
    // Its currentGameIndex is a function and not among its described fields, so code has to set
    // it. Until then it reports 0 games and the bar stays empty.
    types.Add<BarProcessGame>();
    types.Add<BlinkForListScript>();
    types.Add<BlinkScript>();
    types.Add<CustomCanvasGridLayoutCenterScaler>();
    types.Add<DisableAllMeshRenderer>();
    types.Add<FloatAbove>();
    types.Add<FloatingIndicator>();
    types.Add<FloatingObject>();
    types.Add<GameObjectFixRotation>();
    types.Add<GameObjectRotateToCamera>();
    types.Add<HidenOtherObjectWhenThisEnable>();
    types.Add<MaskingController>();
    types.Add<MatrixColorFollower>();
    types.Add<MatrixColorPicker>();
    types.Add<RandomRotation>();
    types.Add<SafeAreaAdapter>();
    types.Add<ScoreTextEffect>();
    types.Add<SpanToFill>();
    types.Add<SpineAnimationController>();
    types.Add<TextMeshAppearEffect>();
    types.Add<TextWriterUi>();
    types.Add<UIFixRotation>();
    types.Add<UIRotateToCamera>();
    types.Add<ZigzacMovementPath>();
}

}  // namespace game::core
