// What a networked component needs.
#pragma once

#include "platform/net/replication/relay.h"
#include "platform/net/replication/remote_calls.h"
#include "platform/net/replication/synced.h"
#include "platform/net/session/network_client.h"
#include "platform/net/session/network_server.h"

namespace platform::net {

// NetworkStartPosition and CustomSpawnPoints.
void RegisterComponents(ComponentTypes& types);

}  // namespace platform::net
