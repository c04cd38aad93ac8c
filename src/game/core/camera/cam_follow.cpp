/*
 * Passes the followed mark from the old character, if there is one, to the new; clearing comes
 * first, so handing over to the same character leaves it marked.
 */
#include "game/core/camera/cam_follow.h"

#include "game/core/players/base_player_controller.h"

namespace game::core {

void ICamFollow::HandOver(Ref<Object>& target, Object& newTarget) {
    if (target) target->Require<BasePlayerController>().SetFollowingCharacter(false);
    target = newTarget;
    newTarget.Require<BasePlayerController>().SetFollowingCharacter(true);
}

}  // namespace game::core
