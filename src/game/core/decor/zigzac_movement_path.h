// The points that a mover of the scene passes, in order.
#pragma once

#include "game/prelude.h"
#include "platform/engine/describe.h"

namespace game::core {

class ZigzacMovementPath : public Component {
public:
    std::vector<Ref<Object>> listPointInPath;
};
BOOST_DESCRIBE_STRUCT(ZigzacMovementPath, (), (listPointInPath))

}  // namespace game::core
