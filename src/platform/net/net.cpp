/*
 * Adds the two component types for start positions to the caller's type table.
 */
#include "platform/net/net.h"

#include "platform/engine/prefab.h"
#include "platform/net/session/start_positions.h"

namespace platform::net {

void RegisterComponents(ComponentTypes& types) {
    types.Add<NetworkStartPosition>();
    types.Add<CustomSpawnPoints>();
}

}  // namespace platform::net
