/*
 * Gives each field its own bit in its behaviour's change mask, and settles who queues a change and
 * who ignores an update.
 */
#include "platform/net/replication/synced.h"

#include "platform/net/net.h"

namespace platform::net {

SyncedField::SyncedField(NetworkBehaviour& behaviour) : behaviour(behaviour) {
    if (behaviour.fields.size() == 64) throw std::length_error("a behaviour has room for 64 synchronised fields");
    // The third field finds a size of 2 and gets the value 4.
    bit = std::uint64_t{1} << behaviour.fields.size();
    behaviour.fields.push_back(this);
}

bool SyncedField::MarkChanged() {
    if (behaviour.IsServer()) {
        behaviour.changedFields |= bit;
        behaviour.identity->changed = true;
    }
    return NetworkServer::Active() && NetworkClient::Active();
}

bool SyncedField::OwnerKeepsItsCopy() const {
    // Until the spawn arrives, the owner too takes the server's value.
    return keptByOwner && behaviour.identity && behaviour.identity->reachedClient && behaviour.HasAuthority() &&
           !behaviour.IsServer();
}

}  // namespace platform::net
