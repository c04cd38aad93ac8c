// Where a scene's players appear.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/describe.h"

namespace platform::net {

enum class PlayerSpawnMethod { Random, RoundRobin };

// Marks its object as a start position. They are taken in the order of the scene.
class NetworkStartPosition final : public Component {};
BOOST_DESCRIBE_STRUCT(NetworkStartPosition, (), ())

}  // namespace platform::net
