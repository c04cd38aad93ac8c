/*
 * Drops older triggers before setting a new one, and looks up clips, answering null while no clip
 * set is there.
 */
#include "game/core/animation/base_animator_control.h"

namespace game::core {

float BaseAnimatorControl::SetTrigger(std::string_view name) const {
    ClearAllTrigger();
    animator->SetTrigger(name);
    return animator->Length(name);
}

const Clip* BaseAnimatorControl::FindAnimation(std::string_view name) const {
    return animator->clips ? animator->clips->Find(name) : nullptr;
}

}  // namespace game::core
