/*
 * Asks NetworkServer whether a server is active, warning if not, and which connection sent the
 * command being handled.
 */
#include "platform/net/replication/network_behaviour.h"

#include "platform/net/net.h"

namespace platform::net {

bool RequireServer(std::string_view signature) {
    if (NetworkServer::Active()) return true;
    Log::Warning("[Server] function '{}' called when server was not active", signature);
    return false;
}

NetworkConnection& NetworkBehaviour::Sender() const {
    return *NetworkServer::Instance().sender;
}

}  // namespace platform::net
