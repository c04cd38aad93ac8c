/*
 * Takes a networked object through a session and packs its synchronised fields. Bind gives it an
 * id and numbers its behaviours, RunDueHooks calls the start hooks whose roles have come, and Stop
 * calls the stop hooks and gives the id back. An id of 0 means not spawned, which the other
 * methods test before they act. WriteFields and ReadFields share one layout, in which behaviours
 * are known only by their index and fields only by their bit.
 */
#include "platform/net/replication/network_identity.h"

#include "platform/net/net.h"
#include "platform/net/replication/replication.h"

namespace platform::net {

void NetworkIdentity::AssignClientAuthority(NetworkConnection& connection) {
    if (RequireServer()) SetOwner(connection);
}

void NetworkIdentity::RemoveClientAuthority() {
    if (RequireServer()) SetOwner(nullptr);
}

// Also true when the asker already owns the object, since SetOwner then changes nothing.
bool NetworkIdentity::TransferAuthority(NetworkConnection& asker) {
    if (!transferable) {
        Log::Warning("Connection {} may not have authority over \"{}\"", asker.connectionId, Self().name);
        return false;
    }
    AssignClientAuthority(asker);
    return true;
}

void NetworkIdentity::SetOwner(const Ref<NetworkConnection>& connection) {
    if (connection == owner) return;
    // The owner is replaced before either SendRole call, so both connections are told with the new
    // owner in place. Before the spawn only the owner is recorded.
    const Ref<NetworkConnection> former = std::exchange(owner, connection);
    if (id == 0) return;
    if (former) NetworkServer::Instance().SendRole(*this, *former);
    if (connection) NetworkServer::Instance().SendRole(*this, *connection);
}

void NetworkIdentity::Bind(NetId newId) {
    id = newId;
    Replication::Instance().spawned[id] = this;
    behaviours = Self().GetComponentsInChildren<NetworkBehaviour>(Search::All);
    // Drops behaviours that belong to another identity nested below this one.
    std::erase_if(behaviours,
                  [&](const auto& part) { return part->template GetComponentInParent<NetworkIdentity>() != this; });
    for (std::uint8_t index = 0; const Ref<NetworkBehaviour>& behaviour : behaviours) {
        behaviour->identity = this;
        // This index goes on the wire, so both ends must gather the behaviours in the same order.
        behaviour->indexInObject = index++;
    }
}

void NetworkIdentity::RunDueHooks() {
    // Any hook may destroy the object or end the session.
    const auto turnsOn = [&](bool& done, bool wanted) {
        // True once for each role that is gained, so the method can be called repeatedly. The id
        // and running state come first: after a hook ends the object, the remaining flags stay
        // untouched.
        return id != 0 && IsRunning() && !std::exchange(done, wanted) && wanted;
    };
    if (turnsOn(started.server, onServer)) Notify(&NetworkBehaviour::OnStartServer);
    if (!reachedClient) return;
    // Clearing the flag lets a later grant of authority run the start hook again.
    if (!owned && std::exchange(started.authority, false)) Notify(&NetworkBehaviour::OnStopAuthority);
    if (turnsOn(started.authority, owned)) Notify(&NetworkBehaviour::OnStartAuthority);
    if (turnsOn(started.client, true)) Notify(&NetworkBehaviour::OnStartClient);
    if (turnsOn(started.localPlayer, localPlayer)) Notify(&NetworkBehaviour::OnStartLocalPlayer);
}

// It keeps its roles, so that what runs until it is gone still knows which side it is on.
void NetworkIdentity::Stop() {
    // Only sides that were started get a stop hook, and a Stop called from within one finds no
    // flags left.
    const auto had = std::exchange(started, {});
    if (had.client) Notify(&NetworkBehaviour::OnStopClient);
    if (had.server) Notify(&NetworkBehaviour::OnStopServer);
    // Cleared after the hooks, which can therefore still read the id.
    Replication::Instance().spawned.erase(std::exchange(id, 0));
    reachedClient = false;
}

void NetworkIdentity::LeaveSession() {
    // Stop comes first, so that OnDestroy finds id 0 and does not stop or despawn the object
    // again.
    Stop();
    if (sceneId == 0) {
        Self().Destroy();
    } else {
        onServer = onClient = owned = localPlayer = false;
    }
}

void NetworkIdentity::OnDestroy() {
    if (id != 0) onServer ? NetworkServer::Instance().Despawn(*this) : Stop();
}

void NetworkIdentity::Notify(void (NetworkBehaviour::*hook)()) {
    // Walks a copy, because a hook may change the list, and skips entries that have become empty
    // meanwhile.
    for (const Ref<NetworkBehaviour>& behaviour : std::vector(behaviours)) {
        if (behaviour) Guard("a network hook", [&] { std::invoke(hook, *behaviour); });
    }
}

// For each behaviour with something to say: its index, the mask of its fields, and those fields.
Bytes NetworkIdentity::WriteFields(Fields which) const {
    Writer writer;
    for (const Ref<NetworkBehaviour>& behaviour : behaviours) {
        if (!behaviour || behaviour->fields.empty()) continue;
        // One bit for each field: three fields give ~0 >> 61, which is 7. The check above keeps
        // out an empty list, for which the shift by 64 would be undefined.
        const std::uint64_t everything = ~std::uint64_t{0} >> (64 - behaviour->fields.size());
        const std::uint64_t mask = which == Fields::All ? everything : behaviour->changedFields;
        if (mask == 0) continue;
        writer.Write(behaviour->indexInObject, mask);
        for (const SyncedField* field : behaviour->fields) {
            if (mask & field->bit) field->Write(writer);
        }
    }
    // Whatever players put into fields, the message around them must fit a packet.
    if (writer.bytes.size() > TransportLimits{}.maxPacket / 2) throw CodecError("the fields are too large");
    return std::move(writer.bytes);
}

void NetworkIdentity::ReadFields(ByteView bytes) {
    std::vector<std::function<void()>> hooks;
    for (Reader reader(bytes); reader.Remaining() > 0;) {
        const NetworkBehaviour& behaviour = BehaviourAt(reader.Read<std::uint8_t>());
        const auto mask = reader.Read<std::uint64_t>();
        // With three fields the highest valid mask is 7; a mask of 8 has a bit width of 4 and is
        // refused.
        if (std::cmp_greater(std::bit_width(mask), behaviour.fields.size())) throw CodecError("no such field");
        for (SyncedField* field : behaviour.fields) {
            if (!(mask & field->bit)) continue;
            // Hooks wait until the whole message is read, so they see all its fields updated, and
            // none runs if a later part throws.
            if (auto hook = field->Read(reader)) hooks.push_back(std::move(hook));
        }
    }
    for (const auto& hook : hooks) hook();
}

NetworkBehaviour& NetworkIdentity::BehaviourAt(std::size_t index) const {
    if (index >= behaviours.size() || !behaviours[index]) throw CodecError("no such behaviour");
    return *behaviours[index];
}

// Resets the object's flag together with the masks; until a field changes again, WriteFields has
// nothing to write except for Fields::All.
void NetworkIdentity::ClearChanges() {
    changed = false;
    for (const Ref<NetworkBehaviour>& behaviour : behaviours) {
        if (behaviour) behaviour->changedFields = 0;
    }
}

}  // namespace platform::net
