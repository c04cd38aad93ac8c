// Where a scene's players appear.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/describe.h"

namespace platform::net {

enum class PlayerSpawnMethod { Random, RoundRobin, Custom_Varo };

// Marks its object as a start position. They are taken in the order of the scene.
class NetworkStartPosition final : public Component {};
BOOST_DESCRIBE_STRUCT(NetworkStartPosition, (), ())

// Overrides the order and the method, as long as the scene has at least one start position.
class CustomSpawnPoints final : public Component {
public:
    static Ref<CustomSpawnPoints> Instance();

    std::vector<Ref<Object>> spawnPoints;
};
BOOST_DESCRIBE_STRUCT(CustomSpawnPoints, (), (spawnPoints))

}  // namespace platform::net
