/*
 * Shows one skin among several and plays clips by name, restarting a looping clip from the update
 * once it has finished.
 */
#include "game/core/decor/spine_animation_controller.h"

namespace game::core {

void SpineAnimationController::ChangeSkin(std::string_view skin) const {
    const Object& chosen = skins->Find(skin);
    for (Object& look : skins->Children()) look.SetActive(&look == &chosen);
}

void SpineAnimationController::ChangeAnimation(std::string_view animation, bool loop) {
    if (!skeletonGraphic) return Log::Info("Call change animation when not initialized, AnimationState = null");
    // Replaced on every accepted call, so a clip played once also ends the loop of the one before.
    looping = loop ? animation : "";
    skeletonGraphic->Restart(animation);
}

void SpineAnimationController::OnUpdate() {
    if (!looping.empty() && skeletonGraphic->IsFinished()) skeletonGraphic->Restart(looping);
}

}  // namespace game::core
