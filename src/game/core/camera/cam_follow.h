// A camera that can be told whom to follow.
#pragma once

#include "game/prelude.h"

namespace game::core {

struct ICamFollow {
    virtual ~ICamFollow() = default;
    // With `forceSetPos` it jumps there instead of gliding.
    virtual void SetSpectatingCharacter(const Ref<Object>& newTarget, bool forceSetPos) = 0;

protected:
    // Makes `newTarget` the `target`, and tells the old and the new character.
    static void HandOver(Ref<Object>& target, Object& newTarget);
};

}  // namespace game::core
